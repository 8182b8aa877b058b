/*
 * Checks which steps MissionGenerator runs, how often and in what order, and the texts it leaves.
 * RecordingSteps takes the place of the real steps: it notes the names in calls and runs whatever
 * action a test has hung on a step with on(). CreateMissionFile comes first, then FillDutyRoster
 * and SetupFlights. Results are read from brief, gen and the shared state, prompts and boxes from
 * the test context's ui. These outlive a build, so tests that run several reset what they count.
 */
#include "missiongen/mission_generator.h"

#include "recording_steps.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::RecordingSteps;

class MissionGeneratorTest : public ::testing::Test {
protected:
    // A fighter squadron, so the friendly ace flight is part of the build, and factors of 1, which
    // give each loop of other flights two rounds.
    MissionGeneratorTest() {
        SharedState& s = t.state;
        s.GSquadronRole = "Fighter";
        s.GMissionType = "Offensive Patrol";
        s.GWeatherAirFactor = 1;
        s.GFriendlyAirActivity = 1;
        s.GEnemyAirActivity = 1;
    }

    std::vector<std::string> notices() const { return t.ui.texts("notice"); }

    test::TestContext t;
    MissionBriefState brief;
    MissionGeneratorState gen;
    RecordingSteps steps{brief, gen};
    // Declared last because it is made from the members above. The last argument is the decimal
    // separator of the route texts.
    MissionGenerator generator{t.context, brief, gen, steps, '.'};
};

