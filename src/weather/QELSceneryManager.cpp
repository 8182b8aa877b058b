/*
 * Builds the Workshops screen and keeps its widgets in step with the shared state. The constructor
 * lays the controls out at design size and then connects them; Form_Load scales and centres the
 * result, and showScreen loads the pictures and brings the window forward. Option and step clicks
 * go to the option model or the weather panel, staging buttons to the neighbours, and refresh then
 * copies the state back into the widgets. Mouse moves are reported to the exits as hovers. The
 * small methods at the end let other code recolour the exit labels, hide the screen or reach the
 * main menu.
 */
#include "QELSceneryManager.h"

#include "platform/runtime_log.h"
#include "platform/win1252.h"
#include "platform/win_path.h"
#include "shell/PageWidgets.h"
#include "shell/QELMenuScreen.h"
#include "shell/Screenstretch.h"
#include "shell/realism_rating.h"
#include "staging/workshops_command_table.h"
#include "state/Screens.h"
#include "state/shared_state.h"
#include "weather/workshops_neighbours.h"
#include "weather/workshops_service.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <stdexcept>

#ifndef QEL_VERSION
// Used when the build defines no version. It has to be a quoted literal, because the version label
// joins it to its own text at compile time.
#define QEL_VERSION "0.1"
#endif

namespace qel {

namespace {

// RGB(91, 85, 87): the option groups' background; their text is PROMPT_GOLD.
const QColor FRAME_GREY{91, 85, 87};
// RGB(33, 30, 25): the boxes' background.
const QColor BOX_DARK{33, 30, 25};
// RGB(192, 0, 0): a rating list that some option lowered.
const QColor LOWERED_RED{192, 0, 0};

QRect designRect(const DesignRect& r) { return QRect(r.left, r.top, r.width, r.height); }

QString rgb(const QColor& c) { return QStringLiteral("rgb(%1, %2, %3)").arg(c.red()).arg(c.green()).arg(c.blue()); }

// The looks of the screen's controls; fonts are set on each control, so that
// StretchForm scales them with the screen.
QString frameStyle() {
    // In this sheet %1 is the frame grey, %2 the gold of text and marks, and %3 the dark box
    // background. The groups' child widgets inherit it, so the labels, boxes and lists created
    // inside a frame need no style of their own.
    return QStringLiteral(
               "QGroupBox { background-color: %1; border: 1px solid rgb(150, 132, 96); border-radius: 2px; }"
               "QGroupBox::title { subcontrol-origin: padding; subcontrol-position: top left; left: 6px; top: 1px;"
               " color: %2; }"
               "QRadioButton, QLabel { color: %2; background: transparent; }"
               "QRadioButton::indicator { width: 9px; height: 9px; border-radius: 6px; border: 2px solid %2;"
               " background-color: %3; }"
               "QRadioButton::indicator:checked { background-color: qradialgradient(cx: 0.5, cy: 0.5, radius: 0.5,"
               " fx: 0.5, fy: 0.5, stop: 0 %2, stop: 0.55 %2, stop: 0.7 %3, stop: 1 %3); }"
               "QLineEdit, QPlainTextEdit { background-color: %3; color: %2; border: 1px solid rgb(120, 106, 78); }"
               "QComboBox { background-color: %3; color: %2; border: 1px solid rgb(120, 106, 78); padding-left: 4px; }"
               "QComboBox QAbstractItemView { background-color: %3; color: %2;"
               " selection-background-color: rgb(120, 106, 78); }")
        .arg(rgb(FRAME_GREY), rgb(PROMPT_GOLD), rgb(BOX_DARK));
}

QString buttonStyle() {
    return QStringLiteral(
               "QPushButton { background-color: rgb(70, 62, 54); color: %1; border: 1px solid rgb(150, 132, 96);"
               " border-radius: 2px; padding: 0px; }"
               "QPushButton:hover { background-color: rgb(96, 86, 72); }"
               "QPushButton:pressed { background-color: rgb(44, 38, 32); }")
        .arg(rgb(PROMPT_GOLD));
}

// The weather panel's grid: the column of each box and the top of each season's row.
struct GridColumn {
    StepRole role;
    int left;
};
// A box is 30 wide and its step buttons start 31 to the right and are 17 wide, so a column takes
// 48: the first covers 66 to 114 and the next starts at 118. Duration ends at 246, just before the
// precipitation lists at 252, which end at 314, before the thaw column at 334.
constexpr GridColumn GRID_COLUMNS[] = {
    {StepRole::PeriodMin, 66}, {StepRole::PeriodMax, 118}, {StepRole::Duration, 198}, {StepRole::Thaw, 334}};
constexpr int PRECIP_LEFT = 252;
constexpr int GRID_TOP = 40;
constexpr int GRID_ROW = 36;
// Runs parallel to SEASON_CAPTIONS, index by index. The precipitation lists are placed by row
// number, autumn on row 2 and winter on row 3, so a change of order here must be carried into
// both.
constexpr Season GRID_SEASONS[] = {Season::Spring, Season::Summer, Season::Autumn, Season::Winter};
constexpr const char* SEASON_CAPTIONS[] = {"Spring", "Summer", "Autumn", "Winter"};

// Turns a missing neighbours pointer into an exception. The constructor calls it in its
// initialiser list, so a context without neighbours fails before a single control is built.
WorkshopsNeighbours& neighboursOf(AppContext& context) {
    if (!context.workshopsNeighbours) throw std::logic_error("the Workshops screen needs its neighbours");
    return *context.workshopsNeighbours;
}

} // namespace

// createLayout must come before connectSignals, which walks the option and step button maps and
// connects the named controls that the layout fills in.
QELSceneryManager::QELSceneryManager(AppContext& context)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::Tool),
      m_context(context),
      m_optionModel(context),
      m_panel(context),
      m_exits(context, *this, neighboursOf(context)) {
    setObjectName(QStringLiteral("QELSceneryManager"));
    setWindowTitle(QStringLiteral("Workshops"));
    createLayout();
    connectSignals();
}

