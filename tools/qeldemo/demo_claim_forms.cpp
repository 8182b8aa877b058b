/*
 * Paints one printed form per nation on a fixed sheet and saves each as a picture.
 * writeClaimSheets walks CLAIM_SHEET_FILES, and drawClaimSheet paints the image for each entry,
 * taking its wording from PRINTS and its layout from pixel positions common to the nations. The
 * helpers share one painter: the paper has to go down first because it covers the whole sheet,
 * while the emblem and the stamp save and restore the painter's state so that no rotation, pen or
 * brush leaks into later steps.
 */
#include "demo_claim_forms.h"

#include "demo_pictures.h"

#include "launch/claim_form.h"
#include "platform/win_path.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace qel::demo {

namespace {

// The paper, its spots and the two border frames follow these sizes. What drawClaimSheet places on
// top uses literal coordinates, so a change here moves the edges but not the text, table or
// signatures.
constexpr int SHEET_W = 798;
constexpr int SHEET_H = 725;
const QColor PAPER{238, 229, 201};
const QColor PAPER_EDGE{214, 196, 152};
const QColor INK{62, 44, 30};
const QColor FAINT_INK{120, 98, 72};

// What is printed on each nation's sheet (UTF-8: these are drawn, never stored as text).
struct SheetPrint {
    ClaimSheet sheet;
    const char* service;   // the issuing service, across the top
    const char* heading;   // the form's own name
    const char* note;      // beneath the heading
    const char* rowsNote;  // beneath the rows: what the pilot must state
    const char* signature;
    const char* officer;
    // Decoded as Latin-1 by drawStamp, unlike the other strings, so it has to stay plain ASCII: a
    // UTF-8 accent would print as two characters.
    const char* stamp;
    const char* date;
    const char* witness;
};

// Entries are filled by position, so the strings must keep the order of the fields above. The
// first entry is also the fallback for a sheet value that has none of its own.
const SheetPrint PRINTS[] = {
    {ClaimSheet::Britain, "ROYAL FLYING CORPS", "ARMY FORM W. 3348  -  COMBATS IN THE AIR",
     "To be rendered in duplicate to Wing Headquarters within 24 hours",
     "State height, locality, direction of flight and what became of the hostile machine.", "(Signature of Pilot)",
     "(Commanding Officer)", "R.F.C.", "Date :", "<- Witness: one officer of the squadron"},
    {ClaimSheet::France, "AÉRONAUTIQUE MILITAIRE", "COMPTE RENDU DE COMBAT AÉRIEN",
     "À adresser au Commandant de Groupe dans les 24 heures",
     "Indiquer l'altitude, le lieu, la direction et le sort de l'appareil ennemi.", "(Signature du Pilote)",
     "(Le Commandant d'Escadrille)", "ESC.", "Date :", "<- Témoin : un officier de l'escadrille"},
    {ClaimSheet::Germany, "KÖNIGLICH PREUSSISCHE FLIEGERTRUPPE", "ABSCHUSSMELDUNG  -  LUFTSIEG-BERICHT",
     "Binnen 24 Stunden an den Kommandeur der Flieger einzureichen",
     "Höhe, Ort, Flugrichtung und Verbleib des feindlichen Flugzeuges angeben.", "(Unterschrift des Flugzeugführers)",
     "(Der Staffelführer)", "JASTA", "Datum :", "<- Zeuge: ein Offizier der Staffel"},
};

QFont printFont(double pixels, bool bold = false, bool italic = false) {
    // Sizes are in pixels, not points, so the text keeps to its fixed boxes whatever the device's
    // resolution. The serif hint steers the substitute where P052 is not installed.
    QFont font(QStringLiteral("P052"));
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(static_cast<int>(pixels));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void drawPaper(QPainter& p) {
    // The radius is 798 * 0.75 = 598.5, so the paper stays plain out to about 479 pixels from the
    // centre. The middle of each side lies within that; the corners, about 539 away, take roughly
    // half of the edge colour.
    QRadialGradient aged(QPointF(SHEET_W / 2.0, SHEET_H / 2.0), SHEET_W * 0.75);
    aged.setColorAt(0.0, PAPER);
    aged.setColorAt(0.8, PAPER);
    aged.setColorAt(1.0, PAPER_EDGE);
    p.fillRect(QRect(0, 0, SHEET_W, SHEET_H), aged);
    // Foxing: a few faint brown spots, in the same places on every build.
    p.setPen(Qt::NoPen);
    // The multipliers and remainders scatter the spots without a random source. For i = 3, x is
    // 1082 mod 798 = 284 and y is 676, with opacity 26 and radii 6 and 2.
    for (int i = 0; i < 23; ++i) {
        const double x = std::fmod(i * 337.0 + 71, SHEET_W);
        const double y = std::fmod(i * 211.0 + 43, SHEET_H);
        p.setBrush(QColor(150, 110, 60, 14 + (i % 4) * 4));
        p.drawEllipse(QPointF(x, y), 3 + i % 5, 2 + i % 3);
    }
    // Without this the borders below would be filled with the last spot's brown, tinting nearly
    // the whole sheet.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(INK, 2.5));
    p.drawRect(QRectF(12, 12, SHEET_W - 24, SHEET_H - 24));
    p.setPen(QPen(INK, 0.8));
    p.drawRect(QRectF(17, 17, SHEET_W - 34, SHEET_H - 34));
}

void drawEmblem(QPainter& p, ClaimSheet sheet, QPointF centre, double radius) {
    p.save();
    p.setPen(QPen(INK, 1.2));
    if (sheet == ClaimSheet::Germany) {
        // The cross pattee of the German air service.
        QPainterPath cross;
        // Each arm widens from half-width w at the centre to 0.62 r at its tip: about 9.5 to 21
        // pixels for the radius of 34 used here.
        const double r = radius, w = radius * 0.28;
        for (int arm = 0; arm < 4; ++arm) {
            // Points are rotated first and then moved to the centre, although the calls read the
            // other way round. With arm = 1 and centre (70, 66), the tip's middle (0, -34) turns
            // to (34, 0) and lands at (104, 66).
            QTransform turn;
            turn.translate(centre.x(), centre.y());
            turn.rotate(arm * 90);
            QPolygonF blade({QPointF(-w, 0), QPointF(w, 0), QPointF(r * 0.62, -r), QPointF(-r * 0.62, -r)});
            cross.addPolygon(turn.map(blade));
        }
        p.setBrush(QColor(30, 24, 20));
        p.drawPath(cross.simplified());
        p.setPen(QPen(PAPER, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(cross.simplified());
    } else {
        // The roundel: the British one red in the middle, the French one blue.
        const bool british = sheet == ClaimSheet::Britain;
        // The discs are painted from largest to smallest, each covering the middle of the one
        // before, so the order of these calls makes the rings.
        p.setBrush(british ? QColor(30, 45, 110) : QColor(170, 40, 40));
        p.drawEllipse(centre, radius, radius);
        p.setBrush(QColor(240, 236, 226));
        p.drawEllipse(centre, radius * 0.66, radius * 0.66);
        p.setBrush(british ? QColor(170, 40, 40) : QColor(30, 45, 110));
        p.drawEllipse(centre, radius * 0.33, radius * 0.33);
    }
    p.restore();
}

void drawStamp(QPainter& p, const char* text, QPointF centre) {
    p.save();
    const QColor stampInk(110, 60, 120, 120);
    // With the origin moved to the stamp's centre, the rings and text are laid out around (0, 0)
    // and tilt together, anticlockwise for a negative angle.
    p.translate(centre);
    p.rotate(-14);
    p.setPen(QPen(stampInk, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), 44, 44);
    p.setPen(QPen(stampInk, 1));
    p.drawEllipse(QPointF(0, 0), 37, 37);
    p.setFont(printFont(15, true));
    p.drawText(QRectF(-40, -12, 80, 24), Qt::AlignCenter, QString::fromLatin1(text));
    p.setFont(printFont(9));
    p.drawText(QRectF(-40, 8, 80, 16), Qt::AlignCenter, QStringLiteral("1917"));
    p.restore();
}

void centred(QPainter& p, const QRectF& box, const QString& text) { p.drawText(box, Qt::AlignCenter, text); }

} // namespace

QImage drawClaimSheet(ClaimSheet sheet) {
    const SheetPrint* print = &PRINTS[0];
    for (const SheetPrint& candidate : PRINTS)
        if (candidate.sheet == sheet) print = &candidate;

    // A new QImage has undefined pixels; drawPaper's fill gives every one a value before anything
    // else is drawn.
    QImage image(SHEET_W, SHEET_H, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    drawPaper(p);

    // The head of the form, above where the form sets its title.
    drawEmblem(p, sheet, QPointF(70, 66), 34);
    p.setPen(INK);
    p.setFont(printFont(24, true));
    centred(p, QRectF(110, 26, 578, 34), QString::fromUtf8(print->service));
    p.setFont(printFont(15, true));
    centred(p, QRectF(110, 62, 578, 24), QString::fromUtf8(print->heading));
    p.setFont(printFont(11, false, true));
    centred(p, QRectF(110, 88, 578, 20), QString::fromUtf8(print->note));
    p.setPen(QPen(INK, 1));
    p.drawRect(QRectF(690, 40, 80, 46));
    p.setFont(printFont(10));
    centred(p, QRectF(690, 42, 80, 16), QStringLiteral("No."));
    p.drawLine(QPointF(110, 114), QPointF(688, 114));

    // Rules under the title and the date; the captions beside the witness box.
    p.setPen(QPen(FAINT_INK, 0.8));
    p.drawLine(QPointF(162, 152), QPointF(609, 152));
    p.drawLine(QPointF(511, 182), QPointF(761, 182));
    p.setFont(printFont(11, false, true));
    p.setPen(FAINT_INK);
    p.drawText(QRectF(436, 166, 72, 16), Qt::AlignRight | Qt::AlignVCenter, QString::fromUtf8(print->date));
    p.drawText(QRectF(448, 242, 300, 16), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(print->witness));

    // The table of claims: a frame around the column heads and the five rows.
    p.setPen(QPen(INK, 1.2));
    p.drawRect(QRectF(28, 264, 726, 178));
    p.setPen(QPen(FAINT_INK, 0.8));
    for (double x : {118.0, 268.0}) p.drawLine(QPointF(x, 264), QPointF(x, 442));
    // The first line closes the column heads at 286. The other four, with the frame's bottom at
    // 264 + 178 = 442, bound the five rows, which differ slightly in height.
    for (double y : {286.0, 313.0, 344.0, 376.0, 407.0}) p.drawLine(QPointF(28, y), QPointF(754, y));
    p.setFont(printFont(11, false, true));
    p.setPen(INK);
    p.drawText(QRectF(28, 452, 726, 18), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(print->rowsNote));
    p.setPen(QPen(FAINT_INK, 0.6, Qt::DotLine));
    for (double y : {488.0, 506.0}) p.drawLine(QPointF(28, y), QPointF(754, y));

    // The signatures, below where the form sets the closing text.
    p.setPen(QPen(INK, 0.9));
    p.drawLine(QPointF(62, 640), QPointF(360, 640));
    p.drawLine(QPointF(440, 640), QPointF(740, 640));
    p.setFont(printFont(10, false, true));
    centred(p, QRectF(62, 643, 298, 16), QString::fromUtf8(print->signature));
    centred(p, QRectF(440, 643, 300, 16), QString::fromUtf8(print->officer));
    drawStamp(p, print->stamp, QPointF(650, 570));
    // Painting has to finish before the image is handed to the caller.
    p.end();
    return image;
}

int writeClaimSheets(const std::filesystem::path& campaignData, std::string& error) {
    int written = 0;
    for (const ClaimSheetFile& file : CLAIM_SHEET_FILES) {
        // The name is resolved below the data folder before anything is drawn, and one that gives
        // no target ends the run with an error.
        const auto target = WinPath::resolve(campaignData, file.file);
        if (!target) {
            error = "a claim sheet's name leaves the campaign data folder: " + std::string(file.file);
            return -1;
        }
        // The first failure stops the run; sheets already saved stay on disk, though the caller
        // gets -1 instead of their count.
        if (!savePicture(drawClaimSheet(file.sheet), *target, error)) return -1;
        ++written;
    }
    return written;
}

} // namespace qel::demo
