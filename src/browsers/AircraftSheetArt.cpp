#include "AircraftSheetArt.h"

#include "platform/grain.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace qel::art {

namespace {

// The cross pattee of the German aircraft of 1916, on its white square.
void ironCross(QPainter& p, QPointF c, double r, const QColor& ink, const QColor& field) {
    p.setPen(Qt::NoPen);
    p.setBrush(field);
    p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
    const double waist = r * 0.26, arm = r * 0.92, flare = r * 0.62;
    QPainterPath cross;
    cross.moveTo(c.x() - waist, c.y() - waist);
    cross.lineTo(c.x() - flare, c.y() - arm);
    cross.lineTo(c.x() + flare, c.y() - arm);
    cross.lineTo(c.x() + waist, c.y() - waist);
    cross.lineTo(c.x() + arm, c.y() - flare);
    cross.lineTo(c.x() + arm, c.y() + flare);
    cross.lineTo(c.x() + waist, c.y() + waist);
    cross.lineTo(c.x() + flare, c.y() + arm);
    cross.lineTo(c.x() - flare, c.y() + arm);
    cross.lineTo(c.x() - waist, c.y() + waist);
    cross.lineTo(c.x() - arm, c.y() + flare);
    cross.lineTo(c.x() - arm, c.y() - flare);
    cross.closeSubpath();
    p.setBrush(ink);
    p.drawPath(cross);
}

} // namespace

void albatrosSnapshot(QPainter& p, QSize size) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), size);
    const double horizon = r.height() * 0.58;

    // A pale sky over the airfield and its grass, in the browns of an old print.
    QLinearGradient sky(r.topLeft(), QPointF(0, horizon));
    sky.setColorAt(0, QColor(206, 190, 158));
    sky.setColorAt(1, QColor(232, 220, 192));
    p.fillRect(QRectF(0, 0, r.width(), horizon), sky);
    QLinearGradient grass(QPointF(0, horizon), r.bottomLeft());
    grass.setColorAt(0, QColor(150, 132, 98));
    grass.setColorAt(1, QColor(98, 82, 56));
    p.fillRect(QRectF(0, horizon, r.width(), r.height() - horizon), grass);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(128, 112, 84));
    for (int i = 0; i < 22; ++i) p.drawEllipse(QPointF(i * 16.0 + (i % 2) * 5, horizon - 3), 10, 7 + (i % 3) * 2);
    Grain grain(1916);
    for (int i = 0; i < 420; ++i) {
        const double x = grain.next() * r.width();
        const double y = horizon + grain.next() * (r.height() - horizon);
        p.setPen(QPen(QColor(70, 56, 36, 70), 1));
        p.drawLine(QPointF(x, y), QPointF(x + 1, y - 2 - grain.next() * 2));
    }

    // The aircraft, nose to the left, in design units of about 280 x 120.
    p.save();
    p.translate(r.width() * 0.07, horizon - 62);
    p.scale(r.width() / 324.0, r.width() / 324.0);
    const QColor doped(176, 156, 118), ply(150, 118, 78), dark(58, 44, 28), metal(110, 100, 86);

    // Lower wing behind the fuselage, the shadow beneath on the grass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 48, 30, 70));
    p.drawEllipse(QRectF(30, 104, 220, 16));
    p.setBrush(doped.darker(115));
    p.drawRoundedRect(QRectF(60, 66, 92, 6), 3, 3);

    // The rounded plywood fuselage of the Albatros, spinner to tail post.
    QPainterPath body;
    body.moveTo(24, 46);
    body.cubicTo(40, 30, 90, 28, 150, 34);
    body.lineTo(248, 48);
    body.lineTo(252, 54);
    body.lineTo(150, 66);
    body.cubicTo(90, 72, 40, 70, 24, 58);
    body.closeSubpath();
    QLinearGradient round(QPointF(0, 30), QPointF(0, 70));
    round.setColorAt(0, ply.lighter(125));
    round.setColorAt(0.5, ply);
    round.setColorAt(1, ply.darker(140));
    p.setBrush(round);
    p.drawPath(body);
    // Spinner and propeller.
    p.setBrush(metal);
    p.drawEllipse(QRectF(12, 42, 18, 20));
    p.setBrush(dark);
    p.drawRoundedRect(QRectF(18, 6, 5, 92), 2.5, 2.5);
    // The engine's cylinders and exhaust above the nose.
    p.setBrush(metal.darker(130));
    for (int i = 0; i < 4; ++i) p.drawRect(QRectF(40 + i * 7, 26, 5, 8));
    p.drawRect(QRectF(40, 24, 30, 3));
    // Radiators on the fuselage side and the cockpit.
    p.setBrush(dark.lighter(130));
    p.drawRoundedRect(QRectF(62, 44, 10, 14), 2, 2);
    p.setBrush(dark);
    p.drawEllipse(QRectF(116, 30, 22, 8));
    // Fin, rudder and tailplane.
    p.setBrush(doped);
    QPainterPath fin;
    fin.moveTo(216, 44);
    fin.cubicTo(226, 26, 240, 20, 252, 24);
    fin.lineTo(254, 52);
    fin.closeSubpath();
    p.drawPath(fin);
    p.drawRoundedRect(QRectF(214, 50, 48, 6), 3, 3);
    // Upper wing on its cabane and parallel interplane struts.
    p.setBrush(dark);
    p.drawRect(QRectF(84, 14, 2.5, 20));
    p.drawRect(QRectF(100, 14, 2.5, 20));
    p.drawRect(QRectF(124, 12, 2.5, 56));
    p.drawRect(QRectF(136, 12, 2.5, 56));
    p.setBrush(doped);
    p.drawRoundedRect(QRectF(64, 8, 100, 7), 3.5, 3.5);
    // Undercarriage: a V of struts, the axle and both wheels.
    p.setPen(QPen(dark, 2.5));
    p.drawLine(QPointF(64, 64), QPointF(72, 96));
    p.drawLine(QPointF(88, 66), QPointF(74, 96));
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawEllipse(QPointF(73, 98), 11, 11);
    p.setBrush(metal);
    p.drawEllipse(QPointF(73, 98), 3, 3);
    p.setBrush(dark);
    p.drawRect(QRectF(250, 56, 2, 12));
    // The crosses of the Luftstreitkräfte on the fuselage and the rudder.
    ironCross(p, QPointF(186, 51), 8, QColor(30, 24, 18), QColor(236, 228, 210));
    ironCross(p, QPointF(241, 36), 7, QColor(30, 24, 18), QColor(236, 228, 210));
    p.restore();

    // Faded at the edges and mounted with a thin white border.
    QRadialGradient fade(r.center(), r.width() * 0.7);
    fade.setColorAt(0.55, QColor(0, 0, 0, 0));
    fade.setColorAt(1, QColor(60, 40, 20, 130));
    p.fillRect(r, fade);
    p.setPen(QPen(QColor(240, 232, 210), 5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(2.5, 2.5, -2.5, -2.5));
    p.restore();
}

} // namespace qel::art