QELSceneryManager::~QELSceneryManager() = default;

// The order matters: pictures come first so that later siblings lie above them, and frames come
// before the options and panels, which look up their parent with m_frames.at and would throw if it
// were not there yet.
void QELSceneryManager::createLayout() {
    resize(DESIGN_WIDTH, DESIGN_HEIGHT);
    setMouseTracking(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    // The pointers are matched to WORKSHOPS_PICTURES by index, and loadPictures relies on the same
    // order. The boxes stay empty here; their images are loaded when the screen is shown.
    PictureBox** boxes[] = {&Image1, &Image2, &Image4};
    for (std::size_t i = 0; i < WORKSHOPS_PICTURES.size(); ++i) {
        auto* box = new PictureBox(this);
        box->setObjectName(fromWin1252(WORKSHOPS_PICTURES[i].control));
        box->setGeometry(designRect(WORKSHOPS_PICTURES[i].rect));
        box->setMouseTracking(true);
        // A picture covers part of the screen and takes the mouse moves there, so the filter has
        // to see them for a hover on an exit to end.
        box->installEventFilter(this);
        *boxes[i] = box;
    }

    for (const SectionRow& row : WORKSHOPS_SECTIONS) {
        auto* heading = new QLabel(fromWin1252(row.heading), this);
        heading->setObjectName(QStringLiteral("Heading") + fromWin1252(row.heading).remove(QLatin1Char(' ')));
        heading->setGeometry(designRect(row.headingRect));
        // Depends on the order of the section enumerators: those up to and including Maintenance
        // get 14 point headings, the later ones 12.
        heading->setFont(pageFont(row.section <= WorkshopsSection::Maintenance ? 14 : 12, true, true));
        heading->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(rgb(PROMPT_GOLD)));
        // Lets the mouse through to whatever lies under the heading, so moves across it still
        // count as moves over the background.
        heading->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    for (const FrameRow& row : WORKSHOPS_FRAMES) {
        auto* box = new QGroupBox(fromWin1252(row.caption), this);
        box->setObjectName(fromWin1252(row.name));
        box->setGeometry(designRect(row.rect));
        box->setFont(pageFont(8, true, false));
        box->setStyleSheet(frameStyle());
        if (!row.toolTip.empty()) box->setToolTip(fromWin1252(row.toolTip));
        // A hidden frame is still created and stored, because options and panels name it as their
        // parent.
        box->setVisible(!row.hidden);
        // Moves over the option groups leave the exits as they are.
        box->setAttribute(Qt::WA_NoMousePropagation);
        m_frames[row.frame] = box;
    }

    for (const OptionPlace& place : optionPlaces()) {
        auto* button = new QRadioButton(fromWin1252(place.caption), m_frames.at(place.frame));
        button->setObjectName(fromWin1252(place.name));
        button->setGeometry(designRect(place.rect));
        button->setFont(pageFont(8, false, false));
        // The options decide which button of a frame is selected.
        button->setAutoExclusive(false);
        if (!place.toolTip.empty()) button->setToolTip(fromWin1252(place.toolTip));
        // A hidden option keeps its button, so refresh can treat every entry of the map alike;
        // disabling it as well keeps it from taking input.
        button->setHidden(place.hidden);
        button->setEnabled(!place.hidden);
        m_options[place.control] = button;
    }

    createWeatherPanel();
    createOptionControls();
    createMaintenance();
    createBottomStrip();

    // The rating's two controls are filled by every rating and never shown.
    QGroupBox* statistics = m_frames.at(WorkshopsFrame::PlayerStats);
    Realism = new QLabel(QStringLiteral("Overall Settings Rating:"), this);
    Realism->setObjectName(QStringLiteral("Realism"));
    // The frame and these two controls are children of the screen, so the frame's geometry can be
    // used directly. The caption is 18 high and starts 64 below the frame's bottom edge, so it
    // ends at 82, two short of the text box at 84.
    Realism->setGeometry(statistics->x(), statistics->geometry().bottom() + 64, statistics->width(), 18);
    Realism->setFont(pageFont(8, true, false));
    Realism->hide();
    RealismDesc = new QPlainTextEdit(this);
    RealismDesc->setObjectName(QStringLiteral("RealismDesc"));
    RealismDesc->setGeometry(statistics->x(), statistics->geometry().bottom() + 84, statistics->width(), 120);
    RealismDesc->setFont(pageFont(8.25, false, false));
    RealismDesc->setReadOnly(true);
    RealismDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RealismDesc->setStyleSheet(QStringLiteral("background-color: %1;").arg(rgb(BOX_DARK)));
    RealismDesc->hide();
}

void QELSceneryManager::createWeatherPanel() {
    QGroupBox* grid = m_frames.at(WorkshopsFrame::AIWeatherGenerator);
    auto* heading = new QLabel(QStringLiteral("Fronts: Every (days)       Duration     Precip Rate       Days Thaw"), grid);
    heading->setObjectName(QStringLiteral("WeatherGridHeading"));
    // One label over the whole grid, its words spaced out over their columns.
    heading->setGeometry(62, 18, 390, 18);
    heading->setFont(pageFont(9.5, true, false));

    for (std::size_t i = 0; i < std::size(GRID_SEASONS); ++i) {
        // Rows start at 40, 76, 112 and 148; a box is 24 high, which leaves 12 between rows.
        const int top = GRID_TOP + int(i) * GRID_ROW;
        auto* label = new QLabel(QString::fromLatin1(SEASON_CAPTIONS[i]), grid);
        label->setObjectName(QStringLiteral("Season") + QString::fromLatin1(SEASON_CAPTIONS[i]));
        label->setGeometry(8, top + 3, 54, 18);
        label->setFont(pageFont(8, true, false));
        for (const GridColumn& column : GRID_COLUMNS) {
            // A null row means that the season has no such box, and its cell stays empty. The
            // state, for one, holds thaw rates for autumn and winter only.
            const StepBoxRow* row = stepBoxOf(GRID_SEASONS[i], column.role);
            if (!row) continue;
            auto* box = new QLineEdit(grid);
            box->setObjectName(fromWin1252(row->name));
            box->setGeometry(column.left, top, 30, 24);
            box->setFont(pageFont(9, true, false));
            box->setAlignment(Qt::AlignCenter);
            // Changed only by the step buttons.
            box->setReadOnly(true);
            box->setFocusPolicy(Qt::NoFocus);
            m_boxes[row->box] = box;
            // The flag in the key is the direction, true for up and false for down, and
            // connectSignals hands it on to stepClicked. The two buttons are 12 high each and
            // together match the height of the box.
            m_stepButtons[{row->box, true}] =
                pushButton(QStringLiteral("U"), fromWin1252(row->upButton), grid, QRect(column.left + 31, top, 17, 12), 6);
            m_stepButtons[{row->box, false}] = pushButton(QStringLiteral("D"), fromWin1252(row->downButton), grid,
                                                          QRect(column.left + 31, top + 12, 17, 12), 6);
        }
    }

    auto list = [grid](const char* name, QStringList items, QRect place) {
        auto* combo = new QComboBox(grid);
        combo->setObjectName(QString::fromLatin1(name));
        combo->addItems(items);
        combo->setGeometry(place);
        combo->setFont(pageFont(8, false, false));
        return combo;
    };
    // These texts are what the weather model reads and what refresh searches for, so they must be
    // spelt exactly as the state stores them: "Low" in the state selects the third entry.
    const QStringList rates{QStringLiteral("High"), QStringLiteral("Med"), QStringLiteral("Low")};
    AutumnPrecipRate = list("AutumnPrecipRate", rates, QRect(PRECIP_LEFT, GRID_TOP + 2 * GRID_ROW, 62, 24));
    WinterPrecipRate = list("WinterPrecipRate", rates, QRect(PRECIP_LEFT, GRID_TOP + 3 * GRID_ROW, 62, 24));
    // The line under the four rows: 40 + 4 * 36 + 6 = 190.
    const int below = GRID_TOP + 4 * GRID_ROW + 6;
    DayLock = list("DayLock", {QStringLiteral("Day Lock On"), QStringLiteral("Day Lock Off")},
                   QRect(PRECIP_LEFT, below + 2, 120, 24));
    MakeFront = pushButton(QStringLiteral("Make Front"), QStringLiteral("MakeFront"), grid, QRect(66, below, 90, 28), 8);
    WeatherReset =
        pushButton(QStringLiteral("Reset"), QStringLiteral("WeatherReset"), grid, QRect(166, below, 72, 28), 8);
}

// Shared by the step buttons and the maintenance buttons. They take no keyboard focus, and mouse
// events on them stop there instead of travelling up to the frame or the screen.
QPushButton* QELSceneryManager::pushButton(const QString& caption, const QString& name, QWidget* parent, QRect place,
                                           double points) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    button->setFont(pageFont(points, true, false));
    button->setStyleSheet(buttonStyle());
    button->setFocusPolicy(Qt::NoFocus);
    button->setAttribute(Qt::WA_NoMousePropagation);
    return button;
}

