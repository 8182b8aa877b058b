/*
 * Builds a fixed table of small square sprites, each a drawing function with a picture name and a
 * mask name, and renders them to BMP files. The drawing functions are closures that nest: a drome
 * shrinks a nation's marking into itself, and an icon puts a figure on a disc. spriteAndMask hands
 * each drawing its painter and side length and turns the one result into both images. The name
 * listing and the writer walk the same table in the same order, so a change to the table reaches
 * both.
 */
#include "demo_sprites.h"

#include "demo_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

using Draw = std::function<void(QPainter&, double size)>;

struct Sprite {
    std::string name;  // the sprite's file stem
    std::string mask;  // its mask's file stem; shared masks are written once
    int size;          // square, pixels
    Draw draw;
};

// None of these colours is pure black, which in a finished picture marks the pixels where the map
// shows.
const QColor ROUNDEL_BLUE{30, 52, 140};
const QColor ROUNDEL_RED{196, 30, 36};
const QColor WHITE{244, 244, 240};
const QColor CROSS_BLACK{24, 24, 24};
const QColor ENTENTE{40, 70, 160};
const QColor CENTRAL{92, 92, 88};

void disc(QPainter& p, double centre, double r, const QColor& colour) {
    p.setBrush(colour);
    p.drawEllipse(QPointF(centre, centre), r, r);
}

// Outer, middle and inner rings of a roundel.
Draw roundel(QColor outer, QColor middle, QColor inner) {
    // For a side of 24 the radii are 12, 8 and 4. The largest disc goes first because each one
    // covers the middle of the one before.
    return [=](QPainter& p, double s) {
        disc(p, s / 2, s / 2, outer);
        disc(p, s / 2, s / 3, middle);
        disc(p, s / 2, s / 6, inner);
    };
}

Draw ironCross() {
    return [](QPainter& p, double s) {
        // The white square fills the whole side, so a sprite drawn with this alone has a mask that
        // is black all over. With a side of 24 the arms are 6 wide and stop one pixel short of the
        // edge.
        p.setBrush(WHITE);
        p.drawRect(QRectF(0, 0, s, s));
        p.setBrush(CROSS_BLACK);
        const double w = s / 4;
        p.drawRect(QRectF((s - w) / 2, 1, w, s - 2));
        p.drawRect(QRectF(1, (s - w) / 2, s - 2, w));
    };
}

// A home drome: the nation's marking in a ring, as a field seen from the air.
Draw drome(Draw marking) {
    return [marking](QPainter& p, double s) {
        p.setBrush(QColor(70, 110, 50));
        p.drawEllipse(QRectF(0, 0, s, s));
        // The marking is drawn at 60 percent: a side of 16 gives it a square of 9.6 starting at
        // 3.2. The restore takes the shift back for whatever is drawn afterwards.
        p.save();
        p.translate(s * 0.2, s * 0.2);
        marking(p, s * 0.6);
        p.restore();
    };
}

// A target icon: a disc of the side's colour with a white figure.
Draw icon(QColor side, std::function<void(QPainter&, double)> figure) {
    return [side, figure](QPainter& p, double s) {
        disc(p, s / 2, s / 2, side);
        p.setBrush(WHITE);
        figure(p, s);
    };
}

// The figures use fixed coordinates for a side of 16 and ignore `s`, so an icon of another size
// would need new ones. They stay inside the disc of radius 8 that icon paints, which lets the five
// kinds share one mask. The farthest corner here, (3, 12), is about 6.4 from the centre.
void factory(QPainter& p, double s) {
    QPolygonF roof;
    roof << QPointF(3, 12) << QPointF(3, 7) << QPointF(6, 9) << QPointF(6, 7) << QPointF(9, 9) << QPointF(9, 4)
         << QPointF(11, 4) << QPointF(11, 12);
    p.drawPolygon(roof);
}
void balloon(QPainter& p, double s) {
    p.drawEllipse(QRectF(4, 2, 8, 7));
    p.drawRect(QRectF(7, 9, 2, 4));
}
void airfield(QPainter& p, double s) {
    p.drawRect(QRectF(3, 7, 10, 2));
    p.drawRect(QRectF(7, 3, 2, 10));
}
void train(QPainter& p, double s) {
    p.drawRect(QRectF(3, 6, 10, 5));
    p.drawRect(QRectF(4, 4, 3, 2));
    // The wheels switch to black; the body above uses the white brush that icon set.
    p.setBrush(CROSS_BLACK);
    p.drawEllipse(QPointF(5, 12), 1.2, 1.2);
    p.drawEllipse(QPointF(11, 12), 1.2, 1.2);
}
void convoy(QPainter& p, double s) {
    p.drawRect(QRectF(3, 8, 4, 3));
    p.drawRect(QRectF(9, 8, 4, 3));
    p.drawRect(QRectF(3, 5, 2, 3));
    p.drawRect(QRectF(9, 5, 2, 3));
}

// A front sector: a diamond of the side's colour with a white bar.
Draw frontSector(QColor side) {
    return [side](QPainter& p, double s) {
        QPolygonF diamond;
        diamond << QPointF(s / 2, 0) << QPointF(s, s / 2) << QPointF(s / 2, s) << QPointF(0, s / 2);
        p.setBrush(side);
        p.drawPolygon(diamond);
        p.setBrush(WHITE);
        p.drawRect(QRectF(s / 4, s / 2 - 1, s / 2, 2));
    };
}

