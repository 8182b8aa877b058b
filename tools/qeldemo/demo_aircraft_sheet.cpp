/*
 * Draws the demo's aircraft sheet pictures with QPainter and saves them as BMP files: a photograph
 * per aircraft type, a blank photograph per nation and three page backgrounds. Two tables drive
 * it, SNAPSHOTS for the types and NATIONS for the look of a nation, and the public lists of names
 * come from the same tables. Each picture is painted from back to front, so the order of the
 * drawing calls decides what covers what. writeAircraftSheetPictures goes through the tables and
 * stops at the first file that cannot be saved.
 */
#include "demo_aircraft_sheet.h"

#include "demo_pictures.h"
#include "platform/grain.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <array>
#include <cmath>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

// The dark mount in background() is 336 by 286, which leaves 6 pixels on each side of a photograph
// of this size when it is centred there. Change the two together.
const QSize SNAPSHOT{324, 274};
const QSize PAGE{800, 727};

enum class Marking { British, French, American, German };
// Chooses the proportions and parts in aircraft(): a triplane gets a third wing, a two-seater a
// second cockpit, and a bomber a second cockpit, larger measures and an engine at the wings.
enum class Build { Scout, TwoSeater, Triplane, Bomber };

// One demo type's photograph: the model it is filed under and what it shows.
struct SnapshotRow {
    // Also the stem of the file name, as in "Camel_Sqd.bmp", so it must be unique and fit for a
    // path.
    const char* model;
    const char* caption;
    Build build;
    Marking marking;
};

// The Sopwith Pup is left out on purpose: its sheet shows the blank of its nation.
constexpr std::array<SnapshotRow, 20> SNAPSHOTS{{
    {"SE5",        "R.A.F. S.E.5",              Build::Scout,     Marking::British},
    {"SE5a",       "R.A.F. S.E.5a",             Build::Scout,     Marking::British},
    {"Camel",      "Sopwith Camel F.1",         Build::Scout,     Marking::British},
    {"BristolF2B", "Bristol F.2B",              Build::TwoSeater, Marking::British},
    {"DH4",        "Airco D.H.4",               Build::TwoSeater, Marking::British},
    {"Dolphin",    "Sopwith 5F.1 Dolphin",      Build::Scout,     Marking::British},
    {"Snipe",      "Sopwith 7F.1 Snipe",        Build::Scout,     Marking::British},
    {"Nieuport17", "Nieuport 17",               Build::Scout,     Marking::French},
    {"Spad7",      "SPAD S.VII",                Build::Scout,     Marking::French},
    {"Spad13",     "SPAD S.XIII",               Build::Scout,     Marking::French},
    {"Breguet14",  "Breguet 14 B2",             Build::TwoSeater, Marking::French},
    {"Nieuport28", "Nieuport 28",               Build::Scout,     Marking::American},
    {"AlbatrosD3", "Albatros D.III",            Build::Scout,     Marking::German},
    {"AlbatrosD5", "Albatros D.V",              Build::Scout,     Marking::German},
    {"FokkerDr1",  "Fokker Dr.I",               Build::Triplane,  Marking::German},
    {"PfalzD3",    "Pfalz D.IIIa",              Build::Scout,     Marking::German},
    {"GothaG5",    "Gotha G.V",                 Build::Bomber,    Marking::German},
    {"AEGG4",      "A.E.G. G.IV",               Build::Bomber,    Marking::German},
    {"FokkerD7",   "Fokker D.VII",              Build::Scout,     Marking::German},
    {"SiemensD4",  "Siemens-Schuckert D.IV",    Build::Scout,     Marking::German},
}};