void QELSceneryManager::createMaintenance() {
    // Caption, object name and tool tip come from the command table; only place and font size are
    // given here. Places are relative to the parent, so those inside a frame start again from its
    // corner.
    auto makeButton = [this](WorkshopsCommand command, QWidget* parent, QRect place, double points) {
        const WorkshopsCommandRow& row = commandRow(command);
        QPushButton* button = pushButton(fromWin1252(row.caption), fromWin1252(row.name), parent, place, points);
        if (!row.toolTip.empty()) button->setToolTip(fromWin1252(row.toolTip));
        return button;
    };
    using W = WorkshopsCommand;
    ResetUisel = makeButton(W::ResetUisel, this, QRect(612, 308, 98, 28), 7.5);
    PilotClear = makeButton(W::PilotClear, this, QRect(714, 308, 98, 28), 7.5);
    Defaults = makeButton(W::Defaults, this, QRect(816, 308, 98, 28), 7.5);
    ManInstall = makeButton(W::ManInstall, this, QRect(918, 308, 98, 28), 7.5);

    QGroupBox* mp = m_frames.at(WorkshopsFrame::MPAircraftConfig);
    BackupOffline = makeButton(W::BackupOffline, mp, QRect(5, 96, 77, 20), 6.5);
    BackupOnline = makeButton(W::BackupOnline, mp, QRect(85, 96, 77, 20), 6.5);
    RestoreQELDefaultCraftConfigs = makeButton(W::RestoreQELDefaultCraftConfigs, mp, QRect(5, 118, 157, 20), 6.5);

    QGroupBox* graphics = m_frames.at(WorkshopsFrame::GraphicsAndDetails);
    // A label that can be clicked, not a push button, so makeButton cannot build it and
    // connectSignals connects it separately.
    Label23 = new LabelButton(fromWin1252(commandRow(W::Label23).caption), graphics);
    Label23->setObjectName(fromWin1252(commandRow(W::Label23).name));
    Label23->setGeometry(6, 20, 155, 50);
    Label23->setFont(pageFont(7.5, false, false));
    Label23->setWordWrap(true);
    Label23->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label23->setCursor(Qt::PointingHandCursor);
    auto* howTo = new QLabel(
        QStringLiteral("Res and AA Go: File , Change Display Options Detail Sliders Go: File , Custom Settings"), graphics);
    howTo->setObjectName(QStringLiteral("Label24"));
    howTo->setGeometry(6, 72, 155, 46);
    howTo->setFont(pageFont(7.5, false, true));
    howTo->setWordWrap(true);
    howTo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ConfigCFS3 = makeButton(W::ConfigCFS3, graphics, QRect(30, 122, 107, 22), 7.5);
}

