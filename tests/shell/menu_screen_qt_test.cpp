/*
 * Drives the real menu screen widget with recording neighbours, a fake instance lock and a fake
 * clock, and checks what shows, where a hover or click leads and how the program ends. The first
 * request to the screen registry for the menu loads it and runs the start-up before the reference
 * comes back, so whatever the start-up reads must be set before that request. Calls to other parts
 * land in one journal, in order, and the tests read it to see where a click went.
 */
#include "menu_fakes.h"

#include "platform/QtVideoPlayer.h"
#include "shell/PageWidgets.h"
#include "shell/QELMissionDebrief.h"
#include "shell/QELMenuScreen.h"
#include "state/Screens.h"
#include "support/qt_screen_test.h"
#include "support/temp_dir.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <gtest/gtest.h>

namespace qel {
namespace {

using namespace test;

// The menu screen on fakes: its load is the whole start-up, on the fake clock.
class MenuScreen : public QtScreenTest {
protected:
    // The context must point to the screens, the lock and the neighbours before the first get,
    // because loading the menu already uses them.
    void SetUp() override {
        t.state.GCampaignDataDir = dir.path().string() + "\\";
        t.state.GVideosOn = false;
        t.media.screens = &screens;
        t.media.instanceLock = &lock;
        t.media.neighbours = &neighbours;
    }
    // Anything the unload passes to deleteLater is only queued, and no event loop runs here to
    // deliver it. The queue is flushed by hand for all objects, so no widget outlives the fixture
    // members it refers to.
    void TearDown() override {
        screens.unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    static QColor textColour(QWidget* w) { return w->palette().color(QPalette::WindowText); }

    // Declaration order matters: neighbours is built on journal and screens on t.media, so both
    // follow what they use and are destroyed before it.
    TempDir dir;
    MediaTestContext t;
    Journal journal;
    RecordingNeighbours neighbours{journal};
    FakeInstanceLock lock;
    Screens screens{t.media};
};

TEST_F(MenuScreen, LoadsToTheMenuWithItsPictureLabelsAndMusicTimer) {
    QELMenuScreen& menu = screens.get<QELMenuScreen>();
    EXPECT_TRUE(menu.isVisible());
    EXPECT_FALSE(menu.MainPicture->isHidden());
    EXPECT_TRUE(menu.Picture2->isHidden());
    EXPECT_TRUE(menu.Picture1->isHidden());
    EXPECT_TRUE(menu.WindowsMediaPlayer1->isHidden());
    // Without a film to play the media back end is never asked for a player.
    EXPECT_FALSE(menu.WindowsMediaPlayer1->hasMediaPlayer());
    EXPECT_TRUE(menu.MusicTimer->isActive());
    EXPECT_EQ(menu.MusicTimer->interval(), 10000);
    EXPECT_EQ(menu.label(MenuLabel::Exits)->text(), QStringLiteral("Leave"));
    EXPECT_EQ(menu.label(MenuLabel::CustomMission)->text(), QStringLiteral("Quick Scenarios"));
    EXPECT_EQ(menu.cursor().shape(), Qt::ForbiddenCursor);
    // The splash came and went; the backdrop stays loaded, unseen.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "LoadCampaignOffice"), 1);
    EXPECT_FALSE(menu.hasExited());
}

TEST_F(MenuScreen, HoverHighlightsTheLabelUnderTheMouseOnly) {
    QELMenuScreen& menu = screens.get<QELMenuScreen>();
    moveOver(menu.label(MenuLabel::Credits));
    EXPECT_EQ(textColour(menu.label(MenuLabel::Credits)), HOVER_PALE);
    EXPECT_EQ(textColour(menu.label(MenuLabel::Workshops)), PROMPT_GOLD);
    // The picture is not a label, so moving onto it has to give the last label its gold back.
    moveOver(menu.MainPicture);
    EXPECT_EQ(textColour(menu.label(MenuLabel::Credits)), PROMPT_GOLD);
}

TEST_F(MenuScreen, LabelsRunTheirEntries) {
    QELMenuScreen& menu = screens.get<QELMenuScreen>();
    t.state.GQEL3Loaded = true;
    click(menu.label(MenuLabel::Workshops));
    EXPECT_EQ(journal.back(), "ShowWorkshops");
    click(menu.label(MenuLabel::Campaigns));  // no active pilot
    EXPECT_EQ(journal.back(), "OpenPilotDossiers");
}

TEST_F(MenuScreen, TheDossierPageStaysUpWithoutHoldingTheMenu) {
    QELMenuScreen& menu = screens.get<QELMenuScreen>();
    t.state.GQEL3Loaded = true;
    t.state.GCampaignPilotID = 3;
    t.state.GYear = 1917;
    // The hook runs inside the menu's own request for the dossier, so the pilot turns unavailable
    // in the middle of the click.
    neighbours.onCall["GetPilotDossier"] = [this] { t.state.GPilotUnavailable = true; };
    click(menu.label(MenuLabel::Campaigns));
    // The click has already returned while the page is still up, which shows that the page does
    // not block. A null from find means that the click opened no page.
    auto* page = screens.find<QELMissionDebrief>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(t.state.GPageClosed);
    EXPECT_TRUE(menu.label(MenuLabel::Campaigns)->isEnabled());
}

TEST_F(MenuScreen, LeaveTakesDownEveryScreen) {
    QELMenuScreen& menu = screens.get<QELMenuScreen>();
    click(menu.label(MenuLabel::Exits));
    EXPECT_TRUE(t.clock.isLeaving());
    EXPECT_FALSE(screens.isLoaded<QELMenuScreen>());
    // The filter keeps the order and the repeats, so one click on Leave gives FileClean once and
    // UnloadWorkshops twice.
    EXPECT_EQ(only(journal, {"FileClean", "UnloadWorkshops"}), (Journal{"FileClean", "UnloadWorkshops",
                                                                        "UnloadWorkshops"}));
}

TEST_F(MenuScreen, ASecondCopyEndsWithinItsLoad) {
    // Set before get, since the lock is checked during the load. The exit then comes before
    // Initialize_Manager.
    lock.otherCopyRunning = true;
    QELMenuScreen& menu = screens.get<QELMenuScreen>();
    EXPECT_TRUE(menu.hasExited());
    EXPECT_TRUE(t.clock.isLeaving());
    EXPECT_FALSE(menu.MusicTimer->isActive());
    EXPECT_EQ(only(journal, {"Initialize_Manager", "UnloadWorkshops"}), Journal{});
}

} // namespace
} // namespace qel
