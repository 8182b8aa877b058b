/*
 * Paints the dossier pictures, which are national roundels, squadron emblems and pilot portraits,
 * and saves them as BMP files. The table in pictures() gives each file its path, pixel size and
 * drawing function; the lambdas there only bind colours and text to the shared painters rings(),
 * shield() and portrait(). writePilotPictures() runs through the table, paints each image and
 * saves it with savePicture() from the page pictures, while pilotPictureFiles() lists the same
 * paths without drawing. Each painter fills its whole area first, as the image starts out
 * uninitialised.
 */
#include "demo_pilot_pictures.h"

#include "demo_pictures.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <functional>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

// The picture boxes of the dossier screen, in pixels: the roundel is square,
// the emblem an upright box of about three to four, the photo 85 x 110.
constexpr int ROUNDEL = 113;
// The painters use these constants directly and never ask for the image's size, so a table row
// must carry the pair that belongs to its painter.
constexpr int EMBLEM_W = 109, EMBLEM_H = 138;
constexpr int PHOTO_W = 85, PHOTO_H = 110;

// Paints concentric discs from the outer colour to the centre one, each covering the middle of the
// last, so the order of the list is the order of the rings.
void rings(QPainter& p, std::initializer_list<QColor> outsideIn) {
    p.fillRect(0, 0, ROUNDEL, ROUNDEL, QColor(214, 204, 170));
    // Three colours give a step of 18.8 and radii of 54.5, 35.7 and 16.8. The first radius is 2
    // short of the edge to leave a rim of background, which the centre disc pays for by being
    // slightly smaller than a band is wide.
    const double step = ROUNDEL / 2.0 / outsideIn.size();
    double r = ROUNDEL / 2.0 - 2;
    p.setPen(Qt::NoPen);
    for (const QColor& c : outsideIn) {
        p.setBrush(c);
        p.drawEllipse(QPointF(ROUNDEL / 2.0, ROUNDEL / 2.0), r, r);
        r -= step;
    }
}

// The cross pattee of the German aircraft of 1914 to 1918, on its white field.
QPainterPath crossPattee(QPointF c, double r) {
    QPainterPath path;
    for (int arm = 0; arm < 4; ++arm) {
        QTransform t;
        // Qt applies the rotation first and the move second, so each arm turns about the cross's
        // own centre and is then placed at `c`.
        t.translate(c.x(), c.y()).rotate(arm * 90);
        QPainterPath a;
        // One upward arm, 0.16 r either side of the axis at the centre and 0.55 r at the tip. The
        // tip's curve dips to 0.95 r in the middle, which gives the slightly hollow end.
        a.moveTo(-r * 0.16, 0);
        a.lineTo(-r * 0.55, -r);
        a.quadTo(0, -r * 0.9, r * 0.55, -r);
        a.lineTo(r * 0.16, 0);
        a.closeSubpath();
        path.addPath(t.map(a));
    }
    // The arms overlap around the centre; this merges them into a path without crossing edges.
    return path.simplified();
}

void germanCross(QPainter& p) {
    p.fillRect(0, 0, ROUNDEL, ROUNDEL, QColor(214, 204, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 240));
    p.drawRect(QRectF(6, 6, ROUNDEL - 12, ROUNDEL - 12));
    p.setBrush(QColor(20, 20, 20));
    // The radius is 56.5 - 12 = 44.5, while the white field reaches 50.5 from the centre, so a
    // white margin of 6 pixels surrounds the cross.
    p.drawPath(crossPattee(QPointF(ROUNDEL / 2.0, ROUNDEL / 2.0), ROUNDEL / 2.0 - 12));
}

// A heraldic shield in the squadron's colours with its badge text.
void shield(QPainter& p, QColor field, QColor charge, const QString& text) {
    // Covers the full emblem, so anything added to a shield, as stork() does, has to be painted
    // after this call.
    p.fillRect(0, 0, EMBLEM_W, EMBLEM_H, QColor(214, 204, 170));
    QPainterPath s;
    s.moveTo(10, 10);
    s.lineTo(EMBLEM_W - 10, 10);
    s.lineTo(EMBLEM_W - 10, 80);
    // The sides run straight down to y = 80 and then curve in to a point at y = 132, six pixels
    // above the lower edge.
    s.quadTo(EMBLEM_W - 12, 118, EMBLEM_W / 2.0, EMBLEM_H - 6);
    s.quadTo(12, 118, 10, 80);
    s.closeSubpath();
    QLinearGradient shade(0, 10, 0, EMBLEM_H);
    shade.setColorAt(0, field.lighter(120));
    shade.setColorAt(1, field.darker(130));
    p.setPen(QPen(QColor(70, 55, 30), 3));
    p.setBrush(shade);
    p.drawPath(s);
    // Empty text means a bare shield, used for the blank emblems and as the ground for the stork;
    // `charge` has no effect then.
    if (text.isEmpty()) return;
    QFont font(QStringLiteral("Serif"));
    // Up to three characters, such as "J11" or "124", get the large size; longer text drops to 22
    // pixels to fit the 89 pixel wide box.
    font.setPixelSize(text.size() > 3 ? 22 : 30);
    font.setBold(true);
    p.setFont(font);
    p.setPen(charge);
    p.drawText(QRectF(10, 30, EMBLEM_W - 20, 60), Qt::AlignCenter, text);
}

