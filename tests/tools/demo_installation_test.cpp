#include "demo_enlist.h"
#include "demo_simulator.h"
#include "demo_staging.h"
#include "demo_tree.h"

#include "data/key_base.h"
#include "staging/aircraft_definitions.h"
#include "staging/aircraft_stores.h"
#include "staging/install_fakes.h"
#include "staging/installation.h"
#include "support/install_tree.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

namespace fs = std::filesystem;

// The demo's first start as the installer leaves it: the installation finds
// every file it needs, and the standard aircraft store undoes the Workshops'
// edits of the demo aircraft.
TEST(DemoInstallation, TheFirstStartInstallsAndTheStandardStoreRestoresTheAircraft) {
    test::TempDir dir;
    test::TestContext t;
    const fs::path games = dir.path() / "Games";
    const fs::path root = games / "Ostrevel Qelvane";
    const fs::path source = games / "ZU1Rezirav";
    const fs::path appData = dir.path() / "AppData";
    std::string error;
    ASSERT_GT(demo::copyTree(QEL_DEMO_SOURCES "/install", root, error), 0) << error;
    ASSERT_GT(demo::writeStagingSets(QEL_DEMO_SOURCES, source, root, error), 0) << error;
    auto keyBase = resolveKeyBase(nullptr);
    ASSERT_TRUE(keyBase.ok());
    // Runs after copyTree because it works from the campaign data that was copied into the
    // install.
    ASSERT_GT(demo::writeAircraftFolders(root / "Campaigns" / "CampaignData", *keyBase, error), 0) << error;
    ASSERT_GT(demo::writeSimulatorStandIns(source, root, error), 0) << error;
    // Only the AppData folder itself is made here; the per-user folder beneath it is left to the
    // installation.
    fs::create_directories(appData);
    // These two values must be in place before Install_QEL runs, as they lead it to the install
    // and to the per-user folder.
    t.registry.setString(RegistryHive::CurrentUser, test::QEL_REGISTRY_KEY, "QELPath", root.string());
    t.registry.setString(RegistryHive::CurrentUser, test::SHELL_FOLDERS_KEY, "AppData", appData.string());

    test::RecordingInstallation neighbours;
    Install_QEL(t.context, neighbours);
    // The recorded calls may be empty, and back() on an empty list is undefined, hence the check
    // before the last message is printed.
    ASSERT_FALSE(t.state.GInstallFailed) << (t.ui.calls.empty() ? "" : t.ui.calls.back().text);
    // Comparing the whole list means that any further message, such as a warning, also fails the
    // test.
    EXPECT_EQ(t.ui.texts("message"), std::vector<std::string>{"Qelvane has now been initialised completely!"});
    const fs::path user = appData / "Microsoft" / "Ostrevel Qelvane";
    for (const char* name : {"uisel.xml", "Master Copy of uisel.xml", "UnlimitedPilots.xml", "ViewUI.xml"})
        EXPECT_TRUE(fs::exists(user / name)) << name;
    // A first start must leave neither a pilot's dossier nor this terrain file in the install.
    EXPECT_FALSE(fs::exists(root / "Campaigns" / "CampaignData" / "Pilots" / "Pilot1Dossier.txt"));
    EXPECT_FALSE(fs::exists(root / "terrains" / "QELFlanders.zx"));

    t.state.GScenerySourceDir = source.string();
    // Read after the installation, so the yardstick is the aircraft as the first start left it.
    const std::string pristine = dir.read("Games/Ostrevel Qelvane/aircraft/Camel_Sqd/Camel_Sqd.xdp");
    t.state.FOVHoriz = "28";
    ASSERT_TRUE(SetAircraftFOVs_click(t.context));
    // Shows that the edit reached the file; without it the comparison after the restore would pass
    // even if nothing had happened.
    ASSERT_NE(dir.read("Games/Ostrevel Qelvane/aircraft/Camel_Sqd/Camel_Sqd.xdp"), pristine);
    ASSERT_TRUE(restoreCraftConfigs(t.state, CraftStore::QELDefault));
    EXPECT_EQ(dir.read("Games/Ostrevel Qelvane/aircraft/Camel_Sqd/Camel_Sqd.xdp"), pristine);
    // Restoring the .xdp must not cost the aircraft folder its .bdp.
    EXPECT_TRUE(fs::exists(root / "aircraft" / "Camel_Sqd" / "Camel_Sqd.bdp"));
}

} // namespace
} // namespace qel
