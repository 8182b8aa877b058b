#include "app/unbuilt_neighbours.h"

#include "support/test_context.h"
#include "weather/workshops_service.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using namespace test;

TEST(UnbuiltNeighbours, TheInstallationLeavesItsFlagsAndKeepsTheSettings) {
    TestContext t;
    WorkshopsService service(t.context);
    UnbuiltNeighbours neighbours(t.context, service);
    // Both settings and the failure flag start at values that the checks can tell apart from the
    // outcome: GQEL3Installed and GInstallFailed must change, SoundsOff must not.
    t.settings.set("QELManager", "Settings", "GQEL3Installed", "True");
    t.settings.set("QELManager", "Settings", "SoundsOff", "True");
    t.state.GInstallFailed = true;
    neighbours.Install_QEL();
    EXPECT_FALSE(t.state.GInstallFailed);
    EXPECT_TRUE(t.state.GQEL3Loaded);
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "GQEL3Loaded", ""), "True");
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "GQEL3Installed", ""), "False");
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "SoundsOff", ""), "True");
    EXPECT_EQ(t.ui.texts("message"), (std::vector<std::string>{"Qelvane has now been initialised completely!"}));
}

TEST(UnbuiltNeighbours, AStoreThatRefusesTheInstallationsWritesFailsIt) {
    TestContext t;
    WorkshopsService service(t.context);
    UnbuiltNeighbours neighbours(t.context, service);
    t.settings.setReadOnly(true);
    neighbours.Install_QEL();
    EXPECT_TRUE(t.state.GInstallFailed);
    // The success message must not appear when the flags could not be stored.
    EXPECT_TRUE(t.ui.texts("message").empty());
}

TEST(UnbuiltNeighbours, AMissingPartSaysSoAndAnswersFalse) {
    TestContext t;
    WorkshopsService service(t.context);
    UnbuiltNeighbours neighbours(t.context, service);
    int pilot = 3;
    EXPECT_FALSE(neighbours.GetPilotDossier(pilot));
    EXPECT_EQ(t.ui.texts("message"), (std::vector<std::string>{"The pilot records are not available yet in this "
                                                               "version of Qelvane."}));
}

TEST(UnbuiltNeighbours, SettingsNeverReadAreNeverSavedOnUnload) {
    TestContext t;
    WorkshopsService service(t.context);
    UnbuiltNeighbours neighbours(t.context, service);
    t.settings.set("QELManager", "Settings", "SoundsOff", "True");
    // SoundsOn was not seeded, so its absence shows that this unload wrote nothing; after
    // Get_Settings the same call stores it as "False".
    neighbours.UnloadWorkshops();  // a second copy ends before reading anything
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "SoundsOn", "absent"), "absent");
    service.Get_Settings();
    neighbours.UnloadWorkshops();
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "SoundsOn", "absent"), "False");
}

} // namespace
} // namespace qel
