/*
 * Builds and fills the aircraft data sheet page. The constructor lays out three hidden
 * backgrounds, two text labels, a snapshot and the "Done" label; Form_Load scales them and keeps
 * the scaled fonts. Show_Aircraft_Stats then reveals one background, has the sheet read, fits the
 * texts into their boxes and brings the page up. It needs those saved fonts, so the load has to
 * come first. Both ways of closing unload the page.
 */
#include "QELAircraftStats.h"

#include "AircraftSheetArt.h"
#include "browsers/aircraft_sheet.h"
#include "platform/win1252.h"
#include "platform/win_path.h"
#include "shell/PageWidgets.h"
#include "shell/sounds.h"
#include "state/shared_state.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

namespace qel {

namespace {

// Inner widths above 802 pixels take the 0.8 correction; a 16:10 display narrows the page.
const ScreenScaleRule SHEET_SCALE_RULE{"QELAircraftStats", 799, 802, false, true};

// Ink on the parchment of the backgrounds.
const QColor SHEET_INK{46, 34, 20};

// The face of the sheet's texts is a typewriter's; where it is not installed
// a slab-serif book face stands in for it.
constexpr const char* SHEET_FAMILY = "AmerType Md BT";

// Qt keeps font substitutions for the whole program, so they are added only while the family has
// none; otherwise each label would add the list again.
QFont sheetFont(double points) {
    if (QFont::substitutes(QString::fromLatin1(SHEET_FAMILY)).isEmpty())
        QFont::insertSubstitutions(QString::fromLatin1(SHEET_FAMILY),
                                   {QStringLiteral("American Typewriter"), QStringLiteral("URW Bookman"),
                                    QStringLiteral("TeX Gyre Bonum"), QStringLiteral("serif")});
    return familyFont(SHEET_FAMILY, points, false, false);
}

// The name serves as object name and also as first text, which stays until a sheet's text replaces
// it.
QLabel* sheetLabel(QWidget* page, const char* name, QRect place, double points, Qt::Alignment align) {
    auto* label = new QLabel(QString::fromLatin1(name), page);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(place);
    label->setFont(sheetFont(points));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(align);
    label->setAttribute(Qt::WA_TranslucentBackground);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, SHEET_INK);
    label->setPalette(pal);
    return label;
}

} // namespace

QELAircraftStats::QELAircraftStats(AppContext& context) : DialogScreen(context, "QELAircraftStats", QSize(799, 725)) {
    m_rule = SHEET_SCALE_RULE;
    setWindowTitle(QStringLiteral("Aircraft Data Sheet"));
    createLayout();
}

// Makes a background that stays hidden until Show_Aircraft_Stats picks its nation.
PictureBox* QELAircraftStats::addBackground(const char* name, QRect place, const char* file) {
    auto* box = new PictureBox(this);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    // Without its picture the page still shows a plain sheet to read from.
    box->setArt(place.size(), [size = place.size()](QPainter& p) {
        p.fillRect(QRect(QPoint(0, 0), size), QColor(30, 24, 16));
        // This sheet spans x 20 to 780 and y 200 to 660, so it lies behind the whole text box,
        // which ends at x 456 and y 637.
        p.fillRect(QRect(20, 200, 760, 460), QColor(222, 208, 176));
    });
    // A picture that is not found or does not load is no error: the drawn sheet above remains.
    auto picture = WinPath::resolve(WinPath::native(m_context.state.GCampaignDataDir), file);
    QPixmap pixmap;
    if (picture && pixmap.load(QString::fromStdU16String(picture->u16string()))) box->setPixmap(pixmap);
    box->hide();
    watchMouse(box);
    return box;
}