// Weather 2 with friendly activity 1 gives 2 x 2 x 1 = 4 rounds, and with enemy activity 10 it
// gives 40. A side's number holds for its fighter loop and again for its bomber loop.
TEST_F(MissionGeneratorTest, TheOtherFlightLoopsRunTwiceTheWeatherTimesTheActivity) {
    struct Case {
        int weather, friendly, enemy;
        int friendlyRounds, enemyRounds;
        const char* friendlyFactor;
    };
    const Case cases[] = {
        {0, 10, 10, 0, 0, "0"},
        {1, 3, 1, 6, 2, "6"},
        {3, 1, 1, 6, 6, "6"},
        {2, 1, 10, 4, 40, "4"},
        {3, 10, 10, 60, 60, "60"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("W " + std::to_string(c.weather) + " F " + std::to_string(c.friendly) + " E " +
                     std::to_string(c.enemy));
        t.state.GWeatherAirFactor = c.weather;
        t.state.GFriendlyAirActivity = c.friendly;
        t.state.GEnemyAirActivity = c.enemy;
        // The recorder keeps adding from build to build; uncleared, the third row would count the
        // 6 friendly rounds of the second as well.
        steps.calls.clear();
        t.ui.calls.clear();
        generator.CreateMissionFile();
        EXPECT_EQ(steps.count("BuildOtherFriendlyFighterFlight"), c.friendlyRounds);
        EXPECT_EQ(steps.count("BuildOtherFriendlyBomberFlight"), c.friendlyRounds);
        EXPECT_EQ(steps.count("BuildOtherEnemyFighterFlight"), c.enemyRounds);
        EXPECT_EQ(steps.count("BuildEnemyBomberFlight"), c.enemyRounds);
        // The log shows the doubled product, not the activity. The line break belongs to the
        // search, so that 6 does not match the start of 60.
        EXPECT_NE(gen.MissionLog.find(std::string("Final Current Friendly Air Activity Factor (all Factors): ") +
                                      c.friendlyFactor + "\r\n"),
                  std::string::npos);
        // Without weather for flying the player is warned once, and the build goes on.
        const auto boxes = t.ui.texts("messageBox");
        EXPECT_EQ(boxes, c.weather == 0 ? std::vector<std::string>{"Warning WeatherAirDensityFactor = 0"}
                                        : std::vector<std::string>{});
        EXPECT_FALSE(t.state.GMissionCreationError);
    }
    // Each build starts its log afresh, so this is the last row's: 2 x 3 x 10 = 60.
    EXPECT_NE(gen.MissionLog.find("Final Current Enemy Air Activity Factor (all Factors): 60"), std::string::npos);
}

// Whole lists are compared, so a missing, extra or swapped entry fails. The order matters because
// the steps append to one mission text and draw on the same counters: moving a step moves its
// elements and changes their numbers.
TEST_F(MissionGeneratorTest, StepsAndPromptsFollowEachOtherInTheirOrder) {
    t.state.GWeatherAirFactor = 1;
    t.state.GFriendlyAirActivity = 1;  // two rounds of each loop
    t.state.GEnemyAirActivity = 1;
    generator.CreateMissionFile();
    EXPECT_EQ(steps.calls, (std::vector<std::string>{
                               "BuildPlayerFlight", "BuildFriendlyAceFlight",
                               "BuildOtherFriendlyFighterFlight", "BuildOtherFriendlyFighterFlight",
                               "BuildOtherFriendlyBomberFlight", "BuildOtherFriendlyBomberFlight",
                               "BuildEnemyFighterFlights", "BuildEnemyAceFlight",
                               "BuildOtherEnemyFighterFlight", "BuildOtherEnemyFighterFlight",
                               "BuildEnemyBomberFlight", "BuildEnemyBomberFlight",
                               "AppendFrontLines", "BuildSpawnFacilities"}));
    // The steps that add nothing keep their prompts.
    EXPECT_EQ(notices(), (std::vector<std::string>{
                             "Setup Player Flight ...", "Setup Other Friendly Fighter Flights ...",
                             "Setup Other Friendly Bomber Flights ...", "Setup Other Friendly Ace Flights ...",
                             "Setup Enemy Fighter Flights ...", "Setup Enemy Ace Flights ...",
                             "Setup Other Enemy Fighters ...", "Setup Other Enemy Bombers ...",
                             "Setup Other Enemy Ace Flights ...", "Setup Enemy Ground Units ...",
                             "Setup Friendly Ground Units ..."}));
    // The page is left to the caller to close.
    EXPECT_TRUE(t.ui.texts("closeNotice").empty());
    // Every prompt, every loop round and the yields between the enemy steps
    // let the window system breathe: 11 prompts, 8 rounds, 4 more yields.
    EXPECT_EQ(t.clock.eventRounds(), 11 + 8 + 4);
}

// One flag serves both loops of a side. The fighter step sets it in round 1 of 6 and its loop
// stops there, yet the bomber loop still starts. The friendly bomber step clears the flag and gets
// all 6 rounds; the enemy one sets it and stops after 1 of 2.
TEST_F(MissionGeneratorTest, AnExhaustedFighterLoopStillStartsTheBombersUnderTheFightersPrompt) {
    t.state.GFriendlyAirActivity = 3;  // 6 rounds
    steps.on("BuildOtherFriendlyFighterFlight", [this] { gen.FriendlyFlightsExhausted = true; });
    steps.on("BuildOtherFriendlyBomberFlight", [this] { gen.FriendlyFlightsExhausted = false; });
    steps.on("BuildOtherEnemyFighterFlight", [this] { gen.EnemyFlightsExhausted = true; });
    steps.on("BuildEnemyBomberFlight", [this] { gen.EnemyFlightsExhausted = true; });
    generator.CreateMissionFile();
    EXPECT_EQ(steps.count("BuildOtherFriendlyFighterFlight"), 1);
    EXPECT_EQ(steps.count("BuildOtherFriendlyBomberFlight"), 6);
    EXPECT_EQ(steps.count("BuildOtherEnemyFighterFlight"), 1);
    EXPECT_EQ(steps.count("BuildEnemyBomberFlight"), 1);
    const auto shown = notices();
    ASSERT_GE(shown.size(), 3u);
    EXPECT_EQ(shown[1], "Setup Other Friendly Fighter Flights ...");
    // The bomber prompt is left out after an exhausted fighter loop, so the ace prompt moves up to
    // third place.
    EXPECT_EQ(shown[2], "Setup Other Friendly Ace Flights ...");
}

TEST_F(MissionGeneratorTest, OnlyFighterAndHomeDefenceSquadronsGetTheFriendlyAceFlight) {
    // The first pair fixes the type of the list and the bare braces are converted to it. An empty
    // role counts as neither kind, so a squadron without a role gets no ace flight.
    for (const auto& [role, aceFlights] : {std::pair{"Fighter", 1}, {"HomeDefence", 1}, {"Bomber", 0}, {"", 0}}) {
        SCOPED_TRACE(role);
        t.state.GSquadronRole = role;
        steps.calls.clear();
        generator.CreateMissionFile();
        EXPECT_EQ(steps.count("BuildFriendlyAceFlight"), aceFlights);
    }
}

TEST_F(MissionGeneratorTest, TheAllegianceNamesTheEnemy) {
    for (const auto& [side, enemy] : {std::pair{0, "Britain"}, {1, "Germany"}, {2, "unchanged"}}) {
        SCOPED_TRACE(side);
        t.state.GAllegianceSide = side;
        // Set again in each round; otherwise side 2 would show the Germany left by side 1, and
        // nobody could tell whether the build had written it.
        t.state.GEnemyCountry = "unchanged";
        generator.CreateMissionFile();
        EXPECT_EQ(t.state.GEnemyCountry, enemy);
    }
}

TEST_F(MissionGeneratorTest, TheLogListsTheFactsAndTheRegionsSquadronsAndGoesToTheBriefingAndTheRuntimeLog) {
    SharedState& s = t.state;
    s.GAirWarName = "Bloody April";
    s.GSquadronMorale = "Good";
    // The squadron lists are filled from slot 1, and the count tells how many entries to read from
    // there.
    s.GFriendlyFighterSquads[1] = "56Sqn";
    s.GFriendlyFighterSquads[2] = "60Sqn";
    s.GFriendlyFighterSquadCount = 2;
    s.GEnemyBomberSquads[1] = "Kagohl3";
    s.GEnemyBomberSquadCount = 1;
    // Steps write into the same log. This line has to appear after the facts and before the
    // squadron lists.
    steps.on("BuildPlayerFlight", [this] { gen.MissionLog += "\r\nPlayer flight built"; });
    generator.CreateMissionFile();
    const std::string& log = gen.MissionLog;
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test of how the log begins.
    EXPECT_EQ(log.rfind("Airwar Name: Bloody April\r\nCurrent Friendly Air Activity Rating from OOB (1 - 10): 1\r\n", 0),
              0u);
    EXPECT_NE(log.find("Current Player Squadron Morale: Good\r\n"), std::string::npos);
    // A separator follows each name, the last one included, and a list without squadrons is just
    // its heading.
    EXPECT_NE(log.find("\r\nPlayer flight built\r\nFriendly Fighter Squads In Region: 56Sqn ; 60Sqn ; "
                       "\r\nFriendly Bomber Squads In Region: "
                       "\r\n\r\nEnemy Fighter Activity!!\r\nEnemy Fighter Squads In Region: "
                       "\r\nEnemy Bomber Squads In Region: Kagohl3 ; \r\n"),
              std::string::npos);
    EXPECT_EQ(brief.Text3, log);
    ASSERT_FALSE(t.log.held().empty());
    EXPECT_EQ(t.log.held().back(), log);

    // A second build starts the log afresh.
    generator.CreateMissionFile();
    EXPECT_EQ(gen.MissionLog, log);
}

TEST_F(MissionGeneratorTest, AFailingStepEndsTheBuildWithTheFatalMessageAndKeepsWhatWasBuilt) {
    // The exception does not leave CreateMissionFile. It becomes the error flag and a critical
    // box, and the steps after this one are not run.
    steps.on("BuildEnemyAceFlight", [] { throw std::runtime_error("no such file"); });
    t.state.GMissionCreationError = true;  // a stale flag is cleared first
    // Starts as true, so the check below also fails if the player step never runs.
    bool staleFlagSeen = true;
    steps.on("BuildPlayerFlight", [this, &staleFlagSeen] { staleFlagSeen = t.state.GMissionCreationError; });
    generator.CreateMissionFile();
    EXPECT_FALSE(staleFlagSeen);
    EXPECT_TRUE(t.state.GMissionCreationError);
    ASSERT_EQ(t.ui.calls.back().kind, "messageBox");
    EXPECT_EQ(t.ui.calls.back().text, CREATION_FAILED_MESSAGE);
    EXPECT_EQ(t.ui.calls.back().icon, BoxIcon::Critical);
    EXPECT_EQ(steps.count("AppendFrontLines"), 0);
    // What was built before the failure is not thrown away: the text still begins with its comment
    // and opening tag.
    EXPECT_EQ(brief.MissionText.rfind("<!--Qelvane mission-->\r\n<Mission>\r\n", 0), 0u);
}

// A step can report failure through the flag without throwing. The flag is cleared only before the
// first step, so it lasts to the end, while the later steps run and the mission is closed.
TEST_F(MissionGeneratorTest, AStepThatFailsOnItsOwnDoesNotStopTheBuild) {
    steps.on("BuildPlayerFlight", [this] { t.state.GMissionCreationError = true; });
    generator.CreateMissionFile();
    EXPECT_TRUE(t.state.GMissionCreationError);
    EXPECT_EQ(steps.count("BuildSpawnFacilities"), 1);
    // Ten characters are the closing tag alone; no line break follows it in MissionText.
    EXPECT_EQ(brief.MissionText.substr(brief.MissionText.size() - 10), "</Mission>");
}

TEST_F(MissionGeneratorTest, TheDutyRosterShowsASoloFlightOneFlightOrTwo) {
    SharedState& s = t.state;
    s.GPlayerFirstName = "Arthur";
    s.GPlayerLastName = "Rhys Davids";
    s.GAceFlightText = "Capt. McCudden\r\n";
    s.GDutyRosterText = "Lt. Rhys Davids\r\nLt. Muspratt\r\n";
    struct Case {
        const char* missionType;
        int aces;
        const char* list;
        const char* list1;
    };
    // The mission type outranks the aces: a lone wolf flies solo even with 2 on duty, and the
    // second list is just 1. With aces, their flight is the first list and the player's the
    // second. Without them the player's flight becomes Flight 1 and the second list is not
    // written.
    const Case cases[] = {
        {"Lone Wolf Mission", 2, "Solo Flight: \r\nArthur Rhys Davids", "1"},
        {"Offensive Patrol", 2, "Flight 1 - Click to see Flight 2\r\n\r\nCapt. McCudden\r\n",
         "Flight 2 - Click to see Flight 1\r\n\r\nLt. Rhys Davids\r\nLt. Muspratt\r\n"},
        {"Offensive Patrol", 0, "Flight 1\r\n\r\nLt. Rhys Davids\r\nLt. Muspratt\r\n", "left as it was"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.missionType) + " " + std::to_string(c.aces));
        s.GMissionType = c.missionType;
        s.GNumAcesOnDuty = c.aces;
        // Filled anew for each row, so the last one can show that the text was left alone.
        brief.DutyRosterList1 = "left as it was";
        generator.FillDutyRoster();
        EXPECT_EQ(brief.DutyRosterList, c.list);
        EXPECT_EQ(brief.DutyRosterList1, c.list1);
    }
}