void QELSceneryManager::createBottomStrip() {
    auto exit = [this](const char* name, const char* caption, QRect place) {
        auto* label = new LabelButton(QString::fromLatin1(caption), this);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(place);
        label->setFont(pageFont(11, true, true));
        label->setTextColour(PROMPT_GOLD);
        label->setCursor(Qt::PointingHandCursor);
        // Without tracking, Qt reports moves only while a mouse button is held, and the hover
        // would not be noticed.
        label->setMouseTracking(true);
        // A move over the label could otherwise travel on to the screen, whose mouseMoveEvent
        // reports that no exit is under the pointer and would undo the hover just reported by the
        // filter.
        label->setAttribute(Qt::WA_NoMousePropagation);
        label->installEventFilter(this);
        return label;
    };
    MainMenu = exit("MainMenu", "Main Menu", QRect(16, 740, 110, 24));
    QCMenu = exit("QCMenu", "CFS3 QC", QRect(140, 740, 100, 24));

    auto strip = [this](const char* name, const QString& text, QRect place, Qt::Alignment align) {
        auto* label = new QLabel(text, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setGeometry(place);
        label->setFont(pageFont(8, false, true));
        label->setAlignment(align | Qt::AlignVCenter);
        label->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(rgb(PROMPT_GOLD)));
        return label;
    };
    Label22 = strip("Label22",
                    QStringLiteral("Every option is explained in the Readme document in the Qelvane install folder"),
                    QRect(262, 742, 520, 20), Qt::AlignHCenter);
    // This label lies right beside the exits, so a pointer leaving "CFS3 QC" to the right may land
    // on it; the filter then ends the hover.
    Label22->setMouseTracking(true);
    Label22->installEventFilter(this);
    VersionLabel = strip("VersionLabel", QStringLiteral("Qelvane Workshops  v" QEL_VERSION), QRect(806, 742, 204, 20),
                         Qt::AlignRight);
}