// A stork in flight, the badge of the French "Cigognes".
void stork(QPainter& p) {
    // Only the blue field is wanted, so the text is empty and the white charge goes unused.
    shield(p, QColor(40, 70, 150), Qt::white, QString());
    QPainterPath bird;
    bird.moveTo(18, 62);
    bird.quadTo(40, 40, 56, 58);   // wing up
    bird.quadTo(72, 44, 92, 50);
    bird.quadTo(70, 60, 58, 66);   // back to the body
    bird.lineTo(30, 74);
    bird.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(245, 245, 240));
    p.drawPath(bird);
    p.setPen(QPen(QColor(220, 120, 40), 2.5));
    p.drawLine(QPointF(92, 50), QPointF(102, 52));   // beak
    p.drawLine(QPointF(30, 74), QPointF(16, 84));    // legs
    p.setPen(QPen(QColor(20, 20, 20), 2));
    p.drawLine(QPointF(46, 50), QPointF(60, 56));    // black wing tips
}

// A sepia studio portrait: a young airman in a flying cap.
void portrait(QPainter& p, QColor uniform) {
    QLinearGradient back(0, 0, 0, PHOTO_H);
    back.setColorAt(0, QColor(196, 174, 136));
    back.setColorAt(1, QColor(150, 126, 92));
    // The backdrop comes first and the border last; in between, later parts cover the joins of
    // earlier ones, so the order of the shapes matters.
    p.fillRect(0, 0, PHOTO_W, PHOTO_H, back);
    p.setPen(Qt::NoPen);
    p.setBrush(uniform);
    QPainterPath shoulders;
    shoulders.moveTo(6, PHOTO_H);
    shoulders.quadTo(10, 78, PHOTO_W / 2.0, 74);
    shoulders.quadTo(PHOTO_W - 10, 78, PHOTO_W - 6, PHOTO_H);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setBrush(QColor(226, 200, 164));
    // The neck spans y = 62 to 76: its top disappears under the face, which reaches 69, and its
    // foot overlaps the collar at 74, so no backdrop shows between them.
    p.drawRect(QRectF(PHOTO_W / 2.0 - 7, 62, 14, 14));                 // neck
    p.drawEllipse(QPointF(PHOTO_W / 2.0, 48), 17, 21);                  // face
    p.setBrush(QColor(96, 70, 44));
    QPainterPath cap;
    cap.moveTo(PHOTO_W / 2.0 - 19, 50);
    cap.quadTo(PHOTO_W / 2.0, 14, PHOTO_W / 2.0 + 19, 50);
    cap.lineTo(PHOTO_W / 2.0 + 15, 40);
    cap.quadTo(PHOTO_W / 2.0, 30, PHOTO_W / 2.0 - 15, 40);
    cap.closeSubpath();
    p.drawPath(cap);
    p.setBrush(QColor(60, 50, 40));
    p.drawEllipse(QPointF(PHOTO_W / 2.0 - 6, 48), 1.6, 1.6);
    p.drawEllipse(QPointF(PHOTO_W / 2.0 + 6, 48), 1.6, 1.6);
    p.setPen(QPen(QColor(120, 80, 60), 1.2));
    p.drawLine(QPointF(PHOTO_W / 2.0 - 4, 59), QPointF(PHOTO_W / 2.0 + 4, 59));
    // The print's worn white border.
    p.setPen(QPen(QColor(236, 228, 206), 3));
    p.setBrush(Qt::NoBrush);
    // Half of the 3 pixel pen falls on each side of the line, so an inset of 1.5 puts the border
    // flush with the image edge, over the cut-off shoulders.
    p.drawRect(QRectF(1.5, 1.5, PHOTO_W - 3, PHOTO_H - 3));
}

// One file to write. `width` and `height` size the image and must match the area that `draw`
// fills: a larger image would keep uninitialised pixels, a smaller one would cut the drawing off.
struct Picture {
    const char* file;  // below the campaign data folder
    int width, height;
    std::function<void(QPainter&)> draw;
};

