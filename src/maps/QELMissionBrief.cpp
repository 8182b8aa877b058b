/*
 * Builds the briefing window, with a map and a strip of labels on the left and a column of text
 * and setup boxes on the right, and passes what the player does on to others. Mouse hovering goes
 * to m_brief, which holds a reference to this window, and the strip's mission labels go to the
 * context's briefing room. The constructor lays everything out in design pixels; stretch then
 * scales it and records each box's font, which later text changes rely on. The mission's texts
 * come from m_record, and showMission copies them into the boxes. The map's own labels and buttons
 * are created and handled by MapView and only placed here.
 */
#include "maps/QELMissionBrief.h"

#include "data/mission_brief_state.h"
#include "maps/MapView.h"
#include "platform/regional_settings.h"
#include "platform/win1252.h"
#include "platform/win_path.h"
#include "shell/PageWidgets.h"
#include "shell/Screenstretch.h"
#include "state/Screens.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextOption>

namespace qel {

namespace {

// The boxes of the right column: white on dark umber; the air-start box
// hides in its own dark slate, so that only the tick shows.
const QColor BOX_BACKGROUND{33, 30, 25};
const QColor AIR_START_BACKGROUND{39, 38, 46};

// The panel under the right column and the strip under the map come with the screen.
constexpr const char* PANEL_PICTURE = "ScratchPad\\BriefPanel.bmp";
constexpr const char* STRIP_PICTURE = "ScratchPad\\BriefStrip.bmp";

// Places in design pixels, handed to MapView before the window is scaled. The four pan buttons run
// up, right, down, left, around the Centre label at (170, 664).
const MapControlPlaces MAP_PLACES{
    QRect(3, 3, 699, 632),
    {QRect(185, 647, 33, 17), QRect(236, 665, 17, 25), QRect(184, 693, 33, 17), QRect(152, 665, 17, 25)},
    QRect(79, 652, 89, 32),
    QRect(246, 652, 89, 32),
    QRect(84, 687, 89, 32),
    QRect(238, 687, 97, 32),
    QRect(170, 664, 65, 28),
};

// One row for each label this window creates itself. `label` is also its slot in m_labels, and a
// null `tip` means no tooltip.
struct LabelPlace {
    BriefLabel label;
    const char* name;
    const char* caption;
    QRect place;
    const char* tip;
};
// The strip's own labels; the five of the map view come with it.
const LabelPlace STRIP_LABELS[] = {
    {BriefLabel::Back, "Back", "Back", QRect(4, 681, 89, 32), "Back to Officers Mess - Cancel Mission Selection"},
    {BriefLabel::AcceptMission, "AcceptMission", "Fly Later", QRect(352, 647, 169, 33),
     "Accept Mission and go back to Officers Mess"},
    {BriefLabel::Fly, "Fly", "Go to Field!", QRect(531, 647, 144, 33), "Accept Mission and go Directly to Field"},
    {BriefLabel::SecondaryTargetOption, "SecondaryTargetOption", "Alternative Target", QRect(334, 679, 191, 31),
     nullptr},
    {BriefLabel::OptionalFlight, "OptionalFlight", "Optional Flight", QRect(527, 680, 155, 33), nullptr},
};
constexpr double LARGE_LABEL_POINTS = 15.75;
constexpr double SMALL_LABEL_POINTS = 11.25;

// Which surface or label a mouse move over a watched control is.
BriefHoverArea areaOf(BriefLabel label) { return static_cast<BriefHoverArea>(static_cast<int>(label)); }

// `kind` is the widget class used as the style's selector, so the rule applies to widgets of that
// class.
QString boxStyle(const char* kind, bool border) {
    return QStringLiteral("%1 { background: rgb(%2, %3, %4); color: white; border: %5; }")
        .arg(QString::fromLatin1(kind))
        .arg(BOX_BACKGROUND.red())
        .arg(BOX_BACKGROUND.green())
        .arg(BOX_BACKGROUND.blue())
        .arg(border ? QStringLiteral("1px solid rgb(150, 140, 120)") : QStringLiteral("none"));
}

} // namespace

// context.screens must be set before this window is made, because the mission record is fetched
// through it. The briefing room may be null; the click handlers test for that.
QELMissionBrief::QELMissionBrief(AppContext& context)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool), m_context(context),
      m_record(context.screens->record<MissionBriefState>()),
      m_brief(context, m_record, *this, context.briefingRoom, userDecimalSeparator()) {
    setObjectName(QStringLiteral("QELMissionBrief"));
    setWindowTitle(QStringLiteral("Briefing"));
    // The layout has to come first: connectSignals looks up labels that createStrip puts into
    // m_labels.
    createLayout();
    connectSignals();
    resetHoverWhenLeft(*this, [this] { m_brief.mouseOver(BriefHoverArea::Background); });
}

