/*
 * Implements the main menu window: it builds the picture, the labels, the covers and the video
 * player, and carries out what the start-up and menu logic ask of the display. Clicks and mouse
 * moves go to m_entries, while loading and resizing go to m_startup; both hold a reference to this
 * screen and steer it through the small setters below. Construction lays out and wires the
 * widgets, Form_Load then starts the music timer, and only after that do resizes stretch the form.
 * The backdrop, splash and information page are separate screens reached through
 * m_context.screens.
 */
#include "QELMenuScreen.h"

#include "PageWidgets.h"
#include "PanelArt.h"
#include "QELBlankBackground.h"
#include "QELMissionDebrief.h"
#include "QELSplashScreens.h"
#include "QtPageUi.h"
#include "Screenstretch.h"
#include "platform/QtVideoPlayer.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "shell/menu_music.h"
#include "state/menu_neighbours.h"
#include "state/Screens.h"
#include "state/shared_state.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QResizeEvent>
#include <QTimer>

namespace qel {

namespace {

const QSize DESIGN{1024, 788};
const QSize PICTURE_DESIGN{1027, 688};

struct LabelDesign {
    MenuLabel label;
    const char* name;
    const char* caption;
    QRect rect;
};

// The row of labels in design coordinates. createLayout makes one button for each entry and files
// it in m_labels, so a MenuLabel without an entry here has no button to look up.
const LabelDesign LABEL_DESIGN[] = {
    {MenuLabel::Exits, "Exits", "Leave", {7, 695, 74, 32}},
    {MenuLabel::Pilots, "Pilots", "Pilot Dossiers", {81, 695, 150, 32}},
    {MenuLabel::Campaigns, "Campaigns", "Campaign", {230, 695, 121, 32}},
    {MenuLabel::CustomMission, "CustomMission", "Quick Scenarios", {351, 695, 178, 32}},
    {MenuLabel::QCMission, "QCMission", "Quick Combat", {529, 695, 149, 32}},
    {MenuLabel::MultiPlayer, "MultiPlayer", "Multi Player", {678, 696, 129, 32}},
    {MenuLabel::Credits, "Credits", "Credits", {806, 695, 92, 32}},
    {MenuLabel::Workshops, "Workshops", "Workshops", {898, 695, 118, 32}},
};

} // namespace

QELMenuScreen::QELMenuScreen(AppContext& context)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint),
      m_context(context),
      m_startup(context, *this, *context.neighbours, *context.instanceLock),
      m_entries(context, *this, *context.neighbours, m_startup) {
    // The context must bring neighbours and instanceLock, since both are dereferenced above
    // without a check. The layout comes before the signals, which need the filled m_labels, and
    // Form_Initialize runs last, with the widgets made and wired.
    setObjectName(QStringLiteral("QELMenuScreen"));
    setWindowTitle(QStringLiteral("Qelvane"));
    createLayout();
    connectSignals();
    resetHoverWhenLeft(*this, [this] { m_entries.mouseOver(std::nullopt); });
    m_startup.Form_Initialize();
}

QELMenuScreen::~QELMenuScreen() = default;

