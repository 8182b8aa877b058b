/*
 * Paints each medal of a fixed table as a small picture, a ribbon above a badge, and saves it as a
 * .bmp under Medals. The table behind medals() feeds both medalNames and writeMedalPictures, so
 * the list of names and the files agree. drawMedal does the painting and gets the outline of the
 * badge from badgePath.
 */
#include "demo_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

namespace qel::demo {

namespace {

// A medal picture gives its box its own size: the page's slot is 67 x 109.
constexpr int MEDAL_W = 67;
constexpr int MEDAL_H = 109;

// Medals: a ribbon of stripes over a badge.
enum class Badge { CrossPattee, CrossFlory, Maltese, Star5, Star10, Disc };

struct Medal {
    // Also the picture's file name without ".bmp", and what drawMedal compares to pick out the
    // Iron Cross.
    const char* name;
    // At least one colour, since the stripe width is divided by their number. A diagonal ribbon
    // needs two: the ground, then the stripes.
    std::vector<QColor> ribbon;  // stripes left to right
    bool diagonal;               // the flying cross's diagonal stripes
    Badge badge;
    QColor metal;
    QColor centre;
};

// Built on the first call and shared from then on; the order here is the order of medalNames.
const std::vector<Medal>& medals() {
    static const std::vector<Medal> list{
        {"Distinguished Flying Cross", {QColor(110, 60, 150), QColor(240, 240, 240)}, true, Badge::CrossFlory,
         QColor(200, 200, 206), QColor(160, 40, 40)},
        {"Croix de Guerre", {QColor(40, 110, 50), QColor(200, 40, 40), QColor(40, 110, 50), QColor(200, 40, 40), QColor(40, 110, 50)},
         false, Badge::CrossPattee, QColor(160, 120, 70), QColor(150, 110, 60)},
        {"Iron Cross", {QColor(20, 20, 20), QColor(240, 240, 240), QColor(20, 20, 20)}, false, Badge::CrossPattee,
         QColor(30, 30, 30), QColor(30, 30, 30)},
        {"Congressional Medal of Honor", {QColor(110, 160, 220)}, false, Badge::Star5, QColor(220, 180, 70),
         QColor(200, 160, 60)},
        {"Royal Hohenzollern House Order", {QColor(240, 240, 240), QColor(20, 20, 20), QColor(240, 240, 240)}, false,
         Badge::CrossPattee, QColor(240, 240, 236), QColor(200, 170, 60)},
        {"Orden Pour le Merite", {QColor(20, 20, 20), QColor(200, 200, 206), QColor(20, 20, 20)}, false,
         Badge::Maltese, QColor(40, 70, 170), QColor(220, 180, 70)},
        {"Military Cross", {QColor(240, 240, 240), QColor(110, 60, 150), QColor(240, 240, 240)}, false,
         Badge::CrossFlory, QColor(205, 205, 210), QColor(190, 190, 196)},
        {"Victoria Cross", {QColor(140, 20, 40)}, false, Badge::CrossPattee, QColor(120, 90, 56),
         QColor(110, 80, 50)},
        {"Legion of Honour", {QColor(200, 24, 30)}, false, Badge::Star10, QColor(245, 245, 240),
         QColor(220, 180, 70)},
        {"Red Eagle Order", {QColor(240, 240, 240), QColor(230, 130, 40), QColor(240, 240, 240), QColor(230, 130, 40), QColor(240, 240, 240)},
         false, Badge::CrossPattee, QColor(245, 245, 240), QColor(190, 30, 30)},
        {"Distinguished Service Cross", {QColor(240, 240, 240), QColor(200, 30, 30), QColor(30, 50, 130), QColor(200, 30, 30), QColor(240, 240, 240)},
         false, Badge::CrossFlory, QColor(150, 110, 60), QColor(140, 100, 56)},
    };
    return list;
}

QPainterPath badgePath(Badge badge, QPointF c, double r) {
    QPainterPath path;
    switch (badge) {
    case Badge::CrossPattee:
    case Badge::Maltese:
    case Badge::CrossFlory:
        for (int arm = 0; arm < 4; ++arm) {
            // The arm is drawn pointing up from the origin. Qt applies the rotation to the points
            // first and the shift to `c` second, so the four arms turn about the badge's centre.
            QTransform t;
            t.translate(c.x(), c.y()).rotate(arm * 90);
            QPainterPath a;
            a.moveTo(-r * 0.14, 0);
            if (badge == Badge::Maltese) {
                a.lineTo(-r * 0.55, -r);
                a.lineTo(0, -r * 0.78);
                a.lineTo(r * 0.55, -r);
            } else {
                a.lineTo(-r * 0.5, -r);
                // A control point beyond the arm's end bows the edge outward, to about 1.09 r at
                // its middle; one short of the end hollows it to 0.96 r.
                a.quadTo(0, badge == Badge::CrossFlory ? -r * 1.18 : -r * 0.92, r * 0.5, -r);
            }
            a.lineTo(r * 0.14, 0);
            a.closeSubpath();
            path.addPath(t.map(a));
        }
        break;
    case Badge::Star5:
    case Badge::Star10: {
        // Outer and inner corners alternate, starting at the top because y grows downward. Five
        // points make ten corners 36 degrees apart, the odd ones at 0.42 r.
        int points = badge == Badge::Star5 ? 5 : 10;
        for (int i = 0; i < points * 2; ++i) {
            double a = -M_PI / 2 + i * M_PI / points;
            double rr = i % 2 ? r * (badge == Badge::Star5 ? 0.42 : 0.6) : r;
            QPointF pt(c.x() + rr * std::cos(a), c.y() + rr * std::sin(a));
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        path.closeSubpath();
        break;
    }
    case Badge::Disc: path.addEllipse(c, r, r); break;
    }
    // Merges the overlapping arms into one outline; otherwise the pen would also draw their edges
    // across the centre.
    return path.simplified();
}

void drawMedal(QPainter& p, const Medal& m) {
    // A new QImage holds undefined pixels, so this fill has to cover the whole picture.
    p.fillRect(0, 0, MEDAL_W, MEDAL_H, QColor(235, 235, 205));
    // The ribbon, folded to a point at its foot.
    QRectF ribbon(14, 2, 39, 40);
    QPainterPath shape;
    shape.moveTo(ribbon.topLeft());
    shape.lineTo(ribbon.topRight());
    shape.lineTo(ribbon.right(), ribbon.bottom() - 6);
    shape.lineTo(ribbon.center().x(), ribbon.bottom());
    shape.lineTo(ribbon.left(), ribbon.bottom() - 6);
    shape.closeSubpath();
    // The clip keeps the stripes inside the ribbon's shape. It has to be restored before the
    // outline, ring and badge are drawn, or they would be cut off.
    p.save();
    p.setClipPath(shape);
    if (m.diagonal) {
        p.fillRect(ribbon, m.ribbon[0]);
        p.setPen(QPen(m.ribbon[1], 3));
        // Each stripe moves 40 to the right over the ribbon's height of 40, so the first starts 40
        // left of the ribbon to fill the upper left corner.
        for (double x = ribbon.left() - 40; x < ribbon.right(); x += 7)
            p.drawLine(QPointF(x, ribbon.bottom()), QPointF(x + 40, ribbon.top()));
    } else {
        // Five colours over a width of 39 give stripes of 7.8. The extra 0.5 overlaps the next
        // stripe and hides the antialiased seam between them.
        double w = ribbon.width() / m.ribbon.size();
        for (size_t i = 0; i < m.ribbon.size(); ++i)
            p.fillRect(QRectF(ribbon.left() + i * w, ribbon.top(), w + 0.5, ribbon.height()), m.ribbon[i]);
    }
    p.restore();
    p.setPen(QPen(QColor(60, 50, 30, 120), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    // The suspension ring and the badge.
    p.setPen(QPen(QColor(170, 140, 70), 2));
    p.drawEllipse(QPointF(33.5, 46), 3.5, 3.5);
    // With the radius of 27 the widest cross reaches about 29.4 from here, down to 105.4 and
    // across from 4.1 to 62.9, which stays inside 67 x 109. Its top overlaps the foot of the ring.
    QPointF c(33.5, 76);
    QPainterPath badge = badgePath(m.badge, c, 27);
    QRadialGradient shine(c - QPointF(8, 10), 40);
    shine.setColorAt(0, m.metal.lighter(150));
    shine.setColorAt(1, m.metal.darker(130));
    p.setPen(QPen(m.metal.darker(200), 1.2));
    p.setBrush(shine);
    p.drawPath(badge);
    // Compared as a string, by content and not by pointer. This medal gets a light inner outline
    // at radius 23, four less than the badge's own.
    if (m.name == std::string("Iron Cross")) {
        p.setPen(QPen(QColor(210, 210, 214), 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(badgePath(m.badge, c, 23));
    }
    p.setPen(QPen(m.centre.darker(160), 1));
    p.setBrush(m.centre);
    p.drawEllipse(c, 7, 7);
}

} // namespace

std::vector<std::string> medalNames() {
    std::vector<std::string> names;
    for (const Medal& medal : medals()) names.emplace_back(medal.name);
    return names;
}

int writeMedalPictures(const std::filesystem::path& campaignData, std::string& error) {
    int written = 0;
    for (const Medal& medal : medals()) {
        QImage image(MEDAL_W, MEDAL_H, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        drawMedal(p, medal);
        // The painter must let go of the image before it is saved.
        p.end();
        if (!savePicture(image, campaignData / "Medals" / (std::string(medal.name) + ".bmp"), error)) return -1;
        ++written;
    }
    return written;
}

} // namespace qel::demo
