/*
 * Paints the shell's panels and pictures into a caller's QPainter, using gradients, strokes and
 * paths instead of image files. Each public function builds a rectangle from the origin and the
 * given design size, then paints from back to front: an opaque ground, texture and shading, then
 * figures, lettering and lines. The helpers in the unnamed namespace supply the shared parts and
 * leave their last pen and brush set on the painter, so a later step must set what it needs.
 * Scattered detail comes from a Grain built with a constant seed inside the call, so nothing is
 * kept between calls.
 */
#include "PanelArt.h"

#include "PageWidgets.h"
#include "platform/grain.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdint>
#include <tuple>

namespace qel::art {

namespace {

const QColor PANEL_TOP{52, 44, 32};
const QColor PANEL_BOTTOM{22, 18, 12};
// debriefPanel spells this colour out again as 150, 118, 62 with its own alpha, so a change here
// has to be carried over there.
const QColor BRONZE{150, 118, 62};

// The number of strokes follows the area, one for every 90 square units, so the density holds at
// any size: 450 x 143 gives 64350 / 90 = 715. The arithmetic takes grain.next() as a fraction from
// 0 to 1.
void texturedPanel(QPainter& p, const QRectF& r, uint32_t seed) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, PANEL_TOP);
    g.setColorAt(1, PANEL_BOTTOM);
    p.fillRect(r, g);
    // Leather grain: short, faint strokes.
    Grain grain(seed);
    int strokes = int(r.width() * r.height() / 90);
    for (int i = 0; i < strokes; ++i) {
        // Each stroke takes six numbers in a set order: x, y, length, shade, alpha and slant.
        // Adding or moving a draw shifts the numbers of all later strokes and so changes the whole
        // pattern.
        double x = r.left() + grain.next() * r.width();
        double y = r.top() + grain.next() * r.height();
        double len = 3 + grain.next() * 10;
        int shade = grain.next() < 0.5 ? 0 : 255;
        p.setPen(QPen(QColor(shade, shade, shade, 10 + int(grain.next() * 14)), 0.8));
        p.drawLine(QPointF(x, y), QPointF(x + len, y + (grain.next() - 0.5) * 2));
    }
    // A soft shade towards the edges.
    QRadialGradient vignette(r.center(), qMax(r.width(), r.height()) * 0.7);
    // The shade starts at half the radius. On a 450 x 143 panel the radius is 315, so the centre
    // stays clear out to 157.5, while the middle of a short side, 225 out, gets an alpha of about
    // 47.
    vignette.setColorAt(0.5, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 110));
    p.fillRect(r, vignette);
}

// The insets fit the pen widths, because a pen is centred on its line: the dark line, 2 wide and 1
// in, covers 0 to 2 from the edge, and the bronze one, 1 wide and 3.5 in, covers 3 to 4.
void thinBorder(QPainter& p, const QRectF& r) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(10, 8, 5), 2));
    p.drawRect(r.adjusted(1, 1, -1, -1));
    p.setPen(QPen(BRONZE, 1));
    p.drawRect(r.adjusted(3.5, 3.5, -3.5, -3.5));
}

void beadedFrame(QPainter& p, const QRectF& r) {
    thinBorder(p, r);
    QRectF bead = r.adjusted(8, 8, -8, -8);
    p.setPen(Qt::NoPen);
    auto beadAt = [&](QPointF c) {
        // Gradient points are in painter coordinates, not relative to the shape, so every bead
        // needs a gradient of its own.
        QRadialGradient g(c - QPointF(0.6, 0.6), 2.4);
        g.setColorAt(0, QColor(240, 220, 160));
        g.setColorAt(1, QColor(120, 90, 40));
        p.setBrush(g);
        p.drawEllipse(c, 1.8, 1.8);
    };
    const double step = 7;
    // The allowance of 0.1 keeps the last bead if repeated adding lands a hair past the right
    // edge.
    for (double x = bead.left(); x <= bead.right() + 0.1; x += step) {
        beadAt({x, bead.top()});
        beadAt({x, bead.bottom()});
    }
    // The rows above already hold the left corners, so the columns start one step down and stop
    // short of the bottom edge.
    for (double y = bead.top() + step; y < bead.bottom(); y += step) {
        beadAt({bead.left(), y});
        beadAt({bead.right(), y});
    }
}

