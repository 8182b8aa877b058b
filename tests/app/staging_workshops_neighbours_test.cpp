/*
 * Checks that the Workshops screen's buttons get through the staging object to real work: writing
 * the user selections, starting the configuration program, asking before a backup, and resetting
 * with an installation. The staging object is built over an installation object, which in turn
 * holds the Workshops service, so the three are constructed in that order on one context.
 */
#include "app/staging_workshops_neighbours.h"

#include "app/settings_installation_neighbours.h"
#include "support/install_tree.h"
#include "weather/workshops_service.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using namespace test;

TEST(StagingWorkshopsNeighbours, TheButtonsReachTheStaging) {
    InstallTree tree;
    TestContext& t = tree.t;
    // The install folder carries a trailing backslash while the user folder does not.
    t.state.GInstallDir = tree.root.string() + "\\";
    t.state.GUserDataDir = tree.user.string();
    WorkshopsService service(t.context);
    SettingsInstallationNeighbours installation(t.context, service);
    StagingWorkshopsNeighbours staging(t.context, installation);
    // No user selections in CFS3's per-user folder yet.
    EXPECT_FALSE(staging.WriteUiselToCurrentSettings());
    EXPECT_TRUE(t.state.GCFS3FileError);
    EXPECT_EQ(t.ui.texts("messageBox").size(), 1u);

    staging.ConfigCFS3_Click();
    ASSERT_EQ(t.process.started.size(), 1u);
    // The process runner records the request, so the full program path can be compared with
    // nothing launched.
    EXPECT_EQ(t.process.started[0].program, (tree.root / "CFS3Config.exe").string());

    // The single scripted answer declines the backup, leaving the question itself as the thing
    // checked.
    t.ui.confirmAnswers = {false};
    staging.BackupOffline_Click();
    EXPECT_EQ(t.ui.texts("confirm"), std::vector<std::string>{"Backup Current Aircraft Configs to Offline Storage Swap Area?"});
}

// "Reset/Install QEL" through the Workshops service: the settings are read,
// reset and saved, and the installation's flags reach the store.
TEST(StagingWorkshopsNeighbours, ResetInstallStoresTheDefaultsAndTheInstallationsFlags) {
    InstallTree tree;
    TestContext& t = tree.t;
    WorkshopsService service(t.context);
    SettingsInstallationNeighbours installation(t.context, service);
    StagingWorkshopsNeighbours staging(t.context, installation);
    // SoundsOff starts as True, so reading it back as False shows that the reset values were saved
    // and not just the installation's flags.
    t.settings.set("QELManager", "Settings", "SoundsOff", "True");
    staging.ManInstall_Click();
    EXPECT_FALSE(t.state.GInstallFailed);
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "GQEL3Loaded", ""), "True");
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "GQEL3Installed", ""), "False");
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "SoundsOff", ""), "False");
    EXPECT_EQ(t.ui.texts("message"), std::vector<std::string>{"Qelvane has now been initialised completely!"});
}

} // namespace
} // namespace qel
