// The steps every enemy flight builder takes, seen through the sweep (the
// builder that takes them all) and, where a builder differs, directly.

#include "enemy/enemy_flight_setup.h"
#include "enemy/enemy_sweep.h"

#include "enemy_flight_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qel::test {
namespace {

// Draws of one sweep flight with a target: the gate, the squadron, the size,
// the route (up to 0.4 round the route point), then two jitter draws.
std::vector<float> sweepDraws(float squadron = 0.0f, float size = 0.5f) {
    // The 0.9 lets the flight through the gate. The squadron draw matters little to these tests,
    // as their lists hold a single name.
    return {0.9f, squadron, size, 0.1f};
}

class EnemyFlightSetupTest : public ::testing::Test, public EnemyFlightWorld {
protected:
    // Postings are compared with this date, 15 June 1916, so a period is current only if it ends
    // after it.
    EnemyFlightSetupTest() { t.state.GYear = 1916, t.state.GMonth = 6, t.state.GDay = 15; }

    // Each call flies a new sweep over the same state, brief and generator. The list of used craft
    // therefore grows from call to call, and some tests rely on that while others reset it.
    void sweep(const std::vector<float>& draws) {
        t.random.script(draws);
        EnemySweep(t.context, brief, generator, skins, '.').BuildEnemyFighterFlights();
    }
    // A posting ending in 1916 so that the sweep flies one flight.
    static EnemyPosting posting(std::string model = "AlbatrosD3", std::string quality = "Elite") {
        EnemyPosting p(std::move(model), std::move(quality));
        p.firstYear = 1916;
        p.lastYear = 1916;
        return p;
    }
    int logged(std::string_view start) {
        const auto lines = logLines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); }));
    }
    std::string headSkill() const {
        const auto heads = elements("AirFormation");
        return heads.empty() ? "" : heads.front();
    }
};

TEST_F(EnemyFlightSetupTest, TheRulesTableNamesEachBuilderOnceInOrder) {
    std::set<EnemyBuilder> builders;
    for (size_t i = 0; i < ENEMY_BUILDER_RULES.size(); ++i) {
        const EnemyBuilderRule& rule = ENEMY_BUILDER_RULES[i];
        SCOPED_TRACE(rule.row);
        // The row number must match the position in the table, counted from 1.
        EXPECT_EQ(rule.row, static_cast<int>(i) + 1);
        // insert gives false when a builder turns up a second time.
        EXPECT_TRUE(builders.insert(rule.builder).second);
        EXPECT_GT(rule.maxDraws, 0);
        EXPECT_FALSE(rule.failureBox.empty());
        EXPECT_TRUE(rule.failureLog.starts_with("No Squadron Aircraft available for "));
        // Only the sweep counts its ace keys and boxes a missing period; it alone reports no empty list.
        EXPECT_EQ(rule.countsAceKeys, rule.builder == EnemyBuilder::Sweep);
        EXPECT_EQ(rule.boxesMissingPeriod, rule.builder == EnemyBuilder::Sweep);
        EXPECT_EQ(rule.noSquadsReport.empty(), rule.builder == EnemyBuilder::Sweep);
    }
}

TEST_F(EnemyFlightSetupTest, AnUninstallableSquadronIsDrawnTwentyFiveTimesThenTheSweepFails) {
    enemyPostings("Jasta2", {posting()});  // no aircraft folder
    fighterList({"Jasta2"});
    // The list holds only this squadron, so each new draw meets the same refused craft until the
    // limit of 25 is reached.
    sweep({0.9f, 0.0f});
    EXPECT_EQ(logged("??Craft Invalid! AlbatrosD3_SQ1"), 25);
    const auto lines = logLines();
    EXPECT_EQ(lines.back(), "??No Squadron Aircraft available for Enemy Flights at this moment in time!");
    EXPECT_EQ(added(), "");
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{});
    // The flag raised by a refused craft must not outlast the sweep, although the sweep itself
    // failed.
    EXPECT_FALSE(t.state.GCraftInvalid);
    EXPECT_FALSE(generator.EnemyFlightsExhausted);  // the sweep sets no flag
}

