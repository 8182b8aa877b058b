/*
 * Runs the main menu's way into the campaign against real screens and neighbours: loading the
 * office hidden, showing it for a pilot, opening the dossiers and reading a pilot's records. One
 * further test samples the Workshops pointer while a flight is staged. Each test builds its
 * neighbours in dependency order and registers in the context those it needs. The answers come
 * back partly as return values and partly as flags in the shared state, so the tests check both.
 */
#include "app/CampaignMenuNeighbours.h"

#include "campaign/QELCampaignManager.h"
#include "pilots/QELPilotStats.h"
#include "pilots/pilot_fixture.h"
#include "campaign/campaign_neighbours.h"
#include "app/PilotDossierNeighbours.h"
#include "app/campaign_logic_neighbours.h"
#include "app/staging_workshops_neighbours.h"
#include "app/period_staging_neighbours.h"
#include "staging/season_staging.h"
#include "state/Screens.h"
#include "support/qt_screen_test.h"
#include "support/temp_dir.h"
#include "support/test_context.h"
#include "weather/QELSceneryManager.h"
#include "weather/workshops_service.h"

#include <QImage>

namespace qel {
namespace {

using CampaignMenuNeighboursTest = test::QtScreenTest;

TEST_F(CampaignMenuNeighboursTest, TheMenusStartUpLoadsTheOfficeUnseen) {
    test::TestContext t;
    Screens screens(t.context);
    t.context.screens = &screens;
    WorkshopsService workshops(t.context);
    CampaignMenuNeighbours menu(t.context, workshops);
    PilotDossierNeighbours pilots(t.context, menu, workshops);
    CampaignLogicNeighbours office(t.context, menu, workshops, pilots);
    t.context.campaign = &office;

    menu.LoadCampaignOffice();
    ASSERT_TRUE(screens.isLoaded<QELCampaignManager>());
    // find gives the loaded screen without showing it, so loading and visibility are checked
    // apart.
    EXPECT_FALSE(screens.find<QELCampaignManager>()->isVisible());
    screens.unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(CampaignMenuNeighboursTest, TheCampaignEntryAnswersWhetherTheOfficeIsUp) {
    test::TestContext t;
    Screens screens(t.context);
    t.context.screens = &screens;
    WorkshopsService workshops(t.context);
    CampaignMenuNeighbours menu(t.context, workshops);
    PilotDossierNeighbours pilots(t.context, menu, workshops);
    CampaignLogicNeighbours office(t.context, menu, workshops, pilots);
    t.context.campaign = &office;
    // The clock's first tick needs its day and night pictures.
    test::TempDir dir;
    // The path ends in a backslash because file names are appended to it directly, as in
    // GCampaignDataDir + "QELINI.txt".
    t.state.GCampaignDataDir = dir.path().string() + "\\";
    QImage picture(4, 4, QImage::Format_RGB32);
    // A QImage made from a size alone has undefined pixels, so it is filled before it is saved.
    picture.fill(Qt::black);
    for (const char* name : {"ScratchPad/Day.bmp", "ScratchPad/Night.bmp"})
        picture.save(QString::fromStdString(dir.write(name, "").string()), "BMP");

    // No active pilot: the office stays unseen.
    EXPECT_FALSE(menu.CampaignOffice_Form_Preload());
    EXPECT_FALSE(screens.find<QELCampaignManager>()->isVisible());

    // The squadron name is the only thing changed between the two calls, so it alone turns the
    // answer from false to true and brings the office up.
    t.state.GPlayerSquadron = "56Sqn";
    EXPECT_TRUE(menu.CampaignOffice_Form_Preload());
    EXPECT_TRUE(screens.find<QELCampaignManager>()->isVisible());
    screens.unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A flight's staging holds the Workshops pointer busy until it is done; the
// season staging's message about a missing source folder comes while it is.
TEST_F(CampaignMenuNeighboursTest, TheWorkshopsPointerIsBusyWhileAFlightIsStaged) {
    // Notes the pointer's shape at the moment a box is raised, then passes the box on to the
    // recording base. The shape has to be taken inside the call, since the staging has put the
    // arrow back by the time it returns. Boxes raised while screen is still null are not sampled.
    struct PointerAtEachBox : test::RecordingUi {
        QWidget* screen = nullptr;
        std::vector<Qt::CursorShape> shapes;
        BoxAnswer messageBox(std::string_view text, BoxButtons buttons, BoxIcon icon, std::string_view title) override {
            if (screen) shapes.push_back(screen->cursor().shape());
            return RecordingUi::messageBox(text, buttons, icon, title);
        }
    } ui;
    test::TestContext t;
    // A second context that borrows the parts of t but has this test's ui in place of the usual
    // one. The screens and neighbours below are built on it rather than on t.context, so their
    // boxes reach the recorder.
    AppContext context{t.state, t.settings, t.registry, t.clock, t.random, ui, t.keys, t.process, t.silentSound, t.log};
    Screens screens(context);
    context.screens = &screens;
    WorkshopsService workshops(context);
    context.workshops = &workshops;
    CampaignMenuNeighbours menu(context, workshops);
    StagingWorkshopsNeighbours workshopsNeighbours(context, menu.installation());
    context.workshopsNeighbours = &workshopsNeighbours;
    PeriodStagingNeighbours staging(context, &menu.installation());
    // From here on boxes are sampled. The Workshops screen has to exist first, as it is its
    // pointer that is read.
    ui.screen = &screens.get<QELSceneryManager>();
    test::TempDir dir;
    t.state.GQEL3Loaded = true;
    t.state.GInstallDir = dir.path().string() + "\\";
    // Nothing creates this folder in the temporary directory, and its absence is what raises the
    // message during the staging.
    t.state.GScenerySourceDir = dir.path().string() + "\\ZU1Rezirav";

    Stage_Flight_Files(context, staging);
    // Reading front() of an empty vector is undefined, so the test stops here if no box came.
    ASSERT_FALSE(ui.shapes.empty());
    EXPECT_EQ(ui.shapes.front(), Qt::WaitCursor);
    EXPECT_EQ(ui.screen->cursor().shape(), Qt::ArrowCursor);
    screens.unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Joins the Qt screen fixture with a pilot folder, so the tests below use t, writeData and
// neighbours without declaring them.
class PilotDossiersEntry : public test::QtScreenTest, protected test::PilotFolder {};

TEST_F(PilotDossiersEntry, OpensTheDossiersOnTheActivePilotAndReachesTheOffice) {
    Screens screens(t.context);
    t.context.screens = &screens;
    WorkshopsService workshops(t.context);
    CampaignMenuNeighbours menu(t.context, workshops);
    PilotDossierNeighbours pilots(t.context, menu, workshops);
    t.context.pilots = &pilots;
    t.state.GMenuMusic = true;
    t.state.GScreenWidth = 1024;
    t.state.GScreenHeight = 768;
    writeData("Pilots/Pilot3Dossier.txt", test::sampleDossier());
    // With two dossiers on disk, showing number 7 must come from GCampaignPilotID and not from
    // taking the first file, which would give 3.
    writeData("Pilots/Pilot7Dossier.txt", test::sampleDossier());
    t.state.GCampaignPilotID = 7;

    EXPECT_TRUE(menu.OpenPilotDossiers());
    QELPilotStats* dossiers = screens.find<QELPilotStats>();
    ASSERT_NE(dossiers, nullptr);
    EXPECT_TRUE(dossiers->isVisible());
    EXPECT_EQ(t.state.GPilotStatsMode, "findcurrent");
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 7);

    // The office's keys are stored also while it is not loaded (as after its
    // "Main Menu"), so that its next load reads back the pilot active now.
    EXPECT_TRUE(pilots.CM_SaveSettings());
    // The default "absent" tells a key that was never written from one that holds a value.
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "GCampaignPilotID", "absent"), "7");
    menu.LoadCampaignOffice();
    EXPECT_EQ(t.state.GCampaignPilotID, 7);
    QELCampaignManager* office = screens.find<QELCampaignManager>();
    office->show();
    // The store still holds "7" from the save above, so reading "0" afterwards proves that the
    // second save wrote, and that zero is stored like any other number.
    t.state.GCampaignPilotID = 0;
    EXPECT_TRUE(pilots.CM_SaveSettings());
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "GCampaignPilotID", "absent"), "0");
    pilots.HideCampaignOffice();
    EXPECT_FALSE(office->isVisible());

