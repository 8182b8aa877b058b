// The demo's squadron histories move their squadrons: No. 56 Squadron leaves
// Vert Galant on the last day of May 1917, on the eve of the summer period,
// and goes home to Bekesbourne after 20 June.

#include "demo_install_fixture.h"
#include "demo_maps.h"
#include "demo_staging.h"

#include "campaign/squadron_check.h"
#include "data/mission_brief_state.h"

namespace qel {
namespace {

namespace fs = std::filesystem;

// Each test starts from its own demo install and a 56Sqn pilot in 1917, sets the date and home
// field itself, and then runs SquadronCheck once.
class DemoPostings : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so no test works on a half-built
    // install.
    void SetUp() override {
        ASSERT_TRUE(test::installDemo(dir, t));
        const fs::path install = dir.path() / "install";
        std::string error;
        ASSERT_GT(demo::copyPeriodTargets(dir.path() / "source", install / "Campaigns" / "CampaignData", error), 0)
            << error;
        ASSERT_GT(demo::writeStagingSets(QEL_DEMO_SOURCES, dir.path() / "source", install, error), 0) << error;
        SharedState& s = t.state;
        s.GScenerySourceDir = (dir.path() / "source").string();
        s.GInstallDir = install.string() + "\\";
        s.GPlayerSquadron = "56Sqn";
        s.GPlayerNation = "Britain";
        s.GPlayerSide = "Britain";
        s.GMonth = 0;
        s.GYear = 1917;
    }
    // Sorted because directory iteration has no fixed order and the tests compare whole lists. A
    // missing folder makes the iterator throw, so it cannot pass for an empty layer.
    std::vector<std::string> installedLayer() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.path() / "install" / "global_layer"))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    test::TempDir dir;
    test::TestContext t;
    MissionBriefState brief;
};

TEST_F(DemoPostings, FiftySixSquadronFliesToEstreeBlancheOnTheEveOfTheSummerPeriod) {
    SharedState& s = t.state;
    s.GDay = 30, s.GMonth = 5;
    s.GHomeFieldKey = "VertGalant";
    SquadronCheck(t.context, brief);
    EXPECT_TRUE(t.ui.texts("messageBox").empty());
    EXPECT_FALSE(s.GMissionCreationError);
    EXPECT_TRUE(s.GTransferFlight);
    // The literal is split because a hex escape takes in every hex digit after it: unsplit, the
    // "e" of "e-Blanche" would join \xe9.
    EXPECT_EQ(brief.NewFieldName, "Estr\xe9" "e-Blanche");
    EXPECT_EQ(brief.NewFieldLat.substr(0, 4), "N50*");
    EXPECT_TRUE(brief.NewPeriodImminent);
    EXPECT_EQ(installedLayer(),
              (std::vector<std::string>{"QELGlobalLayer.csv", "QELGlobalLayer.lib", "QELGlobalLayer.txt"}));
    // Must be an ASSERT, since the next line indexes the first page.
    ASSERT_EQ(t.ui.pages.size(), 1u);
    EXPECT_NE(t.ui.pages[0].text1.find("new maps"), std::string::npos);
}

TEST_F(DemoPostings, FiftySixSquadronGoesHomeToEnglandInJune) {
    SharedState& s = t.state;
    s.GDay = 20, s.GMonth = 6;
    s.GHomeFieldKey = "EstreeBlanche";
    // Cleared first, so that the true expected below can only come from SquadronCheck.
    s.GMovedToEngland = false;
    SquadronCheck(t.context, brief);
    EXPECT_TRUE(t.ui.texts("messageBox").empty());
    EXPECT_FALSE(s.GMissionCreationError);
    EXPECT_FALSE(s.GTransferFlight);
    EXPECT_TRUE(s.GMovedToEngland);
    EXPECT_EQ(brief.NewFieldName, "Bekesbourne");
    // Unlike the May move, this one puts no files in the layer folder.
    EXPECT_TRUE(installedLayer().empty());
}

} // namespace
} // namespace qel