void QELMenuScreen::createLayout() {
    resize(DESIGN);
    setMouseTracking(true);
    // Child widgets without a cursor of their own follow this one, so setPointer changes it for
    // them too; the menu labels set an arrow and keep it.
    setCursor(Qt::ForbiddenCursor);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(12, 10, 7));
    setPalette(pal);
    setAutoFillBackground(true);

    MainPicture = new PictureBox(this);
    MainPicture->setObjectName(QStringLiteral("MainPicture"));
    MainPicture->setGeometry(QRect(QPoint(1, 1), PICTURE_DESIGN));
    MainPicture->setArt(PICTURE_DESIGN, [](QPainter& p) { art::menuPicture(p, PICTURE_DESIGN); });
    // Without tracking, moves arrive only while a button is held. The filter is needed because the
    // picture covers most of the window, and moves over it must clear the highlight.
    MainPicture->setMouseTracking(true);
    MainPicture->installEventFilter(this);

    WindowsMediaPlayer1 = new QtVideoPlayer(this);
    WindowsMediaPlayer1->setObjectName(QStringLiteral("WindowsMediaPlayer1"));
    WindowsMediaPlayer1->setGeometry(58, 91, 895, 556);
    WindowsMediaPlayer1->hide();

    for (const LabelDesign& d : LABEL_DESIGN) {
        auto* label = new LabelButton(QString::fromLatin1(d.caption), this);
        label->setObjectName(QString::fromLatin1(d.name));
        label->setGeometry(d.rect);
        label->setAlignment(Qt::AlignCenter);
        label->setFont(pageFont(15.75, true, true));
        label->setTextColour(PROMPT_GOLD);
        label->setCursor(Qt::ArrowCursor);
        label->setMouseTracking(true);
        label->installEventFilter(this);
        m_labels[d.label] = label;
    }

    Picture2 = new QWidget(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setGeometry(0, 0, 1024, 768);
    Picture2->setStyleSheet(QStringLiteral("background-color: black;"));
    Picture2->setAttribute(Qt::WA_StyledBackground);
    Picture2->hide();

    Picture1 = new LabelButton(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(0, 0, 1024, 768);
    Picture1->setStyleSheet(QStringLiteral("background-color: black;"));
    Picture1->hide();

    MusicTimer = new QTimer(this);
    MusicTimer->setObjectName(QStringLiteral("MusicTimer"));
    MusicTimer->setInterval(MenuMusic::TIMER_INTERVAL_MS);
}

void QELMenuScreen::connectSignals() {
    connect(m_labels[MenuLabel::Exits], &LabelButton::clicked, this, [this] { m_entries.Exits_Click(); });
    connect(m_labels[MenuLabel::Pilots], &LabelButton::clicked, this, [this] { m_entries.Pilots_Click(); });
    connect(m_labels[MenuLabel::Campaigns], &LabelButton::clicked, this, [this] { m_entries.Campaigns_Click(); });
    connect(m_labels[MenuLabel::CustomMission], &LabelButton::clicked, this,
            [this] { m_entries.CustomMission_Click(); });
    connect(m_labels[MenuLabel::QCMission], &LabelButton::clicked, this, [this] { m_entries.QCMission_Click(); });
    connect(m_labels[MenuLabel::MultiPlayer], &LabelButton::clicked, this, [this] { m_entries.MultiPlayer_Click(); });
    connect(m_labels[MenuLabel::Credits], &LabelButton::clicked, this, [this] { m_entries.Credits_Click(); });
    connect(m_labels[MenuLabel::Workshops], &LabelButton::clicked, this, [this] { m_entries.Workshops_Click(); });
    connect(Picture1, &LabelButton::clicked, this, [this] { m_entries.Picture1_Click(); });
    // A fresh MenuMusic is built for every tick, so anything it has to remember between ticks
    // cannot live in the object itself.
    connect(MusicTimer, &QTimer::timeout, this, [this] { MenuMusic(m_context).MusicTimer_Timer(); });
}

void QELMenuScreen::Form_Load() {
    m_startup.Form_Load();
    // On this early way out m_loaded stays false and the timer is never started, so later resize
    // events are ignored.
    if (m_startup.hasExited()) return;
    m_loaded = true;
    // The load's own scaling never reaches Form_Resize (resizeEvent leaves it
    // out), so the next resize is a real one.
    m_context.state.GResizeArmed = true;
    MusicTimer->start();
}

void QELMenuScreen::Form_Unload() {
    MusicTimer->stop();
    // A second copy ends before anything was read, and nothing of it is saved.
    m_context.neighbours->UnloadWorkshops();
}

// Finds the label by comparing pointers. The main picture is watched too but is not in m_labels,
// so over stays empty and the highlight is cleared. Enter counts as well as a move, because the
// pointer can come to rest on a label without moving further.
bool QELMenuScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        std::optional<MenuLabel> over;
        for (const auto& [which, label] : m_labels) {
            if (label == watched) over = which;
        }
        m_entries.mouseOver(over);
        // A label ignores its mouse moves, which would reach the bare screen
        // next and clear the highlight just set.
        if (over && event->type() == QEvent::MouseMove) return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Serves the bare parts of the window, such as the strip around the labels, which the event filter
// does not watch.
void QELMenuScreen::mouseMoveEvent(QMouseEvent* event) {
    m_entries.mouseOver(std::nullopt);
    QWidget::mouseMoveEvent(event);
}

void QELMenuScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Only a real change of size after the load: not the load's own scaling
    // and not the size a window is first shown with.
    if (!m_loaded || !event->oldSize().isValid() || event->oldSize() == event->size()) return;
    // Sizes are compared with m_kept, the size after the last stretch, not with the event's old
    // size. If Form_Resize returns nothing, m_kept stays, so several small changes add up until
    // one is accepted.
    if (auto f = m_startup.Form_Resize(m_kept.width(), m_kept.height(), width(), height())) {
        StretchForm(f->x, f->y, *this, m_context.state);
        m_kept = size();
    }
}

// The order matters: the display size is settled first, scaling and the height limit then change
// the window, and centring needs the final size. m_kept is taken last, as the base for the first
// real resize.
void QELMenuScreen::scaleToDisplay() {
    fixDisplaySize(m_context.state);
    scaleScreenAtLoad(*this, m_context.state, scaleRuleFor("QELMenuScreen"));
    keepToDisplayHeight(*this, m_context.state);
    centreOnScreen(*this);
    m_kept = size();
}

