#include "app/EnlistScreenNeighbours.h"

#include "enlist/QELAddPilot.h"
#include "enlist/QELSquadHistory.h"
#include "pilots/QELPilotStats.h"
#include "state/Screens.h"
#include "support/test_context.h"

#include "../pilots/pilot_fixture.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace qel {
namespace {

// The two enlistment screens find each other through the registry: the
// enlistment opens the squadron history, whose Done writes into the
// enlistment screen, loaded when it is not.
TEST(EnlistScreenNeighbours, TheHistoryOpensFromTheRegistryAndDoneReachesTheEnlistmentScreen) {
    int argc = 1;
    char arg0[5] = "test";
    char* argv[2] = {arg0, nullptr};
    QApplication app(argc, argv);
    test::TestContext t;
    Screens screens(t.context);
    t.context.screens = &screens;
    EnlistScreenNeighbours neighbours(t.context);
    t.context.enlist = &neighbours;

    EXPECT_TRUE(neighbours.ShowSquadHistory());
    ASSERT_TRUE(screens.isLoaded<QELSquadHistory>());
    EXPECT_TRUE(screens.find<QELSquadHistory>()->isVisible());
    EXPECT_FALSE(screens.isLoaded<QELAddPilot>());
    EnlistmentChoiceView* enlistment = neighbours.enlistmentScreen();
    ASSERT_TRUE(screens.isLoaded<QELAddPilot>());
    EXPECT_EQ(enlistment, &screens.find<QELAddPilot>()->choice());

    // Without a registry there is nothing to show.
    t.context.screens = nullptr;
    EXPECT_FALSE(neighbours.ShowSquadHistory());
    EXPECT_EQ(neighbours.enlistmentScreen(), nullptr);
}

// A pilot once enlisted is shown on the Pilot Dossiers screen, which then
// offers to make him active; Quit of the enlistment unloads that screen.
TEST(EnlistScreenNeighbours, TheNewPilotsDossierIsShownAndOfferedForActiveDuty) {
    int argc = 1;
    char arg0[5] = "test";
    char* argv[2] = {arg0, nullptr};
    QApplication app(argc, argv);
    struct Folder : test::PilotFolder {
        using PilotFolder::dir;
        using PilotFolder::neighbours;
        using PilotFolder::t;
        using PilotFolder::writeData;
    } folder;
    test::TestContext& t = folder.t;
    Screens screens(t.context);
    t.context.screens = &screens;
    t.context.pilots = &folder.neighbours;
    EnlistScreenNeighbours neighbours(t.context);
    t.context.enlist = &neighbours;
    folder.writeData("Pilots/Pilot1Dossier.txt", test::sampleDossier());
    folder.writeData("Pilots/Pilot4Dossier.txt", test::sampleDossier());
    t.state.GSelectPilotNoticeShown = true;

    neighbours.ShowNewPilotDossier(4);
    QELPilotStats* dossiers = screens.find<QELPilotStats>();
    ASSERT_NE(dossiers, nullptr);
    EXPECT_TRUE(dossiers->isVisible());
    EXPECT_EQ(t.state.dossierBrowse.ShownPilotNumber, 4);
    EXPECT_EQ(t.state.GDossierBrowseIndex, 2);
    EXPECT_TRUE(dossiers->control(PilotStatsLabel::DeletePilot)->isVisibleTo(dossiers));  // "maintain"
    EXPECT_TRUE(t.ui.texts("message").empty());

    t.ui.confirmAnswers = {false};
    neighbours.ChangeActivePilot();
    EXPECT_EQ(t.ui.texts("confirm"), std::vector<std::string>{"Make this Pilot Active?"});
    EXPECT_EQ(t.state.GCampaignPilotID, 0);

    neighbours.UnloadPilotStats();
    EXPECT_FALSE(screens.isLoaded<QELPilotStats>());
}

} // namespace
} // namespace qel
