/*
 * Paints stand-alone newspaper artwork with QPainter and saves it below a campaign data folder.
 * Small painters each return a finished QImage; writeNewsPictures picks the numbers, texts and
 * seeds, then passes each image to one save step that counts it or ends the run. Shared helpers
 * supply the landscape, the paper specks and the brown tint. Randomness comes from Grain objects
 * seeded by the caller, so a picture depends on its seed and on the order of the draws. The news
 * and aces text files must be in place first, since they decide which item pictures and portraits
 * are made.
 */
#include "demo_news.h"

#include "campaign/campaign_news.h"
#include "data/aces_file.h"
#include "platform/grain.h"
#include "platform/text_file.h"

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>
#include <vector>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

// The page's boxes in pixels (twips / 15).
constexpr int PHOTO_W = 379, PHOTO_H = 297;      // the front-line photo
constexpr int POSTER_W = 188, POSTER_H = 269;
constexpr int BANNER_W = 362, BANNER_H = 81;
constexpr int ITEM_W = 186, ITEM_H = 169;        // a dated item's picture
constexpr int ACE_W = 92, ACE_H = 108;
// The wooden page and the paper sheet are separate pictures; the sheet is 45 pixels narrower and
// 28 shorter than the page.
constexpr int PAGE_W = 706, PAGE_H = 766;
constexpr int SHEET_W = 661, SHEET_H = 738;