void QELMenuScreen::showMenu() {
    show();
    raise();
}

void QELMenuScreen::hideMenu() { hide(); }
void QELMenuScreen::setMainPictureVisible(bool visible) { MainPicture->setVisible(visible); }

void QELMenuScreen::setPicture2Visible(bool visible) {
    Picture2->setVisible(visible);
    // Raising puts the cover above the labels and above a player raised earlier; whichever was
    // raised last is on top.
    if (visible) Picture2->raise();
}

void QELMenuScreen::setPicture1Visible(bool visible) {
    Picture1->setVisible(visible);
    if (visible) Picture1->raise();
}

void QELMenuScreen::setPointer(MenuPointer pointer) {
    switch (pointer) {
    case MenuPointer::Hourglass: setCursor(Qt::WaitCursor); break;
    case MenuPointer::NoDrop: setCursor(Qt::ForbiddenCursor); break;
    case MenuPointer::Arrow: setCursor(Qt::ArrowCursor); break;
    }
}

void QELMenuScreen::setLabelsEnabled(bool enabled) {
    for (const auto& [which, label] : m_labels) label->setEnabled(enabled);
}

// at() throws for a label that createLayout did not file, where operator[] would add a null
// pointer.
void QELMenuScreen::setLabelEnabled(MenuLabel which, bool enabled) { m_labels.at(which)->setEnabled(enabled); }

void QELMenuScreen::setLabelVisible(MenuLabel which, bool visible) { m_labels.at(which)->setVisible(visible); }

void QELMenuScreen::setLabelColour(MenuLabel which, LabelColour colour) {
    m_labels.at(which)->setTextColour(colour == LabelColour::Highlight ? HOVER_PALE : PROMPT_GOLD);
}

VideoPlayer& QELMenuScreen::player() { return *WindowsMediaPlayer1; }

void QELMenuScreen::setPlayerVisible(bool visible) {
    WindowsMediaPlayer1->setEnabled(visible);
    WindowsMediaPlayer1->setVisible(visible);
    if (visible) WindowsMediaPlayer1->raise();
}

// Goes further than setPlayerVisible(false): the player is also closed, after it has been hidden.
void QELMenuScreen::putPlayerAway() {
    WindowsMediaPlayer1->setEnabled(false);
    WindowsMediaPlayer1->hide();
    WindowsMediaPlayer1->close();
}

void QELMenuScreen::loadBackdrop() {
    // Only fetches the backdrop, without showing it. Without a screens object this and the other
    // backdrop and splash calls do nothing.
    if (m_context.screens) m_context.screens->get<QELBlankBackground>();
}

void QELMenuScreen::showBackdrop() {
    if (!m_context.screens) return;
    auto& backdrop = m_context.screens->get<QELBlankBackground>();
    backdrop.show();
    backdrop.raise();
}

void QELMenuScreen::hideBackdrop() {
    if (!m_context.screens) return;
    // find may give null, so a backdrop that is not there is simply left alone.
    if (auto* backdrop = m_context.screens->find<QELBlankBackground>()) backdrop->hide();
}

void QELMenuScreen::showSplash() {
    if (!m_context.screens) return;
    auto& splash = m_context.screens->get<QELSplashScreens>();
    splash.show();
    splash.raise();
}

void QELMenuScreen::unloadSplash() {
    if (m_context.screens) m_context.screens->unload<QELSplashScreens>();
}

void QELMenuScreen::showInformationPage(const InformationPage& page) { qel::showInformationPage(m_context, page); }

void QELMenuScreen::unloadInformationPage() {
    if (m_context.screens) m_context.screens->unload<QELMissionDebrief>();
}

void QELMenuScreen::unloadAllScreens() {
    // Stopped first so that no music tick fires while the screens go away. Without a screens
    // object, hiding this window is all that is left to do.
    MusicTimer->stop();
    if (m_context.screens)
        m_context.screens->unloadAll();
    else
        hide();
}

void QELMenuScreen::endProgram() {
    // The flag must be set before quit(), which has no effect when no event loop is running yet.
    m_context.clock.setLeaving(true);
    // Before the event loop runs (the load's own way out) main() sees the
    // leaving flag; inside it, the loop ends once this handler returns.
    QCoreApplication::quit();
}

std::string QELMenuScreen::programFolder() const {
    // Returns the program's own folder, not the working directory, as UTF-8 with the platform's
    // separators, which are backslashes on Windows.
    return QDir::toNativeSeparators(QCoreApplication::applicationDirPath()).toStdString();
}

} // namespace qel