TEST_F(EnemyFlightSetupTest, APeriodEndingOnTheCampaignDateIsPassedOver) {
    EnemyPosting today = posting();
    // The last day is the campaign date itself, which already counts as over.
    today.lastDay = 15, today.lastMonth = 6;
    EnemyPosting later = posting("FokkerE3");
    later.lastMonth = 12;
    // The next period is taken; with none after it the sweep boxes, then fails.
    squadron("Jasta2", today);
    // The posting file is replaced by one with both periods. Only the second is still current, so
    // its FokkerE3 must be the craft flown.
    enemyPostings("Jasta2", {today, later});
    certifiedCraft("FokkerE3_SQ1");
    fighterList({"Jasta2"});
    sweep(sweepDraws());
    EXPECT_EQ(t.state.GEnemyCraftVariant, "FokkerE3_SQ1");

    enemyPostings("Jasta2", {today});
    // The second box is a non-critical error and is expected with this option on. The box about
    // the location comes first, from the search for a period, and the failure follows from it.
    t.state.GShowNonCriticalErrors = true;
    sweep(sweepDraws());
    EXPECT_EQ(t.ui.texts("messageBox"),
              (std::vector<std::string>{"No matching enemy squadron location",
                                        " Non Critical Error\rNo Squadron available for Enemy Flights at this "
                                        "moment in time!"}));
    EXPECT_EQ(logLines().back(), "??No Squadron Aircraft available for Enemy Flights at this moment in time!");
}

TEST_F(EnemyFlightSetupTest, TheQualityWordGivesTheSkill) {
    const struct {
        // "elite" is looked for anywhere in the word and in any case, so "super-ELITE" counts.
        // Every other word here, and an empty one, gives 2; "Poor" is not ranked below "Good".
        std::string quality;
        std::string skill;
    } cases[] = {{"Elite", "3"}, {"super-ELITE", "3"}, {"elite", "3"}, {"Poor", "2"},
                 {"Average", "2"}, {"Good", "2"},      {"", "2"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.quality);
        // Starting from the bare head makes sure the skill found below was written by this case
        // and not by an earlier one.
        brief.MissionText = MISSION_HEAD;
        squadron("Jasta2", posting("AlbatrosD3", c.quality));
        fighterList({"Jasta2"});
        sweep(sweepDraws());
        EXPECT_EQ(generator.EnemySkill, std::stoi(c.skill));
        EXPECT_NE(added().find(" Skill=\"" + c.skill + "\""), std::string::npos);
    }
}