// The page's look for each nation: title, subtitle and the marking it wears.
struct NationLook {
    // Used both as the key for lookOf() and in the file names, such as "Britainblank.bmp".
    const char* nation;
    const char* title;
    const char* subtitle;
    Marking marking;
    QColor band;
};
// Titles go through fromUtf8 when drawn, as two of them hold letters beyond ASCII. The first entry
// is also what lookOf() falls back on.
const std::array<NationLook, 4> NATIONS{{
    {"Britain", "ROYAL FLYING CORPS", "Aircraft Data Sheet", Marking::British, QColor(38, 52, 78)},
    {"Germany", "DEUTSCHE LUFTSTREITKR\u00C4FTE", "Flugzeug-Datenblatt", Marking::German, QColor(52, 50, 46)},
    {"France", "A\u00C9RONAUTIQUE MILITAIRE", "Fiche technique d'appareil", Marking::French, QColor(44, 58, 86)},
    {"USA", "UNITED STATES AIR SERVICE", "Aircraft Data Sheet", Marking::American, QColor(58, 62, 44)},
}};

// Returns a reference into the table, so it stays valid. A nation that is not listed gets the
// first look, Britain's, and no error.
const NationLook& lookOf(const std::string& nation) {
    for (const NationLook& look : NATIONS)
        if (nation == look.nation) return look;
    return NATIONS.front();
}

// Sizes are in pixels and not in points, so the text keeps its place in the fixed layout whatever
// resolution the image reports.
QFont font(const char* family, int pixels, bool bold, bool italic = false) {
    QFont f(QString::fromLatin1(family));
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// A roundel, or the cross on its white square, of radius `r`.
void marking(QPainter& p, Marking m, QPointF c, double r) {
    p.setPen(Qt::NoPen);
    if (m == Marking::German) {
        p.setBrush(QColor(238, 234, 222));
        p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
        // Half the width of the cross at its waist, the reach of an arm and half the width of an
        // arm's flared end, as shares of r. With r = 44 they are about 12.3, 40.5 and 26.4, so the
        // arms stop just short of the white square's edge.
        const double w = r * 0.28, a = r * 0.92, f = r * 0.6;
        QPainterPath cross;
        cross.moveTo(c.x() - w, c.y() - w);
        // Offsets from the centre, clockwise from the top arm with y growing downwards. Each arm
        // adds its two outer corners and the waist point that leads to the next arm.
        for (QPointF q : {QPointF(-f, -a), QPointF(f, -a), QPointF(w, -w), QPointF(a, -f), QPointF(a, f), QPointF(w, w),
                          QPointF(f, a), QPointF(-f, a), QPointF(-w, w), QPointF(-a, f), QPointF(-a, -f)})
            cross.lineTo(c + q);
        cross.closeSubpath();
        p.setBrush(QColor(24, 22, 20));
        p.drawPath(cross);
        return;
    }
    const QColor red(172, 40, 36), blue(36, 56, 120), white(236, 232, 220);
    // Listed from the outer ring to the centre. Any marking other than British or French ends up
    // with the last set; German has already returned above.
    const std::array<QColor, 3> rings = m == Marking::British  ? std::array<QColor, 3>{blue, white, red}
                                        : m == Marking::French ? std::array<QColor, 3>{red, white, blue}
                                                               : std::array<QColor, 3>{red, blue, white};
    // Full circles of radius r, 2r/3 and r/3, the largest first, so that each smaller one covers
    // the middle of the one before and leaves a ring.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(rings[static_cast<size_t>(i)]);
        p.drawEllipse(c, r * (1.0 - i / 3.0), r * (1.0 - i / 3.0));
    }
}

// The old-print look: a faded edge and a thin white mount.
void photoMount(QPainter& p, const QRectF& r) {
    QRadialGradient fade(r.center(), r.width() * 0.7);
    // Clear up to half of the gradient's radius. At a width of 324 the radius is about 227, so the
    // darkening starts some 113 pixels from the centre and is nearly full at the corners, about
    // 212 away.
    fade.setColorAt(0.5, QColor(0, 0, 0, 0));
    fade.setColorAt(1, QColor(60, 40, 20, 140));
    p.fillRect(r, fade);
    p.setPen(QPen(QColor(240, 232, 212), 6));
    p.setBrush(Qt::NoBrush);
    // A pen 6 wide runs 3 to each side of its path. Drawing 3 pixels inside the edge keeps the
    // whole mount within the picture.
    p.drawRect(r.adjusted(3, 3, -3, -3));
}

