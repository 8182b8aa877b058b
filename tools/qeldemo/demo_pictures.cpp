/*
 * Paints the fourteen page pictures in code and saves them as BMP files below the campaign data
 * folder. A static table pairs a file name with a side and a drawing function; drawPagePicture()
 * looks a name up there and returns the painted image, while writePagePictures() walks the same
 * table, saves each result through savePicture() and then adds the medals. A drawing function
 * first covers the whole image, then lays later shapes over earlier ones and calls photoEdge()
 * last. Nothing is random, so a name gives the same picture on each run.
 */
#include "demo_pictures.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <functional>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

// The design photograph's size; the page stretches pictures to its box.
constexpr int PICTURE_W = 499;
constexpr int PICTURE_H = 337;

// Fixed per table row; it selects both the colour treatment in tone() and the aircraft marking in
// marking().
enum class Side { Allied, German };

// Pictures for German pilots are toned cooler, as if printed on other paper.
QColor tone(Side side, int r, int g, int b) {
    if (side == Side::Allied) return QColor(r, g, b);
    // Brightness weighted 3:6:1. Each channel then moves two thirds of the way towards it, red
    // drops by 6 and blue rises by 10. The propeller wood (110, 72, 40) has grey 80 and becomes
    // (84, 77, 76).
    int grey = (r * 3 + g * 6 + b) / 10;
    // The results must stay within 0 to 255 or QColor is invalid: black would give red -6 and pure
    // white blue 265, so inputs need some distance from both ends.
    return QColor((grey * 2 + r) / 3 - 6, (grey * 2 + g) / 3, (grey * 2 + b) / 3 + 10);
}

// Fills the whole image, so it has to come before anything else in a picture. `horizonAt` is a
// fraction of the height: the default 0.62 puts the horizon near y = 209, which is where the
// callers place their tree lines.
void sky(QPainter& p, Side side, QColor top, QColor horizon, QColor ground, double horizonAt = 0.62) {
    QLinearGradient g(0, 0, 0, PICTURE_H);
    g.setColorAt(0, tone(side, top.red(), top.green(), top.blue()));
    g.setColorAt(horizonAt, tone(side, horizon.red(), horizon.green(), horizon.blue()));
    // Only 0.005 of the height, under two pixels, separates this stop from the horizon colour, so
    // the land starts with an edge instead of a blend. `horizonAt` must stay below 0.995 to keep
    // the stop ahead of the last one.
    g.setColorAt(horizonAt + 0.005, tone(side, ground.red(), ground.green(), ground.blue()));
    g.setColorAt(1, tone(side, ground.red() * 2 / 3, ground.green() * 2 / 3, ground.blue() * 2 / 3));
    p.fillRect(0, 0, PICTURE_W, PICTURE_H, g);
}

// Darkens the corners and adds the print's pale border. It is called last because both lie over
// the finished scene.
void photoEdge(QPainter& p) {
    QRadialGradient fade(PICTURE_W / 2.0, PICTURE_H / 2.0, PICTURE_W * 0.65);
    // The centre stays clear out to 55 percent of the radius, about 178 pixels. A corner is 301
    // pixels out, at 0.93 of the radius, so it gets most of the brown but not the full alpha of
    // 130.
    fade.setColorAt(0.55, QColor(0, 0, 0, 0));
    fade.setColorAt(1, QColor(40, 28, 14, 130));
    p.fillRect(0, 0, PICTURE_W, PICTURE_H, fade);
    p.setPen(QPen(QColor(238, 230, 210), 6));
    p.setBrush(Qt::NoBrush);
    // The 6 pixel pen is centred on its line, so an inset of 3 makes the border cover exactly the
    // outer six pixels on each edge.
    p.drawRect(3, 3, PICTURE_W - 6, PICTURE_H - 6);
}