// Draws a full brass disc and a face of 0.8 of its radius over it, so the rim is what stays
// visible: at r = 36 the face is 28.8 and the rim 7.2 wide. Both gradients are centred up and to
// the left, which puts the highlight there.
void badgeDisc(QPainter& p, QPointF c, double r, const QColor& inner, const QColor& outer) {
    QRadialGradient ring(c - QPointF(r * 0.3, r * 0.3), r * 1.3);
    ring.setColorAt(0, QColor(235, 210, 150));
    ring.setColorAt(1, QColor(90, 66, 28));
    p.setPen(QPen(QColor(15, 10, 5), 1.5));
    p.setBrush(ring);
    p.drawEllipse(c, r, r);
    QRadialGradient face(c - QPointF(r * 0.25, r * 0.35), r);
    face.setColorAt(0, inner);
    face.setColorAt(1, outer);
    p.setBrush(face);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r * 0.8, r * 0.8);
}

void hourglassBadge(QPainter& p, QPointF c, double r) {
    badgeDisc(p, c, r, QColor(70, 58, 40), QColor(30, 24, 16));
    // Half the width and half the height of the glass; as shares of r they make the figure scale
    // with the disc.
    double w = r * 0.42, h = r * 0.55;
    QPainterPath glass;
    // The outline runs clockwise from the top left, narrowing to 0.15 w on each side at the neck.
    // The last curve ends on the starting point, so the path needs no closeSubpath.
    glass.moveTo(c.x() - w, c.y() - h);
    glass.lineTo(c.x() + w, c.y() - h);
    glass.cubicTo(c.x() + w, c.y() - h * 0.3, c.x() + w * 0.15, c.y() - h * 0.1, c.x() + w * 0.15, c.y());
    glass.cubicTo(c.x() + w * 0.15, c.y() + h * 0.1, c.x() + w, c.y() + h * 0.3, c.x() + w, c.y() + h);
    glass.lineTo(c.x() - w, c.y() + h);
    glass.cubicTo(c.x() - w, c.y() + h * 0.3, c.x() - w * 0.15, c.y() + h * 0.1, c.x() - w * 0.15, c.y());
    glass.cubicTo(c.x() - w * 0.15, c.y() - h * 0.1, c.x() - w, c.y() - h * 0.3, c.x() - w, c.y() - h);
    p.setBrush(QColor(200, 210, 215, 70));
    p.setPen(QPen(PROMPT_GOLD, qMax(1.0, r * 0.06)));
    p.drawPath(glass);
    // Sand: the lower bulb nearly full, a thread still running.
    QPainterPath sand;
    sand.moveTo(c.x() - w * 0.85, c.y() + h * 0.95);
    sand.lineTo(c.x() + w * 0.85, c.y() + h * 0.95);
    // The control point at 0.2 h only pulls the curve; the mound itself peaks at 0.575 h, half of
    // 0.95 plus half of 0.2. The thread drawn below ends at 0.6 h and so meets it at every size.
    sand.quadTo(c.x(), c.y() + h * 0.2, c.x() - w * 0.85, c.y() + h * 0.95);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 176, 96));
    p.drawPath(sand);
    p.drawRect(QRectF(c.x() - r * 0.02, c.y(), r * 0.04, h * 0.6));
    QPainterPath top;
    top.moveTo(c.x() - w * 0.55, c.y() - h * 0.45);
    top.lineTo(c.x() + w * 0.55, c.y() - h * 0.45);
    top.lineTo(c.x(), c.y() - h * 0.05);
    top.closeSubpath();
    p.drawPath(top);
    p.setBrush(QColor(110, 78, 36));
    // Each cap reaches 0.02 r into the glass, so no gap shows between them.
    p.drawRoundedRect(QRectF(c.x() - w * 1.25, c.y() - h - r * 0.1, w * 2.5, r * 0.12), 2, 2);
    p.drawRoundedRect(QRectF(c.x() - w * 1.25, c.y() + h - r * 0.02, w * 2.5, r * 0.12), 2, 2);
}

