#include "app/EnlistScreenNeighbours.h"

#include "enlist/QELAddPilot.h"
#include "enlist/QELSquadHistory.h"
#include "state/Screens.h"
#include "support/test_context.h"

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

} // namespace
} // namespace qel