QELMissionBrief::~QELMissionBrief() = default;

void QELMissionBrief::createLayout() {
    resize(DESIGN_WIDTH, DESIGN_HEIGHT);
    // Without tracking, Qt sends move events only while a button is held, and hovering would go
    // unnoticed. It is set for each widget separately, so the pictures, labels and box viewports
    // get it too.
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);
    // Child widgets inherit this cursor unless they set their own, which is why the controls below
    // each choose an arrow or a text pointer.
    setCursor(Qt::ForbiddenCursor);

    // Stacking: the pictures first, the controls that lie on them after.
    Image2 = new PictureBox(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(703, -1, 322, 725);
    Image3 = new PictureBox(this);
    Image3->setObjectName(QStringLiteral("Image3"));
    Image3->setGeometry(4, 637, 697, 86);
    createStrip();
    createColumn();
    createSetup();

    // Created last, so it lies above all the other children and blacks out the whole window when
    // shown.
    BlankScreen = new QWidget(this);
    BlankScreen->setObjectName(QStringLiteral("BlankScreen"));
    BlankScreen->setGeometry(0, 0, DESIGN_WIDTH, DESIGN_HEIGHT);
    BlankScreen->setStyleSheet(QStringLiteral("background: black;"));
    BlankScreen->hide();

    // Hovering over these three reaches eventFilter. The map picture exists only after
    // createStrip, so this loop has to follow it.
    for (QWidget* w : std::initializer_list<QWidget*>{Image2, Image3, MapRoom->picture()}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }
}

void QELMissionBrief::createStrip() {
    MapRoom = new MapView(m_context, MapScreen::Briefing, this);
    MapRoom->setObjectName(QStringLiteral("MapRoom"));
    // Makes the map's controls children of this window, so that stretch scales them along with the
    // rest. The view itself stays hidden but goes on handling them.
    MapRoom->placeControlsOn(*this, MAP_PLACES);
    MapRoom->picture()->setObjectName(QStringLiteral("MapPicture"));
    MapRoom->picture()->setCursor(Qt::ArrowCursor);
    MapRoom->setOverlay([this](QImage&, const MapViewState&) -> std::optional<std::string> {
        DrawPlayerCourse();
        return std::nullopt;
    });
    const QFont small = pageFont(SMALL_LABEL_POINTS, true, true);
    const std::array<LabelButton*, 5> mapLabels = MapRoom->labels();
    const char* mapNames[] = {"ZoomIn", "ZoomOut", "ZoomMax", "ZoomMin", "Centre"};
    // The map's labels take slots 0 to 4. BriefLabel must number them in this same order, because
    // eventFilter turns a slot's index straight back into a BriefLabel.
    for (int i = 0; i < 5; ++i) {
        mapLabels[i]->setObjectName(QString::fromLatin1(mapNames[i]));
        mapLabels[i]->setFont(small);
        m_labels[i] = mapLabels[i];
    }
    // "Centre" stands in a thin frame between the pan buttons.
    mapLabels[4]->setFrameStyle(QFrame::Box | QFrame::Plain);
    mapLabels[4]->setLineWidth(1);
    const char* panNames[] = {"cmdPan0", "cmdPan1", "cmdPan2", "cmdPan3"};
    for (int i = 0; i < 4; ++i) {
        QPushButton* pan = MapRoom->panButtons()[i];
        pan->setObjectName(QString::fromLatin1(panNames[i]));
        pan->setFont(familyFont("MS Sans Serif", 8.25, false, false));
        pan->setCursor(Qt::ArrowCursor);
    }
    for (const LabelPlace& place : STRIP_LABELS) {
        auto* l = new LabelButton(QString::fromLatin1(place.caption), this);
        l->setObjectName(QString::fromLatin1(place.name));
        l->setGeometry(place.place);
        l->setFont(pageFont(LARGE_LABEL_POINTS, true, true));
        if (place.tip) l->setToolTip(QString::fromLatin1(place.tip));
        m_labels[static_cast<int>(place.label)] = l;
    }
    // Treats the map's five labels and the strip's own alike. Each slot is used without a null
    // test, so both loops above must have filled the array by now.
    for (LabelButton* l : m_labels) {
        l->setAlignment(Qt::AlignCenter);
        l->setAttribute(Qt::WA_TranslucentBackground);
        l->setTextColour(PROMPT_GOLD);
        l->setCursor(Qt::ArrowCursor);
        l->setMouseTracking(true);
        l->installEventFilter(this);
    }
    // "Fly Later" waits for a mission that may be flown later.
    label(BriefLabel::AcceptMission)->hide();
    label(BriefLabel::AcceptMission)->setEnabled(false);
}