void infoBadge(QPainter& p, QPointF c, double r) {
    badgeDisc(p, c, r, QColor(70, 110, 190), QColor(18, 40, 100));
    QFont f = pageFont(r * 0.8, true, true);
    // The pixel size replaces the size handed to pageFont, so the letter follows the disc: r = 36
    // gives 39. Qt rejects a pixel size of 0 or less, hence the floor of 1.
    f.setPixelSize(qMax(1, int(r * 1.1)));
    p.setFont(f);
    p.setPen(QColor(245, 240, 225));
    p.drawText(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Qt::AlignCenter, QStringLiteral("i"));
}

// The radius is half the shorter side less 4, which leaves room for the shadow falling 1.5 right
// and 2 down: a 63 x 45 area gives 18.5. The shorter side must exceed 8 for the radius to be
// positive.
void roundButton(QPainter& p, const QRectF& area, const QColor& light, const QColor& dark, bool cross) {
    QPointF c = area.center();
    double r = qMin(area.width(), area.height()) / 2 - 4;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(c + QPointF(1.5, 2), r, r);
    QRadialGradient g(c - QPointF(r * 0.35, r * 0.4), r * 1.4);
    g.setColorAt(0, light);
    g.setColorAt(1, dark);
    p.setPen(QPen(QColor(20, 14, 6), 1.2));
    p.setBrush(g);
    p.drawEllipse(c, r, r);
    QPen mark(cross ? QColor(250, 240, 230) : QColor(40, 30, 10), r * 0.22, Qt::SolidLine, Qt::RoundCap,
              Qt::RoundJoin);
    p.setPen(mark);
    if (cross) {
        double d = r * 0.42;
        p.drawLine(c + QPointF(-d, -d), c + QPointF(d, d));
        p.drawLine(c + QPointF(-d, d), c + QPointF(d, -d));
    } else {
        QPainterPath tick;
        tick.moveTo(c + QPointF(-r * 0.45, 0));
        tick.lineTo(c + QPointF(-r * 0.1, r * 0.38));
        tick.lineTo(c + QPointF(r * 0.5, -r * 0.4));
        // drawPath also fills an open path, so the disc's gradient brush has to go or it would
        // fill the angle of the tick.
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
}

void checkButton(QPainter& p, const QRectF& area) {
    roundButton(p, area, QColor(250, 228, 150), QColor(150, 108, 30), false);
}
void crossButton(QPainter& p, const QRectF& area) {
    roundButton(p, area, QColor(230, 90, 80), QColor(120, 15, 15), true);
}

// A biplane seen from the side, nose to the right, in a box of 100 x 40.
QPainterPath biplane() {
    QPainterPath plane;
    QPainterPath fuselage;
    fuselage.moveTo(2, 17);
    fuselage.cubicTo(20, 14, 60, 11, 86, 12);
    fuselage.lineTo(90, 14);
    fuselage.lineTo(90, 21);
    fuselage.cubicTo(70, 23, 30, 22, 4, 20);
    fuselage.closeSubpath();
    plane.addPath(fuselage);
    QPainterPath fin;
    fin.moveTo(2, 17);
    fin.lineTo(4, 7);
    fin.cubicTo(8, 6, 11, 9, 13, 16);
    fin.closeSubpath();
    plane.addPath(fin);
    plane.addRoundedRect(QRectF(2, 18, 16, 2.4), 1, 1);     // tailplane
    plane.addRoundedRect(QRectF(44, 3, 34, 3), 1.5, 1.5);   // upper wing
    plane.addRoundedRect(QRectF(48, 22, 30, 3), 1.5, 1.5);  // lower wing
    plane.addRect(QRectF(52, 5, 1.4, 18));                  // struts
    plane.addRect(QRectF(72, 5, 1.4, 18));
    // The negative height makes this strut run upwards, from y = 12 at the top of the fuselage to
    // y = 4 within the upper wing.
    plane.addRect(QRectF(66, 12, 1.0, -8));
    QPainterPath gear;
    gear.moveTo(66, 21);
    gear.lineTo(62, 33);
    gear.lineTo(64, 33);
    gear.lineTo(70, 21);
    plane.addPath(gear);
    plane.addEllipse(QPointF(63, 34), 4.5, 4.5);
    plane.addRoundedRect(QRectF(91, 5, 1.8, 25), 1, 1);     // propeller
    plane.addEllipse(QRectF(34, 9, 8, 5));                  // pilot's head
    return plane.simplified();
}

// A standing airman in a long coat, 14 wide and 60 high.
QPainterPath airman(bool capOn) {
    QPainterPath man;
    man.addEllipse(QRectF(4, 2, 7, 8));
    if (capOn) man.addRoundedRect(QRectF(3, 1, 9, 3.5), 1.5, 1.5);
    QPainterPath coat;
    coat.moveTo(4, 11);
    coat.lineTo(11, 11);
    coat.lineTo(14, 19);
    coat.lineTo(13, 40);
    coat.lineTo(2, 40);
    coat.lineTo(1, 19);
    coat.closeSubpath();
    man.addPath(coat);
    man.addRect(QRectF(4, 40, 3, 17));
    man.addRect(QRectF(8.5, 40, 3, 17));
    man.addRoundedRect(QRectF(3, 56, 5, 3), 1, 1);
    man.addRoundedRect(QRectF(8, 56, 5, 3), 1, 1);
    return man.simplified();
}

// Maps the path instead of transforming the painter, so the scaling a caller has set stays in
// force and needs no restoring. Pen and brush are left changed.
void drawPath(QPainter& p, const QPainterPath& path, const QTransform& t, const QColor& fill) {
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawPath(t.map(path));
}

} // namespace

