// The enemy ace flight, flown with what the sweep left in the shared state.

#include "enemy/enemy_ace_flight.h"

#include "enemy_flight_world.h"

#include <gtest/gtest.h>

namespace qel::test {
namespace {

// Puts in shared state what a sweep would have left there: squadron, variant, ace craft and ace
// keys. The builder under test takes its squadron from these fields and does not draw one itself.
class EnemyAceFlightTest : public ::testing::Test, public EnemyFlightWorld {
protected:
    EnemyAceFlightTest() {
        SharedState& s = t.state;
        s.GEnemySquadron = "Jasta11";
        s.GEnemyCraftVariant = "AlbatrosD3_SQ1";
        s.GEnemyAceCraft[1] = "AlbatrosD3_AC1";
        // The ace digit differs from the general skill below, so the written XML shows which of
        // the two each unit got: 3 for aces, 2 for wingmen.
        s.GEnemyAceSkillDigit = 3;
        generator.EnemySkill = 2;
        generator.EnemyDirective = "sweep";
        aceKeys({"Voss", "Bernert", "Wolff"});
        // Wolff's year of death is given so that one ace is dead by the campaign date, which the
        // byte-for-byte test depends on.
        aces({{"Voss", "Werner", "Voss", "xx"}, {"Bernert", "Otto", "Bernert", "xx"}, {"Wolff", "Kurt", "Wolff", "1917"}});
        certifiedCraft("AlbatrosD3_AC1");
        // The columns are type, ceiling in feet and three speeds. The middle speed, 44, is the one
        // the ace waypoints carry.
        aircraftData({{"AlbatrosD3", "18000", "30", "44", "30"}}, "Germany");
    }
    // Keys are stored from slot 1. Slots past a shorter list keep their old keys, so the count has
    // to be set along with them.
    void aceKeys(const std::vector<std::string>& keys) {
        for (size_t i = 0; i < keys.size(); ++i) t.state.GEnemyFlightAceKeys[i + 1] = keys[i];
        t.state.GEnemyFlightAceCount = static_cast<int>(keys.size());
    }
    // Key, first name, last name, year of death ("xx" alive; 1917 dies on 1 January).
    void aces(const std::vector<std::vector<std::string>>& rows) {
        // The file opens with the number of records and the lines in each. Every record is 20
        // lines closed by "EOR", and "EOF" ends the file.
        std::vector<std::string> lines{std::to_string(rows.size()), "20"};
        for (const auto& a : rows) {
            std::vector<std::string> r(20, "-");
            r[0] = a[0], r[1] = a[1], r[2] = a[2], r[3] = "Luftstreitkräfte";
            r[6] = a[3] == "xx" ? "xx" : "1", r[7] = a[3] == "xx" ? "xx" : "1", r[8] = a[3];
            r[19] = "EOR";
            lines.insert(lines.end(), r.begin(), r.end());
        }
        lines.push_back("EOF");
        data("GermanyAces.txt", crlfJoined(lines));
    }
    // Each call makes a new builder, but the state, brief and generator live on, so IDs, mission
    // text and altitude carry over when a test flies twice.
    void fly(const std::vector<float>& draws = {0.5f, 0.5f}) {
        t.random.script(draws);
        EnemyAceFlight(t.context, brief, generator, skins, '.').BuildEnemyAceFlight();
    }
};

TEST_F(EnemyAceFlightTest, TheFlightIsWrittenByteForByte) {
    // Voss and Bernert fly under their own names. Wolff is dead, so his place goes to an airman
    // named after the country, still in ace craft AC3 and at ace skill. Three wingmen in the
    // squadron's own variant fill the flight up to six.
    fly();
    EXPECT_EQ(added(),
              "<AirFormation ID=\"6001\" Directive=\"sweep\" Country=\"Germany\" IsHidden=\"y\" Skill=\"3\" "
              "Payload=\"0\" FormType=\"fingertip\" OffsetScaleFactor=\"0.4\">\r\n"
              "<Unit ID=\"9575\" Type=\"AlbatrosD3_AC1_AI\" PilotFirstName=\"Jasta11 Werner\" PilotLastName=\"Voss\" "
              "Skill=\"3\" Payload=\"0\"/>\r\n"
              "<Unit ID=\"9576\" Type=\"AlbatrosD3_AC2_AI\" PilotFirstName=\"Jasta11 Otto\" PilotLastName=\"Bernert\" "
              "Skill=\"3\" Payload=\"0\"/>\r\n"
              "<Unit ID=\"9577\" Type=\"AlbatrosD3_AC3_AI\" PilotFirstName=\"Jasta11 Germany\" "
              "PilotLastName=\"Airman\" Skill=\"3\" Payload=\"0\"/>\r\n"
              "<Unit ID=\"9578\" Type=\"AlbatrosD3_SQ1_AI\" PilotFirstName=\"Jasta11\" PilotLastName=\"Airman\" "
              "Skill=\"2\" Payload=\"0\"/>\r\n"
              "<Unit ID=\"9579\" Type=\"AlbatrosD3_SQ1_AI\" PilotFirstName=\"Jasta11\" PilotLastName=\"Airman\" "
              "Skill=\"2\" Payload=\"0\"/>\r\n"
              "<Unit ID=\"9580\" Type=\"AlbatrosD3_SQ1_AI\" PilotFirstName=\"Jasta11\" PilotLastName=\"Airman\" "
              "Skill=\"2\" Payload=\"0\"/>\r\n"
              "<Route ID=\"5001\">\r\n" +
                  [] {
                      // The route is one opening waypoint and six pairs, 13 in all. Each pair lies
                      // 2'24" (0.04 degrees) north of the target and the same distance west, then
                      // east: 2*50' becomes 2*47'36" and 2*52'24". Only the western points are not
                      // warpable.
                      std::string route = "<Waypoint Type=\"turn\" Speed=\"44\" IsWarpable=\"y\" "
                                          "Lat=\"N50*15'0&quot;\" Lon=\"E2*50'0&quot;\" Alt=\"3020\"/>\r\n";
                      for (int i = 0; i < 6; ++i)
                          route += "<Waypoint Type=\"turn\" Speed=\"44\" IsWarpable=\"n\" Lat=\"N50*17'24&quot;\" "
                                   "Lon=\"E2*47'36&quot;\" Alt=\"3020\"/>\r\n"
                                   "<Waypoint Type=\"turn\" Speed=\"44\" IsWarpable=\"y\" Lat=\"N50*17'24&quot;\" "
                                   "Lon=\"E2*52'24&quot;\" Alt=\"3020\"/>\r\n";
                      return route;
                  }() +
                  "</Route>\r\n</AirFormation>\r\n");
    EXPECT_EQ(generator.MissionLog, "Enemy Fighter Activity!!\r\nEnemy Ace Flight #1 Jasta11 6 Aircraft");
    EXPECT_EQ(skins.calls, std::vector<std::string>{"aces"});
    // One formation and one route use up one ID each, and the six units take 9575 to 9580.
    EXPECT_EQ(generator.NextAirFormationID, 6002);
    EXPECT_EQ(generator.NextUnitID, 9581);
    EXPECT_EQ(generator.NextRouteID, 5002);
}

TEST_F(EnemyAceFlightTest, NoAcesOrNoAceCraftMeansNoFlightAndNoLogLine) {
    const struct {
        std::string craft;
        int count;
    } cases[] = {{"NULL", 3}, {"null", 3}, {"AlbatrosD3_AC1", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.craft + " " + std::to_string(c.count));
        t.state.GEnemyAceCraft[1] = c.craft;
        t.state.GEnemyFlightAceCount = c.count;
        fly();
        EXPECT_EQ(added(), "");
        EXPECT_TRUE(skins.calls.empty());
    }
    // Read after the loop, so it covers all the cases: leaving the flight out is normal and not
    // logged as an error.
    EXPECT_TRUE(logLines().empty());
}

TEST_F(EnemyAceFlightTest, AcesAndWingmenMakeSixWithAtMostFiveAces) {
    const struct {
        int keys;
        int aces;
        int wingmen;
    } cases[] = {{1, 1, 5}, {5, 5, 1}, {7, 5, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        // The text goes back to the bare head, or the units of the earlier case would be counted
        // too.
        brief.MissionText = MISSION_HEAD;
        std::vector<std::string> keys;
        for (int i = 1; i <= c.keys; ++i) keys.push_back("Ace" + std::to_string(i));
        // These keys have no record in the aces file, yet each still gets its place in the flight.
        aceKeys(keys);
        fly();
        const auto units = elements("Unit");
        ASSERT_EQ(static_cast<int>(units.size()), c.aces + c.wingmen);
        for (int i = 0; i < c.aces; ++i)
            EXPECT_TRUE(units[i].find("AlbatrosD3_AC" + std::to_string(i + 1) + "_AI") != std::string::npos);
        // The cut is written back to shared state, so the count afterwards is that of the aces
        // flown.
        EXPECT_EQ(t.state.GEnemyFlightAceCount, c.aces);
        EXPECT_TRUE(generator.MissionLog.ends_with(" 6 Aircraft"));
    }
}

TEST_F(EnemyAceFlightTest, TheAceTypeNumbersTheStemOrKeepsAnUnnumberedVariant) {
    const struct {
        std::string craft;
        int ace;
        std::string type;
    } cases[] = {{"AlbatrosD3_AC1", 3, "AlbatrosD3_AC3"}, {"albatros_ac1", 2, "albatros_AC2"},
                 {"Pfalz", 2, "Pfalz2"},                 {"hannover", 3, "hannover"},
                 {"Sopwith_Strutter_B1", 1, "Sopwith_Strutter_B1"}, {"bicycle", 4, "bicycle"}};
    for (const auto& c : cases) EXPECT_EQ(enemyAceType(c.craft, c.ace), c.type) << c.craft;
}

TEST_F(EnemyAceFlightTest, AboveTheCeilingTheAcesFlyTwoHundredSeventySixBelowIt) {
    // 16404 ft is 5000 m, and 5000 - 276 = 4724. The lowered altitude is stored in the brief, and
    // the waypoints are written 20 above it, at 4744.
    aircraftData({{"AlbatrosD3", "16404", "30", "44", "30"}}, "Germany");  // 5000 m
    brief.EnemyFlightAltitude = 6000;
    fly();
    EXPECT_EQ(brief.EnemyFlightAltitude, 4724);
    for (const std::string& w : elements("Waypoint")) EXPECT_TRUE(w.ends_with(" 4744")) << w;
}

TEST_F(EnemyAceFlightTest, ARefusedOrUnknownAceCraftFliesNoFlight) {
    // The first try stops because the craft is not certified. Certifying it lets the second try
    // get as far as the aircraft data, which has no Pfalz row, so the fall-back speed of 38 is set
    // but still no flight is written.
    t.state.GEnemyAceCraft[1] = "Pfalz_AC1";
    fly();
    EXPECT_EQ(added(), "");
    certifiedCraft("Pfalz_AC1");
    fly();
    EXPECT_EQ(added(), "");
    EXPECT_EQ(t.state.GFlightSpeed2, 38);
    const auto lines = logLines();
    // One line for each try. The second shows that the data is looked up by the stem, "Pfalz", and
    // not by the full variant name.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "??Craft Invalid! Pfalz_AC1");
    EXPECT_EQ(lines[1], "!!Enemy Craft Not Found: Pfalz (Pfalz_AC1)");
}

TEST_F(EnemyAceFlightTest, WithoutATargetTheAcesPatrolTheHomeField) {
    brief.NoTargetMission = true;
    fly();
    const auto route = elements("Waypoint");
    // Two more waypoints than with a target: one opening point over the home field and seven pairs
    // instead of six.
    ASSERT_EQ(route.size(), 15u);
    EXPECT_EQ(route[0], "turn 44 y N50*5'0 E2*30'0 3020");
    EXPECT_EQ(route[1], "turn 44 n N50*7'24 E2*27'36 3020");
    // With a target: 13.
    brief.NoTargetMission = false;
    // Without this reset the 15 waypoints of the first flight would be added to the 13 expected
    // here.
    brief.MissionText = MISSION_HEAD;
    fly();
    EXPECT_EQ(elements("Waypoint").size(), 13u);
}

TEST_F(EnemyAceFlightTest, AFailurePartWayLeavesTheMissionAsItWas) {
    // The latitude cannot be turned into a route point, so the builder fails after it has started
    // on the flight.
    brief.TargetLatitude = "garbage";
    const std::string report = generator.MissionLog;
    fly();
    EXPECT_EQ(added(), "");
    EXPECT_EQ(generator.MissionLog, report);
    // The unit IDs must not be used up by a flight that was never written; the text and the report
    // stay as they were for the same reason.
    EXPECT_EQ(generator.NextUnitID, 9575);
    EXPECT_EQ(logLines().back(), "??No Squadron Aircraft available for Enemy Ace Flights at this moment in time!");
}

} // namespace
} // namespace qel::test
