#include "demo_office.h"

#include "demo_pictures.h"
#include "platform/grain.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

const QColor BRASS{176, 140, 72};
const QColor BRASS_DARK{96, 72, 34};

void walnut(QPainter& p, const QRectF& r, uint32_t seed) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(74, 46, 26));
    g.setColorAt(0.5, QColor(58, 35, 19));
    g.setColorAt(1, QColor(40, 24, 13));
    p.fillRect(r, g);
    Grain grain(seed);
    const int lines = int(r.height() / 2.5);
    for (int i = 0; i < lines; ++i) {
        double y = r.top() + grain.next() * r.height();
        QPainterPath path(QPointF(r.left(), y));
        double wave = 1 + grain.next() * 3;
        for (double x = r.left(); x <= r.right(); x += 24)
            path.lineTo(x, y + std::sin(x / (60 + grain.next() * 40)) * wave);
        int shade = grain.next() < 0.5 ? 20 : 110;
        p.setPen(QPen(QColor(shade, shade / 2, shade / 4, 18 + int(grain.next() * 22)), 0.8 + grain.next()));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
}

void leather(QPainter& p, const QRectF& r, QColor top, QColor bottom, uint32_t seed) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
    Grain grain(seed);
    for (int i = 0; i < int(r.width() * r.height() / 60); ++i) {
        QPointF at(r.left() + grain.next() * r.width(), r.top() + grain.next() * r.height());
        int shade = grain.next() < 0.5 ? 0 : 255;
        p.setPen(QPen(QColor(shade, shade, shade, 8 + int(grain.next() * 10)), 1));
        p.drawPoint(at);
    }
    QRadialGradient vignette(r.center(), std::max(r.width(), r.height()) * 0.7);
    vignette.setColorAt(0.6, QColor(0, 0, 0, 0));
    vignette.setColorAt(1, QColor(0, 0, 0, 90));
    p.fillRect(r, vignette);
}

// A brass-edged recess, with a tooled gold line inside where there is room.
void tooledFrame(QPainter& p, const QRectF& r, bool tooled = true) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(12, 8, 4), 3));
    p.drawRect(r);
    p.setPen(QPen(BRASS, 1.5));
    p.drawRect(r.adjusted(3, 3, -3, -3));
    if (!tooled) return;
    p.setPen(QPen(QColor(BRASS.red(), BRASS.green(), BRASS.blue(), 110), 1, Qt::DashLine));
    p.drawRect(r.adjusted(7, 7, -7, -7));
}

void brassFrame(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(214, 180, 104));
    g.setColorAt(0.5, BRASS);
    g.setColorAt(1, BRASS_DARK);
    p.setPen(QPen(QBrush(g), 5));
    p.setBrush(QColor(16, 12, 8));
    p.drawRect(r);
}

void screw(QPainter& p, QPointF c) {
    QRadialGradient g(c - QPointF(1, 1), 4);
    g.setColorAt(0, QColor(240, 214, 150));
    g.setColorAt(1, BRASS_DARK);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, 3.5, 3.5);
    p.setPen(QPen(BRASS_DARK, 1));
    p.drawLine(c + QPointF(-2, 2), c + QPointF(2, -2));
}

