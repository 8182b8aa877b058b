/*
 * Builds the campaign office window from design places in twips and serves as the view the office
 * logic writes to. Clicks, hover moves and the one-second timer go from the widgets to m_office or
 * to a briefing sequence made for that call; results come back through the set, show and draw
 * methods, which turn Windows-1252 text into Qt text. The constructor makes the widgets before it
 * connects signals, because the connections look the labels up in m_labels. Form_Load loads the
 * office and starts the timer, applyLayout scales the finished design to the display, and
 * Form_Unload stops the timer before the office unloads.
 */
#include "QELCampaignManager.h"

#include "campaign/CampaignScreenParts.h"
#include "campaign/QELDutyRoom.h"
#include "campaign/campaign_neighbours.h"
#include "campaign/player_skin.h"
#include "data/mission_brief_state.h"
#include "platform/runtime_log.h"
#include "platform/win1252.h"
#include "platform/win_path.h"
#include "shell/PageWidgets.h"
#include "shell/QELMenuScreen.h"
#include "shell/QELMissionDebrief.h"
#include "shell/Screenstretch.h"
#include "state/Screens.h"
#include "state/shared_state.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QTimer>

namespace qel {

namespace {

// NoDrop leaves the switch for the last return, which also gives a result for a value outside the
// three names.
Qt::CursorShape officeCursor(OfficePointer pointer) {
    switch (pointer) {
    case OfficePointer::Hourglass: return Qt::WaitCursor;
    case OfficePointer::Arrow: return Qt::ArrowCursor;
    case OfficePointer::NoDrop: break;
    }
    return Qt::ForbiddenCursor;
}

// RGB(244, 239, 225): the squadron's status lines.
const QColor STATUS_TEXT = fromBgr(0x00E1EFF4);
const QColor HAND_DARK = fromBgr(0x00343434);
// The bytes run blue, green, red, so 0xC0 in the lowest place is a red of 192.
const QColor HAND_RED = fromBgr(0x000000C0);
const QColor INK{40, 30, 20};

// The pictures drawn on the screen's design: the three bands of the
// background and the clock face, read from the campaign data folder.
struct DesignPicture {
    // A pointer to member lets one constant table serve any instance: loadDesignPictures reaches
    // the box through this->*box.
    PictureBox* QELCampaignManager::*box;
    const char* file;
};
// File names are relative to GCampaignDataDir. loadDesignPictures joins the two as plain text with
// nothing between them, so the folder has to bring its own trailing separator; WinPath::native
// then converts the whole path.
const DesignPicture DESIGN_PICTURES[] = {
    {&QELCampaignManager::Image6, "ScratchPad\\OfficeTop.bmp"},
    {&QELCampaignManager::Image5, "ScratchPad\\OfficeMiddle.bmp"},
    {&QELCampaignManager::Image3, "ScratchPad\\OfficeBottom.bmp"},
    {&QELCampaignManager::Clock, "ScratchPad\\OfficeClock.bmp"},
};

} // namespace

// The three line controls of the clock: drawn over the whole screen in its
// twips, from the start point the load placed, and never in the mouse's way.
class ClockHandsOverlay : public QWidget {
public:
    explicit ClockHandsOverlay(QWidget* parent) : QWidget(parent) {
        // The overlay covers the whole screen, so without this it would take the clicks and moves
        // meant for the labels and lists beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // update() only queues a repaint, so several calls before the event loop runs again paint
    // once, with the last hands set.
    void setHands(const ClockHands& hands) {
        m_hands = hands;
        update();
    }
    const ClockHands& hands() const { return m_hands; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The ends stay in twips until here and are divided as floating point, so a hand can end
        // between two pixels: 11900 twips become 793.33 and not 793. Without that the slow hands
        // would move in visible jumps.
        auto line = [&p](const HandLine& l, const QColor& colour, double width) {
            p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(l.x1, l.y1) / TWIPS_PER_PIXEL, QPointF(l.x2, l.y2) / TWIPS_PER_PIXEL);
        };
        // Drawn in this order, the thin red hand lies on top where the three meet.
        line(m_hands.hour, HAND_DARK, 5);
        line(m_hands.minute, HAND_DARK, 3);
        line(m_hands.second, HAND_RED, 1);
    }

private:
    ClockHands m_hands{};
};

// context.campaign is dereferenced in the initialisers, so it must be set before this screen is
// made, while context.briefing may still be null and is tested at each use. The helpers receive
// this screen as their view before any widget exists, so their constructors must not call back
// into it.
QELCampaignManager::QELCampaignManager(AppContext& context)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_context(context),
      m_office(context, *this, *context.campaign),
      m_news(context, *this, *this, m_refreshState.nations),
      m_entry(context, *this, *this, m_office, m_news) {
    setObjectName(QStringLiteral("QELCampaignManager"));
    setWindowTitle(QStringLiteral("Campaign Manager"));
    createLayout();
    createEntryControls();
    connectSignals();
    // A pointer that has left the window sends it no more moves, so the hover colour needs this
    // separate way to be reset.
    resetHoverWhenLeft(*this, [this] { m_office.mouseOver(std::nullopt); });
}

QELCampaignManager::~QELCampaignManager() = default;

// Creation order is stacking order, since Qt puts a new child above its older siblings: the
// background bands come first, then the texts and lists, then the clock hands, and last the two
// black covers. A widget moved to another place in this method may vanish behind a band or show
// through a cover.
void QELCampaignManager::createLayout() {
    designBlackScreen(*this);

    auto picture = [this](const char* name, QRect place) { return addPictureBox(*this, name, place); };
    Image6 = picture("Image6", twips(105, 60, 15150, 4515));
    Image5 = picture("Image5", twips(90, 4605, 15180, 5010));
    Image3 = picture("Image3", twips(90, 9630, 15165, 1320));
    // The bands lie over most of the bare screen and get its mouse moves first; the filter lets
    // eventFilter reset the hover colour there.
    for (PictureBox* band : {Image6, Image5, Image3}) band->installEventFilter(this);
    NationRoundel = picture("NationRoundel", twips(435, 255, 1695, 1695));
    SquadronEmblem = picture("SquadronEmblem", twips(420, 2085, 1695, 2295));
    Clock = picture("Clock", twips(11895, 300, 3030, 3030));
    DayNight = picture("DayNight", twips(14430, 3480, 510, 510));

    auto status = [this](const char* name, const char* text, QRect place, const QFont& font, const QColor& colour,
                         Qt::Alignment align) {
        auto* l = new LabelButton(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(place);
        l->setFont(font);
        l->setTextColour(colour);
        // Callers pass only the horizontal part of the alignment; the vertical centring is added
        // for all status lines.
        l->setAlignment(align | Qt::AlignVCenter);
        l->setMouseTracking(true);
        return l;
    };
    const QFont statusFont = designFont("Palatino Linotype", 12, true, false);
    SquadronStatus = status("SquadronStatus", "Squadron Status", twips(2265, 2160, 7020, 390), statusFont,
                            STATUS_TEXT, Qt::AlignLeft);
    RegionOfOps = status("RegionOfOps", "Region of Operations", twips(2265, 2520, 7020, 390), statusFont,
                         STATUS_TEXT, Qt::AlignLeft);
    AirfieldName = status("AirfieldName", "Airfield Name", twips(2265, 2880, 7020, 390), statusFont, STATUS_TEXT,
                          Qt::AlignLeft);
    AircraftName = status("AircraftName", "Aircraft Name", twips(2265, 3240, 7020, 390), statusFont, STATUS_TEXT,
                          Qt::AlignLeft);
    // A fixed text, so its pointer is not kept; the screen owns it as its Qt parent.
    status("Label1", "Custom Skin :", twips(2265, 3600, 1650, 390), statusFont, STATUS_TEXT, Qt::AlignLeft);
    const QFont headingFont = designFont("Palatino Linotype", 14.25, true, false);
    PlayerID = status("PlayerID", "", twips(2175, 330, 9675, 480), headingFont, PROMPT_GOLD, Qt::AlignHCenter);
    CurrentNationHeading = status("CurrentNationHeading", "", twips(2175, 728, 9675, 480), headingFont, PROMPT_GOLD,
                                  Qt::AlignHCenter);
    CurrentSquadronHeading = status("CurrentSquadronHeading", "", twips(2175, 1125, 9645, 480), headingFont,
                                    PROMPT_GOLD, Qt::AlignHCenter);

    PlayerSkinList = new QComboBox(this);
    PlayerSkinList->setObjectName(QStringLiteral("PlayerSkinList"));
    PlayerSkinList->setGeometry(twips(3870, 3585, 7800, 390));
    PlayerSkinList->setToolTip(QStringLiteral("Select an Alternative Skin"));
    // Stands in the box only until showPlayerSkinList clears the list and fills it.
    PlayerSkinList->addItem(QStringLiteral("PlayerSkinList"));
    // The status lines' face, not the desktop's small one, so the choice
    // reads like the line it continues.
    PlayerSkinList->setFont(designFont("Palatino Linotype", 12, false, false));
    // Its text line shows a state ("Default....More to Select") or the saved
    // choice, not only an item; the player still only picks.
    PlayerSkinList->setEditable(true);
    // lineEdit() is null until setEditable(true) has run, so these two calls cannot change places.
    PlayerSkinList->lineEdit()->setReadOnly(true);

    auto leaf = [this](const char* name, const char* text, QRect place) {
        auto* box = new QLineEdit(QString::fromLatin1(text), this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(place);
        box->setFont(designFont("Book Antiqua", 18, false, false));
        box->setAlignment(Qt::AlignCenter);
        box->setFrame(false);
        box->setStyleSheet(QStringLiteral("QLineEdit { background: rgb(244, 238, 222); color: rgb(40, 30, 20); }"));
        return box;
    };
    // The texts given here last until the first showCalendarLeaf.
    Day = leaf("Day", "22", twips(12060, 3480, 465, 495));
    Month = leaf("Month", "12", twips(12540, 3480, 885, 495));
    Year = leaf("Year", "1914", twips(13440, 3480, 960, 495));

    createLists();
    createLabels();

    Hands = new ClockHandsOverlay(this);
    Hands->setObjectName(QStringLiteral("ClockHands"));
    Hands->setGeometry(rect());

    // A LabelButton and not a plain widget, because a click anywhere on this cover has to reach
    // Picture1_Click.
    Picture1 = new LabelButton(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(rect());
    Picture1->setStyleSheet(QStringLiteral("background-color: black;"));
    Picture1->hide();
    // A child of the cover, so it can be seen only while Picture1 is shown, and its place counts
    // from the cover's corner. As the cover starts at 0, 0, design places hold unchanged: a top of
    // 10980 twips is pixel 732.
    DeadMsg = new LabelButton(QStringLiteral("Sadly you have died in Combat"), Picture1);
    DeadMsg->setObjectName(QStringLiteral("DeadMsg"));
    DeadMsg->setGeometry(twips(4560, 10980, 6405, 450));
    DeadMsg->setFont(designFont("Palatino Linotype", 15.75, true, true));
    DeadMsg->setTextColour(PROMPT_GOLD);
    DeadMsg->setAlignment(Qt::AlignCenter);
    DeadMsg->hide();

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(rect());
    Picture2->setStyleSheet(QStringLiteral("background-color: black;"));
    Picture2->setAttribute(Qt::WA_StyledBackground);
    Picture2->hide();

    // Only prepared here. Form_Load and setClockRunning(true) start it; Form_Unload and
    // setClockRunning(false) stop it.
    tmrSec2 = new QTimer(this);
    tmrSec2->setObjectName(QStringLiteral("tmrSec2"));
    tmrSec2->setInterval(1000);
}

void QELCampaignManager::createLists() {
    const QString paper = QStringLiteral(
        "QPlainTextEdit, QLineEdit { background: rgb(236, 228, 206); color: rgb(40, 30, 20); border: 1px solid "
        "rgb(120, 96, 56); }");
    auto list = [&](const char* name, QRect place, bool scrollBar) {
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(place);
        box->setReadOnly(true);
        box->setVerticalScrollBarPolicy(scrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        box->setFont(designFont("Palatino Linotype", 9.75, false, false));
        box->setStyleSheet(paper);
        // A QPlainTextEdit receives the mouse on its viewport, so tracking and the event filter go
        // there; set on the box itself they would miss moves over the text.
        box->viewport()->setMouseTracking(true);
        box->viewport()->installEventFilter(this);
        return box;
    };
    // The columns stand side by side: SquadAces ends at 570 + 3705 = 4275 twips, where
    // SquadAceCraft begins. A change of one width has to be carried on to its neighbour and to the
    // caption above it.
    SquadAces = list("SquadAces", twips(570, 5205, 3705, 3765), false);
    SquadAceCraft = list("SquadAceCraft", twips(4275, 5220, 2505, 3750), false);
    SquadPilotList = list("SquadPilotList", twips(6765, 5220, 4620, 3750), true);
    DutyRosterList = list("DutyRosterList", twips(11400, 5670, 3375, 3315), true);

    DispCurrentDate = new QLineEdit(this);
    DispCurrentDate->setObjectName(QStringLiteral("DispCurrentDate"));
    DispCurrentDate->setGeometry(twips(11400, 5235, 3360, 435));
    DispCurrentDate->setReadOnly(true);
    DispCurrentDate->setFont(designFont("Script", 14.25, false, true));
    DispCurrentDate->setAlignment(Qt::AlignCenter);
    DispCurrentDate->setStyleSheet(paper);

    // Its place lies inside DutyRosterList, which runs from 5670 to 8985 twips, so it is hidden at
    // once or it would cover the roster. showClockText writes to it all the same.
    CurrentTime = new QLineEdit(QStringLiteral("Time"), this);
    CurrentTime->setObjectName(QStringLiteral("CurrentTime"));
    CurrentTime->setGeometry(twips(11400, 5895, 3375, 495));
    CurrentTime->hide();

    auto caption = [this](const char* name, const char* text, int left, int width) -> QLabel* {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        l->setGeometry(twips(left, 4860, width, 360));
        l->setFont(designFont("Palatino Linotype", 12, true, true));
        QPalette p = l->palette();
        p.setColor(QPalette::WindowText, PROMPT_GOLD);
        l->setPalette(p);
        l->setMouseTracking(true);
        return l;
    };
    // Left and width repeat those of the list below, and the captions end at 4860 + 360 = 5220
    // twips, where the lists begin.
    caption("AcesList", "Aces", 570, 3705);
    caption("Label10", "Ace Aircraft", 4275, 2505);
    ActiveAirmen = caption("ActiveAirmen", "Active Airmen", 6765, 4620);
    caption("Label9", "Player Flight Duty Roster", 11400, 3375);
}

void QELCampaignManager::createLabels() {
    // Each table row becomes one button, entered in m_labels under its OfficeLabel. The later
    // lookups with at() throw for a label that has no row, so a label used by the office logic
    // needs its row in OFFICE_LABELS.
    for (const OfficeLabelRow& row : OFFICE_LABELS) {
        auto* label = new LabelButton(pageText(row.caption), this);
        // The length is passed along because the name is not taken to end in a null character.
        label->setObjectName(QString::fromLatin1(row.name.data(), int(row.name.size())));
        label->setGeometry(twips(row.left, row.top, row.width, row.height));
        label->setAlignment(Qt::AlignCenter);
        label->setFont(designFont("Palatino Linotype", 15.75, true, true));
        label->setTextColour(fromBgr(row.normal));
        label->setCursor(Qt::ArrowCursor);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        label->setVisible(row.shownAtLoad);
        m_labels[row.label] = label;
    }
}

void QELCampaignManager::connectSignals() {
    // Needs createLabels to have run: operator[] would add a null pointer for a label not yet in
    // the map, and its click would never be connected.
    auto on = [this](OfficeLabel which, void (CampaignOffice::*handler)()) {
        connect(m_labels[which], &LabelButton::clicked, this, [this, handler] { (m_office.*handler)(); });
    };
    on(OfficeLabel::AircraftStats, &CampaignOffice::AircraftStats_Click);
    on(OfficeLabel::BrowseAces, &CampaignOffice::BrowseAces_Click);
    on(OfficeLabel::BrowsePilotStats, &CampaignOffice::BrowsePilotStats_Click);
    on(OfficeLabel::ReplayMission, &CampaignOffice::ReplayMission_Click);
    on(OfficeLabel::Exits, &CampaignOffice::Exits_Click);
    on(OfficeLabel::GoDutyRoom, &CampaignOffice::GoDutyRoom_Click);
    // The same wiring for the four labels that start a briefing step; they go through this class
    // because its handlers first test that there is a briefing.
    auto onSequence = [this](OfficeLabel which, void (QELCampaignManager::*handler)()) {
        connect(m_labels[which], &LabelButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    onSequence(OfficeLabel::GoMission, &QELCampaignManager::GoMission_Click);
    onSequence(OfficeLabel::NextMission, &QELCampaignManager::NextMission_Click);
    onSequence(OfficeLabel::GoMapRoom, &QELCampaignManager::GoMapRoom_Click);
    onSequence(OfficeLabel::FlyLast, &QELCampaignManager::FlyLast_Click);
    // The aircraft's name on the status line runs the same handler as the AircraftStats label.
    connect(AircraftName, &LabelButton::clicked, this, [this] { m_office.AircraftStats_Click(); });
    connect(Picture1, &LabelButton::clicked, this, [this] { m_office.Picture1_Click(); });
    connect(tmrSec2, &QTimer::timeout, this, [this] { m_office.clock().tmrSec2_Timer(); });
    // activated comes only from a choice by the player, not from changes made in code, so filling
    // the list or setting its text does not save a skin.
    connect(PlayerSkinList, &QComboBox::activated, this, [this] { PlayerSkinList_Click(); });
}

// The timer starts last, so its first tick finds the office loaded.
void QELCampaignManager::Form_Load() {
    m_office.Form_Load();
    loadDesignPictures();
    tmrSec2->start();
}

// The steps object lives for this one call; what has to outlast it is kept in m_refreshState,
// whose headings DutyRoster and DisplayDutyRoster use as well. The qel:: is needed here and in the
// methods below, because the plain name would find the method itself and not the free function.
RefreshOutcome QELCampaignManager::DataRefresh() {
    OfficeRefreshSteps steps(m_context, *this, *m_context.campaign, m_office.clock(), m_refreshState);
    return qel::DataRefresh(m_context, steps);
}

bool QELCampaignManager::DutyRoster() { return qel::DutyRoster(m_context, m_refreshState.headings, *this); }

void QELCampaignManager::DisplayDutyRoster() {
    qel::DisplayDutyRoster(m_context.state, m_refreshState.headings, *this);
}

void QELCampaignManager::FillPlayerSkinList() { showPlayerSkinList(qel::FillPlayerSkinList(m_context)); }

void QELCampaignManager::showPlayerSkinList(const SkinListContents& list) {
    // Holds back the combo box's signals while the list is emptied and refilled, and lets go when
    // the method returns.
    const QSignalBlocker quiet(PlayerSkinList);
    PlayerSkinList->clear();
    for (const std::string& item : list.items) PlayerSkinList->addItem(fromWin1252(item));
    // Has to follow the items: the first item added to an empty combo box is selected and would
    // overwrite this text. The text itself need not be one of the items.
    PlayerSkinList->setEditText(fromWin1252(list.text));
}

// The line shows what choosePlayerSkin returns, not the item picked, so the callee has the last
// word on the text.
void QELCampaignManager::PlayerSkinList_Click() {
    const std::string text = choosePlayerSkin(m_context, toWin1252(PlayerSkinList->currentText()));
    PlayerSkinList->setEditText(fromWin1252(text));
}

void QELCampaignManager::Form_Unload() {
    // Stopped first, so that no tick reaches the clock once the office has begun to unload.
    tmrSec2->stop();
    m_office.Form_Unload();
}

void QELCampaignManager::loadDesignPictures() {
    // A missing band leaves the black of the screen; nothing depends on it.
    for (const DesignPicture& design : DESIGN_PICTURES)
        loadPicture(*(this->*design.box), WinPath::native(m_context.state.GCampaignDataDir + design.file));
}

const ClockHands& QELCampaignManager::hands() const { return Hands->hands(); }

// Sees the events of the bands, the list viewports and the labels. A move over a label reports
// that label and ends there; a move over any other watched widget reports none and goes on to the
// base class. Other kinds of event pass through untouched, so clicks still reach the labels.
bool QELCampaignManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        for (const auto& [which, label] : m_labels) {
            if (label == watched) {
                m_office.mouseOver(which);
                // Handled here, so the bare screen beneath does not reset it.
                return true;
            }
        }
        m_office.mouseOver(std::nullopt);  // a background band or a list
    }
    return QWidget::eventFilter(watched, event);
}

// childAt passes over hidden widgets and those transparent to the mouse, so the hidden covers and
// the hands overlay, though they span the whole window, do not count as a child here.
void QELCampaignManager::mouseMoveEvent(QMouseEvent* event) {
    // Moves that a control without a hover handler (the clock, the status
    // lines) passed up here leave the colours as they are.
    if (!childAt(event->position().toPoint())) m_office.mouseOver(std::nullopt);
    QWidget::mouseMoveEvent(event);
}

double QELCampaignManager::innerWidthPx() const { return width(); }

// The order matters: StretchForm scales everything first, and the steps after it correct the sizes
// it has set. Run before it, they would be measured against the unscaled design and then be scaled
// over.
void QELCampaignManager::applyLayout(const OfficeLayout& layout) {
    StretchForm(layout.factors.x, layout.factors.y, *this, m_context.state);
    // The label buttons' captions grow with the mean of the two factors, their
    // boxes only with the horizontal one: on a display taller than 4:3 the
    // stand-in face would run past the widest of them ("Aircraft Stats").
    for (const auto& [which, label] : m_labels) fitFontToBox(*label, label->font());
    // The scaling keeps a combo box's height, as the system the screen was
    // designed for sizes one by its font; here the skin list's font grows
    // with the screen like the status lines', so the list takes the height
    // its font needs. Its design place reaches a little into the Aircraft
    // line above, whose letters it would touch: it starts below that line.
    PlayerSkinList->resize(PlayerSkinList->width(),
                           qMax(PlayerSkinList->height(), PlayerSkinList->sizeHint().height()));
    // bottom() is the last row inside the rectangle, so one more is the first free row. At design
    // size the Aircraft line fills rows 216 to 241 and the list would start at 239, so it moves
    // down to 242.
    if (PlayerSkinList->y() <= AircraftName->geometry().bottom())
        PlayerSkinList->move(PlayerSkinList->x(), AircraftName->geometry().bottom() + 1);
    if (layout.narrow1610) {
        for (QWidget* w : {static_cast<QWidget*>(NationRoundel), static_cast<QWidget*>(SquadronEmblem),
                           static_cast<QWidget*>(Clock)})
            w->resize(qRound(w->width() * NARROW_1610), w->height());
        // The shift is turned from twips into pixels but not multiplied by the layout factors; it
        // is added to the place already scaled.
        Clock->move(Clock->x() + qRound(NARROW_CLOCK_SHIFT_TWIPS / double(TWIPS_PER_PIXEL)), Clock->y());
    }
    // Puts the hands on the clock's new face with all three time values at zero; the next
    // drawHands replaces them.
    Hands->setHands(clockHands(layout.face, 0, 0, 0));
    // Comes after every change of size, since centring depends on the final one.
    centreOnScreen(*this);
}

void QELCampaignManager::setPointer(OfficePointer pointer) { setCursor(officeCursor(pointer)); }

// Made anew for each call and gone when the call ends, so anything that must last from one click
// to the next belongs in the objects passed in. Callers test m_context.briefing first, because it
// is dereferenced here without a check.
BriefingSequence QELCampaignManager::briefingSequence() {
    // The mission being set up is the briefing room's record: it outlives the
    // office, which a transfer day may leave before the briefing is shown.
    return BriefingSequence(m_context, *this, *this, m_office, *m_context.campaign, *m_context.briefing,
                            m_context.screens->record<MissionBriefState>());
}

// Without a briefing the click does nothing; the three handlers below keep the same rule.
void QELCampaignManager::GoMission_Click() {
    if (m_context.briefing) briefingSequence().GoMission_Click();
}

void QELCampaignManager::NextMission_Click() {
    if (m_context.briefing) briefingSequence().NextMission_Click();
}

void QELCampaignManager::GoMapRoom_Click() {
    if (m_context.briefing) briefingSequence().GoMapRoom_Click();
}

void QELCampaignManager::FlyLast_Click() {
    if (m_context.briefing) briefingSequence().FlyLast_Click();
}

TimeAdvanceEnd QELCampaignManager::TimeAdvance() {
    // Here a caller waits for a result, so a missing briefing is answered with Error and not
    // passed over in silence as in the click handlers.
    if (!m_context.briefing) return TimeAdvanceEnd::Error;
    return briefingSequence().TimeAdvance();
}

// The curtain is fitted again each time because the window may have changed size since it was
// made, and raised because other widgets may have come to lie above it.
void QELCampaignManager::setCurtainVisible(bool visible) {
    Picture2->setGeometry(rect());
    Picture2->setVisible(visible);
    if (visible) Picture2->raise();
}

// A widget's own cursor wins over its window's, and createLabels gave each label an arrow.
// setPointer alone would therefore leave the pointer over this label unchanged.
void QELCampaignManager::setGoMissionPointer(OfficePointer pointer) {
    m_labels.at(OfficeLabel::GoMission)->setCursor(officeCursor(pointer));
}

bool QELCampaignManager::isClockRunning() const { return tmrSec2->isActive(); }

// Starting a running QTimer begins its interval again, so a call with true puts the next tick a
// full second away.
void QELCampaignManager::setClockRunning(bool running) {
    if (running)
        tmrSec2->start();
    else
        tmrSec2->stop();
}

void QELCampaignManager::setPicture1Visible(bool visible) {
    Picture1->setVisible(visible);
    // Needed when something was raised since, such as the curtain Picture2, which would otherwise
    // hide this cover.
    if (visible) Picture1->raise();
}

void QELCampaignManager::setLabelVisible(OfficeLabel which, bool visible) { m_labels.at(which)->setVisible(visible); }

void QELCampaignManager::setLabelEnabled(OfficeLabel which, bool enabled) {
    m_labels.at(which)->setEnabled(enabled);
}

void QELCampaignManager::showDutyRoom() {
    if (!m_context.screens) return;
    QELDutyRoom& room = m_context.screens->get<QELDutyRoom>();
    // Prepares the page before it becomes visible. The raise and activateWindow below matter when
    // the room is already open, as show() then does nothing.
    room.Form_Preload();
    room.show();
    room.raise();
    room.activateWindow();
}

void QELCampaignManager::setLabelColour(OfficeLabel which, BgrColour colour) {
    m_labels.at(which)->setTextColour(fromBgr(colour));
}

void QELCampaignManager::showClockText(std::string_view text) { CurrentTime->setText(fromWin1252(text)); }

void QELCampaignManager::showDateLine(std::string_view text) { DispCurrentDate->setText(fromWin1252(text)); }

// An empty month name keeps the month already on the leaf, while day and year are written at each
// call. Numbers go out without leading zeros: day 5 shows as "5".
void QELCampaignManager::showCalendarLeaf(int day, std::string_view shortMonth, int year) {
    Day->setText(QString::number(day));
    if (!shortMonth.empty()) Month->setText(fromWin1252(shortMonth));
    Year->setText(QString::number(year));
}

bool QELCampaignManager::showDayNight(const std::filesystem::path& picture) {
    // Once a second: only a change of picture reads the file again.
    if (picture == m_dayNightShown && DayNight->hasPixmap()) return true;
    QPixmap pixmap;
    if (!pixmap.load(QString::fromStdString(picture.string()))) return false;
    DayNight->setPixmap(pixmap);
    // Remembered only after a good load, so a picture that failed is tried again at the next call
    // while the old one stays. Only the path is compared: a file replaced under the same name is
    // not read again.
    m_dayNightShown = picture;
    return true;
}

void QELCampaignManager::drawHands(const ClockHands& hands) { Hands->setHands(hands); }

void QELCampaignManager::showMainMenu() {
    if (!m_context.screens) return;
    // The menu is shown only if find returns one; otherwise the call has no effect.
    if (auto* menu = m_context.screens->find<QELMenuScreen>()) menu->showMenu();
}

void QELCampaignManager::unloadInformationPage() {
    if (m_context.screens) m_context.screens->unload<QELMissionDebrief>();
}

namespace {
// The boxes take the data files' CRLF line ends as single breaks.
QString boxText(std::string_view text) {
    QString t = fromWin1252(text);
    // Only the pair is replaced, a single line feed stays: "A\r\nB\nC" becomes "A\nB\nC".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return t;
}

} // namespace

// One-line captions need only the change of character set; texts for the multi-line boxes go
// through boxText as well.
void QELCampaignManager::setPlayerID(std::string_view caption) { PlayerID->setText(fromWin1252(caption)); }

void QELCampaignManager::setCurrentNationHeading(std::string_view caption) {
    CurrentNationHeading->setText(fromWin1252(caption));
}

// As with the other list boxes, the new text replaces the old one entirely, so the caller passes
// the full list and not an addition.
void QELCampaignManager::setSquadAceCraft(std::string_view text) { SquadAceCraft->setPlainText(boxText(text)); }

void QELCampaignManager::setSquadronStatus(std::string_view caption) { SquadronStatus->setText(fromWin1252(caption)); }

void QELCampaignManager::setAirfieldName(std::string_view caption) { AirfieldName->setText(fromWin1252(caption)); }

void QELCampaignManager::setAircraftName(std::string_view caption) { AircraftName->setText(fromWin1252(caption)); }

void QELCampaignManager::setRegionOfOps(std::string_view caption) { RegionOfOps->setText(fromWin1252(caption)); }

void QELCampaignManager::setAcesText(std::string_view text) { SquadAces->setPlainText(boxText(text)); }

void QELCampaignManager::setSquadPilotList(std::string_view text) { SquadPilotList->setPlainText(boxText(text)); }

void QELCampaignManager::setActiveAirmen(std::string_view caption) { ActiveAirmen->setText(fromWin1252(caption)); }

void QELCampaignManager::setDutyRosterText(std::string_view text) { DutyRosterList->setPlainText(boxText(text)); }

void QELCampaignManager::setCurrentSquadronHeading(std::string_view caption) {
    CurrentSquadronHeading->setText(fromWin1252(caption));
}


// Hands the result of the load back to the caller, unlike loadDesignPictures, which drops it.
bool QELCampaignManager::showNationRoundel(const std::filesystem::path& picture) {
    return loadPicture(*NationRoundel, picture);
}

bool QELCampaignManager::showSquadronEmblem(const std::filesystem::path& picture) {
    return loadPicture(*SquadronEmblem, picture);
}

// Unloading may end this object's life, so the call stays last and no member is used after it.
// Without a screens object the window is only hidden and keeps its widgets and state.
void QELCampaignManager::unloadOffice() {
    if (m_context.screens)
        m_context.screens->unload<QELCampaignManager>();
    else
        hide();
}

} // namespace qel