// Makes the column's boxes from one table. Each row names the member it fills through a pointer to
// member, so a new box needs a member, a row, and a line in showMission or a setter for its text.
void QELMissionBrief::createColumn() {
    struct BoxPlace {
        QPlainTextEdit* QELMissionBrief::*box;
        const char* name;
        QRect place;
        const char* family;
        double points;
        bool clickable;  // a click does something: the arrow, not the text pointer
    };
    const BoxPlace boxes[] = {
        {&QELMissionBrief::CurrentDate, "CurrentDate", QRect(715, 11, 296, 23), "Script", 12, false},
        {&QELMissionBrief::CurrentTime, "CurrentTime", QRect(715, 32, 297, 23), "Script", 12, false},
        {&QELMissionBrief::MissionDesc, "MissionDesc", QRect(719, 55, 292, 18), "Modern", 9.75, false},
        {&QELMissionBrief::MissionDetail, "MissionDetail", QRect(714, 73, 298, 214), "Modern", 9, false},
        {&QELMissionBrief::DutyRosterList, "DutyRosterList", QRect(713, 287, 301, 174), "Modern", 9, true},
        {&QELMissionBrief::DutyRosterList1, "DutyRosterList1", QRect(715, 281, 298, 174), "Modern", 9, true},
        {&QELMissionBrief::Depart, "Depart", QRect(717, 460, 292, 41), "Modern", 9.75, false},
        {&QELMissionBrief::Action, "Action", QRect(717, 500, 295, 59), "Modern", 9.75, false},
        {&QELMissionBrief::Arrive, "Arrive", QRect(717, 556, 295, 58), "Modern", 9, false},
        {&QELMissionBrief::Text1, "Text1", QRect(715, 614, 297, 97), "Modern", 11.25, false},
    };
    const QString style = boxStyle("QPlainTextEdit", false);
    for (const BoxPlace& b : boxes) {
        auto* box = new QPlainTextEdit(this);
        box->setObjectName(QString::fromLatin1(b.name));
        box->setGeometry(b.place);
        box->setReadOnly(true);
        box->setFont(familyFont(b.family, b.points, false, true));
        box->setStyleSheet(style);
        box->setFrameStyle(QFrame::NoFrame);
        box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Read-only alone would still let the player select text; this setting turns off selecting
        // as well.
        box->setTextInteractionFlags(Qt::NoTextInteraction);
        box->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
        box->document()->setDocumentMargin(2);
        // QPlainTextEdit takes its mouse events on the viewport, not on the box itself. Cursor,
        // tracking and filter therefore go there, and eventFilter compares against viewport().
        box->viewport()->setCursor(b.clickable ? Qt::ArrowCursor : Qt::IBeamCursor);
        box->viewport()->setMouseTracking(true);
        box->viewport()->installEventFilter(this);
        this->*b.box = box;
    }
    // The two rosters cover nearly the same place. The second was created later and so lies on
    // top; it stays hidden until setSecondRosterVisible shows it.
    DutyRosterList1->hide();
    Text1->setPlainText(QStringLiteral("Aircraft Setup"));
}