TEST_F(EnemyFlightSetupTest, TheModelNamesTheVariant) {
    const struct {
        std::string model;
        // A known model is recognised inside a longer name whatever its case, and the variant
        // takes the known spelling: "viperSPAD13" gives "Spad13_SQ1", and "SE5a-viper-late" drops
        // its ending. The bicycle and the Ford get no squadron number.
        std::string variant;
    } cases[] = {{"bicycle", "bicycle"},
                 {"Model_T_Ford", "Model_T_Ford"},
                 {"SE5a-viper-late", "se5a-viper_SQ1"},
                 {"Spad13", "Spad13_SQ1"},
                 {"viperSPAD13", "Spad13_SQ1"},
                 {"AlbatrosD3", "AlbatrosD3_SQ1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        // Every case uses Jasta2. Were its pair kept, the squadron would be given the variant
        // recorded for the previous model.
        generator.EnemyUsedCraftCount = 0;
        enemyPostings("Jasta2", {posting(c.model)});
        certifiedCraft(c.variant);
        fighterList({"Jasta2"});
        sweep(sweepDraws());
        EXPECT_EQ(t.state.GEnemyCraftVariant, c.variant);
        EXPECT_EQ(usedCraft(), std::vector<std::string>{c.variant + ";Jasta2"});
    }
}

// A squadron takes the first number that no other squadron of the same model holds. After the
// fourth there is none left, so the fifth squadron shares SQ4 and no pair is recorded for it.
TEST_F(EnemyFlightSetupTest, SquadronsOfOneModelStepTheirVariantsUpToTheFourth) {
    std::vector<std::string> names{"Jasta2", "Jasta4", "Jasta5", "Jasta6", "Jasta8"};
    for (const std::string& name : names) squadron(name, posting());
    std::vector<std::string> flown;
    for (const std::string& name : names) {
        fighterList({name});
        sweep(sweepDraws());
        flown.push_back(t.state.GEnemyCraftVariant);
    }
    EXPECT_EQ(flown, (std::vector<std::string>{"AlbatrosD3_SQ1", "AlbatrosD3_SQ2", "AlbatrosD3_SQ3",
                                               "AlbatrosD3_SQ4", "AlbatrosD3_SQ4"}));
    EXPECT_EQ(usedCraft(), (std::vector<std::string>{"AlbatrosD3_SQ1;Jasta2", "AlbatrosD3_SQ2;Jasta4",
                                                     "AlbatrosD3_SQ3;Jasta5", "AlbatrosD3_SQ4;Jasta6"}));

    // Drawn again, a squadron flies its own variant and adds nothing.
    fighterList({"Jasta4"});
    sweep(sweepDraws());
    EXPECT_EQ(t.state.GEnemyCraftVariant, "AlbatrosD3_SQ2");
    EXPECT_EQ(generator.EnemyUsedCraftCount, 4);
}

// The bicycle has no numbered variants to step through, so the second squadron gets the same one
// and the list of used craft keeps only the first pair.
TEST_F(EnemyFlightSetupTest, TwoSquadronsOnABicycleBothRideIt) {
    for (const char* name : {"Jasta2", "Jasta4"}) enemyPostings(name, {posting("bicycle")});
    certifiedCraft("bicycle");
    for (const char* name : {"Jasta2", "Jasta4"}) {
        fighterList({name});
        sweep(sweepDraws());
        EXPECT_EQ(t.state.GEnemyCraftVariant, "bicycle");
    }
    EXPECT_EQ(usedCraft(), std::vector<std::string>{"bicycle;Jasta2"});
}

TEST_F(EnemyFlightSetupTest, AceKeysEndAtTheFirstNullInCapitals) {
    const struct {
        std::vector<std::string> keys;
        std::vector<std::string> taken;
    } cases[] = {{{"NULL", "Voss"}, {}},
                 {{"Voss", "Null", "Bernert"}, {"Voss"}},
                 {{"null", "Voss"}, {"null", "Voss"}},
                 {{"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}, {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys.front());
        EnemyPosting p = posting();
        p.aceKeys = c.keys;
        squadron("Jasta2", p);
        fighterList({"Jasta2"});
        sweep(sweepDraws());
        // An assertion that ends the test, since comparing keys against a wrong count would say
        // nothing useful.
        ASSERT_EQ(t.state.GEnemyFlightAceCount, static_cast<int>(c.taken.size()));
        for (size_t i = 0; i < c.taken.size(); ++i) EXPECT_EQ(t.state.GEnemyFlightAceKeys[i + 1], c.taken[i]);
    }
}

TEST_F(EnemyFlightSetupTest, TheOtherBuildersStoreTheAceKeysWithoutCountingThem) {
    squadron("Jasta2", posting());
    fighterList({"Jasta2"});
    // Set to a known value, so the 0 expected at the end shows that the count was left alone.
    t.state.GEnemyFlightAceCount = 0;
    t.random.script({0.0f});
    EnemyFlightSetup setup(t.context, generator, EnemyBuilder::AttackOrDefence);
    // The setup is called directly, without a whole builder around it. The keys are stored as part
    // of settling on a squadron, so that has to succeed first.
    ASSERT_EQ(setup.selectSquadron(t.state.GEnemyFighterSquads, 1), EnemyFlightSetup::Selection::Settled);
    EXPECT_EQ(t.state.GEnemyFlightAceKeys[1], "Voss");
    EXPECT_EQ(t.state.GEnemyFlightAceKeys[2], "Bernert");
    EXPECT_EQ(t.state.GEnemyFlightAceCount, 0);
}

TEST_F(EnemyFlightSetupTest, TheOtherBuildersKeepTheRefusedVariantsPairAndDrawTwentySixTimes) {
    enemyPostings("Jasta2", {posting()});  // no aircraft folder
    fighterList({"Jasta2"});
    t.random.script({0.0f});
    EnemyFlightSetup setup(t.context, generator, EnemyBuilder::AttackOrDefence);
    // Same situation as in the sweep, with three differences: one draw more, 26 instead of 25, the
    // exhausted flag is set, and the log names another kind of flight.
    EXPECT_EQ(setup.selectSquadron(t.state.GEnemyFighterSquads, 1), EnemyFlightSetup::Selection::Failed);
    // The pair is recorded before the craft is checked and is not taken back on refusal. The later
    // draws find the squadron already in the list, so there is one pair after 26 refusals.
    EXPECT_EQ(usedCraft(), std::vector<std::string>{"AlbatrosD3_SQ1;Jasta2"});
    EXPECT_TRUE(generator.EnemyFlightsExhausted);
    EXPECT_EQ(logged("??Craft Invalid! "), 26);
    EXPECT_EQ(logLines().back(), "??No Squadron Aircraft available for Other Enemy Flights at this moment in time!");
}

TEST_F(EnemyFlightSetupTest, TheFlightSizeFollowsTheActivityWithinTheOptionsBounds) {
    const struct {
        int activity;
        int option;
        float rnd;
        // High activity widens the range: at activity 10 and option 5 the draw moves the size from
        // 3 to 6, while at activity 1 it stays at 3 for both draws. The highest draws give one
        // more than the option: 5 gives 6 and 7 gives 8.
        int size;
    } cases[] = {{10, 5, 0.99f, 6}, {10, 5, 0.0f, 3}, {1, 5, 0.99f, 3}, {1, 5, 0.0f, 3},
                 {10, 7, 0.99f, 8}, {4, 6, 0.5f, 5}, {10, 0, 0.5f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.activity) + " " + std::to_string(c.rnd));
        t.state.GEnemyAirActivity = c.activity;
        t.state.GAirActivityOption = c.option;
        t.random.script({c.rnd});
        // The size needs no squadron, so a new setup is enough to ask for it.
        EXPECT_EQ(EnemyFlightSetup(t.context, generator, EnemyBuilder::Sweep).flightSize(), c.size);
    }
}

TEST_F(EnemyFlightSetupTest, ASweepAboveTheCeilingIsLoweredForTheRestOfTheMission) {
    // 16404 ft is 5000 m, and the sweep flies 337 below it, at 4663. The ace flight keeps a
    // different distance, 276.
    aircraftData({{"AlbatrosD3", "16404", "30", "44", "30"}}, "Germany");  // 5000 m
    squadron("Jasta2", posting());
    fighterList({"Jasta2"});
    brief.EnemyFlightAltitude = 6400;
    sweep(sweepDraws());
    // The lower altitude is written back to the brief, so flights built later in the mission start
    // from it.
    EXPECT_EQ(brief.EnemyFlightAltitude, 4663);
    const auto route = elements("Waypoint");
    ASSERT_EQ(route.size(), 29u);
    // All but the turn before landing and the landing.
    for (size_t i = 0; i + 2 < route.size(); ++i) EXPECT_TRUE(route[i].ends_with(" 4663")) << route[i];
}

TEST_F(EnemyFlightSetupTest, AnUnknownTypeFliesAtTheFallBackSpeedsWithoutAnAceFlight) {
    squadron("Jasta2", posting("FokkerE3"));
    fighterList({"Jasta2"});
    sweep(sweepDraws());
    // A type without data is no failure: the flight still goes out at the fixed speeds 25, 38 and
    // 25. Only the ace count is set to 0, which keeps an ace flight from following.
    EXPECT_TRUE(t.state.GEnemyCraftMissing);
    EXPECT_EQ(t.state.GFlightSpeed1, 25);
    EXPECT_EQ(t.state.GFlightSpeed2, 38);
    EXPECT_EQ(t.state.GFlightSpeed3, 25);
    EXPECT_EQ(t.state.GEnemyFlightAceCount, 0);
    const auto route = elements("Waypoint");
    // Without this check the loop below would pass on an empty route.
    ASSERT_FALSE(route.empty());
    for (const std::string& w : route) EXPECT_TRUE(w.starts_with("turn 38 ") || w.starts_with("landing 38 ")) << w;
}

TEST_F(EnemyFlightSetupTest, TheFormationSpacingIsWrittenAfterZeroPoint) {
    squadron("Jasta2", posting());
    fighterList({"Jasta2"});
    // The digit is put after "0.", so 8 is written as 0.8.
    t.state.GFormationSpacing = 8;
    sweep(sweepDraws());
    EXPECT_NE(added().find(" OffsetScaleFactor=\"0.8\">"), std::string::npos);
}

TEST_F(EnemyFlightSetupTest, ASquadronWithoutItsFieldKeepsItsPairButWritesAndReportsNothing) {
    EnemyPosting p = posting();
    // The craft is settled before the field is looked up, which is why the pair is already
    // recorded when the flight is dropped.
    p.fieldKey = "NOWHERE";
    squadron("Jasta2", p);
    fighterList({"Jasta2"});
    const std::string report = generator.MissionLog;
    sweep(sweepDraws());
    EXPECT_EQ(usedCraft(), std::vector<std::string>{"AlbatrosD3_SQ1;Jasta2"});
    EXPECT_EQ(added(), "");
    EXPECT_EQ(generator.MissionLog, report);
    // Dropping the flight is silent: no error line, no report line, and no skins are handled.
    EXPECT_EQ(logged("??"), 0);
    EXPECT_TRUE(skins.calls.empty());
}

TEST_F(EnemyFlightSetupTest, ASquadronNameThatWouldLeaveItsFolderIsNeverRead) {
    // The first would find a sound posting file one folder up, its variant installed.
    enemyPostings("..\\Jasta2", {posting()}, "Jasta2.txt");
    certifiedCraft("AlbatrosD3_SQ1");
    // The names cover a step up, a subfolder, two dots inside a name and a drive prefix. Each has
    // to be turned down as a name, before a path is made of it.
    for (const char* name : {"..\\Jasta2", "Sub\\Jasta2", "Jasta..2", "C:Jasta2"}) {
        SCOPED_TRACE(name);
        fighterList({name});
        sweep(sweepDraws());
        EXPECT_EQ(added(), "");
    }
    // One failure line for each of the four names, so none of them was passed over without a
    // report.
    EXPECT_EQ(logged("??No Squadron Aircraft available for Enemy Flights at this moment in time!"), 4);
}

} // namespace
} // namespace qel::test
