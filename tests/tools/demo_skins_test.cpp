#include "demo_skins.h"

#include "campaign/player_skin.h"

#include "platform/runtime_log.h"
#include "state/shared_state.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qel {
namespace {

// Every period of every demo squadron finds its skin and its texture.
TEST(DemoSkins, EverySquadronPeriodWearsItsSkin) {
    test::TempDir dir;
    std::string error;
    ASSERT_GT(demo::writeDemoSkins(QEL_DEMO_SOURCES, dir.path(), error), 0) << error;
    std::vector<demo::DemoSquadronPeriod> periods;
    ASSERT_TRUE(demo::readDemoSquadronPeriods(QEL_DEMO_SOURCES, periods, error)) << error;
    ASSERT_FALSE(periods.empty());

    test::TestContext t;
    SharedState& s = t.state;
    s.GInstallDir = dir.path().string() + "\\";
    s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
    ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    int qelNamed = 0;
    for (const demo::DemoSquadronPeriod& p : periods) {
        SCOPED_TRACE(p.squadron + " " + p.record.aircraftModel);
        s.GPlayerNation = "Britain";
        s.GYear = p.record.lastDay.year;
        s.GMonth = s.GDay = 1;
        s.GPlayerSquadron = p.squadron;
        s.GSquadronUnitName = p.record.unitName;
        s.GSquadronSkinType = p.record.skinType;
        s.GSquadronDefaultSkin = p.record.defaultSkin;
        s.GSquadronAircraftModel = p.record.aircraftModel;
        s.GSquadronCraftVariant = CraftVariantName(p.record.aircraftModel, "_Sqd");
        s.GPlayerAircraft = s.GAssignedAircraft = CraftVariantName(p.record.aircraftModel, "_QC1");
        s.GPlayerSkinChoice = "Spare";
        SetupPlayerSkin(t.context);
        if (s.GSquadronCraftVariant == demo::QEL_NAMED_VARIANT) ++qelNamed;

        const SkinListContents list = FillPlayerSkinList(t.context);
        EXPECT_TRUE(std::any_of(list.items.begin(), list.items.end(),
                                [](const std::string& item) { return item.find("Flight_A") != std::string::npos; }));
        EXPECT_TRUE(std::none_of(list.items.begin(), list.items.end(),
                                 [](const std::string& item) { return item.find("_late") != std::string::npos; }));
    }
    EXPECT_GT(qelNamed, 0);
    EXPECT_TRUE(t.ui.calls.empty());
    t.log.close();
    const std::string log = dir.read("QELLog.txt");
    EXPECT_EQ(log.find("!!"), std::string::npos) << log;
    EXPECT_EQ(log.find("??"), std::string::npos) << log;
}

} // namespace
} // namespace qel