void hourglassPanel(QPainter& p, QSize size, double badgeRight) {
    QRectF r(QPointF(0, 0), size);
    texturedPanel(p, r, 11);
    beadedFrame(p, r);
    // The smaller limit wins, so the disc fits a narrow strip and a low panel alike. With
    // badgeRight 88 and a height of 123 they are 35.2 and 39.36; around x = 46 the disc starts at
    // 10.8, clear of the left beads, which end at 9.8.
    double radius = qMin(badgeRight * 0.4, r.height() * 0.32);
    hourglassBadge(p, QPointF(badgeRight / 2 + 2, r.height() / 2), radius);
}

void confirmPanel(QPainter& p, QSize size, QRectF yesButton, QRectF noButton) {
    QRectF r(QPointF(0, 0), size);
    texturedPanel(p, r, 23);
    thinBorder(p, r);
    infoBadge(p, QPointF(56, r.height() / 2), 36);
    checkButton(p, yesButton);
    crossButton(p, noButton);
}

void messagePanel(QPainter& p, QSize size, double badgeRight, QRectF okButton) {
    QRectF r(QPointF(0, 0), size);
    texturedPanel(p, r, 37);
    thinBorder(p, r);
    // The radius stays 36 until the panel is lower than 100 units, then shrinks with it: a height
    // of 80 gives 28.8.
    infoBadge(p, QPointF(badgeRight / 2 + 2, r.height() / 2), qMin(36.0, r.height() * 0.36));
    checkButton(p, okButton);
}