// Sky and grass meet at y = horizon, and the details are then scattered over them. The fills start
// at 0, so r is expected to have its corner at the origin.
void airfield(QPainter& p, const QRectF& r, double horizon, uint32_t seed) {
    QLinearGradient sky(r.topLeft(), QPointF(0, horizon));
    sky.setColorAt(0, QColor(198, 184, 154));
    sky.setColorAt(1, QColor(230, 218, 190));
    p.fillRect(QRectF(0, 0, r.width(), horizon), sky);
    QLinearGradient grass(QPointF(0, horizon), r.bottomLeft());
    grass.setColorAt(0, QColor(146, 128, 94));
    grass.setColorAt(1, QColor(92, 78, 52));
    p.fillRect(QRectF(0, horizon, r.width(), r.height() - horizon), grass);
    Grain grain(seed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(126, 110, 82));
    // Ellipses 15 pixels apart reach at least x = 345, past the 324 of a snapshot, so the row has
    // no gap at the right. They sit across the horizon and hide the hard edge between the two
    // fills.
    for (int i = 0; i < 24; ++i)
        p.drawEllipse(QPointF(i * 15.0 + grain.next() * 6, horizon - 2), 8 + grain.next() * 4, 5 + grain.next() * 5);
    for (int i = 0; i < 360; ++i) {
        const double x = grain.next() * r.width(), y = horizon + grain.next() * (r.height() - horizon);
        p.setPen(QPen(QColor(64, 52, 34, 70), 1));
        p.drawLine(QPointF(x, y), QPointF(x + 1, y - 2 - grain.next() * 2));
    }
}