bool save(const QImage& image, const fs::path& file, const char* format, std::string& error) {
    std::error_code ec;
    // The result in ec is not looked at: if the folder could not be made, the image save below
    // fails and reports the path.
    fs::create_directories(file.parent_path(), ec);
    // The format is named outright instead of being left to the file name. The 85 is the quality
    // setting, which matters for the JPG files.
    if (!image.save(QString::fromStdString(file.string()), format, 85)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

// Photographs of the war are brown: a 64-shade sepia palette keeps the
// bitmaps small.
QImage sepia(const QImage& image) {
    // The shades run in a straight line from (40, 30, 20) at index 0 to (240, 215, 170) at index
    // 63, so black and white both come out as browns.
    QList<QRgb> palette;
    for (int i = 0; i < 64; ++i) {
        const double v = i / 63.0;
        palette.append(qRgb(int(40 + 200 * v), int(30 + 185 * v), int(20 + 150 * v)));
    }
    QImage grey = image.convertToFormat(QImage::Format_Grayscale8);
    // An Indexed8 image cannot be painted on with QPainter, so callers finish all drawing before
    // they call sepia.
    QImage out(grey.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    // Rows are fetched one by one because scan lines may be padded and the two images need not
    // share a layout.
    for (int y = 0; y < grey.height(); ++y) {
        const uchar* from = grey.constScanLine(y);
        uchar* to = out.scanLine(y);
        // Scales a grey of 0..255 to a palette index of 0..63, rounding down: 128 gives 8064 / 255
        // = 31 and 255 gives 63, so the index stays inside the table.
        for (int x = 0; x < grey.width(); ++x) to[x] = static_cast<uchar>(from[x] * 63 / 255);
    }
    return out;
}

// Sizes are in pixels, not points, so the lettering keeps its proportion to the fixed pixel boxes
// whatever the screen resolution. Qt substitutes another font if the family is not installed.
QFont face(const char* family, int pixels, bool bold, bool italic = false) {
    QFont font(QString::fromLatin1(family));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

// Shell-torn ground under a smoky sky: craters, stakes of wire, dead trees.
void battlefield(QPainter& p, int w, int h, uint32_t seed) {
    // One generator feeds every choice below, so adding, removing or moving a next() call changes
    // everything drawn after it for the same seed.
    Grain g(seed);
    // The horizon is a share of the height: a draw of 0.5 puts it at 0.425 * h. Sky, smoke,
    // craters, trees and wire are all placed from it.
    const double horizon = h * (0.35 + 0.15 * g.next());
    QLinearGradient sky(0, 0, 0, horizon);
    sky.setColorAt(0, QColor(120, 120, 120));
    sky.setColorAt(1, QColor(215, 215, 210));
    p.fillRect(QRectF(0, 0, w, horizon), sky);
    QLinearGradient ground(0, horizon, 0, h);
    ground.setColorAt(0, QColor(120, 115, 105));
    ground.setColorAt(1, QColor(60, 55, 50));
    p.fillRect(QRectF(0, horizon, w, h - horizon), ground);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i) {  // smoke
        QRadialGradient smoke(QPointF(g.next() * w, horizon - g.next() * h * 0.2), w * (0.08 + 0.1 * g.next()));
        smoke.setColorAt(0, QColor(70, 70, 70, 150));
        smoke.setColorAt(1, QColor(70, 70, 70, 0));
        p.setBrush(smoke);
        // The whole area is filled each time, but the gradient fades to full transparency at its
        // radius, so only a soft round puff shows.
        p.drawRect(0, 0, w, h);
    }
    for (int i = 0; i < 14; ++i) {  // craters
        const double y = horizon + g.next() * (h - horizon);
        // The factor y / h shrinks craters near the horizon for depth, and w / 190 fits them to
        // the picture's width. With a draw of 0.5 at the bottom edge of a 190 pixel wide picture,
        // r is 11 and the dark ellipse is 39.6 pixels wide.
        const double r = (4 + g.next() * 14) * (y / h) * w / 190.0;
        p.setBrush(QColor(40, 36, 32));
        p.drawEllipse(QPointF(g.next() * w, y), r * 1.8, r * 0.6);
        p.setBrush(QColor(150, 145, 135));
        p.drawEllipse(QPointF(g.next() * w, y - r * 0.5), r * 1.5, r * 0.25);
    }
    // The pen was switched off for the smoke and craters; trees and wire are lines and need it
    // back. It never gets thinner than one pixel.
    p.setPen(QPen(QColor(30, 28, 25), std::max(1.0, w / 190.0)));
    for (int i = 0; i < 5; ++i) {  // shattered trees
        const double x = g.next() * w;
        const double top = horizon - h * (0.05 + 0.2 * g.next());
        // The trunk starts 4 pixels below the horizon so that it stands in the ground, and its top
        // leans a few pixels to either side.
        p.drawLine(QPointF(x, horizon + 4), QPointF(x + (g.next() - 0.5) * 6, top));
        p.drawLine(QPointF(x, top + 8), QPointF(x + 6 + g.next() * 6, top + 2));
    }
    const double wireY = horizon + (h - horizon) * (0.45 + 0.3 * g.next());
    // Stakes stand a twelfth of the width apart after a random start. Each wire ends one step
    // further on at the height it began, so neighbouring spans join; the last one may run past the
    // right edge.
    for (double x = g.next() * 12; x < w; x += w / 12.0) {  // wire on its stakes
        p.drawLine(QPointF(x, wireY), QPointF(x, wireY - h * 0.06));
        QPainterPath wire(QPointF(x, wireY - h * 0.05));
        wire.cubicTo(x + w / 36.0, wireY - h * 0.09, x + w / 18.0, wireY, x + w / 12.0, wireY - h * 0.05);
        // The crater brush is still set here, and drawPath would fill the sagging curve with it.
        p.setBrush(Qt::NoBrush);
        p.drawPath(wire);
    }
}

// Scatters faint black and white specks. The amount is a divisor, so a smaller value means more
// specks: a poster of 188 x 269 with 30 gets 1685. It must not be zero, and the painter's pen is
// left changed.
void paperGrain(QPainter& p, int w, int h, uint32_t seed, int amount) {
    Grain g(seed);
    for (int i = 0; i < w * h / amount; ++i) {
        const int shade = g.next() < 0.5 ? 0 : 255;
        p.setPen(QColor(shade, shade, shade, 10 + int(g.next() * 18)));
        p.drawPoint(QPointF(g.next() * w, g.next() * h));
    }
}

QImage frontLinePhoto(int n) {
    // Drawn at half the box size, 189 x 148 pixels after integer division, which keeps the many
    // numbered bitmaps small.
    QImage image(PHOTO_W / 2, PHOTO_H / 2, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The multiplication is unsigned, so a large n wraps instead of overflowing. Number 0 is used
    // for the page's default photo.
    battlefield(p, image.width(), image.height(), 7919u * static_cast<uint32_t>(n));
    paperGrain(p, image.width(), image.height(), static_cast<uint32_t>(n), 40);
    p.end();
    return sepia(image);
}

// The ground fills the poster and the ink draws figure, lettering and border. Both texts are read
// as UTF-8, which the German umlauts need; the bottom one may be empty.
struct PosterDesign {
    const char* top;
    const char* bottom;
    QColor ground;
    QColor ink;
};

// The order fixes the file numbers: entry 0 becomes Poster1.jpg. The caller indexes without a
// check up to ALLIED_POSTERS, so the list must hold at least that many; entries beyond it are not
// drawn.
const std::vector<PosterDesign>& alliedPosters() {
    static const std::vector<PosterDesign> list{
        {"YOUR COUNTRY", "NEEDS YOU", QColor(214, 196, 150), QColor(150, 30, 30)},
        {"JOIN THE", "ROYAL FLYING CORPS", QColor(40, 60, 110), QColor(240, 225, 170)},
        {"BUY", "WAR BONDS", QColor(180, 40, 40), QColor(250, 240, 210)},
        {"EAT LESS", "BREAD", QColor(230, 210, 160), QColor(60, 50, 40)},
        {"ENLIST", "TO-DAY", QColor(60, 90, 60), QColor(245, 235, 200)},
        {"ON LES", "AURA!", QColor(30, 60, 120), QColor(245, 235, 200)},
        {"UNCLE SAM", "WANTS YOU", QColor(230, 225, 210), QColor(30, 50, 120)},
        {"SAVE FOOD", "WIN THE WAR", QColor(200, 160, 70), QColor(40, 40, 40)},
        {"WOMEN WANTED", "FOR THE FACTORIES", QColor(150, 160, 170), QColor(120, 30, 30)},
        {"KEEP THE", "HOME FIRES BURNING", QColor(90, 60, 40), QColor(245, 220, 160)},
        {"SUBSCRIBE TO THE", "VICTORY LOAN", QColor(220, 200, 150), QColor(30, 60, 40)},
        {"EMPRUNT", "NATIONAL", QColor(200, 60, 50), QColor(250, 245, 230)},
        {"BE READY", "TO FLY", QColor(70, 110, 160), QColor(250, 240, 210)},
        {"THE NAVY", "NEEDS MEN", QColor(20, 40, 80), QColor(230, 230, 220)},
        {"REMEMBER", "BELGIUM", QColor(110, 40, 40), QColor(240, 220, 160)},
        {"WAR SAVINGS", "STAMPS", QColor(210, 190, 120), QColor(90, 30, 30)},
        {"FIGHT OR", "BUY BONDS", QColor(40, 70, 50), QColor(240, 225, 170)},
        {"HELP THE", "RED CROSS", QColor(235, 230, 220), QColor(180, 20, 20)},
    };
    return list;
}

// The same rule binds this list to GERMAN_POSTERS.
const std::vector<PosterDesign>& germanPosters() {
    static const std::vector<PosterDesign> list{
        {"ZEICHNET", "KRIEGSANLEIHE", QColor(200, 170, 90), QColor(30, 30, 30)},
        {"HELFT UNS", "SIEGEN!", QColor(60, 60, 60), QColor(235, 210, 120)},
        {"GOLD GAB ICH", "FÜR EISEN", QColor(40, 40, 40), QColor(220, 180, 60)},
        {"SPART", "KOHLE!", QColor(200, 200, 190), QColor(40, 40, 40)},
        {"DIE FLIEGER", "RUFEN", QColor(70, 90, 110), QColor(240, 230, 200)},
        {"SAMMELT", "ALTGOLD", QColor(160, 130, 60), QColor(30, 30, 30)},
        {"DURCHHALTEN!", "", QColor(120, 30, 30), QColor(240, 230, 200)},
        {"U-BOOTE", "HERAUS!", QColor(30, 50, 70), QColor(230, 230, 220)},
        {"ZEICHNET DIE", "6. KRIEGSANLEIHE", QColor(210, 200, 170), QColor(120, 30, 30)},
        {"SPART", "BROT!", QColor(220, 200, 150), QColor(60, 40, 30)},
        {"UND IHR?", "", QColor(90, 90, 80), QColor(240, 220, 160)},
        {"DAS IST DER WEG", "ZUM FRIEDEN", QColor(60, 80, 60), QColor(240, 230, 200)},
        {"KRIEGS-", "ANLEIHE", QColor(180, 40, 40), QColor(250, 240, 210)},
        {"FRAUEN", "ARBEITET MIT!", QColor(150, 140, 120), QColor(30, 30, 30)},
        {"FÜR DIE", "LUFTSTREITKRÄFTE", QColor(40, 60, 90), QColor(235, 210, 120)},
        {"DEUTSCHE", "FRAUEN SPART", QColor(200, 180, 130), QColor(80, 30, 30)},
        {"WIR", "HALTEN AUS!", QColor(50, 50, 50), QColor(200, 40, 40)},
    };
    return list;
}

// A figure for the poster: an aeroplane seen from below, or a soldier's helmet.
void posterFigure(QPainter& p, int n, QColor ink) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const double cx = POSTER_W / 2.0, cy = POSTER_H * 0.5;
    // Even numbers get the aeroplane and odd ones the soldier, so neighbouring posters in a list
    // alternate.
    if (n % 2 == 0) {
        p.drawRoundedRect(QRectF(cx - 78, cy - 8, 156, 14), 6, 6);   // upper wing
        p.drawRoundedRect(QRectF(cx - 66, cy + 16, 132, 11), 5, 5);  // lower wing
        p.drawRoundedRect(QRectF(cx - 8, cy - 34, 16, 84), 6, 6);    // fuselage
        p.drawRoundedRect(QRectF(cx - 26, cy + 44, 52, 9), 4, 4);    // tail
        p.setPen(QPen(ink, 2));
        p.drawLine(QPointF(cx - 60, cy - 2), QPointF(cx - 50, cy + 18));
        p.drawLine(QPointF(cx + 60, cy - 2), QPointF(cx + 50, cy + 18));
    } else {
        // A soldier in a steel helmet, head and shoulders.
        QPainterPath shoulders;
        shoulders.moveTo(cx - 70, cy + 78);
        shoulders.quadTo(cx - 62, cy + 30, cx, cy + 26);
        shoulders.quadTo(cx + 62, cy + 30, cx + 70, cy + 78);
        shoulders.closeSubpath();
        p.drawPath(shoulders);
        p.drawRect(QRectF(cx - 9, cy + 4, 18, 26));            // neck
        p.drawEllipse(QPointF(cx, cy - 6), 20, 24);            // head
        p.drawEllipse(QRectF(cx - 46, cy - 30, 92, 16));       // brim
        // Chord angles count sixteenths of a degree, so 180 * 16 draws the upper half of the
        // ellipse. Its flat edge lies at cy - 28, inside the brim, and the shapes merge into one
        // silhouette.
        p.drawChord(QRectF(cx - 28, cy - 52, 56, 48), 0, 180 * 16);  // crown
    }
}

QImage poster(const PosterDesign& design, int n) {
    QImage image(POSTER_W, POSTER_H, QImage::Format_RGB32);
    image.fill(design.ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    posterFigure(p, n, design.ink);
    // The soldier leaves the painter without a pen, and text would not appear without one.
    p.setPen(design.ink);
    p.setFont(face("URW Bookman", 20, true));
    p.drawText(QRectF(6, 8, POSTER_W - 12, 60), Qt::AlignCenter | Qt::TextWordWrap, QString::fromUtf8(design.top));
    p.setFont(face("URW Bookman", 17, true));
    p.drawText(QRectF(6, POSTER_H - 72, POSTER_W - 12, 64), Qt::AlignCenter | Qt::TextWordWrap,
               QString::fromUtf8(design.bottom));
    p.setPen(QPen(design.ink, 3));
    // The figure's solid ink brush is still active; without this line the border rectangle would
    // paint over the whole poster.
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, POSTER_W - 6, POSTER_H - 6));
    // Specks go on last so that they cover the lettering too. The seed uses n + 1, which keeps the
    // default poster, number 0, from getting a zero seed.
    paperGrain(p, POSTER_W, POSTER_H, 31u * static_cast<uint32_t>(n + 1), 30);
    return image;
}

QImage banner(const char* text, QColor ground, QColor ink) {
    QImage image(BANNER_W, BANNER_H, QImage::Format_RGB32);
    image.fill(ground);
    QPainter p(&image);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QPen(ink, 2));
    p.drawRect(QRectF(4, 4, BANNER_W - 8, BANNER_H - 8));
    p.drawRect(QRectF(8, 8, BANNER_W - 16, BANNER_H - 16));
    p.setFont(face("URW Bookman", 24, true));
    p.drawText(QRectF(0, 0, BANNER_W, BANNER_H), Qt::AlignCenter, QString::fromLatin1(text));
    // The seed is fixed, so the banners share one pattern of specks and differ in text and ground
    // colour.
    paperGrain(p, BANNER_W, BANNER_H, 4242u, 30);
    return image;
}

QImage background() {
    QImage image(PAGE_W, PAGE_H, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient wood(0, 0, PAGE_W, PAGE_H);
    wood.setColorAt(0, QColor(70, 44, 24));
    wood.setColorAt(1, QColor(36, 22, 12));
    p.fillRect(image.rect(), wood);
    Grain g(77);
    for (int i = 0; i < 260; ++i) {
        const double y = g.next() * PAGE_H;
        p.setPen(QPen(QColor(20, 12, 6, 30 + int(g.next() * 40)), 1));
        // Each streak crosses the full width, and its right end is shifted up or down a little so
        // the grain does not look ruled.
        p.drawLine(QPointF(0, y), QPointF(PAGE_W, y + (g.next() - 0.5) * 20));
    }
    return image;
}

QImage sheet() {
    QImage image(SHEET_W, SHEET_H, QImage::Format_RGB32);
    QPainter p(&image);
    // The radius of 553.5 reaches past the corners, about 495 pixels from the centre, so the paper
    // darkens smoothly to the edge and stops just short of the last colour.
    QRadialGradient paper(QPointF(SHEET_W / 2.0, SHEET_H / 2.0), SHEET_H * 0.75);
    paper.setColorAt(0, QColor(240, 234, 214));
    paper.setColorAt(1, QColor(205, 192, 158));
    p.fillRect(image.rect(), paper);
    paperGrain(p, SHEET_W, SHEET_H, 99u, 12);
    // The rule between the two columns and the one above the page's foot,
    // clear of the page's texts.
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.drawLine(QPointF(453, 100), QPointF(453, 640));
    p.drawLine(QPointF(14, 707), QPointF(SHEET_W - 14, 707));
    return image;
}

QImage itemPicture(const std::string& heading, uint32_t seed) {
    QImage image(ITEM_W, ITEM_H, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The scene gets only the upper 143 pixels, and its horizon is worked out from that height.
    // The caption strip is filled afterwards, covering craters that spill below.
    battlefield(p, ITEM_W, ITEM_H - 26, seed);
    p.fillRect(QRectF(0, ITEM_H - 26, ITEM_W, 26), QColor(230, 225, 210));
    p.setPen(QColor(30, 30, 30));
    p.setFont(face("P052", 11, false, true));
    p.drawText(QRectF(4, ITEM_H - 26, ITEM_W - 8, 26), Qt::AlignCenter | Qt::TextWordWrap,
               QString::fromLatin1(heading.c_str()));
    p.end();
    // The tint comes after the caption, so strip and lettering turn brown with the scene.
    return sepia(image);
}

QImage acePhoto(const std::string& first, const std::string& last) {
    QImage image(ACE_W, ACE_H, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, 0, ACE_H);
    back.setColorAt(0, QColor(196, 174, 136));
    back.setColorAt(1, QColor(140, 118, 86));
    p.fillRect(image.rect(), back);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 64, 50));
    QPainterPath shoulders;
    shoulders.moveTo(6, ACE_H);
    shoulders.quadTo(10, 74, ACE_W / 2.0, 70);
    shoulders.quadTo(ACE_W - 10, 74, ACE_W - 6, ACE_H);
    shoulders.closeSubpath();
    p.drawPath(shoulders);
    p.setBrush(QColor(226, 200, 164));
    p.drawEllipse(QPointF(ACE_W / 2.0, 44), 17, 21);
    p.setBrush(QColor(70, 52, 36));
    // The dark half ellipse spans y 20 to 33 and overlaps the top of the face, which starts at y
    // 23, so it must be drawn after it.
    p.drawChord(QRectF(ACE_W / 2.0 - 18, 20, 36, 26), 0, 180 * 16);
    p.setPen(QColor(250, 245, 230));
    p.setFont(face("URW Bookman", 10, true));
    // The caption is the initial and the last name: "John" and "Smith" give "J. Smith". An empty
    // first name gives ". Smith", since substr(0, 1) accepts an empty string. The light text
    // stands on the dark shoulders, which reach the bottom edge.
    p.drawText(QRectF(0, ACE_H - 20, ACE_W, 18), Qt::AlignCenter,
               QString::fromLatin1((first.substr(0, 1) + ". " + last).c_str()));
    p.end();
    return sepia(image);
}

const char* formatOf(const fs::path& file) {
    std::string ext = file.extension().string();
    // The cast matters: std::tolower is undefined for negative values, which a plain char above
    // 127 can have.
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Case is ignored, so "A.BMP" is written as a bitmap. Every other extension, or none, gets JPG
    // data under the name as given.
    return ext == ".bmp" ? "BMP" : "JPG";
}

} // namespace

