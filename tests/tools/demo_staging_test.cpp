/*
 * Runs the season and period staging against a throwaway copy of the demo's folders and checks
 * that nothing is missing. The fixture writes the staging sets into a temporary source and install
 * tree, points the shared state at both, and opens a log there. One test installs each war period
 * in turn over the same tree; the other steps through six combinations of season, sky, time of day
 * and terrain detail with a battle switched on. Both finish by requiring that no message box was
 * raised.
 */
#include "demo_staging.h"

#include "data/war_period.h"
#include "staging/season_staging.h"
#include "staging/season_staging_tables.h"
#include "staging/staging_neighbours.h"
#include "staging/war_period_setup.h"

#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

namespace fs = std::filesystem;

// Stands in for the neighbouring steps SetPeriod calls: the two that return a result report
// success and the others do nothing, so the test covers SetPeriod's own work.
struct AnswerYes : StagingNeighbours {
    bool SetAircraftSpawnLists() override { return true; }
    bool SetAircraftSpawns() override { return true; }
    void Stage_Airfields() override {}
    void SetWorkshopsPointerBusy(bool) override {}
};

// The demo's source sets and install folders, with the period maps and
// targets that demo_maps draws and copies standing in as placeholders.
struct DemoStaging : ::testing::Test {
    // Must stay declared before root and source: members are initialised in declaration order, and
    // both paths are built from dir.
    test::TempDir dir;
    test::TestContext t;
    AnswerYes neighbours;
    fs::path root = dir.path() / "Games" / "Ostrevel Qelvane";
    fs::path source = dir.path() / "Games" / "ZU1Rezirav";

    void SetUp() override {
        std::string error;
        ASSERT_GT(demo::writeStagingSets(QEL_DEMO_SOURCES, source, root, error), 0) << error;
        for (const WarPeriodRow& period : WAR_PERIODS) {
            const std::string at = "Games/ZU1Rezirav/Period/" + std::string(period.folder);
            dir.write(at + "/map/alt_low.bmp", "BM");
            dir.write(at + "/targets/BritainTownsFlanders.txt", "0\r\n4\r\n");
        }
        // The install folder carries a trailing backslash and the source folder does not.
        t.state.GInstallDir = root.string() + "\\";
        t.state.GScenerySourceDir = source.string();
        t.state.GQEL3Loaded = true;
        t.log.open(dir.path() / "QELLog.txt");
    }

    std::vector<std::string> logLines() { return test::splitCrlfLines(dir.read("QELLog.txt")); }
};

TEST_F(DemoStaging, EveryPeriodInstallsWhole) {
    for (const WarPeriodRow& period : WAR_PERIODS) {
        SCOPED_TRACE(std::string(period.folder));
        t.state.GYear = period.year;
        t.state.GMonth = period.fromMonth;
        EXPECT_TRUE(SetPeriod(t.context, neighbours));
    }
    EXPECT_TRUE(t.ui.texts("messageBox").empty());
    const std::string frontLines = dir.read("Games/Ostrevel Qelvane/Campaigns/CampaignData/MissionData/Frontlines.txt");
    // Searching with rfind from position 0 can only match at the start, so this is a prefix test:
    // 0 on a match, npos otherwise. The text read is what the last period of the loop left.
    EXPECT_EQ(frontLines.rfind("<FrontLine>\r\n<Point Lat=\"N51*", 0), 0u);
    EXPECT_TRUE(frontLines.ends_with("</FrontLine>\r\nEOF\r\n"));
}

TEST_F(DemoStaging, EverySeasonSkyDetailAndBattleStagesWithoutAGap) {
    using S = SharedState;
    bool S::*const cold[] = {&S::Autumn, &S::AutumnLight, &S::Winter, &S::WinterLight, &S::WinterMed, &S::WinterFull};
    bool S::*const ground[] = {&S::TexturesSummerSpring, &S::TexturesAutumn, &S::TexturesAutumnLight,
                                &S::TexturesWinter, &S::TexturesWinterMed, &S::TexturesWinterFull};
    bool S::*const times[] = {&S::GTimeOfDayDawn, &S::GTimeOfDayDay, &S::GTimeOfDayDusk, &S::GTimeOfDayNight};
    auto& s = t.state;
    s.GYear = 1916;
    s.GBattleOn = true;
    s.GBattleKey = "Somme";
    s.GBattleGas = 1;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        // Exactly one flag of each array is true per pass. The arrays are paired by index, not by
        // season: i = 0 sets Autumn with TexturesSummerSpring, and i = 2 sets Winter with
        // TexturesAutumnLight.
        for (int k = 0; k < 6; ++k) s.*cold[k] = s.*ground[k] = (k == i);
        s.Summer = i % 2 == 0;
        s.Spring = !s.Summer;
        for (int k = 0; k < 4; ++k) s.*times[k] = (k == i % 4);
        // Just one of these three is true per pass: heavy sky for i = 0 and 3, no terrain detail
        // for 1 and 4, normal detail for 2 and 5.
        s.GHeavySky = i % 3 == 0;
        s.GTerrainDetailNone = i % 3 == 1;
        s.GTerrainDetailNormal = i % 3 == 2;
        // Emptied before each pass, so that the sky file found afterwards must have been staged by
        // this pass and not by an earlier one.
        fs::remove_all(root / "assets" / "WW1Cubics");
        fs::create_directories(root / "assets" / "WW1Cubics");
        Stage_Season_Files(t.context);
        EXPECT_FALSE(s.GDataFileError);
        EXPECT_TRUE(fs::exists(root / "assets" / "WW1Cubics" / "QELCubeSky.dds"));
    }
    EXPECT_TRUE(t.ui.texts("messageBox").empty());
    for (const auto& line : logLines()) EXPECT_TRUE(line.rfind("--", 0) == 0 || line.rfind("**", 0) == 0) << line;
    for (const char* facility : {"1916Somme_QELFront.xml", "ground_smoke_1.xml", "ground_gas_1.xml",
                                 "QELFrontQuiet.xml", })
        EXPECT_TRUE(fs::exists(root / "Facilities" / facility)) << facility;
    EXPECT_TRUE(fs::exists(root / "Guns" / "QELrearguns.xdp"));
    EXPECT_TRUE(fs::exists(root / "weapons" / "QELmainbullets" / "QELRound.xdp"));
}

} // namespace
} // namespace qel