// One type on the grass, nose to the right, in units of about 260 x 110.
void aircraft(QPainter& p, const SnapshotRow& row, uint32_t seed) {
    Grain grain(seed);
    const QColor fabric = QColor(150 + int(grain.next() * 30), 132 + int(grain.next() * 24), 96);
    const QColor dark(52, 40, 26), metal(104, 96, 82);
    const bool bomber = row.build == Build::Bomber;
    // These are drawing units, not measurements of the real machines. The nose ends at x = length,
    // and the parts below are placed as shares of it; span serves only to place the wings.
    const double span = bomber ? 250 : 130, length = bomber ? 230 : 190;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 40, 24, 70));
    // The shadow comes first so that the wheels and everything else are painted over it.
    p.drawEllipse(QRectF(10, 104, length + 20, 14));

    // Fuselage, tail to nose.
    QPainterPath body;
    body.moveTo(8, 52);
    body.cubicTo(60, 40, length * 0.6, 34, length - 16, 38);
    body.lineTo(length, 44);
    body.lineTo(length, 62);
    body.lineTo(length - 16, 68);
    body.cubicTo(length * 0.6, 70, 60, 64, 8, 56);
    body.closeSubpath();
    // The gradient runs over the height of the body, 34 to 70, lighter above and darker below,
    // which makes the flat outline look round.
    QLinearGradient round(QPointF(0, 34), QPointF(0, 70));
    round.setColorAt(0, fabric.lighter(120));
    round.setColorAt(1, fabric.darker(135));
    p.setBrush(round);
    p.drawPath(body);
    // Fin and tailplane.
    p.setBrush(fabric.darker(110));
    QPainterPath fin;
    fin.moveTo(8, 52);
    fin.cubicTo(10, 30, 22, 26, 34, 30);
    fin.lineTo(40, 46);
    fin.closeSubpath();
    p.drawPath(fin);
    p.drawRoundedRect(QRectF(4, 52, 44, 5), 2.5, 2.5);
    // Engine, propeller.
    p.setBrush(metal);
    p.drawRoundedRect(QRectF(length - 22, 40, 20, 24), 4, 4);
    p.setBrush(dark);
    // The propeller is seen edge-on, as a thin upright bar just in front of the nose.
    p.drawRoundedRect(QRectF(length + 1, 6, 4, 92), 2, 2);
    // Cockpits.
    p.drawEllipse(QRectF(length * 0.48, 34, 20, 7));
    if (row.build == Build::TwoSeater || bomber) p.drawEllipse(QRectF(length * 0.34, 35, 18, 7));
    // Wings and struts: one more wing for a triplane, two engines for a bomber.
    const double left = length * 0.5 - span * 0.2, wingWidth = bomber ? 130 : 78;
    // The wing count also spaces the loop below, which divides by wings - 1, so it must not go
    // below 2.
    const int wings = row.build == Build::Triplane ? 3 : 2;
    const double top = bomber ? -6 : 6;
    // A triplane's middle wing sits above the fuselage, where it shows.
    for (int w = 0; w < wings; ++w) {
        // A biplane's wings come out at 6 and 70. Even spacing would put a triplane's middle wing
        // at 38, on the body, so it is set to 27 by hand. A bomber's upper wing starts higher, at
        // -6.
        const double y = wings == 3 && w == 1 ? 27 : top + w * ((70 - top) / (wings - 1));
        p.setBrush(fabric.lighter(108));
        // Each wing stands 4 units further forward than the one below it: offsets of 4 and 0 for
        // two wings, and 8, 4 and 0 for three.
        p.drawRoundedRect(QRectF(left + (wings - 1 - w) * 4, y, wingWidth, 6), 3, 3);
    }
    p.setBrush(dark);
    // The struts begin inside the upper wing and end inside the lower one: for a biplane they run
    // from 10 to 74, while the lower wing covers 70 to 76.
    for (double x : {left + 14, left + wingWidth - 18}) p.drawRect(QRectF(x, top + 4, 2.5, 70 - top));
    if (bomber) {
        p.setBrush(metal.darker(115));
        p.drawRoundedRect(QRectF(left + 30, 44, 40, 16), 6, 6);
        p.setBrush(dark);
        p.drawRoundedRect(QRectF(left + 70, 22, 3, 60), 1.5, 1.5);
    }
    // Undercarriage.
    p.setPen(QPen(dark, 2.5));
    const double gear = length * 0.62;
    // The two legs run together to a point just above the wheel's centre at (gear + 7, 98). The
    // wheel's foot is at 108, inside the shadow drawn between 104 and 118.
    p.drawLine(QPointF(gear, 64), QPointF(gear + 6, 96));
    p.drawLine(QPointF(gear + 22, 64), QPointF(gear + 8, 96));
    p.setPen(Qt::NoPen);
    p.setBrush(dark);
    p.drawEllipse(QPointF(gear + 7, 98), 10, 10);
    p.drawRect(QRectF(8, 56, 2, 10));
    // The nation's marks on the fuselage and the rudder.
    marking(p, row.marking, QPointF(length * 0.28, 52), 8);
    // Only the German types carry a second mark on the fin; for the others the fuselage mark is
    // the only one.
    if (row.marking == Marking::German) marking(p, row.marking, QPointF(22, 38), 6);
}

QImage snapshot(const SnapshotRow& row, uint32_t seed) {
    QImage image(SNAPSHOT, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), SNAPSHOT);
    const double horizon = r.height() * 0.56;
    airfield(p, r, horizon, seed);
    // Shift and scale apply to the aircraft alone. The caption and the mount are placed in picture
    // pixels and need the transform undone.
    p.save();
    const bool bomber = row.build == Build::Bomber;
    const double scale = bomber ? 1.12 : 1.3;
    // Sets the machine on the grass for either scale. With the horizon at about 153, a scout
    // starts at 77 and its wheels end near 218; a bomber starts at 86 and ends near 207. Both stay
    // above the caption, whose box begins at 240.
    p.translate(bomber ? 28 : 26, horizon - (bomber ? 78 : 76) * scale / 1.3);
    p.scale(scale, scale);
    aircraft(p, row, seed);
    p.restore();
    // The caption written along the foot of the print.
    p.setPen(QColor(40, 30, 18, 200));
    p.setFont(font("URW Bookman", 14, false, true));
    p.drawText(QRectF(14, r.height() - 34, r.width() - 28, 22), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromLatin1(row.caption));
    // Must come last, so that the faded edge and the mount also lie over the caption and the
    // ground.
    photoMount(p, r);
    return image;
}