// The upper band (1010 x 301): the headings plaque, the status panel, the
// frames of the roundel and the emblem, and the wall plate of the clock.
void drawTop(QPainter& p, QSize s) {
    walnut(p, QRectF(QPointF(0, 0), s), 11);
    leather(p, QRectF(146, 10, 640, 100), QColor(44, 30, 20), QColor(26, 18, 12), 12);
    tooledFrame(p, QRectF(146, 10, 640, 100));
    // The status lines start close to its left edge.
    leather(p, QRectF(139, 132, 643, 140), QColor(38, 44, 34), QColor(20, 24, 18), 13);
    tooledFrame(p, QRectF(139, 132, 643, 140), false);
    brassFrame(p, QRectF(17, 9, 121, 121));
    brassFrame(p, QRectF(16, 131, 121, 161));
    // The clock hangs on a round brass plate; the calendar sits on a shelf below it.
    QRadialGradient plate(QPointF(887, 115), 112);
    plate.setColorAt(0.85, QColor(30, 20, 12));
    plate.setColorAt(0.93, BRASS);
    plate.setColorAt(1, QColor(30, 20, 12, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(plate);
    p.drawEllipse(QPointF(887, 115), 112, 112);
    p.fillRect(QRectF(790, 266, 206, 6), BRASS_DARK);
    for (QPointF c : {QPointF(156, 20), QPointF(776, 20), QPointF(156, 100), QPointF(776, 100)}) screw(p, c);
}

// A walnut band with the brass rail the buttons stand on; `y` is the rail's top.
void railBand(QPainter& p, QSize s, uint32_t seed, double y) {
    walnut(p, QRectF(QPointF(0, 0), s), seed);
    QLinearGradient rail(0, y - 1, 0, y + 5);
    rail.setColorAt(0, QColor(214, 180, 104));
    rail.setColorAt(1, BRASS_DARK);
    p.fillRect(QRectF(12, y, s.width() - 24, 4), rail);
    for (double x : {12.0, s.width() - 12.0}) screw(p, QPointF(x, y + 2));
}

// The middle band (1012 x 334): the green leather top of the desk.
void drawMiddle(QPainter& p, QSize s) {
    walnut(p, QRectF(QPointF(0, 0), s), 21);
    QRectF desk(18, 8, s.width() - 36, s.height() - 16);
    leather(p, desk, QColor(34, 62, 40), QColor(18, 36, 22), 22);
    tooledFrame(p, desk);
}

// The lower band (1011 x 88): the rail of the buttons.
void drawBottom(QPainter& p, QSize s) { railBand(p, s, 31, 41); }

// The Duty Room's top strip (1012 x 124): the frames of the roundel and the
// emblem, the plaque of the heading and the band of the column headings.
void drawDutyRoomTop(QPainter& p, QSize s) {
    walnut(p, QRectF(QPointF(0, 0), s), 41);
    leather(p, QRectF(215, 12, 596, 56), QColor(44, 30, 20), QColor(26, 18, 12), 42);
    tooledFrame(p, QRectF(215, 12, 596, 56), false);
    for (QPointF c : {QPointF(224, 40), QPointF(802, 40)}) screw(p, c);
    leather(p, QRectF(14, 86, s.width() - 28, 34), QColor(38, 44, 34), QColor(20, 24, 18), 43);
    p.setPen(QPen(BRASS, 1.5));
    p.drawLine(QPointF(14, 86), QPointF(s.width() - 14, 86));
    // The pictures hang over the band of the headings in thin brass borders,
    // which leave the "Pilot" heading beside the emblem clear.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(BRASS, 2));
    p.drawRect(QRectF(19, 14, 94, 95));
    p.drawRect(QRectF(115, 13, 73, 96));
}

// Behind the Duty Room's table (1012 x 557): the columns sit in a recess of
// the columns' own dark colour.
void drawDutyRoomTable(QPainter& p, QSize s) {
    walnut(p, QRectF(QPointF(0, 0), s), 51);
    const QRectF recess(11, 9, 989, 540);
    p.fillRect(recess, QColor(33, 30, 25));
    tooledFrame(p, recess, false);
}

// The Duty Room's bottom strip (1012 x 76): the rail of its two buttons.
void drawDutyRoomBottom(QPainter& p, QSize s) { railBand(p, s, 61, 43); }

// The enlistment's upper band (1024 x 150): the roundel's brass plate and a
// leather strip behind the nation and squadron prompts.
void drawEnlistTop(QPainter& p, QSize s) {
    walnut(p, QRectF(QPointF(0, 0), s), 71);
    brassFrame(p, QRectF(34, 14, 125, 125));
    leather(p, QRectF(166, 20, 640, 124), QColor(44, 30, 20), QColor(26, 18, 12), 72);
    tooledFrame(p, QRectF(166, 20, 640, 124), false);
    for (QPointF c : {QPointF(175, 82), QPointF(797, 82)}) screw(p, c);
}

// The middle (1024 x 540): a dark recess for the squadron's details (drawn
// over by their own panel) and a green baize for the recruit's papers.
void drawEnlistMiddle(QPainter& p, QSize s) {
    walnut(p, QRectF(QPointF(0, 0), s), 73);
    const QRectF recess(22, 4, 980, 192);
    p.fillRect(recess, QColor(33, 30, 25));
    tooledFrame(p, recess, false);
    const QRectF baize(22, 200, 980, 330);
    leather(p, baize, QColor(38, 44, 34), QColor(20, 24, 18), 74);
    tooledFrame(p, baize);
}

// The lower band (1024 x 78): the buttons stand on a brass rail below them.
void drawEnlistBottom(QPainter& p, QSize s) { railBand(p, s, 75, 65); }

// The clock face (202 x 202), its centre where the hands start.
void drawClock(QPainter& p, QSize s) {
    p.fillRect(QRectF(QPointF(0, 0), s), QColor(30, 20, 12));
    const QPointF c(99, 99);
    QRadialGradient bezel(c, 98);
    bezel.setColorAt(0.86, QColor(230, 196, 120));
    bezel.setColorAt(0.95, BRASS);
    bezel.setColorAt(1, BRASS_DARK);
    p.setPen(Qt::NoPen);
    p.setBrush(bezel);
    p.drawEllipse(c, 98, 98);
    QRadialGradient dial(c - QPointF(20, 20), 110);
    dial.setColorAt(0, QColor(250, 244, 226));
    dial.setColorAt(1, QColor(218, 204, 170));
    p.setBrush(dial);
    p.drawEllipse(c, 84, 84);
    for (int tick = 0; tick < 60; ++tick) {
        const double a = tick * 6 * 3.14159265 / 180;
        const bool hour = tick % 5 == 0;
        p.setPen(QPen(QColor(40, 30, 20), hour ? 2.5 : 1));
        p.drawLine(c + QPointF(std::sin(a), -std::cos(a)) * (hour ? 70 : 75), c + QPointF(std::sin(a), -std::cos(a)) * 80);
    }
    // Roman numerals drawn as strokes, since the builder runs without fonts.
    static const char* numerals[] = {"XII", "I", "II", "III", "IIII", "V", "VI", "VII", "VIII", "IX", "X", "XI"};
    p.setPen(QPen(QColor(40, 30, 20), 1.6, Qt::SolidLine, Qt::FlatCap));
    for (int h = 0; h < 12; ++h) {
        const double a = h * 30 * 3.14159265 / 180;
        const QPointF at = c + QPointF(std::sin(a), -std::cos(a)) * 58;
        const std::string text = numerals[h];
        const double glyph = 4.2, gap = 1.4, height = 10;
        double x = at.x() - (text.size() * glyph + (text.size() - 1) * gap) / 2;
        const double top = at.y() - height / 2, bottom = at.y() + height / 2;
        for (char letter : text) {
            if (letter == 'I') {
                p.drawLine(QPointF(x + glyph / 2, top), QPointF(x + glyph / 2, bottom));
            } else if (letter == 'V') {
                p.drawLine(QPointF(x, top), QPointF(x + glyph / 2, bottom));
                p.drawLine(QPointF(x + glyph / 2, bottom), QPointF(x + glyph, top));
            } else {
                p.drawLine(QPointF(x, top), QPointF(x + glyph, bottom));
                p.drawLine(QPointF(x + glyph, top), QPointF(x, bottom));
            }
            x += glyph + gap;
        }
    }
    p.setBrush(QColor(40, 30, 20));
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 4, 4);
}

void drawDay(QPainter& p, QSize s) {
    QLinearGradient sky(0, 0, 0, s.height());
    sky.setColorAt(0, QColor(92, 150, 214));
    sky.setColorAt(1, QColor(186, 216, 240));
    p.fillRect(QRectF(QPointF(0, 0), s), sky);
    const QPointF c(s.width() / 2.0, s.height() / 2.0);
    p.setPen(QPen(QColor(250, 200, 60), 2));
    for (int ray = 0; ray < 8; ++ray) {
        const double a = ray * 45 * 3.14159265 / 180;
        p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * 10, c + QPointF(std::cos(a), std::sin(a)) * 15);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(252, 214, 80));
    p.drawEllipse(c, 8, 8);
}