void QELSceneryManager::connectSignals() {
    // Each lambda keeps its own copy of the control. The clicked signal comes from a click and not
    // from setChecked, so refresh can set the buttons without running the options again.
    for (const auto& [control, button] : m_options)
        connect(button, &QRadioButton::clicked, this, [this, control = control] { optionClicked(control); });
    for (const auto& [key, button] : m_stepButtons)
        connect(button, &QPushButton::clicked, this, [this, key = key] { stepClicked(key.first, key.second); });
    // The lists have no handlers: the weather model reads their texts.
    auto bind = [this](QComboBox* combo, std::string SharedState::*text) {
        // The activated signal is sent when the user picks an entry, not when setCurrentIndex is
        // called, so refresh does not write the lists back into the state.
        connect(combo, &QComboBox::activated, this,
                [this, combo, text] { m_context.state.*text = toWin1252(combo->currentText()); });
    };
    bind(DayLock, &SharedState::DayLock);
    bind(AutumnPrecipRate, &SharedState::AutumnPrecipRate);
    bind(WinterPrecipRate, &SharedState::WinterPrecipRate);
    connectOptionControls();
    connect(MakeFront, &QPushButton::clicked, this, [this] { MakeFront_Click(); });
    connect(WeatherReset, &QPushButton::clicked, this, [this] { WeatherReset_Click(); });
    connect(MainMenu, &LabelButton::clicked, this, [this] { MainMenu_Click(); });
    connect(QCMenu, &LabelButton::clicked, this, [this] { QCMenu_Click(); });

    // The staging's buttons; each refreshes the screen, since a reset changes the options.
    WorkshopsNeighbours& staging = neighboursOf(m_context);
    // The neighbours are looked up once and kept by reference in each connection, so that object
    // must live as long as the screen and must not be replaced in the context.
    auto forward = [this, &staging](QPushButton* button, void (WorkshopsNeighbours::*click)()) {
        connect(button, &QPushButton::clicked, this, [this, &staging, click] {
            (staging.*click)();
            refresh();
        });
    };
    forward(ResetUisel, &WorkshopsNeighbours::ResetUisel_Click);
    forward(PilotClear, &WorkshopsNeighbours::PilotClear_Click);
    forward(Defaults, &WorkshopsNeighbours::Defaults_Click);
    forward(ManInstall, &WorkshopsNeighbours::ManInstall_Click);
    forward(BackupOffline, &WorkshopsNeighbours::BackupOffline_Click);
    forward(BackupOnline, &WorkshopsNeighbours::BackupOnline_Click);
    forward(RestoreQELDefaultCraftConfigs, &WorkshopsNeighbours::RestoreQELDefaultCraftConfigs_Click);
    forward(ConfigCFS3, &WorkshopsNeighbours::ConfigCFS3_Click);
    connect(Label23, &LabelButton::clicked, this, [this, &staging] {
        staging.Label23_Click();
        refresh();
    });
}

