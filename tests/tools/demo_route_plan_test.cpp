// Route planning on the demo install, through the program's own readers: the
// first pilot's squadron at Vert Galant plans its missions over Flanders, and
// Brussels, far behind the lines, is refused, whether the mission's own
// target (its railway yards) or the alternative one (the town) drew it.

#include "demo_install_fixture.h"

#include "app/campaign_mission.h"
#include "data/airfields_file.h"
#include "data/mission_brief_state.h"
#include "data/squadron_aircraft.h"
#include "missiongen/campaign_mission_steps.h"
#include "missiongen/mission_generator.h"
#include "missiongen/mission_generator_state.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace qel {
namespace {

// The program's steps, with a hook before each choice of target.
class HookedSteps : public CampaignMissionSteps {
public:
    using CampaignMissionSteps::CampaignMissionSteps;
    void ChooseTarget() override {
        if (beforeTarget) beforeTarget();
        CampaignMissionSteps::ChooseTarget();
    }
    std::function<void()> beforeTarget;
};

// No. 56 Squadron at Vert Galant in May 1917, flying an escort of
// reconnaissance two-seaters over the enemy's towns of Flanders (the mission
// type's alternative target), the type kept as for a pending mission.
class DemoRoutePlan : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(test::installDemo(dir, t));
        SharedState& s = t.state;
        s.GInstallDir = (dir.path() / "install").string() + "\\";
        s.GPlayerNation = "Britain";
        s.GPlayerSide = "Britain";
        s.GAllegianceSide = 1;
        s.GAllegianceList1 = {"Britain", "France", "USA"};
        s.GAllegianceList0 = {"Germany"};
        s.GSquadronRole = "Fighter";
        s.GSquadronRegion = "Flanders";
        s.GHomeField = "Vert Galant";
        s.GHomeFieldKey = "VertGalant";
        s.GYear = 1917;
        s.GRankLevel = 4;
        s.GFlightSetup = true;
        s.GMissionTypeNum = 4;
        ReadHomeFieldData(t.context);
        s.GSquadronAircraftModel = "SE5";
        ReadUserAircraftData(t.context);
        ASSERT_FALSE(s.GDataFileError);
        ASSERT_FALSE(s.GAircraftCruiseSpeed.empty());
        brief.AlternativeTargetChosen = true;
    }

    test::TempDir dir;
    test::TestContext t;
    MissionBriefState brief;
    MissionGeneratorState gen;
    CampaignMissionNeighbours neighbours{t.context, '.'};
    HookedSteps steps{t.context, brief, gen, neighbours, '.'};
    MissionGenerator generator{t.context, brief, gen, steps, '.'};
};

TEST_F(DemoRoutePlan, BrusselsIsRefusedAndANearTownFlownWithTheBriefingWords) {
    // The last of the five towns first, then the first.
    int rounds = 0;
    steps.beforeTarget = [this, &rounds] { t.random.script({++rounds == 1 ? 0.9f : 0.1f}); };
    ASSERT_TRUE(generator.SetupFlights());
    EXPECT_EQ(rounds, 2);
    EXPECT_EQ(t.state.GTargetName, "Roulers");
    EXPECT_EQ(gen.TooFarCount, 0);
    EXPECT_GT(t.state.GTargetDistance, 0);
    EXPECT_LE(2 * t.state.GTargetDistance, MAX_ROUND_TRIP_MILES);
    EXPECT_GT(t.state.GMinutesToTarget, 0);
    EXPECT_EQ(brief.MissionDetail, "Escort a reconnaissance flight photographing the enemy's rear areas"
                                   ". Our destination is  the enemy's Town Factories at the location depicted on the map."
                                   "\r\n Remember you will circle the field at least once to form up!\r\n" +
                                       brief.LoadoutText + "\r\nGood Luck!");
    EXPECT_EQ(brief.Action.find("Action At: Roulers, Approx "), 0u);
    EXPECT_FALSE(t.state.GMissionCreationError);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(DemoRoutePlan, TheYardsOfBrusselsAreRefusedOnTheMissionsOwnTarget) {
    brief.AlternativeTargetChosen = false;
    int rounds = 0;
    std::vector<std::string> drawn;
    steps.beforeTarget = [this, &rounds, &drawn] {
        if (rounds > 0) drawn.push_back(t.state.GTargetName);
        t.random.script({++rounds == 1 ? 0.9f : 0.1f});
    };
    ASSERT_TRUE(generator.SetupFlights());
    drawn.push_back(t.state.GTargetName);
    EXPECT_EQ(drawn, (std::vector<std::string>{"Brussels Nord Yards", "Courtrai Station"}));
    EXPECT_EQ(gen.TooFarCount, 0);
    EXPECT_LE(2 * t.state.GTargetDistance, MAX_ROUND_TRIP_MILES);
    EXPECT_FALSE(t.state.GMissionCreationError);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(DemoRoutePlan, BrusselsAloneEndsTheBuildAfterFiftyRegenerations) {
    int rounds = 0;
    steps.beforeTarget = [this, &rounds] {
        ++rounds;
        t.random.script({0.9f});
    };
    EXPECT_FALSE(generator.SetupFlights());
    EXPECT_EQ(rounds, 1 + MAX_TOO_FAR_REGENERATIONS);
    EXPECT_EQ(t.state.GTargetName, "Brussels");
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{std::string(TOO_FAR_MESSAGE)});
    EXPECT_TRUE(t.state.GMissionCreationError);
}

} // namespace
} // namespace qel