TEST_F(MissionGeneratorTest, SetupFlightsTriesRoundsUntilATargetIsFound) {
    int rounds = 0;
    // The condition is true in rounds 1 and 2 and false in round 3, so two failures come before
    // the target.
    steps.on("ChooseTarget", [this, &rounds] { brief.NoTargetFound = ++rounds < 3; });
    EXPECT_TRUE(generator.SetupFlights());
    // A retry begins again with the mission type, not just the target. The route is planned once,
    // after a target is found.
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"ChooseMissionType", "ChooseTarget", "ChooseMissionType",
                                                     "ChooseTarget", "ChooseMissionType", "ChooseTarget",
                                                     "PlanRoute", "HomeFieldMapPosition"}));
    EXPECT_TRUE(t.state.GFlightSetup);
    EXPECT_FALSE(t.state.GMissionCreationError);
}

// The limit is one first round and 100 repeats. Giving up skips the route, unloads the briefing as
// its last step and reports the failure three ways: a false result, the error flag and a message.
TEST_F(MissionGeneratorTest, SetupFlightsGivesUpAfter101RoundsWithoutTargetAndSaysSo) {
    steps.on("ChooseTarget", [this] { brief.NoTargetFound = true; });
    EXPECT_FALSE(generator.SetupFlights());
    EXPECT_EQ(steps.count("ChooseMissionType"), 101);
    EXPECT_EQ(steps.count("ChooseTarget"), 101);
    EXPECT_EQ(steps.count("PlanRoute"), 0);
    EXPECT_EQ(steps.calls.back(), "UnloadBriefing");
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{"Fatal error cannot find any target"});
    EXPECT_TRUE(t.state.GMissionCreationError);
    EXPECT_FALSE(t.state.GFlightSetup);
}