// Scales from the current width to the primary display; with no display reported, the design size
// stands in for it. Centring follows the stretch because it depends on the final size.
void QELSceneryManager::Form_Load() {
    QSize display(DESIGN_WIDTH, DESIGN_HEIGHT);
    if (QScreen* primary = QGuiApplication::primaryScreen()) display = primary->geometry().size();
    // Device-independent pixels: see the note on units in form_scaling.h.
    const ScaleFactors f = workshopsLoadFactors(m_context.state, display.width(), display.height(), width());
    StretchForm(f.x, f.y, *this, m_context.state);
    centreOnScreen(*this);
    refresh();
}

// Runs at each showing. A box that already has its image is skipped, while one whose file failed
// to load is tried again and logged again.
void QELSceneryManager::loadPictures() {
    PictureBox* boxes[] = {Image1, Image2, Image4};
    for (std::size_t i = 0; i < std::size(boxes); ++i) {
        if (boxes[i]->hasPixmap()) continue;
        // The two parts are joined as they are, with no separator added, so the folder text must
        // bring its own if the file entry has none.
        const std::string file = m_context.state.GCampaignDataDir + std::string(WORKSHOPS_PICTURES[i].file);
        QPixmap pixmap;
        if (pixmap.load(QString::fromStdString(WinPath::native(file).string())))
            boxes[i]->setPixmap(pixmap);
        else
            m_context.log.warning("Workshops: background picture missing: " + file);
    }
}

void QELSceneryManager::Form_Unload() {
    if (m_context.workshops) m_context.workshops->Form_Unload();
}

void QELSceneryManager::Form_Activate() { setPointerNormal(); }

bool QELSceneryManager::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(event);
}

// Sees the moves over the pictures, the two exits and the Readme line. Anything but an exit
// reports an empty value, which means that no exit is under the pointer.
bool QELSceneryManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        if (watched == MainMenu)
            m_exits.mouseOver(WorkshopsExit::MainMenu);
        else if (watched == QCMenu)
            m_exits.mouseOver(WorkshopsExit::QCMenu);
        else
            m_exits.mouseOver(std::nullopt);
    }
    // The event is only observed: the base filter returns false, so the watched widget still
    // receives it and clicks on the exits keep working.
    return QWidget::eventFilter(watched, event);
}