QImage blank(const NationLook& look) {
    QImage image(SNAPSHOT, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), SNAPSHOT);
    QLinearGradient card(r.topLeft(), r.bottomRight());
    card.setColorAt(0, QColor(214, 202, 176));
    card.setColorAt(1, QColor(186, 172, 142));
    p.fillRect(r, card);
    p.setPen(QPen(QColor(120, 100, 70), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(18, 18, -18, -18));
    // The nation's mark takes the place of the aircraft, and its title stands below the notice, so
    // the blanks differ in these two things alone.
    marking(p, look.marking, QPointF(r.center().x(), 112), 38);
    p.setPen(QColor(70, 54, 34));
    p.setFont(font("URW Bookman", 17, true));
    p.drawText(QRectF(0, 168, r.width(), 26), Qt::AlignCenter, QStringLiteral("No photograph on file"));
    p.setFont(font("URW Bookman", 13, false, true));
    p.drawText(QRectF(0, 196, r.width(), 22), Qt::AlignCenter, QString::fromUtf8(look.title));
    photoMount(p, r);
    return image;
}

void walnut(QPainter& p, const QRectF& r, uint32_t seed) {
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, QColor(70, 44, 24));
    g.setColorAt(1, QColor(36, 22, 12));
    p.fillRect(r, g);
    Grain grain(seed);
    for (int i = 0; i < 200; ++i) {
        const double y = r.top() + grain.next() * r.height();
        QPainterPath vein(QPointF(r.left(), y));
        // Each vein is a polyline in steps of 30 pixels that waves by 2 pixels up and down. Adding
        // i shifts the wave from one vein to the next, so they do not all bend at the same places.
        for (double x = r.left(); x <= r.right(); x += 30) vein.lineTo(x, y + std::sin(x / 70 + i) * 2);
        p.setPen(QPen(QColor(20, 10, 4, 30), 1));
        p.setBrush(Qt::NoBrush);
        p.drawPath(vein);
    }
}