// The national marking on a fuselage at `c`.
void marking(QPainter& p, Side side, QPointF c, double r) {
    p.setPen(Qt::NoPen);
    // Discs are painted largest first, each covering the middle of the one before; the factors
    // 0.66 and 0.33 leave bands of about equal width. These colours bypass tone(), so the markings
    // look alike on both sides' prints.
    if (side == Side::Allied) {
        p.setBrush(QColor(30, 50, 130));
        p.drawEllipse(c, r, r);
        p.setBrush(QColor(240, 240, 235));
        p.drawEllipse(c, r * 0.66, r * 0.66);
        p.setBrush(QColor(190, 30, 30));
        p.drawEllipse(c, r * 0.33, r * 0.33);
    } else {
        p.setBrush(QColor(240, 240, 235));
        p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
        QPainterPath cross;
        // `a` is the reach of an arm and `n` half its width at the centre. The arms widen from
        // 0.22 r to 0.63 r on either side of the axis and stop at 0.9 r, which leaves a white
        // margin in the square.
        double a = r * 0.9, n = r * 0.22;
        cross.moveTo(c.x() - n, c.y() - n);
        cross.lineTo(c.x() - a, c.y() - a * 0.7);
        cross.lineTo(c.x() - a, c.y() + a * 0.7);
        cross.lineTo(c.x() - n, c.y() + n);
        cross.lineTo(c.x() - a * 0.7, c.y() + a);
        cross.lineTo(c.x() + a * 0.7, c.y() + a);
        cross.lineTo(c.x() + n, c.y() + n);
        cross.lineTo(c.x() + a, c.y() + a * 0.7);
        cross.lineTo(c.x() + a, c.y() - a * 0.7);
        cross.lineTo(c.x() + n, c.y() - n);
        cross.lineTo(c.x() + a * 0.7, c.y() - a);
        cross.lineTo(c.x() - a * 0.7, c.y() - a);
        cross.closeSubpath();
        p.setBrush(QColor(20, 20, 20));
        p.drawPath(cross);
    }
}