// Covers the bare background, which has no filter; here too the pointer is over no exit.
void QELSceneryManager::mouseMoveEvent(QMouseEvent* event) {
    m_exits.mouseOver(std::nullopt);
    QWidget::mouseMoveEvent(event);
}

// With auto-exclusion off, clicking a selected button clears its own mark. The refresh restores it
// from the state and also shows whatever else the option's handlers changed.
void QELSceneryManager::optionClicked(OptionControl control) {
    m_optionModel.select(control);
    refresh();
}

// The panel changes the state and not the box, so the new number appears only through the refresh.
void QELSceneryManager::stepClicked(StepBox box, bool up) {
    if (up)
        m_panel.stepUp(box);
    else
        m_panel.stepDown(box);
    refresh();
}

void QELSceneryManager::MakeFront_Click() { m_panel.MakeFront_Click(); }

void QELSceneryManager::WeatherReset_Click() { m_panel.WeatherReset_Click(); }

// Copies in one direction, from state to widgets, and can be called at any time, since the calls
// used here send neither clicked nor activated.
void QELSceneryManager::refresh() {
    const SharedState& s = m_context.state;
    // Clearing a mark this way needs auto-exclusion off: Qt does not let the checked button of an
    // exclusive group be unchecked directly.
    for (const auto& [control, button] : m_options) button->setChecked(s.isSelected(control));
    for (const auto& [box, edit] : m_boxes) edit->setText(fromWin1252(s.*stepBoxRow(box).text));
    auto showText = [](QComboBox* combo, const std::string& text) {
        // The search is for the whole text, case included. When nothing matches, findText gives -1
        // and the list shows no selection, while the state keeps its text.
        combo->setCurrentIndex(combo->findText(fromWin1252(text)));
    };
    showText(DayLock, s.DayLock);
    showText(AutumnPrecipRate, s.AutumnPrecipRate);
    showText(WinterPrecipRate, s.WinterPrecipRate);
    refreshOptionControls();

    const RealismRating rating = lastRating(s);
    Realism->setText(fromWin1252(rating.caption));
    RealismDesc->setPlainText(fromWin1252(rating.exceptions));
    QPalette pal = RealismDesc->palette();
    // The box's style sheet names only a background, which leaves the text colour to the palette:
    // red when some option lowered the rating, gold otherwise.
    pal.setColor(QPalette::Text, rating.lowered ? LOWERED_RED : PROMPT_GOLD);
    RealismDesc->setPalette(pal);
}

// The refresh comes before show, so settings that changed while the screen was hidden are already
// in place when it appears.
void QELSceneryManager::showScreen() {
    // The screen loads before the start-up has found the campaign data folder.
    loadPictures();
    refresh();
    show();
    raise();
    activateWindow();
}

void QELSceneryManager::setPointerNormal() { setCursor(Qt::ArrowCursor); }

void QELSceneryManager::enableQCLabel() { QCMenu->setEnabled(true); }

// The menu is looked up by its type at each call. With no screen registry, or no menu in it, the
// call does nothing; the next two methods follow the same rule.
void QELSceneryManager::showMainMenu() {
    if (!m_context.screens) return;
    if (auto* menu = m_context.screens->find<QELMenuScreen>()) menu->showMenu();
}

void QELSceneryManager::setMenuEntryEnabled(MenuLabel label, bool enabled) {
    if (!m_context.screens) return;
    if (auto* menu = m_context.screens->find<QELMenuScreen>()) menu->setLabelEnabled(label, enabled);
}

// Goes through the menu's own click handler, so quick combat started from here takes the same path
// as from the menu.
void QELSceneryManager::runMenuQuickCombat() {
    if (!m_context.screens) return;
    if (auto* menu = m_context.screens->find<QELMenuScreen>()) menu->QCMenu_Click();
}

// Only hides the window; the widgets and their loaded pictures stay for the next showing.
void QELSceneryManager::hideScreen() { hide(); }

// Highlight gives the pale hover colour, and any other value the gold the labels start with.
void QELSceneryManager::setExitColour(WorkshopsExit exit, LabelColour colour) {
    exitLabel(exit)->setTextColour(colour == LabelColour::Highlight ? HOVER_PALE : PROMPT_GOLD);
}

} // namespace qel