// Qt stacks later siblings above earlier ones, so the backgrounds are made first; made last, they
// would cover the texts and the snapshot once shown.
void QELAircraftStats::createLayout() {
    Britain = addBackground("Britain", QRect(0, -1, 800, 727), "ScratchPad\\AircraftSheetBritain.bmp");
    Germany = addBackground("Germany", QRect(0, 0, 798, 725), "ScratchPad\\AircraftSheetGermany.bmp");
    France = addBackground("France", QRect(0, 0, 798, 725), "ScratchPad\\AircraftSheetFrance.bmp");

    AircraftName = sheetLabel(this, "AircraftName", QRect(77, 241, 358, 30), 14.25, Qt::AlignCenter);
    AircraftStats = sheetLabel(this, "AircraftStats", QRect(28, 265, 428, 372), 9.75, Qt::AlignLeft | Qt::AlignTop);
    AircraftStats->setWordWrap(true);
    // The text's box ends where the photograph's mount begins: a little air between them.
    AircraftStats->setContentsMargins(0, 0, 10, 0);
    watchMouse(AircraftStats);

    AircraftSnapshot = new PictureBox(this);
    AircraftSnapshot->setObjectName(QStringLiteral("AircraftSnapshot"));
    AircraftSnapshot->setGeometry(457, 222, 324, 274);
    AircraftSnapshot->setArt(QSize(324, 274), [](QPainter& p) { art::albatrosSnapshot(p, QSize(324, 274)); });

    Exits = new LabelButton(QStringLiteral("Done"), this);
    Exits->setObjectName(QStringLiteral("Exits"));
    Exits->setGeometry(21, 680, 121, 32);
    Exits->setFont(pageFont(15.75, true, true));
    Exits->setAlignment(Qt::AlignCenter);
    Exits->setTextColour(PROMPT_GOLD);
    watchMouse(Exits);
    connect(Exits, &LabelButton::clicked, this, &QELAircraftStats::Exits_Click);
}

void QELAircraftStats::Form_Load() {
    scaleAtLoad();
    // Taken after the scaling; fonts saved before it would have the design's size, not the page's.
    m_nameFont = AircraftName->font();
    m_statsFont = AircraftStats->font();
}

void QELAircraftStats::Show_Aircraft_Stats(std::string& nation, std::string& aircraftName) {
    switch (sheetBackground(nation)) {
    case SheetBackground::Britain: Britain->show(); break;
    case SheetBackground::Germany: Germany->show(); break;
    case SheetBackground::France: France->show(); break;
    case SheetBackground::None: break;
    }
    // The reading below works on these copies, so the caller's strings stay as they were.
    m_nation = nation;
    m_aircraftName = aircraftName;

    AircraftSheet sheet =
        ShowAircraftSheet(m_context, m_nation, m_aircraftName, [this](const std::filesystem::path& picture) {
            // Loaded into a local pixmap first, so a picture that fails leaves the snapshot on the
            // page alone and the reader is told false.
            QPixmap pixmap;
            if (!pixmap.load(QString::fromStdU16String(picture.u16string()))) return false;
            AircraftSnapshot->setPixmap(pixmap);
            return true;
        });
    // A part the reading did not deliver leaves its label unchanged. Fitting starts from the font
    // saved at load, not the label's current one, so a size reduced for one long name is not
    // carried over to the next.
    if (sheet.displayName) {
        AircraftName->setText(fromWin1252(*sheet.displayName));
        fitFontToBox(*AircraftName, m_nameFont);
    }
    if (sheet.text) {
        AircraftStats->setText(pageText(*sheet.text));
        fitFontToBox(*AircraftStats, m_statsFont);
    }
    showOnTop();
}

// Only this way out raises GPageClosed and clicks; losing the focus unloads the page silently and
// leaves the flag alone.
void QELAircraftStats::Exits_Click() {
    m_context.state.GPageClosed = true;
    Sounds(m_context).click("button1.wav");
    unloadSelf(this);
}

void QELAircraftStats::Form_LostFocus() { unloadSelf(this); }

bool QELAircraftStats::eventFilter(QObject* watched, QEvent* event) {
    // The base class handles the event first, so its own work on a move is done before the move is
    // stopped below.
    const bool handled = DialogScreen::eventFilter(watched, event);
    // A move over "Done" stops there: the page beneath would put it out again.
    if (watched == Exits && event->type() == QEvent::MouseMove) return true;
    return handled;
}

// Any control but "Done" turns it gold again, which is why the backgrounds and the text are
// watched too: moving from "Done" onto the text puts the highlight out.
void QELAircraftStats::onMouseOver(QObject* control) {
    Exits->setTextColour(control == Exits ? HOVER_PALE : PROMPT_GOLD);
}

} // namespace qel