TEST_F(MissionGeneratorTest, TheRouteBoxesOfANormalAndATransferFlightUseTheUsersSeparator) {
    SharedState& s = t.state;
    s.GHomeField = "Vert Galand";
    s.GClockText = "7h05";
    s.GTargetName = "Douai";
    // The round trip is 2 x 24.5 = 49 miles, and the time is 2 x 12.25 + 18 = 42.5 minutes. The
    // 3200 m altitude appears as 9600 ft, three feet to the metre.
    s.GTargetDistance = 24.5;
    s.GMinutesToTarget = 12.25;
    s.GPatrolMinutes = 18;
    brief.FlightAltitude = 3200;
    struct Case {
        bool transfer;
        char separator;
        const char* action;
        const char* arrive;
    };
    // A transfer flight ends at its target, so its text gives the one-way 12.25 minutes, without
    // return or patrol. The separator changes only numbers with a fraction; 49 looks the same in
    // both.
    const Case cases[] = {
        {false, '.', "Action At: Douai, Approx 24.5 Miles Away.",
         "Return To: Vert Galand, Approx 49 Miles Round Trip.\r\nTotal Flight Time Approx : 42.5 Minute(s)."
         "\r\nAverage Altitude of Flight Approx : 9600 ft  ( 3200m)."},
        {false, ',', "Action At: Douai, Approx 24,5 Miles Away.",
         "Return To: Vert Galand, Approx 49 Miles Round Trip.\r\nTotal Flight Time Approx : 42,5 Minute(s)."
         "\r\nAverage Altitude of Flight Approx : 9600 ft  ( 3200m)."},
        {true, '.', "Land At: Douai, Approx 24.5 Miles Away.",
         " Flight Time Approx. 12.25 Minute(s).\r\nAverage Altitude of Flight Approx : 9600 ft  ( 3200m)."},
        {true, ',', "Land At: Douai, Approx 24,5 Miles Away.",
         " Flight Time Approx. 12,25 Minute(s).\r\nAverage Altitude of Flight Approx : 9600 ft  ( 3200m)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.transfer ? "transfer " : "normal ") + c.separator);
        s.GTransferFlight = c.transfer;
        // The separator is given at construction, so each row needs its own generator. It works on
        // the fixture's brief, where the texts are read below.
        MissionGenerator withSeparator{t.context, brief, gen, steps, c.separator};
        ASSERT_TRUE(withSeparator.SetupFlights());
        EXPECT_EQ(brief.Depart, "Take Off: Vert Galand\r\n at 7h05");
        EXPECT_EQ(brief.Action, c.action);
        EXPECT_EQ(brief.Arrive, c.arrive);
    }
}

} // namespace
} // namespace qel