void debriefPanel(QPainter& p, QSize size) {
    QRectF r(QPointF(0, 0), size);
    texturedPanel(p, r, 53);
    thinBorder(p, r);
    // An inner rule with corner flourishes.
    QRectF inner = r.adjusted(14, 14, -14, -14);
    p.setPen(QPen(QColor(150, 118, 62, 170), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(inner);
    for (QPointF corner : {inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
        // sx and sy point from the corner towards the middle, so one set of offsets serves all
        // four: at the top right they are -1 and 1, and the curl runs from 4 left and 26 down to
        // 26 left and 4 down.
        double sx = corner.x() < r.center().x() ? 1 : -1;
        double sy = corner.y() < r.center().y() ? 1 : -1;
        QPainterPath curl;
        curl.moveTo(corner + QPointF(sx * 4, sy * 26));
        curl.cubicTo(corner + QPointF(sx * 4, sy * 8), corner + QPointF(sx * 8, sy * 4),
                     corner + QPointF(sx * 26, sy * 4));
        p.setPen(QPen(BRONZE, 1.6));
        p.drawPath(curl);
        p.setBrush(BRONZE);
        p.drawEllipse(corner + QPointF(sx * 9, sy * 9), 2.4, 2.4);
        // Without this the next corner's open curl would be filled with bronze.
        p.setBrush(Qt::NoBrush);
    }
    // Rules under the heading and above the buttons.
    auto rule = [&](double y, double halfWidth) {
        // The gradient spans exactly the line and is transparent at both ends, so the rule fades
        // out. It goes into the pen, since a line takes no brush.
        QLinearGradient g(r.center().x() - halfWidth, y, r.center().x() + halfWidth, y);
        g.setColorAt(0, QColor(150, 118, 62, 0));
        g.setColorAt(0.5, QColor(200, 165, 95, 220));
        g.setColorAt(1, QColor(150, 118, 62, 0));
        p.setPen(QPen(QBrush(g), 1.4));
        p.drawLine(QPointF(r.center().x() - halfWidth, y), QPointF(r.center().x() + halfWidth, y));
    };
    // These heights and half widths are fixed design values and do not follow size.
    rule(77, 300);
    rule(634, 360);
}

void designPhotograph(QPainter& p, QSize size) {
    QRectF r(QPointF(0, 0), size);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(214, 196, 160));
    sky.setColorAt(0.62, QColor(232, 216, 182));
    // Two stops 0.01 apart turn the gradient into a sharp horizon, at about y = 127 for a height
    // of 203.
    sky.setColorAt(0.63, QColor(150, 128, 92));
    sky.setColorAt(1, QColor(104, 86, 58));
    p.fillRect(r, sky);
    Grain grain(71);
    for (int i = 0; i < 900; ++i) {
        double x = grain.next() * r.width(), y = r.height() * (0.63 + grain.next() * 0.37);
        p.setPen(QPen(QColor(70, 55, 32, 60), 1));
        p.drawLine(QPointF(x, y), QPointF(x + 1, y - 2 - grain.next() * 3));
    }
    // Distant trees and a hangar on the horizon.
    const QColor far(150, 132, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(far);
    for (int i = 0; i < 14; ++i) p.drawEllipse(QPointF(8 + i * 9, 124), 7, 6 + (i % 3));
    p.drawRect(QRectF(300, 108, 80, 18));
    QPainterPath roof;
    roof.moveTo(296, 109);
    roof.quadTo(340, 88, 384, 109);
    roof.closeSubpath();
    p.drawPath(roof);
    const QColor dark(52, 38, 22);
    QTransform planeAt;
    // Points are scaled first and then moved, so x becomes 95 + 2.2 x. The propeller's edge at
    // 92.8 lands at about 299, just left of the first airman, whose coat starts at 301.25.
    planeAt.translate(95, 64).scale(2.2, 2.2);
    drawPath(p, biplane(), planeAt, dark);
    QTransform first;
    first.translate(300, 118).scale(1.25, 1.25);
    drawPath(p, airman(true), first, dark);
    QTransform second;
    second.translate(326, 120).scale(1.2, 1.2);
    drawPath(p, airman(false), second, QColor(64, 48, 28));
    // An old photograph: a faded edge and a thin white mount.
    QRadialGradient fade(r.center(), r.width() * 0.65);
    fade.setColorAt(0.55, QColor(0, 0, 0, 0));
    fade.setColorAt(1, QColor(60, 40, 20, 120));
    p.fillRect(r, fade);
    p.setPen(QPen(QColor(240, 232, 210), 4));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(2, 2, -2, -2));
}

void medalCloth(QPainter& p, QSize size) {
    QRectF r(QPointF(0, 0), size);
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(150, 24, 28));
    g.setColorAt(1, QColor(96, 10, 14));
    p.fillRect(r, g);
    // The weave of the cloth.
    p.setPen(QPen(QColor(255, 255, 255, 14), 1));
    // Light upright threads and dark cross threads, both at low alpha, tint the red ground rather
    // than cover it.
    for (double x = 0; x < r.width(); x += 3) p.drawLine(QPointF(x, 0), QPointF(x, r.height()));
    p.setPen(QPen(QColor(0, 0, 0, 22), 1));
    for (double y = 0; y < r.height(); y += 3) p.drawLine(QPointF(0, y), QPointF(r.width(), y));
    QRadialGradient shade(r.center(), r.width() * 0.6);
    shade.setColorAt(0.6, QColor(0, 0, 0, 0));
    shade.setColorAt(1, QColor(0, 0, 0, 120));
    p.fillRect(r, shade);
    p.setPen(QPen(QColor(200, 160, 80), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(6, 6, -6, -6));
}

void splashPicture(QPainter& p, QSize size) {
    QRectF r(QPointF(0, 0), size);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(18, 22, 34));
    sky.setColorAt(0.55, QColor(96, 70, 52));
    sky.setColorAt(0.7, QColor(196, 132, 70));
    sky.setColorAt(0.71, QColor(46, 40, 28));
    sky.setColorAt(1, QColor(20, 18, 12));
    p.fillRect(r, sky);
    // Fields of the front below the horizon.
    Grain grain(97);
    for (int i = 0; i < 60; ++i) {
        // The band starts at 0.72, below the stops at 0.7 and 0.71 that form the horizon, so no
        // field reaches into the sky.
        double y = r.height() * (0.72 + grain.next() * 0.28);
        double x = grain.next() * r.width();
        int shade = 30 + int(grain.next() * 30);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(shade + 10, shade + 6, shade - 4, 160));
        p.drawRect(QRectF(x - 60, y, 120 + grain.next() * 80, 3 + grain.next() * 6));
    }
    const QColor silhouette(14, 10, 8);
    // The numbers are all written as doubles because the braces need tuples of one type; an int
    // among them would not compile.
    for (auto [x, y, s] : {std::tuple{610.0, 320.0, 3.2}, std::tuple{800.0, 236.0, 1.7}, std::tuple{170.0, 360.0, 1.3}}) {
        QTransform t;
        t.translate(x, y).scale(s, s);
        drawPath(p, biplane(), t, silhouette);
    }
    QFont title = pageFont(66, true, true);
    p.setFont(title);
    p.setPen(QColor(0, 0, 0, 160));
    // The shadow goes first, 3 right and 3 down, and the gold lettering then covers most of it.
    // Both calls must keep the same text, font and base rectangle.
    p.drawText(QRectF(0, 118, r.width(), 140).translated(3, 3), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("QELVANE"));
    p.setPen(PROMPT_GOLD);
    p.drawText(QRectF(0, 118, r.width(), 140), Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("QELVANE"));
    p.setFont(pageFont(18, true, true));
    p.setPen(HOVER_PALE);
    p.drawText(QRectF(0, 228, r.width(), 40), Qt::AlignHCenter | Qt::AlignTop,
               QStringLiteral("Air war over the Western Front  \u00B7  1914 \u2013 1918"));
    thinBorder(p, r);
}