QImage background(const NationLook& look) {
    QImage image(PAGE, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(QPointF(0, 0), PAGE);
    // The seed is fixed, like that of the paper further down, so the nations' pages differ only in
    // band, marks and wording.
    walnut(p, r, 7);
    // The heading band with the nation's title between two of its marks.
    const QRectF band(20, 20, 760, 170);
    p.fillRect(band, look.band);
    p.setPen(QPen(QColor(196, 160, 92), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(band.adjusted(6, 6, -6, -6));
    marking(p, look.marking, QPointF(96, 105), 44);
    marking(p, look.marking, QPointF(704, 105), 44);
    p.setPen(QColor(225, 199, 128));
    // The longest title steps down until it fits between the two marks.
    const QString title = QString::fromUtf8(look.title);
    QFont titleFont = font("P052", 34, true);
    // Stops at 490 pixels, a little inside the 500 wide text box, which itself fits between the
    // marks' inner edges at 140 and 660. The lower bound of 12 ends the loop even if the title
    // never fits.
    while (titleFont.pixelSize() > 12 && QFontMetricsF(titleFont).horizontalAdvance(title) > 490)
        titleFont.setPixelSize(titleFont.pixelSize() - 1);
    p.setFont(titleFont);
    p.drawText(QRectF(150, 46, 500, 52), Qt::AlignCenter, title);
    p.setPen(QColor(236, 233, 208));
    p.setFont(font("P052", 26, false, true));
    p.drawText(QRectF(150, 104, 500, 44), Qt::AlignCenter, QString::fromUtf8(look.subtitle));
    // The parchment the name and the text are typed on.
    const QRectF sheet(12, 206, 780, 452);
    QLinearGradient paper(sheet.topLeft(), sheet.bottomRight());
    paper.setColorAt(0, QColor(232, 220, 190));
    paper.setColorAt(1, QColor(210, 194, 156));
    p.fillRect(sheet, paper);
    Grain grain(31);
    // Faint single dots, their opacity varied a little, give the paper its texture. They are drawn
    // before the mount and the stamp, which must cover them.
    for (int i = 0; i < 1800; ++i) {
        p.setPen(QPen(QColor(120, 96, 60, 18 + int(grain.next() * 20)), 1));
        p.drawPoint(QPointF(sheet.left() + grain.next() * sheet.width(), sheet.top() + grain.next() * sheet.height()));
    }
    // The photograph's dark mount and its corners.
    const QRectF mount(451, 216, 336, 286);
    p.fillRect(mount, QColor(40, 30, 20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 14, 8));
    for (QPointF c : {mount.topLeft(), mount.topRight(), mount.bottomLeft(), mount.bottomRight()}) {
        QPainterPath corner;
        // Directions that point into the mount from each corner: at the top right dx is -1 and dy
        // is 1. One triangle with sides of 26 pixels thus serves all four corners.
        const double dx = c.x() < mount.center().x() ? 1 : -1, dy = c.y() < mount.center().y() ? 1 : -1;
        corner.moveTo(c);
        corner.lineTo(c + QPointF(26 * dx, 0));
        corner.lineTo(c + QPointF(0, 26 * dy));
        corner.closeSubpath();
        p.drawPath(corner);
    }
    // An inspection stamp beneath the photograph.
    p.setPen(QPen(QColor(150, 40, 36, 150), 3));
    p.setBrush(Qt::NoBrush);
    // Two rings around one centre. The outer one spans 529 to 641, so it clears the mount's lower
    // edge at 502 and stays on the paper, which ends at 658.
    p.drawEllipse(QPointF(618, 585), 56, 56);
    p.drawEllipse(QPointF(618, 585), 44, 44);
    p.setFont(font("URW Bookman", 15, true));
    p.setPen(QColor(150, 40, 36, 170));
    // The text box is exactly as wide as the outer ring, 562 to 674, which centres the word on the
    // rings.
    p.drawText(QRectF(562, 572, 112, 26), Qt::AlignCenter, QStringLiteral("PASSED"));
    // The foot of the page, where "Done" stands on a brass plate.
    p.setPen(QPen(QColor(196, 160, 92), 1.5));
    p.setBrush(QColor(30, 20, 10));
    p.drawRoundedRect(QRectF(16, 676, 131, 40), 6, 6);
    return image;
}

} // namespace

std::vector<std::string> aircraftSnapshotModels() {
    // Taken from the table that also drives the writing, so a new row appears here without a
    // second edit.
    std::vector<std::string> models;
    for (const SnapshotRow& row : SNAPSHOTS) models.emplace_back(row.model);
    return models;
}

std::vector<std::string> blankSnapshotNations() {
    std::vector<std::string> nations;
    for (const NationLook& look : NATIONS) nations.emplace_back(look.nation);
    return nations;
}

// Returns the number of files written, which is 27 when all goes well: 20 photographs, 4 blanks
// and 3 backgrounds. At the first failure it returns -1, and the pictures saved up to then remain
// on disk.
int writeAircraftSheetPictures(const fs::path& campaignData, std::string& error) {
    int written = 0;
    uint32_t seed = 1;
    for (const SnapshotRow& row : SNAPSHOTS) {
        // The seed follows the row's place in the table, starting at 2. Inserting a row in the
        // middle therefore changes the seeds of all the photographs after it.
        if (!savePicture(snapshot(row, ++seed), campaignData / "Aircraft" / (std::string(row.model) + "_Sqd.bmp"), error))
            return -1;
        ++written;
    }
    for (const NationLook& look : NATIONS) {
        if (!savePicture(blank(look), campaignData / "Aircraft" / (std::string(look.nation) + "blank.bmp"), error))
            return -1;
        ++written;
    }
    // America flies under France's background.
    for (const char* nation : {"Britain", "Germany", "France"}) {
        // The nation becomes part of the file name, as in "AircraftSheetBritain.bmp". Each name in
        // this loop must be in NATIONS, or lookOf() would quietly draw Britain's page under it.
        if (!savePicture(background(lookOf(nation)), campaignData / "ScratchPad" / ("AircraftSheet" + std::string(nation) + ".bmp"),
                         error))
            return -1;
        ++written;
    }
    return written;
}

} // namespace qel::demo
