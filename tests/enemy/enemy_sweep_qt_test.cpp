// The enemy fighter sweep: when it flies, and its flights byte for byte
// against golden files (QEL_UPDATE_GOLDEN=1 rewrites them from the code).

#include "enemy/enemy_sweep.h"

#include "enemy_flight_world.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>


namespace qel::test {
namespace {

constexpr float GATE_OPEN = 0.9f;      // r = 10
constexpr float ROUTE_POINT = 0.1f;    // r = 2: round the player's route point
constexpr float OVER_TARGET = 0.7f;    // r = 8: round the target
constexpr float SIZE_FIVE = 0.5f;      // Int(4 x 0.5 + 3)
// Int(4 x 0.25 + 3) = 4.
constexpr float SIZE_FOUR = 0.25f;

// One sweep can write two flights, both by the one squadron drawn at the start. Tests script the
// draws, run the sweep and compare the routes, the report and the counters.
class EnemySweepTest : public ::testing::Test, public EnemyFlightWorld {
protected:
    EnemySweepTest() {
        squadron("Jasta11");
        fighterList({"Jasta11"});
    }
    void sweep(const std::vector<float>& draws) {
        t.random.script(draws);
        EnemySweep(t.context, brief, generator, skins, '.').BuildEnemyFighterFlights();
    }
    void expectWellFormed() const {
        QXmlStreamReader xml(QByteArray::fromStdString(brief.MissionText + "</Mission>\r\n"));
        while (!xml.atEnd()) xml.readNext();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
    // Waypoints of each route in order.
    std::vector<size_t> routeLengths() const {
        std::vector<size_t> lengths;
        size_t at = 0;
        // The blank after the name keeps longer element names that begin with "Route" from
        // matching.
        while ((at = brief.MissionText.find("<Route ", at)) != std::string::npos) {
            const size_t end = brief.MissionText.find("</Route>", at);
            const std::string route = brief.MissionText.substr(at, end - at);
            lengths.push_back(elementSummaries(route, "Waypoint").size());
            // Going on from the closing tag keeps the same route from being found again. If there
            // were no closing tag, the end would be npos and the next search would stop the loop.
            at = end;
        }
        return lengths;
    }
};

// Covers each reason for not flying and checks that nothing of the mission changes. A gate of 2 is
// too low in 1917 and a gate of 1 is too low even in 1918; only the empty squadron list leaves a
// line in the log.
TEST_F(EnemySweepTest, NoSweepFliesWhenItMustNot) {
    const struct {
        std::string why;
        std::string missionType;
        int squads;
        int year;
        float gate;
        std::vector<std::string> log;
    } cases[] = {
        {"lone wolf", "Lone Wolf Mission", 1, 1917, GATE_OPEN, {}},
        {"no squadron", "Offensive Patrol", 0, 1917, GATE_OPEN,
         {"??No Squadron Aircraft available for Enemy Flights at this moment in time!"}},
        {"gate 2", "Offensive Patrol", 1, 1917, 0.1f, {}},
        {"gate 1 in 1918", "Offensive Patrol", 1, 1918, 0.05f, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // A new world for each case, so mission, log and counters start fresh and need no reset.
        // The fixture's own world is not used here.
        EnemyFlightWorld world;
        world.squadron("Jasta11");
        world.fighterList({"Jasta11"});
        SharedState& s = world.t.state;
        s.GMissionType = c.missionType;
        s.GEnemyFighterSquadCount = c.squads;
        s.GYear = c.year;
        // What an earlier sweep of the same build left.
        s.GEnemyFlightAceCount = 3;
        s.GEnemyAceCraft[1] = "Earlier_AC1";
        const std::string report = world.generator.MissionLog;
        // The draws go on past the gate, so a sweep that got through by mistake would have what it
        // needs to write a flight and be noticed.
        world.t.random.script({c.gate, 0.0f, SIZE_FIVE, ROUTE_POINT});
        EnemySweep(world.t.context, world.brief, world.generator, world.skins, '.').BuildEnemyFighterFlights();
        EXPECT_EQ(world.added(), "");
        EXPECT_EQ(world.generator.MissionLog, report);
        EXPECT_EQ(s.GEnemyFlightAceCount, 0);
        EXPECT_EQ(s.GEnemyAceCraft[1], "NULL");
        EXPECT_TRUE(world.skins.calls.empty());
        EXPECT_EQ(world.generator.NextAirFormationID, 6001);
        EXPECT_EQ(world.logLines(), c.log);
    }
}

// The draw of 0.1 that keeps the gate shut in 1917 opens it in 1918, and two flights follow.
TEST_F(EnemySweepTest, InNineteenEighteenTheGateOpensAtTwo) {
    t.state.GYear = 1918;
    EnemyPosting late;
    // The posting has to reach into the changed year, or the squadron would have no current period
    // to fly from.
    late.lastYear = 1918;
    squadron("Jasta11", late);
    // Gate and squadron are drawn once for the sweep, then size and route choice for each flight.
    sweep({0.1f, 0.0f, SIZE_FIVE, ROUTE_POINT, SIZE_FOUR, ROUTE_POINT});
    EXPECT_EQ(routeLengths(), (std::vector<size_t>{29, 14}));
}

// The draws vary with the route. Over the target, two offsets follow the route choice; without a
// target there is no route choice either, just size and two offsets per flight. In 1916 the sweep
// ends after one flight.
TEST_F(EnemySweepTest, EachRouteIsWrittenAsItsGoldenFileHoldsIt) {
    const struct {
        std::string golden;
        int year;
        bool noTarget;
        std::vector<float> draws;
        std::vector<size_t> lengths;
        std::string report;
    } cases[] = {
        {"sweep_route_point_1917.xml", 1917, false,
         {GATE_OPEN, 0.0f, SIZE_FIVE, ROUTE_POINT, SIZE_FOUR, ROUTE_POINT},
         {29, 14},
         "\r\nEnemy Flight #1: Jasta11 5 Aircraft\r\nEnemy Flight #2: Jasta11 4 Aircraft"},
        {"sweep_target_1917.xml", 1917, false,
         {GATE_OPEN, 0.0f, SIZE_FIVE, OVER_TARGET, 0.25f, 0.75f, SIZE_FOUR, OVER_TARGET, 0.75f, 0.25f},
         {30, 15},
         "\r\nEnemy Flight #1: Jasta11 5 Aircraft\r\nEnemy Flight #2: Jasta11 4 Aircraft"},
        // No gate draw without a target.
        {"sweep_home_1917.xml", 1917, true,
         {0.0f, SIZE_FIVE, 0.25f, 0.75f, SIZE_FOUR, 0.75f, 0.25f},
         {13, 15},
         "\r\nEnemy Flight #1: Jasta11 5 Aircraft\r\nEnemy Flight #2: Jasta11 4 Aircraft"},
        {"sweep_target_1916.xml", 1916, false,
         {GATE_OPEN, 0.0f, SIZE_FIVE, OVER_TARGET, 0.25f, 0.75f},
         {30},
         "\r\nEnemy Flight #1: Jasta11 5 Aircraft"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        brief.MissionText = MISSION_HEAD;
        generator.MissionLog.clear();
        // The golden files contain these IDs, so each case must start from the same numbers.
        generator.NextAirFormationID = 6001, generator.NextUnitID = 9575, generator.NextRouteID = 5001;
        generator.EnemyUsedCraftCount = 0;
        skins.calls.clear();
        t.state.GYear = c.year;
        brief.NoTargetMission = c.noTarget;
        sweep(c.draws);
        EXPECT_EQ(added(), goldenText(c.golden, added()));
        EXPECT_EQ(routeLengths(), c.lengths);
        EXPECT_EQ(generator.MissionLog, c.report);
        // Each flight uses up one formation ID and one route ID, so both counters move on by the
        // number of routes.
        EXPECT_EQ(generator.NextAirFormationID, 6001 + static_cast<int>(c.lengths.size()));
        EXPECT_EQ(generator.NextRouteID, 5001 + static_cast<int>(c.lengths.size()));
        // One skin call, after flight #1.
        EXPECT_EQ(skins.calls, std::vector<std::string>{"AlbatrosD3_SQ1"});
        // Both flights belong to the same squadron and share one variant, so a single pair is
        // listed.
        EXPECT_EQ(usedCraft(), std::vector<std::string>{"AlbatrosD3_SQ1;Jasta11"});
        expectWellFormed();
    }
}

// Flight #1 has 13 waypoints at 2800 and flight #2 has 15 at 2850, apart from the last two of each
// route: the approach at 500 and the landing at 0. Offsets of 0.5 shift the route by nothing, so
// it starts exactly at the home field.
TEST_F(EnemySweepTest, TheSecondFlightOverTheHomeFieldFliesFiftyMetresHigher) {
    brief.NoTargetMission = true;
    brief.EnemyFlightAltitude = 2800;
    sweep({0.0f, SIZE_FIVE, 0.5f, 0.5f, SIZE_FOUR, 0.5f, 0.5f});
    const auto route = elements("Waypoint");
    ASSERT_EQ(route.size(), 28u);
    for (size_t i = 0; i < route.size(); ++i) {
        SCOPED_TRACE(route[i]);
        const bool second = i >= 13;
        // Turns the index over both routes into one within its own route. For example, i = 26 is
        // 13 in the second route, its last but one, and so expects 500.
        const size_t inRoute = second ? i - 13 : i;
        const size_t length = second ? 15 : 13;
        if (inRoute == length - 2) EXPECT_TRUE(route[i].ends_with(" 500"));
        else if (inRoute == length - 1) EXPECT_TRUE(route[i].starts_with("landing ") && route[i].ends_with(" 0"));
        else EXPECT_TRUE(route[i].ends_with(second ? " 2850" : " 2800"));
    }
    // The home field moved by nothing, then the first corner of its small triangle.
    EXPECT_EQ(route[0], "turn 44 y N50*5'0 E2*30'0 2800");
}

// A failure undoes only the flight it happens in. Flight #1 does not need the target's position
// and stays; flight #2 does and leaves no trace.
TEST_F(EnemySweepTest, AFailurePartWayLeavesTheMissionAsItWas) {
    // Flight #1 flies round the route point; flight #2's target cannot be read.
    brief.TargetLatitude = "garbage";
    sweep({GATE_OPEN, 0.0f, SIZE_FIVE, ROUTE_POINT, SIZE_FOUR, OVER_TARGET});
    EXPECT_EQ(routeLengths(), std::vector<size_t>{29});
    EXPECT_EQ(generator.MissionLog, "Enemy Fighter Activity!!\r\nEnemy Flight #1: Jasta11 5 Aircraft");
    EXPECT_EQ(generator.NextAirFormationID, 6002);
    // Five aircraft of flight #1 were numbered from 9575, so the next is 9580. The units of the
    // failed flight #2 give their numbers back.
    EXPECT_EQ(generator.NextUnitID, 9580);
    EXPECT_EQ(generator.NextRouteID, 5002);
    expectWellFormed();

    // Flight #1 itself fails once its formation is open: nothing of it stays.
    brief.MissionText = MISSION_HEAD;
    generator.MissionLog = "before";
    sweep({GATE_OPEN, 0.0f, SIZE_FIVE, OVER_TARGET});
    EXPECT_EQ(added(), "");
    EXPECT_EQ(generator.MissionLog, "before");
    EXPECT_EQ(generator.NextAirFormationID, 6002);
    EXPECT_EQ(generator.NextUnitID, 9580);
    EXPECT_EQ(generator.NextRouteID, 5002);
    const auto lines = logLines();
    // The list of squadrons is not empty, yet a failed flight logs this same line, once for each
    // of the two sweeps.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "??No Squadron Aircraft available for Enemy Flights at this moment in time!"),
              2);
}

} // namespace
} // namespace qel::test