// A waypoint: a white disc with a dark ring and its letter.
Draw waypoint(QString letter) {
    return [letter](QPainter& p, double s) {
        disc(p, s / 2, s / 2, CROSS_BLACK);
        disc(p, s / 2, s / 2 - 2, WHITE);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(static_cast<int>(s - 6));
        font.setBold(true);
        p.setFont(font);
        // Text takes its colour from the pen, which spriteAndMask turned off. It is turned off
        // again afterwards so that later shapes get no outline.
        p.setPen(CROSS_BLACK);
        p.drawText(QRectF(0, 0, s, s), Qt::AlignCenter, letter);
        p.setPen(Qt::NoPen);
    };
}

std::vector<Sprite> sprites() {
    const Draw british = roundel(ROUNDEL_BLUE, WHITE, ROUNDEL_RED);
    const Draw french = roundel(ROUNDEL_RED, WHITE, ROUNDEL_BLUE);
    const Draw american = roundel(ROUNDEL_RED, ROUNDEL_BLUE, WHITE);
    std::vector<Sprite> list{
        {"BritishHomeDrome", "BritishHomeDromemask", 16, drome(british)},
        {"FrenchHomeDrome", "FrenchHomeDromemask", 16, drome(french)},
        {"USAHomeDrome", "USAHomeDromemask", 16, drome(american)},
        {"CentralHomeDrome", "CentralHomeDromemask", 16, drome(ironCross())},
        {"Britain", "Britainmask", 24, british},
        {"France", "Francemask", 24, french},
        {"USA", "USAmask", 24, american},
        {"Germany", "Germanymask", 24, ironCross()},
        {"waypoint1", "waypointmask", 16, waypoint("1")},
        {"waypoint2", "waypointmask", 16, waypoint("2")},
        {"waypointA", "waypointmask", 16, waypoint("A")},
        {"waypointD", "waypointmask", 16, waypoint("D")},
        {"Entente", "Ententemask", 16, frontSector(ENTENTE)},
        {"Central", "Centralmask", 16, frontSector(CENTRAL)},
    };
    // The five other target kinds of a side share one outline and one mask.
    for (auto [set, colour] : {std::pair{"Entente", ENTENTE}, std::pair{"Central", CENTRAL}}) {
        const std::string mask = std::string(set) + "balloonmask";
        list.push_back({std::string(set) + "factory", mask, 16, icon(colour, factory)});
        list.push_back({std::string(set) + "balloon", mask, 16, icon(colour, balloon)});
        list.push_back({std::string(set) + "airfield", mask, 16, icon(colour, airfield)});
        list.push_back({std::string(set) + "train", mask, 16, icon(colour, train)});
        list.push_back({std::string(set) + "convoy", mask, 16, icon(colour, convoy)});
    }
    return list;
}

// The sprite on pure black and its mask, from one drawing without smoothing,
// so that every pixel is either the picture's or the map's.
std::pair<QImage, QImage> spriteAndMask(const Sprite& sprite) {
    QImage shape(sprite.size, sprite.size, QImage::Format_ARGB32);
    shape.fill(Qt::transparent);
    {
        QPainter p(&shape);
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setRenderHint(QPainter::TextAntialiasing, false);
        p.setPen(Qt::NoPen);
        sprite.draw(p, sprite.size);
    }
    QImage picture(shape.size(), QImage::Format_RGB32), mask(shape.size(), QImage::Format_RGB32);
    for (int y = 0; y < shape.height(); ++y)
        for (int x = 0; x < shape.width(); ++x) {
            const QRgb c = shape.pixel(x, y);
            const bool covered = qAlpha(c) > 0;
            picture.setPixel(x, y, covered ? qRgb(qRed(c), qGreen(c), qBlue(c)) : qRgb(0, 0, 0));
            mask.setPixel(x, y, covered ? qRgb(0, 0, 0) : qRgb(255, 255, 255));
        }
    return {picture, mask};
}

} // namespace

// A mask is listed after the first sprite that uses it, the order in which writeDemoSprites saves
// them. The table's 24 sprites and 13 distinct masks give 37 names.
std::vector<std::string> spriteFileNames() {
    std::vector<std::string> names;
    for (const Sprite& sprite : sprites()) {
        names.push_back(sprite.name + ".bmp");
        if (std::find(names.begin(), names.end(), sprite.mask + ".bmp") == names.end())
            names.push_back(sprite.mask + ".bmp");
    }
    return names;
}

int writeDemoSprites(const fs::path& campaignData, std::string& error) {
    int written = 0;
    std::vector<std::string> masks;
    for (const Sprite& sprite : sprites()) {
        const auto [picture, mask] = spriteAndMask(sprite);
        // A failed save ends the run and leaves the files saved so far in place.
        if (!savePicture(picture, campaignData / "Sprites" / (sprite.name + ".bmp"), error)) return -1;
        ++written;
        // A shared mask is written from the first sprite naming it, so Ententeballoonmask comes
        // from the factory icon. Later sprites with that mask must cover the same pixels.
        if (std::find(masks.begin(), masks.end(), sprite.mask) != masks.end()) continue;
        masks.push_back(sprite.mask);
        if (!savePicture(mask, campaignData / "Sprites" / (sprite.mask + ".bmp"), error)) return -1;
        ++written;
    }
    return written;
}

} // namespace qel::demo