void QELMissionBrief::createSetup() {
    // `value` chooses between the two looks: true gives a framed, centred box for a figure, false
    // a flat, left-aligned caption. Neither kind takes the keyboard focus.
    auto lineBox = [this](const char* name, QRect place, const QString& text, bool value) {
        auto* box = new QLineEdit(text, this);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(place);
        box->setReadOnly(true);
        box->setCursor(Qt::IBeamCursor);
        box->setFocusPolicy(Qt::NoFocus);
        box->setFrame(value);
        box->setAlignment(value ? Qt::AlignCenter : Qt::AlignLeft);
        box->setFont(value ? familyFont("LithographLight", 9.75, false, true) : familyFont("Modern", 11.25, false, true));
        box->setStyleSheet(boxStyle("QLineEdit", value));
        box->setTextMargins(0, 0, 0, 0);
        return box;
    };
    Text11 = lineBox("Text11", QRect(715, 641, 98, 25), QStringLiteral("Fuel Load %:"), false);
    FuelPercent = lineBox("FuelPercent", QRect(804, 640, 42, 21), QString(), true);
    Text13 = lineBox("Text13", QRect(869, 641, 60, 25), QStringLiteral("Ammo %:"), false);
    AmmoPercent = lineBox("AmmoPercent", QRect(936, 639, 43, 21), QString(), true);
    Text12 = lineBox("Text12", QRect(716, 663, 82, 28), QStringLiteral("Est. Range:"), false);
    Range = lineBox("Range", QRect(804, 662, 42, 19), QString(), true);
    Text4 = lineBox("Text4", QRect(848, 664, 55, 19), QStringLiteral("Miles."), false);
    Text5 = lineBox("Text5", QRect(908, 663, 106, 20), QStringLiteral("Air Start:"), false);
    LoadoutLabel = lineBox("LoadoutLabel", QRect(716, 687, 62, 17), QStringLiteral("Loadout:"), false);

    // Tiny buttons, 9 design pixels high; stretch later fits their captions to the scaled size.
    auto upDown = [this](const char* name, const char* caption, QRect place, double points) {
        auto* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(place);
        b->setFont(familyFont("AvantGarde Bk BT", points, false, false));
        b->setCursor(Qt::ArrowCursor);
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    FuelPercentUp = upDown("FuelPercentUp", "U", QRect(845, 641, 17, 9), 6);
    FuelPercentDn = upDown("FuelPercentDn", "D", QRect(845, 653, 17, 9), 5.25);
    AmmoPercentUp = upDown("AmmoPercentUp", "U", QRect(979, 639, 17, 9), 6);
    AmmoPercentDn = upDown("AmmoPercentDn", "D", QRect(979, 652, 17, 9), 5.25);

    CampaignAirStart = new QCheckBox(this);
    CampaignAirStart->setObjectName(QStringLiteral("CampaignAirStart"));
    CampaignAirStart->setGeometry(969, 662, 15, 19);
    CampaignAirStart->setToolTip(
        QStringLiteral("If checked mission will start in the air close to the target/objective"));
    CampaignAirStart->setCursor(Qt::ArrowCursor);
    CampaignAirStart->setStyleSheet(QStringLiteral("QCheckBox { background: rgb(%1, %2, %3); }")
                                        .arg(AIR_START_BACKGROUND.red())
                                        .arg(AIR_START_BACKGROUND.green())
                                        .arg(AIR_START_BACKGROUND.blue()));

    PayloadList = new QComboBox(this);
    PayloadList->setObjectName(QStringLiteral("PayloadList"));
    PayloadList->setGeometry(780, 685, 228, 25);
    // An editable list can show a text that is not among its items, which showMission needs for
    // setEditText. The read-only line edit keeps the player from typing into it.
    PayloadList->setEditable(true);
    PayloadList->lineEdit()->setReadOnly(true);
    PayloadList->setInsertPolicy(QComboBox::NoInsert);
    PayloadList->setFont(familyFont("Modern", 11.25, false, true));
    PayloadList->setToolTip(QStringLiteral("Select your Craft Payload"));
    PayloadList->setCursor(Qt::ArrowCursor);
    PayloadList->setStyleSheet(boxStyle("QComboBox", true));
}

// Only the strip's own five labels are connected here; the map's labels were connected by MapView
// when it was constructed.
void QELMissionBrief::connectSignals() {
    connect(label(BriefLabel::Back), &LabelButton::clicked, this, [this] { Back_Click(); });
    connect(label(BriefLabel::Fly), &LabelButton::clicked, this, [this] { Fly_Click(); });
    connect(label(BriefLabel::AcceptMission), &LabelButton::clicked, this, [this] { AcceptMission_Click(); });
    connect(label(BriefLabel::OptionalFlight), &LabelButton::clicked, this, [this] { OptionalFlight_Click(); });
    connect(label(BriefLabel::SecondaryTargetOption), &LabelButton::clicked, this,
            [this] { SecondaryTargetOption_Click(); });
}

// Centring comes after the load, so that it works with the size the load has left the window in.
void QELMissionBrief::Form_Load() {
    m_brief.Form_Load();
    centreOnScreen(*this);
}

// A drag still running would go on redrawing the map at every tick after the screen is unloaded.
void QELMissionBrief::Form_Unload() { MapRoom->dragTimer().stop(); }

void QELMissionBrief::loadDesignPictures() {
    // A missing picture leaves the black of the screen; nothing depends on it.
    for (auto [box, file] : {std::pair{Image2, PANEL_PICTURE}, std::pair{Image3, STRIP_PICTURE}}) {
        // The file name is joined straight to the folder, so GCampaignDataDir has to end with a
        // separator. A fresh pixmap for each file keeps one picture from standing in for another
        // that fails to load.
        QPixmap picture;
        if (picture.load(QString::fromStdString(WinPath::native(m_context.state.GCampaignDataDir + file).string())))
            box->setPixmap(picture);
    }
}

double QELMissionBrief::innerWidthPx() const { return width(); }

// The order is fixed: scale the window, record the scaled fonts, then fit the texts. The at()
// calls below would throw for a box the recording loop had not yet reached.
void QELMissionBrief::stretch(ScaleFactors factors) {
    StretchForm(factors.x, factors.y, *this, m_context.state);
    // Each box remembers its scaled font: the texts written later step down from it.
    for (QWidget* box : findChildren<QWidget*>()) {
        // Kept as the starting size for every later fit. If a long text shrinks a box's font, the
        // next short text starts again from this font and not from the shrunken one.
        if (qobject_cast<QPlainTextEdit*>(box) || qobject_cast<QLineEdit*>(box)) m_fonts[box] = box->font();
    }
    for (LabelButton* l : m_labels) fitFontToBox(*l, l->font());
    // The search covers all descendants, so the map's pan buttons are found as well, being
    // children of this window since createStrip.
    for (QPushButton* b : findChildren<QPushButton*>()) fitButtonText(*b);
    for (QLineEdit* box : {Text11, Text12, Text13, Text4, Text5, LoadoutLabel}) fitFontToBox(*box, m_fonts.at(box));
    // The same words as in createColumn, written again so that they are fitted in the scaled font.
    setBoxText(Text1, "Aircraft Setup");
    loadDesignPictures();
}

// The cast drops a fraction, so 1023.9 becomes 1023. As the controls already stand on this window,
// loadView resets the view and its surface but moves no control.
void QELMissionBrief::loadMapView(double innerWidth) { MapRoom->loadView(static_cast<int>(innerWidth)); }
void QELMissionBrief::UpdateMapView() { MapRoom->UpdateMapView(); }
void QELMissionBrief::LoadMapPictures() { MapRoom->LoadMapPictures(); }
void QELMissionBrief::HomeFieldMapPosition() { MapRoom->HomeFieldMapPosition(); }
void QELMissionBrief::centreOnHomeField() { MapRoom->centreOnHomeField(); }
void QELMissionBrief::Centre_Click() { MapRoom->Centre_Click(); }
void QELMissionBrief::stopDrag() { MapRoom->dragTimer().stop(); }

void QELMissionBrief::DrawPlayerCourse() {
    // TODO: the planned course, the target's icon and the emblems over the
    // map window; until then the map window alone is drawn.
}

// Copies the record to the screen in one direction only; nothing the player does in the boxes is
// written back here. Changes to the record show up only when this is called again.
void QELMissionBrief::showMission() {
    const MissionBriefState& r = m_record;
    setBoxText(MissionDesc, r.MissionDesc);
    setBoxText(MissionDetail, r.MissionDetail);
    setBoxText(DutyRosterList, r.DutyRosterList);
    setBoxText(DutyRosterList1, r.DutyRosterList1);
    setBoxText(Depart, r.Depart);
    setBoxText(Action, r.Action);
    setBoxText(Arrive, r.Arrive);
    label(BriefLabel::SecondaryTargetOption)->setVisible(r.SecondaryTargetOptionVisible);
    // An empty text leaves the list as it is, so an earlier payload text is not cleared.
    if (!r.PayloadListText.empty()) PayloadList->setEditText(fromWin1252(r.PayloadListText));
}

// Before stretch has run there is no recorded font, and the fit starts from the font the box has
// at that moment.
void QELMissionBrief::setBoxText(QPlainTextEdit* box, std::string_view text) {
    box->setPlainText(pageText(text));
    // No box has a scroll bar: a text that does not fit steps down until it does.
    fitFontToBox(*box, m_fonts.count(box) ? m_fonts.at(box) : box->font());
}

// The single-line counterpart of setBoxText. The incoming bytes are Windows-1252 and must be
// converted before Qt shows them.
void QELMissionBrief::setValueText(QLineEdit* box, std::string_view text) {
    box->setText(fromWin1252(text));
    fitFontToBox(*box, m_fonts.count(box) ? m_fonts.at(box) : box->font());
}

void QELMissionBrief::setCurrentDate(std::string_view text) { setBoxText(CurrentDate, text); }
void QELMissionBrief::setCurrentTime(std::string_view text) { setBoxText(CurrentTime, text); }
void QELMissionBrief::setFuelPercent(std::string_view text) { setValueText(FuelPercent, text); }
void QELMissionBrief::setRange(std::string_view text) { setValueText(Range, text); }
void QELMissionBrief::setAmmoPercent(std::string_view text) { setValueText(AmmoPercent, text); }

void QELMissionBrief::FillPayloadList() {
    // TODO: the payloads of the player's aircraft type, with "None"; until
    // then the list shows only the loadout the mission type forces.
}

void QELMissionBrief::setAirStartChecked(bool checked) {
    // The player's click is the box's `clicked`; setting it here emits none.
    CampaignAirStart->setChecked(checked);
}

// Asks isHidden, not isVisible: isVisible is also false while the window itself is not on screen,
// whereas isHidden tells only whether this box was hidden. The answer is therefore right during
// loading too.
bool QELMissionBrief::isSecondRosterVisible() const { return !DutyRosterList1->isHidden(); }
void QELMissionBrief::setSecondRosterVisible(bool visible) { DutyRosterList1->setVisible(visible); }

void QELMissionBrief::setLabelLit(BriefLabel which, bool lit) {
    label(which)->setTextColour(lit ? HOVER_PALE : PROMPT_GOLD);
}

// Does nothing when no screens are set. The unload is the last statement, so no member is touched
// after it.
void QELMissionBrief::closeScreen() {
    if (m_context.screens) m_context.screens->unload<QELMissionBrief>();
}

// This and the three handlers below pass the click to the briefing room, and do nothing when there
// is none. Fly_Click also serves the Return and Enter keys.
void QELMissionBrief::Fly_Click() {
    if (m_context.briefingRoom) m_context.briefingRoom->Fly_Click();
}
void QELMissionBrief::AcceptMission_Click() {
    if (m_context.briefingRoom) m_context.briefingRoom->AcceptMission_Click();
}
void QELMissionBrief::OptionalFlight_Click() {
    if (m_context.briefingRoom) m_context.briefingRoom->OptionalFlight_Click();
}
void QELMissionBrief::SecondaryTargetOption_Click() {
    if (m_context.briefingRoom) m_context.briefingRoom->SecondaryTargetOption_Click();
}

bool QELMissionBrief::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        // A label's slot number is its BriefLabel value, and areaOf turns that into the hover
        // area.
        for (int i = 0; i < BRIEF_LABEL_COUNT; ++i) {
            if (m_labels[i] == watched) {
                m_brief.mouseOver(areaOf(static_cast<BriefLabel>(i)));
                // Returning false lets the event go on to the label; the filter only watches and
                // consumes nothing.
                return false;
            }
        }
        if (watched == Image3) m_brief.mouseOver(BriefHoverArea::Image3);
        else if (watched == MapRoom->picture()) m_brief.mouseOver(BriefHoverArea::MapPicture);
        else if (watched == Image2) m_brief.mouseOver(BriefHoverArea::Background);
    }
    // Text boxes have no clicked signal, so the release of the left button over a viewport stands
    // in for it. Other buttons are ignored.
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (watched == MissionDetail->viewport()) MissionDetail_Click();
        else if (watched == DutyRosterList->viewport()) DutyRosterList_Click();
        else if (watched == DutyRosterList1->viewport()) DutyRosterList1_Click();
    }
    return QWidget::eventFilter(watched, event);
}

void QELMissionBrief::mouseMoveEvent(QMouseEvent* event) {
    // Moves that a child does not handle travel up to this window. Without the childAt test they
    // would reset the hover to the background while the pointer is still over that child.
    if (!childAt(event->position().toPoint())) m_brief.mouseOver(BriefHoverArea::Background);
    QWidget::mouseMoveEvent(event);
}

void QELMissionBrief::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // A key that is held down sends repeats. Dropping them makes one long press of Return, Enter
    // or Escape count once, so it cannot fly or go back several times.
    if (event->isAutoRepeat() && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape)) return;
    if (key == Qt::Key_Escape)
        Back_Click();
    else if (key == Qt::Key_Return || key == Qt::Key_Enter)
        Fly_Click();
    else
        QWidget::keyPressEvent(event);
}

} // namespace qel
