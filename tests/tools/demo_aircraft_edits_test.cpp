/*
 * Runs the spawn list, spawn and field of view edits on a demo install in a temporary folder, then
 * inspects the files they leave. The install directory, key base, year and month in the shared
 * state steer the edits, so they are set before the calls that depend on them. The spawn lists are
 * read back from the campaign data folder, and the aircraft definitions from each aircraft's own
 * folder.
 */
#include "demo_enlist.h"
#include "demo_install_fixture.h"

#include "platform/text_file.h"
#include "staging/aircraft_definitions.h"
#include "staging/spawnable_craft.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

namespace fs = std::filesystem;

// The demo's aircraft data and CFS3 aircraft folders take every edit the
// period set-up and the Workshops make, and the lists follow the war.
TEST(DemoAircraftEdits, TheListsFollowTheDateAndEveryDefinitionTakesItsEdits) {
    test::TempDir dir;
    test::TestContext t;
    std::string error;
    ASSERT_TRUE(test::installDemo(dir, t));
    const fs::path campaignData = dir.path() / "install" / "Campaigns" / "CampaignData";
    // The folders are written from a plain copy, as the builder does before enciphering.
    ASSERT_GT(demo::copyTree(QEL_DEMO_SOURCES "/install", dir.path() / "plain", error), 0) << error;
    ASSERT_GT(demo::writeAircraftFolders(dir.path() / "plain" / "Campaigns" / "CampaignData", t.state.GKeyBase, error), 0) << error;
    fs::rename(dir.path() / "plain" / "aircraft", dir.path() / "install" / "aircraft");
    t.state.GInstallDir = (dir.path() / "install").string() + "\\";

    // A list that cannot be read comes back as an empty vector, which the check for an empty
    // German list then reports.
    auto listed = [&](const char* nation) {
        auto lines = readTextLines(campaignData / spawnableCraftFileName(nation));
        return lines ? *lines : std::vector<std::string>{};
    };
    // The lists are built for the year and month in the shared state, so both must be set before
    // the call.
    t.state.GYear = 1918;
    t.state.GMonth = 9;
    ASSERT_TRUE(SetAircraftSpawnLists(t.context));
    const auto german = listed("Germany");
    ASSERT_FALSE(german.empty());
    // The first line counts the names after it: with 12 names the file has 13 lines and starts
    // with "12".
    EXPECT_EQ(german.front(), std::to_string(german.size() - 1));
    EXPECT_NE(std::find(german.begin(), german.end(), "SiemensD4_Sqd"), german.end());    // from a pack
    EXPECT_EQ(std::find(german.begin(), german.end(), "FokkerDr1_Sqd"), german.end());    // withdrawn in June
    t.state.GYear = 1917;
    t.state.GMonth = 9;
    ASSERT_TRUE(SetAircraftSpawnLists(t.context));
    EXPECT_NE(std::find(listed("Germany").begin(), listed("Germany").end(), "FokkerDr1_Sqd"), listed("Germany").end());

    ASSERT_TRUE(SetAircraftSpawns(t.context));
    ASSERT_TRUE(SetAircraftFOVs_click(t.context));
    EXPECT_FALSE(t.state.GDataFileError);
    for (const auto& folder : fs::directory_iterator(dir.path() / "install" / "aircraft")) {
        const std::string name = folder.path().filename().string();
        // The shared folder holds no aircraft definition of that name pattern; its own .bdp is
        // checked after the loop.
        if (name == "shared") continue;
        SCOPED_TRACE(name);
        const std::string text = dir.read("install/aircraft/" + name + "/" + name + ".xdp");
        EXPECT_NE(text.find("AllowSpawn=\"n\""), std::string::npos);
        // No .bdp may stand beside an edited definition, while the one in the shared folder has to
        // survive the same edits.
        EXPECT_FALSE(fs::exists(folder.path() / (name + ".bdp")));
    }
    EXPECT_TRUE(fs::exists(dir.path() / "install" / "aircraft" / "shared" / "shared.bdp"));
}

} // namespace
} // namespace qel
