/*
 * Builds the squadron table window in code and leaves its decisions to m_room. Clicks and mouse
 * moves go from the widgets to m_room, which answers through the DutyRoomView overrides that scale
 * the window, fill the columns, recolour the two buttons and unload the screen. The five text
 * boxes act as one table, so they are filled together and share one font. applyScale should run
 * before showTable, because it stores the scaled font from which the fitting starts.
 */
#include "QELDutyRoom.h"

#include "campaign/CampaignScreenParts.h"
#include "campaign/QELCampaignManager.h"
#include "platform/win1252.h"
#include "platform/win_path.h"
#include "shell/PageWidgets.h"
#include "shell/Screenstretch.h"
#include "state/Screens.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <QEvent>
#include <QFontMetrics>
#include <QtMath>
#include <QMouseEvent>
#include <QPlainTextEdit>

#include <array>

namespace qel {

namespace {

// RGB(224, 224, 224): the column headings.
const QColor HEADING_TEXT = fromBgr(0x00E0E0E0);
// RGB(33, 30, 25): the column boxes.
const QColor COLUMN_BACK = fromBgr(0x00191E21);

// The artwork of the screen's design, read from the campaign data folder.
struct DesignPicture {
    // A pointer to member, so that one constant table serves any instance; loadDesignPictures
    // applies it with this->*. The boxes named must be members that code outside the class may
    // reach.
    PictureBox* QELDutyRoom::*box;
    const char* file;
};
// The names are joined straight onto GCampaignDataDir with no separator added, so that string has
// to end in one.
const DesignPicture DESIGN_PICTURES[] = {
    {&QELDutyRoom::Image3, "ScratchPad\\DutyRoomTop.bmp"},
    {&QELDutyRoom::Image4, "ScratchPad\\DutyRoomTable.bmp"},
    {&QELDutyRoom::Image2, "ScratchPad\\DutyRoomBottom.bmp"},
};

} // namespace

// context.campaign is dereferenced here and must be set before the screen is built. m_room
// receives this view while no widget exists yet, so its constructor must not call back into it.
QELDutyRoom::QELDutyRoom(AppContext& context)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      m_context(context),
      m_room(context, *this, *context.campaign) {
    setObjectName(QStringLiteral("QELDutyRoom"));
    setWindowTitle(QStringLiteral("Duty Room"));
    createLayout();
    connectSignals();
    // Leaving the window clears the hover colour; no mouse move arrives from outside to do it.
    resetHoverWhenLeft(*this, [this] { m_room.mouseOver(std::nullopt); });
}

QELDutyRoom::~QELDutyRoom() = default;

void QELDutyRoom::createLayout() {
    designBlackScreen(*this);
    // Child widgets without a cursor of their own inherit this one, which is why the two buttons
    // set an arrow for themselves.
    setCursor(Qt::ForbiddenCursor);

    auto picture = [this](const char* name, QRect place) { return addPictureBox(*this, name, place); };
    // The artwork first, so that everything else lies on it.
    Image3 = picture("Image3", twips(90, 60, 15180, 1860));
    Image4 = picture("Image4", twips(90, 1935, 15180, 8355));
    Image2 = picture("Image2", twips(90, 10305, 15180, 1140));
    // Only these two strips join the columns in clearing the hover colour. Image3, the roundel and
    // the emblem get no filter, so a move over them leaves the button colours alone.
    for (PictureBox* art : {Image2, Image4}) art->installEventFilter(this);
    NationRoundel = picture("NationRoundel", twips(390, 285, 1380, 1395));
    SquadronEmblem = picture("SquadronEmblem", twips(1830, 270, 1065, 1410));

    auto label = [this](const char* name, const char* text, QRect place, const QFont& font, const QColor& colour) {
        auto* l = new LabelButton(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(place);
        l->setFont(font);
        l->setTextColour(colour);
        l->setAlignment(Qt::AlignCenter);
        // Without tracking, Qt reports mouse moves only while a button is held, and hovering would
        // go unnoticed.
        l->setMouseTracking(true);
        return l;
    };
    SquadronHeader = label("SquadronHeader", "Squadron Status", twips(3435, 390, 8685, 525),
                           designFont("Palatino Linotype", 14.25, false, false), PROMPT_GOLD);
    const QFont headingFont = designFont("Palatino Linotype", 12, true, true);
    Label7 = label("Label7", "Pilot", twips(345, 1410, 5655, 390), headingFont, HEADING_TEXT);
    Label2 = label("Label2", "Kills", twips(5985, 1425, 765, 390), headingFont, HEADING_TEXT);
    Label8 = label("Label8", "Status", twips(6720, 1425, 1410, 390), headingFont, HEADING_TEXT);
    Label9 = label("Label9", "Notes", twips(8130, 1425, 6150, 390), headingFont, HEADING_TEXT);
    Label10 = label("Label10", "Claims", twips(14175, 1425, 825, 390), headingFont, HEADING_TEXT);

    createColumns();

    const QFont buttonFont = designFont("Palatino Linotype", 15.75, true, true);
    BrowsePilotStats = label("BrowsePilotStats", "Pilot Dossier", twips(6825, 10410, 2055, 495), buttonFont,
                             fromBgr(LABEL_NORMAL));
    Back = label("Back", "Back", twips(360, 10410, 1095, 480), buttonFont, fromBgr(LABEL_NORMAL));
    Back->setToolTip(QStringLiteral("Back To Officers Mess"));
    // The filter lets eventFilter see moves over the buttons before they handle them. A further
    // hover button needs an entry here, a branch in eventFilter and a case in setLabelColour.
    for (LabelButton* button : {BrowsePilotStats, Back}) {
        button->setCursor(Qt::ArrowCursor);
        button->installEventFilter(this);
    }
}

void QELDutyRoom::createColumns() {
    const QString look = QStringLiteral("QPlainTextEdit { background: %1; color: white; border: none; }")
                             .arg(COLUMN_BACK.name());
    const QFont font = designFont("Modern", 9.75, false, true);
    // The unscaled design font serves as the upper limit for fitColumns until applyScale replaces
    // it.
    m_columnFont = font;
    auto column = [&](const char* name, const char* caption, QRect place, Qt::Alignment align) {
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(place);
        box->setReadOnly(true);
        // The five boxes are one table: a row must stay one line in each.
        box->setLineWrapMode(QPlainTextEdit::NoWrap);
        // A scroll bar in one box would take width from that column alone and shrink the room
        // fitColumns measures.
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setFrameShape(QFrame::NoFrame);
        box->setFont(font);
        box->setStyleSheet(look);
        box->setPlainText(QString::fromLatin1(caption) + QLatin1Char('\n'));
        // QPlainTextEdit has no alignment setter, so the alignment goes through the document. The
        // existing option is changed and put back, which keeps its other settings.
        QTextOption option = box->document()->defaultTextOption();
        option.setAlignment(align);
        box->document()->setDefaultTextOption(option);
        // The viewport, not the box around it, receives the mouse events of a scroll area. Cursor,
        // tracking and filter must therefore be set on it, and the watched object in eventFilter
        // is the viewport.
        box->viewport()->setCursor(Qt::ForbiddenCursor);
        box->viewport()->setMouseTracking(true);
        box->viewport()->installEventFilter(this);
        return box;
    };
    // Each box has the left edge and width of its heading in createLayout: Kills, at 5985 and 765
    // wide, stands under Label2 with the same numbers. Move or resize the two together.
    SquadronMembersName = column("SquadronMembersName", "Names", twips(345, 2160, 5655, 7920), Qt::AlignHCenter);
    Kills = column("Kills", "Kills", twips(5985, 2160, 765, 7920), Qt::AlignHCenter);
    PilotStatus = column("PilotStatus", "Status", twips(6720, 2160, 1410, 7935), Qt::AlignHCenter);
    Notes = column("Notes", "Notes", twips(8130, 2160, 6150, 7920), Qt::AlignLeft);
    Claims = column("Claims", "Claims", twips(14175, 2175, 825, 7905), Qt::AlignHCenter);
}

void QELDutyRoom::connectSignals() {
    connect(BrowsePilotStats, &LabelButton::clicked, this, [this] { m_room.BrowsePilotStats_Click(); });
    connect(Back, &LabelButton::clicked, this, [this] { m_room.Back_Click(); });
    // The Pilot heading is clickable too, although it has no hover colour and keeps the inherited
    // pointer.
    connect(Label7, &LabelButton::clicked, this, [this] { m_room.Label7_Click(); });
}

void QELDutyRoom::loadDesignPictures() {
    // A missing piece of artwork leaves the black of the screen; nothing depends on it.
    for (const DesignPicture& design : DESIGN_PICTURES)
        loadPicture(*(this->*design.box), WinPath::native(m_context.state.GCampaignDataDir + design.file));
}

double QELDutyRoom::innerWidthPx() const { return width(); }

// The artwork is read first; m_room then drives the scaling and the remaining pictures through the
// view.
void QELDutyRoom::Form_Load() {
    loadDesignPictures();
    m_room.Form_Load();
}

// The font is read back from PilotStatus after StretchForm, so m_columnFont holds the scaled size.
// Narrowing multiplies the current width, so each further run would narrow the two pictures again;
// their height stays. Centring comes last because it depends on the final window size.
void QELDutyRoom::applyScale(const ScaleFactors& factors, bool narrow1610) {
    StretchForm(factors.x, factors.y, *this, m_context.state);
    m_columnFont = PilotStatus->font();
    if (narrow1610)
        for (PictureBox* box : {NationRoundel, SquadronEmblem}) box->resize(qRound(box->width() * NARROW_1610), box->height());
    centreOnScreen(*this);
}

bool QELDutyRoom::showNationRoundel(const std::filesystem::path& picture) {
    return loadPicture(*NationRoundel, picture);
}

bool QELDutyRoom::showSquadronEmblem(const std::filesystem::path& picture) {
    return loadPicture(*SquadronEmblem, picture);
}

// Each column is replaced whole, including the placeholder caption from createColumns. fitColumns
// must come after the last setPlainText, since it measures the text held in the boxes.
void QELDutyRoom::showTable(const DutyRoomTable& table) {
    SquadronHeader->setText(fromWin1252(table.SquadronHeader));
    const DutyRoomColumns& c = table.columns;
    SquadronMembersName->setPlainText(pageText(c.SquadronMembersName));
    Kills->setPlainText(pageText(c.Kills));
    PilotStatus->setPlainText(pageText(c.PilotStatus));
    Notes->setPlainText(pageText(c.Notes));
    Claims->setPlainText(pageText(c.Claims));
    fitColumns();
}

// The search starts from m_columnFont and not from the font now in the boxes, so a table with
// shorter lines gets its larger type back. The font must be sized in pixels: pixelSize() is -1 for
// one sized in points, and the loop would end at once.
void QELDutyRoom::fitColumns() {
    const std::array<QPlainTextEdit*, 5> columns{SquadronMembersName, Kills, PilotStatus, Notes, Claims};
    // The five columns are one table, so they share one font: the largest, up
    // to the scaled design's, at which every line of every column fits its
    // column ("Presumed Dead" is wider than its column in the stand-in face).
    QFont font = m_columnFont;
    auto fits = [&] {
        const QFontMetrics metrics(font);
        for (QPlainTextEdit* box : columns) {
            const int room = box->viewport()->width() - qCeil(2 * box->document()->documentMargin());
            for (const QString& line : box->toPlainText().split(QLatin1Char('\n')))
                if (metrics.horizontalAdvance(line) > room) return false;
        }
        return true;
    };
    while (font.pixelSize() > 1 && !fits()) font.setPixelSize(font.pixelSize() - 1);
    for (QPlainTextEdit* box : columns) box->setFont(font);
}

// Every pointer other than Hourglass gives the forbidden cursor. The buttons and the column
// viewports keep the cursors they set themselves.
void QELDutyRoom::setPointer(OfficePointer pointer) {
    setCursor(pointer == OfficePointer::Hourglass ? Qt::WaitCursor : Qt::ForbiddenCursor);
}

void QELDutyRoom::setLabelColour(DutyRoomLabel which, BgrColour colour) {
    (which == DutyRoomLabel::Back ? Back : BrowsePilotStats)->setTextColour(fromBgr(colour));
}

// An office that find does not return is left alone; this only re-enables the way in on one that
// is already there.
void QELDutyRoom::enableOfficeDutyRoom() {
    if (!m_context.screens) return;
    if (auto* office = m_context.screens->find<QELCampaignManager>())
        office->setLabelEnabled(OfficeLabel::GoDutyRoom, true);
}

// Keep the unload as the last step and touch no member after it, as this screen may be gone by
// then. Without a screens registry the window is only hidden.
void QELDutyRoom::unloadDutyRoom() {
    if (m_context.screens)
        m_context.screens->unload<QELDutyRoom>();
    else
        hide();
}

// Returning true ends the move at the button, so neither the label nor this window handles it
// further. The other watched widgets clear the hover and still get their event.
bool QELDutyRoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == Back) {
            m_room.mouseOver(DutyRoomLabel::Back);
            return true;
        }
        if (watched == BrowsePilotStats) {
            m_room.mouseOver(DutyRoomLabel::BrowsePilotStats);
            return true;
        }
        m_room.mouseOver(std::nullopt);  // a column or the artwork of the hover rule
    }
    return QWidget::eventFilter(watched, event);
}

void QELDutyRoom::mouseMoveEvent(QMouseEvent* event) {
    // Moves that a control outside the hover rule (the heading, the top
    // strip, the pictures) passed up here leave the colours as they are.
    if (!childAt(event->position().toPoint())) m_room.mouseOver(std::nullopt);
    // The base class runs in either case, whether or not the hover was cleared.
    QWidget::mouseMoveEvent(event);
}

} // namespace qel