void drawNight(QPainter& p, QSize s) {
    p.fillRect(QRectF(QPointF(0, 0), s), QColor(14, 20, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 232, 200));
    QPainterPath moon;
    moon.addEllipse(QPointF(17, 17), 10, 10);
    QPainterPath bite;
    bite.addEllipse(QPointF(22, 13), 9, 9);
    p.drawPath(moon.subtracted(bite));
    p.setBrush(QColor(230, 230, 255));
    for (QPointF star : {QPointF(26, 26), QPointF(6, 6), QPointF(28, 6), QPointF(8, 28)}) p.drawEllipse(star, 1, 1);
}

struct OfficePicture {
    const char* name;
    QSize size;
    std::function<void(QPainter&, QSize)> draw;
};

const std::vector<OfficePicture>& officePictures() {
    static const std::vector<OfficePicture> pictures{
        {"Day", {34, 34}, drawDay},
        {"Night", {34, 34}, drawNight},
        {"OfficeClock", {202, 202}, drawClock},
        {"OfficeTop", {1010, 301}, drawTop},
        {"OfficeMiddle", {1012, 334}, drawMiddle},
        {"OfficeBottom", {1011, 88}, drawBottom},
        {"DutyRoomTop", {1012, 124}, drawDutyRoomTop},
        {"DutyRoomTable", {1012, 557}, drawDutyRoomTable},
        {"DutyRoomBottom", {1012, 76}, drawDutyRoomBottom},
        {"EnlistTop", {1024, 150}, drawEnlistTop},
        {"EnlistMiddle", {1024, 540}, drawEnlistMiddle},
        {"EnlistBottom", {1024, 78}, drawEnlistBottom},
    };
    return pictures;
}

} // namespace

std::vector<std::string> officePictureNames() {
    std::vector<std::string> names;
    for (const OfficePicture& picture : officePictures()) names.push_back(std::string(picture.name) + ".bmp");
    return names;
}

int writeOfficePictures(const fs::path& campaignData, std::string& error) {
    int written = 0;
    for (const OfficePicture& picture : officePictures()) {
        QImage image(picture.size, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        picture.draw(p, picture.size);
        p.end();
        if (!savePicture(image, campaignData / "ScratchPad" / (std::string(picture.name) + ".bmp"), error)) return -1;
        ++written;
    }
    return written;
}

} // namespace qel::demo