void menuPicture(QPainter& p, QSize size) {
    QRectF r(QPointF(0, 0), size);
    const double horizon = r.height() * 0.66;
    // The gradient ends at the horizon rather than at the picture's foot, so its brightest stop
    // sits on the skyline, at y = 454 for a height of 688.
    QLinearGradient sky(r.topLeft(), QPointF(0, horizon));
    sky.setColorAt(0, QColor(28, 36, 54));
    sky.setColorAt(0.6, QColor(120, 104, 88));
    sky.setColorAt(1, QColor(222, 168, 98));
    p.fillRect(QRectF(0, 0, r.width(), horizon), sky);
    // Long bands of cloud lit from below.
    Grain grain(211);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 26; ++i) {
        double y = horizon * (0.15 + grain.next() * 0.7);
        double x = grain.next() * r.width() - 100;
        p.setBrush(QColor(236, 200, 150, 18 + int(grain.next() * 30)));
        p.drawEllipse(QRectF(x, y, 180 + grain.next() * 260, 8 + grain.next() * 16));
    }
    // The airfield's grass, darker towards the viewer.
    QLinearGradient grass(QPointF(0, horizon), r.bottomLeft());
    grass.setColorAt(0, QColor(70, 66, 40));
    grass.setColorAt(1, QColor(18, 20, 10));
    p.fillRect(QRectF(0, horizon, r.width(), r.height() - horizon), grass);
    for (int i = 0; i < 90; ++i) {
        double y = horizon + grain.next() * (r.height() - horizon);
        double x = grain.next() * r.width();
        p.setBrush(QColor(0, 0, 0, 20 + int(grain.next() * 30)));
        p.drawRect(QRectF(x, y, 40 + grain.next() * 120, 1.5 + grain.next() * 2));
    }
    const QColor silhouette(16, 12, 9);
    // A row of canvas hangars along the horizon.
    for (int i = 0; i < 5; ++i) {
        // Hangars are 100 wide at a pitch of 118, so 18 of sky shows between neighbours.
        double left = 60 + i * 118;
        QPainterPath hangar;
        hangar.moveTo(left, horizon + 4);
        hangar.lineTo(left, horizon - 26);
        hangar.quadTo(left + 50, horizon - 62, left + 100, horizon - 26);
        hangar.lineTo(left + 100, horizon + 4);
        hangar.closeSubpath();
        drawPath(p, hangar, QTransform(), silhouette);
    }
    // The windsock on its mast.
    p.setBrush(silhouette);
    p.drawRect(QRectF(r.width() * 0.86, horizon - 90, 3, 94));
    QPainterPath sock;
    sock.moveTo(r.width() * 0.86 + 3, horizon - 90);
    sock.lineTo(r.width() * 0.86 + 48, horizon - 82);
    sock.lineTo(r.width() * 0.86 + 48, horizon - 77);
    sock.lineTo(r.width() * 0.86 + 3, horizon - 72);
    sock.closeSubpath();
    drawPath(p, sock, QTransform(), silhouette);
    // Two machines on the line and one climbing away.
    for (auto [x, y, s] : {std::tuple{560.0, horizon + 36, 2.6}, std::tuple{300.0, horizon + 96, 3.6},
                           std::tuple{720.0, 150.0, 1.4}}) {
        QTransform t;
        t.translate(x, y).scale(s, s);
        drawPath(p, biplane(), t, silhouette);
    }
    QTransform mechanic;
    mechanic.translate(280, horizon + 110).scale(1.5, 1.5);
    drawPath(p, airman(true), mechanic, silhouette);
    p.setFont(pageFont(54, true, true));
    p.setPen(QColor(0, 0, 0, 150));
    p.drawText(QRectF(48, 40, r.width(), 110).translated(3, 3), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("QELVANE"));
    p.setPen(PROMPT_GOLD);
    p.drawText(QRectF(48, 40, r.width(), 110), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("QELVANE"));
    p.setFont(pageFont(15, true, true));
    p.setPen(HOVER_PALE);
    p.drawText(QRectF(54, 126, r.width(), 30), Qt::AlignLeft | Qt::AlignTop,
               QStringLiteral("The Western Front  \u00B7  1914 \u2013 1918"));
    thinBorder(p, r);
}