    screens.unloadAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The menu's "Campaign" stops on what the pilot records report: a pilot who
// cannot fly, or CFS3's files that cannot be read.
TEST_F(PilotDossiersEntry, TheCampaignEntryReadsThePilotRecords) {
    WorkshopsService workshops(t.context);
    CampaignMenuNeighbours menu(t.context, workshops);
    writeData("Pilots/Pilot7Dossier.txt", test::sampleDossier());

    int pilot = 7;
    EXPECT_TRUE(menu.GetPilotDossier(pilot));
    EXPECT_FALSE(t.state.GPilotUnavailable);
    EXPECT_FALSE(t.state.GPlayerSquadron.empty());
    int missing = 9;
    // A pilot without a dossier still gives true; only GPilotUnavailable tells the two cases
    // apart, so a caller has to look at the flag as well.
    EXPECT_TRUE(menu.GetPilotDossier(missing));
    EXPECT_TRUE(t.state.GPilotUnavailable);

    // No CFS3 pilot file nor master user selections in this install.
    t.state.GCampaignPilotID = 7;
    EXPECT_FALSE(menu.GetPilotUnlimStats());
    t.context.pilots = &neighbours;
    // Cleared first, so that the flag found set below can only come from the call in between.
    t.state.GCFS3FileError = false;
    EXPECT_FALSE(menu.WriteUiselToCurrentPilot(pilot));
    EXPECT_TRUE(t.state.GCFS3FileError);
}

} // namespace
} // namespace qel