// The first failed save ends the run with -1, and the files written until then stay on disk. The
// count is of saves, so a file written twice counts twice.
int writeNewsPictures(const fs::path& campaignData, std::string& error) {
    const fs::path news = campaignData / "News";
    int written = 0;
    auto put = [&](const QImage& image, const fs::path& file) {
        // The error text is filled in by save, so the callers below only have to return.
        if (!save(image, file, formatOf(file), error)) return false;
        ++written;
        return true;
    };

    for (int n = 1; n <= FRONT_LINE_PHOTOS; ++n)
        if (!put(frontLinePhoto(n), news / "Frontlines" / ("Picture" + std::to_string(n) + ".bmp"))) return -1;
    for (int n = 1; n <= ALLIED_POSTERS; ++n)
        if (!put(poster(alliedPosters()[static_cast<size_t>(n - 1)], n),
                 news / "Posters" / ("Poster" + std::to_string(n) + ".jpg")))
            return -1;
    // German posters reuse the Allied file names and are kept apart by their own folder. Equal
    // numbers also share the figure and the specks.
    for (int n = 1; n <= GERMAN_POSTERS; ++n)
        if (!put(poster(germanPosters()[static_cast<size_t>(n - 1)], n),
                 news / "German" / "Posters" / ("Poster" + std::to_string(n) + ".jpg")))
            return -1;
    // Both arrays are sized by BANNERS: raising it without adding entries leaves null texts and
    // invalid colours at the end.
    const char* bannerTexts[BANNERS] = {"WAR SAVINGS CERTIFICATES", "SUPPORT OUR AIRMEN", "FOR KING AND COUNTRY"};
    const QColor bannerGrounds[BANNERS] = {QColor(150, 30, 30), QColor(30, 50, 110), QColor(40, 70, 50)};
    for (int n = 1; n <= BANNERS; ++n)
        if (!put(banner(bannerTexts[n - 1], bannerGrounds[n - 1], QColor(245, 235, 205)),
                 news / "Banners" / ("Banner" + std::to_string(n) + ".jpg")))
            return -1;

    // The page's own pictures.
    if (!put(background(), news / "NewsBackground.jpg") || !put(sheet(), news / "NewsSheet.jpg") ||
        !put(frontLinePhoto(0).convertToFormat(QImage::Format_RGB32), news / "DefaultPhoto.jpg") ||
        !put(poster(alliedPosters()[0], 0), news / "DefaultPoster.jpg") ||
        !put(banner("THE WAR CONTINUES", QColor(64, 64, 64), QColor(240, 234, 214)), news / "DefaultBanner.jpg"))
        return -1;

    // The picture of every dated item.
    for (const fs::directory_entry& entry : fs::directory_iterator(news)) {
        // Walking the folder requires it to exist, which the saves above have already made sure
        // of.
        const std::string name = entry.path().filename().string();
        // rfind with position 0 tests for a prefix. "News1917.txt" passes, while "NewsSheet.jpg"
        // written above is dropped by its extension; both tests are case-sensitive.
        if (name.rfind("News", 0) != 0 || entry.path().extension() != ".txt") continue;
        const auto bytes = readFileBytes(entry.path());
        if (!bytes) continue;
        // The count restarts for each file, so a scene depends on the item's place in its file:
        // the first item gets seed 2 * 131 = 262.
        uint32_t seed = 1;
        for (const NewsItem& item : parseNewsFile(*bytes).items) {
            // Raised before the empty check, so giving an item a picture, or taking it away,
            // leaves the scenes of the others unchanged.
            ++seed;
            if (item.picture.empty()) continue;
            if (!put(itemPicture(item.heading, seed * 131u), news / "Pictures" / item.picture)) return -1;
        }
    }

    // A photo of every ace that has none.
    for (const char* nation : {"Britain", "Germany", "France", "USA"}) {
        const std::string name = std::string(nation) + "Aces.txt";
        const auto bytes = readFileBytes(campaignData / name);
        // A nation whose file cannot be read, or below yields no records, is passed over without
        // an error.
        if (!bytes) continue;
        const AcesFile file = parseAcesFile(*bytes, name, AcesReading::WholeFile);
        if (!file.records) continue;
        for (const AceRecord& ace : *file.records) {
            // The name "xx.bmp" is treated like an empty one: no portrait is drawn for it.
            if (ace.photo.empty() || ace.photo == "xx.bmp") continue;
            const fs::path photo = campaignData / "Aces" / ace.photo;
            std::error_code ec;
            // Existing photos are kept and not counted. This also covers a name already drawn in
            // this run, so aces sharing a photo get the first one's portrait. If the check itself
            // fails, it reads as absent and the save is tried.
            if (fs::exists(photo, ec)) continue;
            if (!put(acePhoto(ace.firstName, ace.lastName).convertToFormat(QImage::Format_RGB32), photo)) return -1;
        }
    }
    return written;
}

} // namespace qel::demo