void dossierPaper(QPainter& p, QSize size, double divideX) {
    const QRectF r(QPointF(0, 0), QSizeF(size));
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(218, 205, 166));
    g.setColorAt(1, QColor(200, 183, 140));
    p.fillRect(r, g);
    // Paper fibres: short, faint brown strokes.
    Grain grain(0x51D0u);
    const int strokes = int(r.width() * r.height() / 120);
    for (int i = 0; i < strokes; ++i) {
        const double x = grain.next() * r.width();
        const double y = grain.next() * r.height();
        const double len = 2 + grain.next() * 8;
        p.setPen(QPen(QColor(110, 80, 40, 8 + int(grain.next() * 14)), 0.7));
        p.drawLine(QPointF(x, y), QPointF(x + len, y + (grain.next() - 0.5) * 3));
    }
    QRadialGradient age(r.center(), qMax(r.width(), r.height()) * 0.75);
    age.setColorAt(0.55, QColor(90, 60, 20, 0));
    age.setColorAt(1, QColor(90, 60, 20, 70));
    p.fillRect(r, age);
    // A ruled frame and the rule between the dossier and the log.
    const QColor ink(120, 92, 52);
    // A brush left set by the caller would otherwise make drawRect cover the paper.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 2));
    p.drawRect(r.adjusted(8, 8, -8, -8));
    p.setPen(QPen(ink, 0.8));
    p.drawRect(r.adjusted(12.5, 12.5, -12.5, -12.5));
    // The double rule stands 2 to either side of divideX and stops 24 short of top and bottom,
    // inside the thin frame at 12.5.
    p.drawLine(QPointF(divideX - 2, 24), QPointF(divideX - 2, r.bottom() - 24));
    p.drawLine(QPointF(divideX + 2, 24), QPointF(divideX + 2, r.bottom() - 24));
}

void buttonStrip(QPainter& p, QSize size) {
    const QRectF r(QPointF(0, 0), QSizeF(size));
    // The border follows the texture so that neither grain nor shade dulls it.
    texturedPanel(p, r, 0x5781u);
    thinBorder(p, r);
}

} // namespace qel::art