// A biplane from the side, nose right, about 100 x 40 units at `scale`.
void biplane(QPainter& p, Side side, QPointF at, double scale, double climbDegrees, QColor body) {
    // The painter's transform is changed below, and pen and brush too; save() and restore() keep
    // all of that from the caller.
    p.save();
    p.translate(at);
    // Qt turns clockwise for positive angles because y points down, so the sign is flipped to make
    // a positive climb raise the nose. The scale set after this acts first on the shape, about the
    // corner of its unit box: `at` is that corner, not the aircraft's centre. At scale 2 and y =
    // 226 the wheels reach down to 226 + 38.5 * 2 = 303.
    p.rotate(-climbDegrees);
    p.scale(scale, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    QPainterPath fuselage;
    fuselage.moveTo(2, 17);
    fuselage.cubicTo(20, 14, 60, 11, 86, 12);
    fuselage.lineTo(90, 14);
    fuselage.lineTo(90, 21);
    fuselage.cubicTo(70, 23, 30, 22, 4, 20);
    fuselage.closeSubpath();
    p.drawPath(fuselage);
    QPainterPath fin;
    fin.moveTo(2, 17);
    fin.lineTo(4, 7);
    fin.cubicTo(8, 6, 11, 9, 13, 16);
    fin.closeSubpath();
    p.drawPath(fin);
    p.drawRoundedRect(QRectF(2, 18, 16, 2.4), 1, 1);
    p.drawRoundedRect(QRectF(44, 3, 34, 3), 1.5, 1.5);
    p.drawRoundedRect(QRectF(48, 22, 30, 3), 1.5, 1.5);
    p.drawRect(QRectF(52, 5, 1.4, 18));
    p.drawRect(QRectF(72, 5, 1.4, 18));
    QPainterPath gear;
    gear.moveTo(66, 21);
    gear.lineTo(62, 33);
    gear.lineTo(64, 33);
    gear.lineTo(70, 21);
    p.drawPath(gear);
    p.drawEllipse(QPointF(63, 34), 4.5, 4.5);
    p.setBrush(body.darker(140));
    p.drawRoundedRect(QRectF(91, 5, 1.8, 25), 1, 1);
    p.drawEllipse(QRectF(34, 9, 8, 5));
    // Drawn inside the scaled and rotated frame, so the marking grows and tilts with the machine.
    marking(p, side, QPointF(26, 16.5), 3.6);
    p.restore();
}

// Draws a curved roof and walls as one shape, then a darker door 40 percent as wide, all resting
// on the bottom of `r`.
void hangar(QPainter& p, QRectF r, QColor colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    QPainterPath roof;
    roof.moveTo(r.left(), r.top() + r.height() * 0.4);
    // The curve only goes halfway to its control point. With the ends at 0.4 of the height and the
    // control point at -0.3, the crown lies at 0.05, so the roof stays inside `r` although the
    // control point does not.
    roof.quadTo(r.center().x(), r.top() - r.height() * 0.3, r.right(), r.top() + r.height() * 0.4);
    roof.lineTo(r.right(), r.bottom());
    roof.lineTo(r.left(), r.bottom());
    roof.closeSubpath();
    p.drawPath(roof);
    p.setBrush(colour.darker(160));
    p.drawRect(QRectF(r.center().x() - r.width() * 0.2, r.top() + r.height() * 0.45, r.width() * 0.4,
                      r.height() * 0.55));
}

void treeLine(QPainter& p, double y, QColor colour) {
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // Crowns are 22 wide and follow each other at 20, 20 and 11 pixels, so they overlap without
    // gaps, and the last is centred on x = 499. The two remainders vary spacing and height without
    // a random generator.
    for (int i = 0; i < 30; ++i) p.drawEllipse(QPointF(i * 17.0 + (i % 3) * 3, y), 11, 8 + (i % 4) * 2);
}

void drawKilled(QPainter& p, Side side) {
    sky(p, side, {120, 122, 128}, {176, 172, 164}, {92, 80, 60});
    treeLine(p, 210, tone(side, 96, 96, 90));
    // A broken propeller as a grave marker, the old custom of the flying corps.
    QColor wood = tone(side, 110, 72, 40);
    p.setPen(QPen(wood.darker(150), 1.5));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(240, 92, 18, 190), 6, 6);
    p.drawRoundedRect(QRectF(186, 130, 126, 14), 6, 6);
    p.setBrush(tone(side, 70, 46, 26));
    p.drawEllipse(QPointF(249, 137), 10, 10);
    // The mound and a wreath.
    p.setPen(Qt::NoPen);
    // Painted after the propeller so that the mound, starting at y = 262, hides the blade's foot,
    // which runs down to 282.
    p.setBrush(tone(side, 70, 56, 36));
    p.drawEllipse(QRectF(150, 262, 200, 50));
    p.setPen(QPen(tone(side, 50, 90, 40), 7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(249, 196), 26, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(tone(side, 180, 30, 30));
    for (int i = 0; i < 8; ++i) {
        // Eight flowers at 45 degree steps on the wreath's own circle of radius 26; the first sits
        // at (275, 196).
        double a = i * M_PI / 4;
        p.drawEllipse(QPointF(249 + 26 * std::cos(a), 196 + 26 * std::sin(a)), 4, 4);
    }
    photoEdge(p);
}

void drawTransfer(QPainter& p, Side side) {
    sky(p, side, {150, 176, 200}, {222, 214, 190}, {120, 128, 70});
    treeLine(p, 206, tone(side, 84, 100, 60));
    hangar(p, QRectF(40, 150, 150, 64), tone(side, 196, 184, 150));
    hangar(p, QRectF(200, 160, 120, 54), tone(side, 186, 174, 140));
    // A road leading away and a signpost.
    p.setPen(Qt::NoPen);
    p.setBrush(tone(side, 170, 150, 110));
    QPainterPath road;
    // The road narrows from 140 pixels at the lower edge to 10 at y = 212, just below the horizon,
    // which gives the depth.
    road.moveTo(330, PICTURE_H);
    road.lineTo(470, PICTURE_H);
    road.lineTo(400, 212);
    road.lineTo(390, 212);
    road.closeSubpath();
    p.drawPath(road);
    p.setBrush(tone(side, 90, 60, 34));
    p.drawRect(QRectF(300, 180, 5, 110));
    p.drawPolygon(QPolygonF({QPointF(305, 186), QPointF(370, 186), QPointF(382, 196), QPointF(370, 206),
                             QPointF(305, 206)}));
    biplane(p, side, QPointF(40, 226), 2.0, 0, tone(side, 120, 110, 70));
    photoEdge(p);
}

void drawLogged(QPainter& p, Side side) {
    // A desk by lamplight: the log book, a pen and the pilot's cap.
    QRadialGradient lamp(360, 60, 420);
    lamp.setColorAt(0, tone(side, 200, 160, 100));
    lamp.setColorAt(1, tone(side, 40, 28, 18));
    // This picture has no sky(), so the lamp gradient does the job of covering the whole image;
    // the desk then hides it from y = 200 down.
    p.fillRect(0, 0, PICTURE_W, PICTURE_H, lamp);
    p.setPen(Qt::NoPen);
    p.setBrush(tone(side, 96, 60, 32));
    p.drawRect(0, 200, PICTURE_W, PICTURE_H - 200);
    p.setBrush(tone(side, 236, 226, 196));
    p.save();
    // The book is drawn around its spine, tilted 6 degrees anticlockwise. The pages end at x = 0
    // and start again at x = 2, and the dark gap between them is the fold.
    p.translate(250, 230);
    p.rotate(-6);
    p.drawRect(QRectF(-150, -60, 150, 110));
    p.drawRect(QRectF(2, -60, 150, 110));
    p.setPen(QPen(tone(side, 120, 110, 100), 1));
    for (int i = 0; i < 8; ++i) {
        p.drawLine(QPointF(-138, -44 + i * 12), QPointF(-12, -44 + i * 12));
        p.drawLine(QPointF(14, -44 + i * 12), QPointF(140, -44 + i * 12));
    }
    p.setPen(QPen(tone(side, 30, 30, 60), 1.4));
    // Handwriting on the left page only: five of the eight ruled rows, with six dashes of 14
    // pixels at steps of 20, placed 3 pixels above their rule.
    for (int i = 0; i < 5; ++i)
        for (int w = 0; w < 6; ++w)
            p.drawLine(QPointF(-134 + w * 20, -47 + i * 12), QPointF(-120 + w * 20, -47 + i * 12));
    p.restore();
    p.setPen(QPen(tone(side, 20, 20, 20), 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(330, 300), QPointF(420, 250));
    p.setPen(Qt::NoPen);
    p.setBrush(tone(side, 60, 66, 50));
    p.drawEllipse(QRectF(40, 150, 110, 50));
    p.setBrush(tone(side, 30, 30, 24));
    p.drawRect(QRectF(40, 174, 110, 6));
    photoEdge(p);
}

void drawWeather(QPainter& p, Side side) {
    sky(p, side, {70, 74, 82}, {130, 130, 128}, {80, 90, 62});
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        p.setBrush(tone(side, 60 + i * 4, 62 + i * 4, 70 + i * 4));
        p.drawEllipse(QPointF(i * 62.0, 40 + (i % 3) * 14), 90, 46);
    }
    hangar(p, QRectF(290, 170, 150, 56), tone(side, 150, 144, 124));
    // The windsock stands out straight in the gale.
    p.setBrush(tone(side, 60, 50, 40));
    p.drawRect(QRectF(120, 130, 4, 100));
    p.setBrush(tone(side, 230, 120, 40));
    p.drawPolygon(QPolygonF({QPointF(124, 132), QPointF(196, 140), QPointF(196, 150), QPointF(124, 156)}));
    p.setPen(QPen(tone(side, 200, 205, 215), 1.2));
    for (int i = 0; i < 140; ++i) {
        // Both sides of the picture are prime numbers larger than 140, so no two streaks share an
        // x or a y and the rain looks scattered. Streak 10, for example, starts at (370, 193).
        double x = (i * 37) % PICTURE_W, y = (i * 53) % PICTURE_H;
        p.drawLine(QPointF(x, y), QPointF(x - 6, y + 16));
    }
    photoEdge(p);
}

void drawSuccess(QPainter& p, Side side) {
    sky(p, side, {90, 130, 190}, {240, 214, 160}, {110, 120, 70}, 0.8);
    QRadialGradient sun(420, 70, 120);
    sun.setColorAt(0, tone(side, 255, 244, 200));
    // The end colour has alpha 0, and the gradient continues with it beyond its radius, so filling
    // the whole picture leaves the sky outside the glow untouched. tone() returns opaque colours
    // and cannot be used here.
    sun.setColorAt(1, QColor(255, 240, 200, 0));
    p.fillRect(0, 0, PICTURE_W, PICTURE_H, sun);
    biplane(p, side, QPointF(80, 210), 2.6, 18, tone(side, 120, 104, 60));
    biplane(p, side, QPointF(280, 230), 1.3, 14, tone(side, 110, 96, 56));
    photoEdge(p);
}

void drawInjured(QPainter& p, Side side) {
    // A field ambulance under a red cross flag.
    sky(p, side, {160, 170, 180}, {214, 206, 186}, {112, 104, 74});
    treeLine(p, 208, tone(side, 90, 96, 70));
    QColor canvas = tone(side, 140, 136, 100);
    p.setPen(Qt::NoPen);
    p.setBrush(canvas);
    p.drawRoundedRect(QRectF(150, 150, 200, 110), 10, 10);
    p.setBrush(canvas.darker(130));
    p.drawRect(QRectF(350, 190, 70, 70));
    p.setBrush(tone(side, 30, 30, 30));
    p.drawEllipse(QPointF(200, 266), 20, 20);
    p.drawEllipse(QPointF(380, 266), 20, 20);
    // Bars are 2 r long and a third of that thick, on a white disc of 1.5 r. At r = 24 that is 48
    // by 16 on a disc of radius 36, so the corners stay inside. It relies on the caller having
    // switched the pen off.
    auto redCross = [&](QPointF c, double r) {
        p.setBrush(QColor(245, 245, 240));
        p.drawEllipse(c, r * 1.5, r * 1.5);
        p.setBrush(QColor(200, 24, 24));
        p.drawRect(QRectF(c.x() - r, c.y() - r / 3, 2 * r, 2 * r / 3));
        p.drawRect(QRectF(c.x() - r / 3, c.y() - r, 2 * r / 3, 2 * r));
    };
    redCross(QPointF(250, 205), 24);
    p.setBrush(tone(side, 70, 60, 50));
    p.drawRect(QRectF(60, 80, 4, 180));
    p.setBrush(QColor(245, 245, 240));
    p.drawRect(QRectF(64, 82, 70, 46));
    p.setBrush(QColor(200, 24, 24));
    p.drawRect(QRectF(92, 88, 14, 34));
    p.drawRect(QRectF(76, 98, 46, 14));
    photoEdge(p);
}

void drawCaptured(QPainter& p, Side side) {
    sky(p, side, {110, 112, 116}, {170, 166, 156}, {90, 82, 66});
    // A guard tower and the wire.
    p.setPen(Qt::NoPen);
    p.setBrush(tone(side, 70, 54, 36));
    p.drawRect(QRectF(380, 70, 70, 40));
    p.drawPolygon(QPolygonF({QPointF(370, 72), QPointF(415, 44), QPointF(460, 72)}));
    p.drawRect(QRectF(386, 110, 6, 120));
    p.drawRect(QRectF(438, 110, 6, 120));
    p.setPen(QPen(tone(side, 60, 50, 40), 5));
    for (int x = 20; x < PICTURE_W; x += 80) p.drawLine(QPointF(x, 160), QPointF(x, 300));
    p.setPen(QPen(tone(side, 40, 40, 40), 1.4));
    for (int row = 0; row < 6; ++row) {
        double y = 170 + row * 24;
        QPainterPath wire;
        wire.moveTo(0, y);
        for (int x = 0; x < PICTURE_W; x += 8) wire.lineTo(x, y + ((x / 8) % 2 ? 3 : -3));
        // drawPath() also fills, so without this the zigzag would be filled with the tower's brown
        // brush.
        p.setBrush(Qt::NoBrush);
        p.drawPath(wire);
    }
    photoEdge(p);
}

void drawArmistice(QPainter& p, Side side) {
    // Dawn over quiet lines: poppies, and a laurel wreath in the sky.
    sky(p, side, {120, 140, 190}, {250, 210, 150}, {96, 104, 60}, 0.7);
    // The glow is centred at y = 236 because a horizon of 0.7 falls there; change both together.
    QRadialGradient sun(PICTURE_W / 2.0, 236, 150);
    sun.setColorAt(0, QColor(255, 236, 180));
    sun.setColorAt(1, QColor(255, 236, 180, 0));
    p.fillRect(0, 0, PICTURE_W, PICTURE_H, sun);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 80; ++i) {
        double x = (i * 61) % PICTURE_W, y = 250 + (i * 29) % 80;
        p.setBrush(QColor(70, 90, 40));
        p.drawRect(QRectF(x, y, 1.5, 10));
        p.setBrush(QColor(200, 30, 24));
        p.drawEllipse(QPointF(x, y), 4.5, 3.5);
    }
    QPointF c(PICTURE_W / 2.0, 112);
    for (int half : {-1, 1}) {
        for (int i = 0; i < 11; ++i) {
            // With y pointing down, pi / 2 is the bottom of the wreath. The two halves start 0.35
            // radians either side of it and climb to 2.75, so the wreath is open at the foot and a
            // little wider at the top.
            double a = M_PI / 2 + half * (0.35 + i * 0.24);
            QPointF leaf(c.x() + 62 * std::cos(a), c.y() + 62 * std::sin(a));
            p.save();
            p.translate(leaf);
            // Each leaf leans 60 degrees from the radius, mirrored by `half`, so both branches
            // sweep upwards alike.
            p.rotate(a * 180 / M_PI + half * 60);
            p.setBrush(QColor(70, 110, 40));
            p.drawEllipse(QRectF(-11, -4, 22, 8));
            p.restore();
        }
    }
    // A white dove in the wreath.
    p.setBrush(QColor(250, 250, 246));
    p.drawEllipse(QRectF(c.x() - 22, c.y() - 8, 44, 18));
    p.drawEllipse(QPointF(c.x() + 24, c.y() - 6), 8, 7);
    p.drawPolygon(QPolygonF({QPointF(c.x() - 6, c.y()), QPointF(c.x() - 30, c.y() - 38), QPointF(c.x() + 10, c.y() - 4)}));
    p.drawPolygon(QPolygonF({QPointF(c.x() - 20, c.y() + 2), QPointF(c.x() - 44, c.y() + 10), QPointF(c.x() - 22, c.y() + 8)}));
    p.setBrush(QColor(60, 110, 40));
    p.drawEllipse(QPointF(c.x() + 36, c.y() - 4), 5, 2.5);
    (void)side;
    photoEdge(p);
}

// One row of the picture table. `name` is the file name without folder and extension and must be
// unique, since the lookup stops at the first match.
struct PagePicture {
    const char* name;
    Side side;
    std::function<void(QPainter&, Side)> draw;
};

// Names, lookup and writing all read this table, so a new picture needs just a drawing function
// and a row. It is built on the first call and lives until the program ends, which keeps the
// returned reference valid.
const std::vector<PagePicture>& pagePictures() {
    static const std::vector<PagePicture> pictures{
        {"Killed", Side::Allied, drawKilled},       {"KilledG", Side::German, drawKilled},
        {"Transfer", Side::Allied, drawTransfer},   {"TransferG", Side::German, drawTransfer},
        {"Logged", Side::Allied, drawLogged},       {"LoggedG", Side::German, drawLogged},
        {"Weather", Side::Allied, drawWeather},     {"WeatherG", Side::German, drawWeather},
        {"Success", Side::Allied, drawSuccess},     {"SuccessG", Side::German, drawSuccess},
        {"Injured2", Side::Allied, drawInjured},    {"InjuredG", Side::German, drawInjured},
        {"Captured", Side::Allied, drawCaptured},   {"Armistice", Side::Allied, drawArmistice},
    };
    return pictures;
}

} // namespace

