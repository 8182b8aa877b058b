/*
 * Drives the menu's staging object through its installation, start-up and unload, and its answer
 * for a part that is not available. The staging object and the Workshops service work on one test
 * context, so what the service has read decides what the unload saves. Outcomes are read back from
 * the shared state's flags, the settings store, the disk and the texts of the recorded boxes.
 */
#include "app/menu_staging_neighbours.h"

#include "platform/registry.h"
#include "support/install_tree.h"
#include "support/temp_dir.h"
#include "support/test_context.h"
#include "weather/workshops_service.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using namespace test;

TEST(MenuStagingNeighbours, TheInstallationLeavesItsFlagsAndKeepsTheSettings) {
    InstallTree tree;
    TestContext& t = tree.t;
    WorkshopsService service(t.context);
    MenuStagingNeighbours neighbours(t.context, service);
    // Each value is seeded so that a change shows: GQEL3Installed must turn from True to False,
    // SoundsOff must stay True, and GInstallFailed starts true so that only an installation that
    // clears it passes.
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

// A run that ended without "Leave" (a crash, a killed process) must not leave
// the flight's clear dialogue file in CFS3's folders for good.
TEST(MenuStagingNeighbours, TheStartUpRemovesADialogueFileAnEarlierRunLeft) {
    TestContext t;
    TempDir dir;
    WorkshopsService service(t.context);
    MenuStagingNeighbours neighbours(t.context, service);
    // The start-up finds this root through QELPath in the registry, so the executable, the
    // QELINI.txt and the leftover file must all lie below it.
    const std::string root = (dir.path() / "Games" / "Ostrevel Qelvane").string();
    dir.write("Games/Ostrevel Qelvane/CFS3.exe", "MZ");
    dir.write("Games/Ostrevel Qelvane/Campaigns/CampaignData/QELINI.txt",
              "0\r\n0\r\n0\r\n2000\r\n3\r\n5\r\n8\r\n0\r\n0\r\n5\r\n8\r\n300\r\n600\r\n");
    const auto staged = dir.write("Games/Ostrevel Qelvane/help/helpers/types/StableMedia.xml", "<clear/>\r\n");
    std::filesystem::create_directories(dir.path() / "AppData");
    t.registry.setString(RegistryHive::CurrentUser, "Software\\Vorn Software\\Qelvane", "QELPath", root);
    t.registry.setString(RegistryHive::CurrentUser, "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders",
                         "AppData", (dir.path() / "AppData").string());
    int exits = 0;
    // The callback counts requests to exit; 0 afterwards shows that the start-up removed the file
    // without asking to end the program.
    neighbours.Initialize_Manager([&] { ++exits; });
    // The folder is declared after t and so is destroyed before it; closing the log here keeps it
    // from staying open past that point.
    t.log.close();
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(std::filesystem::exists(staged));
}

TEST(MenuStagingNeighbours, AStoreThatRefusesTheInstallationsWritesFailsIt) {
    InstallTree tree;
    TestContext& t = tree.t;
    WorkshopsService service(t.context);
    MenuStagingNeighbours neighbours(t.context, service);
    t.settings.setReadOnly(true);
    neighbours.Install_QEL();
    EXPECT_TRUE(t.state.GInstallFailed);
    EXPECT_TRUE(t.ui.texts("message").empty());
    ASSERT_FALSE(t.ui.texts("messageBox").empty());
    // Only the start of the text is compared (rfind at position 0), so whatever follows the fixed
    // words may vary.
    EXPECT_EQ(t.ui.texts("messageBox").back().rfind("QELMan: Fatal Error Installing QEL - QEL will now exit!", 0), 0u);
}

TEST(MenuStagingNeighbours, AMissingPartSaysSoAndAnswersFalse) {
    TestContext t;
    WorkshopsService service(t.context);
    MenuStagingNeighbours neighbours(t.context, service);
    int pilot = 3;
    EXPECT_FALSE(neighbours.GetPilotDossier(pilot));
    EXPECT_EQ(t.ui.texts("message"), (std::vector<std::string>{"The pilot records are not available yet in this "
                                                               "version of Qelvane."}));
}

TEST(MenuStagingNeighbours, SettingsNeverReadAreNeverSavedOnUnload) {
    TestContext t;
    WorkshopsService service(t.context);
    MenuStagingNeighbours neighbours(t.context, service);
    t.settings.set("QELManager", "Settings", "SoundsOff", "True");
    neighbours.UnloadWorkshops();  // a second copy ends before reading anything
    // The fallback "absent" tells a key that was never written from one written as "False", which
    // the same unload produces once Get_Settings has run.
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "SoundsOn", "absent"), "absent");
    service.Get_Settings();
    neighbours.UnloadWorkshops();
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "SoundsOn", "absent"), "False");
}

} // namespace
} // namespace qel