// Built once on the first call and shared by listing and writing, so the two cannot disagree. A
// path has forward slashes and may name a folder that does not exist yet, since savePicture()
// creates it.
const std::vector<Picture>& pictures() {
    static const std::vector<Picture> list{
        {"Nations/Britain.bmp", ROUNDEL, ROUNDEL,
         [](QPainter& p) { rings(p, {QColor(30, 50, 130), QColor(245, 245, 240), QColor(190, 30, 36)}); }},
        {"Nations/France.bmp", ROUNDEL, ROUNDEL,
         [](QPainter& p) { rings(p, {QColor(190, 30, 36), QColor(245, 245, 240), QColor(30, 50, 130)}); }},
        {"Nations/USA.bmp", ROUNDEL, ROUNDEL,
         [](QPainter& p) { rings(p, {QColor(190, 30, 36), QColor(30, 50, 130), QColor(245, 245, 240)}); }},
        {"Nations/Germany.bmp", ROUNDEL, ROUNDEL, germanCross},
        {"ScratchPad/56Sqn.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(150, 30, 36), QColor(245, 230, 160), QStringLiteral("56")); }},
        {"ScratchPad/Jasta11.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(200, 30, 30), QColor(245, 245, 240), QStringLiteral("J11")); }},
        {"ScratchPad/SPA3.bmp", EMBLEM_W, EMBLEM_H, stork},
        // The other squadrons of the demo, for the squadron history and the enlistment.
        {"ScratchPad/46Sqn.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(30, 50, 130), QColor(245, 230, 160), QStringLiteral("46")); }},
        {"ScratchPad/49Sqn.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(70, 70, 80), QColor(245, 230, 160), QStringLiteral("49")); }},
        {"ScratchPad/55Sqn.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(40, 90, 60), QColor(245, 230, 160), QStringLiteral("55")); }},
        {"ScratchPad/57Sqn.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(110, 40, 40), QColor(245, 230, 160), QStringLiteral("57")); }},
        {"ScratchPad/60Sqn.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(40, 70, 120), QColor(245, 245, 240), QStringLiteral("60")); }},
        {"ScratchPad/JastaBoelcke.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(30, 30, 30), QColor(245, 245, 240), QStringLiteral("JB")); }},
        {"ScratchPad/Bogohl3.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(90, 90, 96), QColor(245, 245, 240), QStringLiteral("Bg3")); }},
        {"ScratchPad/Bogohl4.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(70, 80, 60), QColor(245, 245, 240), QStringLiteral("Bg4")); }},
        {"ScratchPad/SPA124.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(60, 90, 160), QColor(190, 30, 36), QStringLiteral("124")); }},
        {"ScratchPad/94Aero.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(190, 30, 36), QColor(245, 245, 240), QStringLiteral("94")); }},
        {"ScratchPad/27Aero.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(160, 120, 40), QColor(30, 30, 30), QStringLiteral("27")); }},
        {"ScratchPad/11Aero.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(30, 50, 130), QColor(245, 245, 240), QStringLiteral("11")); }},
        {"ScratchPad/Britainblank.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(30, 50, 130), Qt::white, QString()); }},
        {"ScratchPad/Franceblank.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(60, 90, 160), Qt::white, QString()); }},
        {"ScratchPad/USAblank.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(120, 100, 60), Qt::white, QString()); }},
        {"ScratchPad/Germanyblank.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(60, 60, 60), Qt::white, QString()); }},
        // What the dossiers screen loads, hidden, while there is no pilot.
        {"ScratchPad/blank.bmp", EMBLEM_W, EMBLEM_H,
         [](QPainter& p) { shield(p, QColor(90, 90, 90), Qt::white, QString()); }},
        // The demo's pilots 1 to 3, numbered from 0 for the player.
        {"PilotPhotos/Britain/Pilot0.bmp", PHOTO_W, PHOTO_H, [](QPainter& p) { portrait(p, QColor(92, 84, 56)); }},
        {"PilotPhotos/Germany/Pilot1.bmp", PHOTO_W, PHOTO_H, [](QPainter& p) { portrait(p, QColor(84, 88, 80)); }},
        {"PilotPhotos/France/Pilot2.bmp", PHOTO_W, PHOTO_H, [](QPainter& p) { portrait(p, QColor(80, 96, 120)); }},
    };
    return list;
}

} // namespace

// Returns the paths in table order, relative to the campaign data folder and with their extension,
// unlike pagePictureNames().
std::vector<std::string> pilotPictureFiles() {
    std::vector<std::string> files;
    for (const Picture& picture : pictures()) files.emplace_back(picture.file);
    return files;
}

// Returns the number of files written, or -1 at the first one that cannot be saved, with `error`
// set by savePicture(). Earlier files remain, and a repeated run writes them again.
int writePilotPictures(const fs::path& campaignData, std::string& error) {
    int written = 0;
    for (const Picture& picture : pictures()) {
        QImage image(picture.width, picture.height, QImage::Format_RGB32);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        picture.draw(p);
        // Painting has to be finished before the image is saved below.
        p.end();
        if (!savePicture(image, campaignData / picture.file, error)) return -1;
        ++written;
    }
    return written;
}

} // namespace qel::demo
