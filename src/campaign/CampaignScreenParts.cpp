/*
 * Turns the campaign design's twips, colours and font names into Qt values, and builds the black
 * screens and picture boxes that use them. Nothing here keeps state except Qt's application-wide
 * table of font substitutes, which designFont fills before it hands out a font.
 */
#include "CampaignScreenParts.h"

#include "campaign/office_layout.h"
#include "shell/PageWidgets.h"

#include <QPixmap>

namespace qel {

namespace {

void installCampaignFontSubstitutes() {
    // "Palatino Linotype" and "Book Antiqua" fall back with the page fonts
    // (installFontSubstitutes).
    struct Family {
        const char* name;
        QStringList substitutes;
    };
    const Family families[] = {
        {"Script", {QStringLiteral("Z003"), QStringLiteral("URW Chancery L"), QStringLiteral("serif")}},
        // A plain stroke face: the sans-serif of this system reads best in
        // the Duty Room's narrow columns.
        {"Modern", {QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans"), QStringLiteral("sans-serif")}},
    };
    // A family that already has substitutes is left alone, so repeated calls from designFont do
    // not add the list again.
    for (const Family& family : families)
        if (QFont::substitutes(QString::fromLatin1(family.name)).isEmpty())
            QFont::insertSubstitutions(QString::fromLatin1(family.name), family.substitutes);
}

} // namespace

QRect twips(int left, int top, int width, int height) {
    // Each value is rounded by itself: 4515 twips give 301 pixels, and 728 give 48.53, so 49.
    auto px = [](int t) { return qRound(t / double(TWIPS_PER_PIXEL)); };
    return QRect(px(left), px(top), px(width), px(height));
}

// Red is the lowest byte: 0x00E1EFF4 gives red 244, green 239 and blue 225.
QColor fromBgr(BgrColour c) { return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)); }

QFont designFont(const char* family, double points, bool bold, bool italic) {
    installCampaignFontSubstitutes();
    QFont font = pageFont(points, bold, italic);
    // Size, weight and slant come from pageFont; only the family is replaced.
    font.setFamily(QString::fromLatin1(family));
    return font;
}

void designBlackScreen(QWidget& screen) {
    screen.resize(DESIGN_WIDTH, DESIGN_HEIGHT);
    screen.setMouseTracking(true);
    QPalette pal = screen.palette();
    pal.setColor(QPalette::Window, Qt::black);
    screen.setPalette(pal);
    screen.setAutoFillBackground(true);
}

PictureBox* addPictureBox(QWidget& screen, const char* name, QRect place) {
    auto* box = new PictureBox(&screen);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setMouseTracking(true);
    return box;
}

bool loadPicture(PictureBox& box, const std::filesystem::path& picture) {
    QPixmap pixmap;
    if (!pixmap.load(QString::fromStdString(picture.string()))) return false;
    box.setPixmap(pixmap);
    return true;
}

} // namespace qel