bool savePicture(const QImage& image, const fs::path& file, std::string& error) {
    std::error_code ec;
    // A failure here is not reported by itself: without the folder the save below fails and sets
    // the message.
    fs::create_directories(file.parent_path(), ec);
    if (!image.save(QString::fromStdString(file.string()), "BMP")) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

std::vector<std::string> pagePictureNames() {
    std::vector<std::string> names;
    for (const PagePicture& picture : pagePictures()) names.emplace_back(picture.name);
    return names;
}

QImage drawPagePicture(const std::string& name) {
    for (const PagePicture& picture : pagePictures()) {
        if (name != picture.name) continue;
        // Pixels of a new QImage are uninitialised, which is why each drawing function has to
        // start with a fill of the full area.
        QImage image(PICTURE_W, PICTURE_H, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        picture.draw(p, picture.side);
        // Ends painting before the image is handed over, so no painter is still active on it.
        p.end();
        return image;
    }
    return {};
}

int writePagePictures(const fs::path& campaignData, std::string& error) {
    int written = 0;
    for (const PagePicture& picture : pagePictures()) {
        // The first failure ends the run; files saved before it stay on disk.
        if (!savePicture(drawPagePicture(picture.name), campaignData / "Nations" / (std::string(picture.name) + ".bmp"),
                         error))
            return -1;
        ++written;
    }
    int medals = writeMedalPictures(campaignData, error);
    // Checked before adding, or the -1 would merely lower the count and hide the failure.
    if (medals < 0) return -1;
    written += medals;
    return written;
}

} // namespace qel::demo
