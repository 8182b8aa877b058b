/*
 * Checks the fighter flights that SetupOtherFriendlyFighterFlight adds to a mission, from the
 * random draws to the finished text. The fixture supplies one squadron; a test queues the values
 * of Draws, runs the setup and compares waypoints, units, log lines and counters. The first tests
 * fix an attacking and a defending route, the middle ones vary the triangle, the air activity and
 * the aircraft data, and the last ones cover flights that cannot be made. Text, log and counters
 * live in the fixture and carry over between flights, so the loops reset what they compare.
 */
#include "missiongen/other_friendly_flights.h"

#include "friendly_flight_world.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <algorithm>

namespace qel::test {
namespace {

// The draws of one flight in their order.
struct Draws {
    float style = 0.0f;      // up to 0.5 climbs out first, from 0.65 flies direct
    float squadron = 0.0f;
    float defend = 0.0f;     // above 0.6 defends its own side
    float kind = 0.0f;       // 0 front sectors
    float target = 0.0f;
    float size = 0.5f;
    float altitude = 0.5f;   // 2500 m in the band 2000 to 3000
    float width = 0.3f;      // the triangle's half sizes: climb-out 0.04, direct 0.31
    float height = 0.3f;
    float climbOut = 0.3f;   // 800 m
    // Returns ten values whatever the style. A direct route reads nine of them and leaves climbOut
    // unread, which is why that value has to stay last.
    std::vector<float> script() const {
        return {style, squadron, defend, kind, target, size, altitude, width, height, climbOut};
    }
};

// Above 0.65, so the triangle lies round the target and no climb-out altitude is drawn.
constexpr float DIRECT = 0.7f;
// Above 0.6, so the flight goes to Arras, where the default draw of 0 sends it to Bullecourt.
constexpr float DEFEND = 0.9f;

class OtherFriendlyFighterTest : public ::testing::Test, public FriendlyFlightWorld {
protected:
    OtherFriendlyFighterTest() {
        squadron("60Sqn");
        regionList({"60Sqn"});
    }
    // The default draws give an attacking climb-out flight of five SE5s; a test changes just the
    // fields it is about.
    void build(const Draws& draws = {}) {
        t.random.script(draws.script());
        flights().SetupOtherFriendlyFighterFlight();
    }
    // Makes a new object for each call. What passes from one flight to the next is held in brief,
    // generator and the state of the context, which belong to the fixture.
    OtherFriendlyFlights flights() { return OtherFriendlyFlights(t.context, brief, generator, neighbours, '.'); }
    // Cuts off the mission's opening line by its length, so the text must still begin with exactly
    // that line.
    std::string flight() const { return brief.MissionText.substr(std::string("<Mission>\r\n").size()); }
    std::vector<std::string> route() const { return elements("Waypoint"); }
};

// Fixes the exact text, which other tests see in the shortened form of elements(): attribute
// order, line ends and the escaped seconds sign after each coordinate. The draw count matters too,
// since an extra draw would shift the values of whatever is built next.
TEST_F(OtherFriendlyFighterTest, AnAttackingFlightIsWrittenByteForByte) {
    build();
    EXPECT_EQ(flight(),
              "<AirFormation ID=\"6001\" Directive=\"strike\" Country=\"Britain\" IsHidden=\"y\" Skill=\"3\" "
              "Payload=\"0\" FormType=\"fingertip\" OffsetScaleFactor=\"0.4\">\r\n"
              "<Unit ID=\"9575\" Type=\"SE5_SQ1_AI\" PilotFirstName=\"60Sqn\" PilotLastName=\"Airman\" Skill=\"3\" "
              "Payload=\"0\"/>\r\n"
              "<Unit ID=\"9576\" Type=\"SE5_SQ1_AI\" PilotFirstName=\"60Sqn\" PilotLastName=\"Airman\" Skill=\"3\" "
              "Payload=\"0\"/>\r\n"
              "<Unit ID=\"9577\" Type=\"SE5_SQ1_AI\" PilotFirstName=\"60Sqn\" PilotLastName=\"Airman\" Skill=\"3\" "
              "Payload=\"0\"/>\r\n"
              "<Unit ID=\"9578\" Type=\"SE5_SQ1_AI\" PilotFirstName=\"60Sqn\" PilotLastName=\"Airman\" Skill=\"3\" "
              "Payload=\"0\"/>\r\n"
              "<Unit ID=\"9579\" Type=\"SE5_SQ1_AI\" PilotFirstName=\"60Sqn\" PilotLastName=\"Airman\" Skill=\"3\" "
              "Payload=\"0\"/>\r\n"
              "<Route ID=\"5001\">\r\n"
              "<Waypoint Type=\"turn\" Speed=\"44\" IsWarpable=\"y\" Lat=\"N50*12'36&quot;\" Lon=\"E2*38'6&quot;\" "
              "Alt=\"800\"/>\r\n"
              "<Waypoint Type=\"allweapons\" Speed=\"44\" IsWarpable=\"n\" Lat=\"N50*12'0&quot;\" "
              "Lon=\"E2*55'0&quot;\" Alt=\"2500\"/>\r\n"
              "<Waypoint Type=\"turn\" Speed=\"44\" IsWarpable=\"n\" Lat=\"N50*10'0&quot;\" Lon=\"E2*41'0&quot;\" "
              "Alt=\"500\"/>\r\n"
              "<Waypoint Type=\"landing\" Speed=\"44\" IsWarpable=\"n\" Lat=\"N50*10'12&quot;\" "
              "Lon=\"E2*40'30&quot;\" Alt=\"0\"/>\r\n"
              "</Route>\r\n"
              "</AirFormation>\r\n");
    EXPECT_EQ(generator.MissionLog, "\r\nFriendly Fighter Flight 60Sqn Flying SE5. Flying out of Filescamp Farm in "
                                    "Flanders is attacking Bullecourt 5 Aircraft");
    EXPECT_EQ(generator.NextAirFormationID, 6002);
    EXPECT_EQ(generator.NextUnitID, 9580);
    EXPECT_EQ(generator.NextRouteID, 5002);
    EXPECT_TRUE(generator.ClimbOutRoute);
    EXPECT_EQ(generator.ClimbOutAltitude, 800);
    EXPECT_FALSE(generator.FriendlyFlightsExhausted);
    EXPECT_EQ(neighbours.skins, std::vector<std::string>{"SE5_SQ1"});
    EXPECT_EQ(t.random.draws(), 10);
}

// After the target the flight goes back and forth three times between two points 2'24 north of
// Arras and 2'24 to either side: E2*46'0 less 2'24 is E2*43'36, and plus 2'24 is E2*48'24. The
// first turn lies much farther out, because a draw of 0.5 gives a half size of 0.51 degrees, or
// 30'36, and so N50*18'0 becomes N50*48'36. The altitude draw of 0 gives the bottom of the band,
// 2000 m.
TEST_F(OtherFriendlyFighterTest, ADefendingFlightPatrolsOverItsTargetBeforeTurningHome) {
    Draws d;
    d.style = DIRECT, d.defend = DEFEND, d.size = 0.0f, d.altitude = 0.0f, d.width = 0.5f, d.height = 0.5f;
    build(d);
    EXPECT_EQ(route(), (std::vector<std::string>{
                           "turn 44 y N50*48'36 E3*16'36 2000",
                           "allweapons 44 n N50*18'0 E2*46'0 2000",
                           "turn 44 n N50*20'24 E2*43'36 2000",
                           "turn 44 y N50*20'24 E2*48'24 2000",
                           "turn 44 n N50*20'24 E2*43'36 2000",
                           "turn 44 y N50*20'24 E2*48'24 2000",
                           "turn 44 n N50*20'24 E2*43'36 2000",
                           "turn 44 y N50*20'24 E2*48'24 2000",
                           "turn 44 n N50*10'0 E2*41'0 500",
                           "landing 44 n N50*10'12 E2*40'30 0",
                       }));
    EXPECT_EQ(elements("AirFormation").front(), "6001 sweep Britain y 3 0 fingertip 0.4");
    // The size draw of 0 gives three aircraft instead of the five of the default draw.
    EXPECT_EQ(elements("Unit").size(), 3u);
    EXPECT_EQ(generator.MissionLog, "\r\nFriendly Fighter Flight 60Sqn Flying SE5. Flying out of Filescamp Farm in "
                                    "Flanders is defending Arras 3 Aircraft");
    EXPECT_FALSE(generator.ClimbOutRoute);
}

TEST_F(OtherFriendlyFighterTest, TheFirstTurnLiesAtTheCornerItsTriangleGives) {
    struct Case {
        const char* name;
        float style, width;
        const char* firstTurn;
    };
    // Climb-out triangles round the field, direct ones round the target.
    const Case cases[] = {
        {"climb-out, narrow", 0.0f, 0.3f, "turn 44 y N50*12'36 E2*38'6 800"},
        {"climb-out, wide", 0.0f, 0.45f, "turn 44 y N50*12'36 E2*43'48 800"},
        {"direct, narrow", DIRECT, 0.03f, "turn 44 y N50*30'36 E2*52'36 2500"},
        {"direct, wide", DIRECT, 0.5f, "turn 44 y N50*30'36 E3*25'36 2500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // route() lists the waypoints of the whole mission, so without this reset front() would
        // still return the turn of the first case.
        brief.MissionText = "<Mission>\r\n";
        Draws d;
        d.style = c.style, d.width = c.width;
        build(d);
        EXPECT_EQ(route().front(), c.firstTurn);
    }
}

// The first flight replaces the initial 0 with its own 1500, and the direct flight must leave that
// value alone although its draws still hold 0.96 for the climb-out.
TEST_F(OtherFriendlyFighterTest, ADirectRouteKeepsTheLastClimbOutAltitude) {
    EXPECT_EQ(generator.ClimbOutAltitude, 0);
    Draws d;
    d.climbOut = 0.96f;  // 1500 m
    build(d);
    EXPECT_EQ(generator.ClimbOutAltitude, 1500);
    d.style = DIRECT;
    build(d);
    EXPECT_EQ(generator.ClimbOutAltitude, 1500);
    // The counter runs on across both scripts: ten draws for the climb-out flight and nine for the
    // direct one.
    EXPECT_EQ(t.random.draws(), 10 + 9);
}

// Three aircraft are the least: a draw of 0 gives them even at activity 10, and at activity 1 a
// draw of 0.99 gives no more. At activity 10 the option moves the upper end, so 0.99 gives 6
// aircraft at option 5 and 8 at option 7.
TEST_F(OtherFriendlyFighterTest, TheFlightSizeFollowsTheAirActivity) {
    struct Case {
        int activity, option;
        float draw;
        size_t units;
    };
    const Case cases[] = {{1, 5, 0.0f, 3}, {1, 5, 0.99f, 3}, {10, 5, 0.0f, 3},
                          {10, 5, 0.2f, 5}, {10, 5, 0.99f, 6}, {10, 7, 0.99f, 8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.activity) + " " + std::to_string(c.draw));
        brief.MissionText = "<Mission>\r\n";
        t.state.GFriendlyAirActivity = c.activity;
        t.state.GAirActivityOption = c.option;
        Draws d;
        d.size = c.draw;
        build(d);
        EXPECT_EQ(elements("Unit").size(), c.units);
    }
}

// The spacing is written as a tenth of GFormationSpacing, so 4 becomes 0.4 and 8 becomes 0.8. A
// model without data flies at 38 and keeps its 2500 m. Under the low ceiling, 2134 less 229 gives
// 1905 m.
TEST_F(OtherFriendlyFighterTest, TheAircraftDataSetSpeedAltitudeAndSpacing) {
    struct Case {
        const char* name;
        std::vector<std::string> aircraft;  // model, ceiling in feet, speeds 1 to 3
        double spacing;
        const char* formation;
        std::string speed;
        int altitude;
    };
    const Case cases[] = {
        {"as read", {"SE5", "17000", "30", "44", "30"}, 4, "0.4", "44", 2500},
        {"no data: standard speeds", {"Camel", "17000", "30", "44", "30"}, 4, "0.4", "38", 2500},
        // 7000 ft is 2134 m: the flight keeps 229 m below it.
        {"above the ceiling", {"SE5", "7000", "30", "44", "30"}, 4, "0.4", "44", 1905},
        {"loose formation", {"SE5", "17000", "30", "44", "30"}, 8, "0.8", "44", 2500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        brief.MissionText = "<Mission>\r\n";
        // The table then holds a single row, so the Camel case leaves the SE5 without data.
        aircraftData({c.aircraft});
        t.state.GFormationSpacing = c.spacing;
        build();
        EXPECT_TRUE(elements("AirFormation").front().ends_with(c.formation));
        const auto waypoints = route();
        ASSERT_EQ(waypoints.size(), 4u);
        EXPECT_EQ(waypoints[1], "allweapons " + c.speed + " n N50*12'0 E2*55'0 " + std::to_string(c.altitude));
        // The speed is the second word of a waypoint. Three characters take in the space after it,
        // so 44 would not match 440.
        for (const std::string& w : waypoints) EXPECT_EQ(w.substr(w.find(' ') + 1, 3), c.speed + " ") << w;
    }
}

// The message is logged in both passes, but it is shown to the user just when
// GShowNonCriticalErrors is set. The log lines are not cleared between the passes, which is why
// the count at the end is 2.
TEST_F(OtherFriendlyFighterTest, WithoutSquadronsTheLoopEnds) {
    for (bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        regionList({});
        t.state.GShowNonCriticalErrors = shown;
        generator.MissionLog.clear();
        // Cleared so that the number of calls below belongs to this pass alone.
        t.ui.calls.clear();
        build();
        EXPECT_TRUE(generator.FriendlyFlightsExhausted);
        EXPECT_EQ(generator.MissionLog, "\r\nNo Other Friendly Fighter Squads in Region");
        EXPECT_EQ(brief.MissionText, "<Mission>\r\n");
        ASSERT_EQ(t.ui.calls.size(), shown ? 1u : 0u);
        if (shown) {
            EXPECT_EQ(t.ui.calls[0].text, " Non Critical Error\rNo Fighter Squadron/Craft available for Other "
                                          "Friendly Fighter Flights at this moment in time!");
        }
    }
    const auto lines = logLines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "??No Fighter Squadron/Craft available for Other Friendly Fighter Flights at this moment in "
                         "time!"),
              2);
}

// A posting to a field that does not exist drops this one flight without ending the flights as a
// whole: the flag stays false, nothing is logged for the mission and the formation ID is not used
// up.
TEST_F(OtherFriendlyFighterTest, ASquadronWithoutItsFieldIsGivenUpQuietly) {
    FriendlyPosting away;
    away.fieldKey = "NOWHERE";
    postings("60Sqn", {away});
    build();
    EXPECT_FALSE(generator.FriendlyFlightsExhausted);
    EXPECT_EQ(brief.MissionText, "<Mission>\r\n");
    EXPECT_EQ(generator.MissionLog, "");
    EXPECT_EQ(generator.NextAirFormationID, 6001);
    EXPECT_TRUE(neighbours.skins.empty());
    // The variant given to it stays given.
    EXPECT_EQ(usedCraft(), std::vector<std::string>{"SE5_SQ1;60Sqn"});
}

// The first flight succeeds and gives the mission some content to protect. The second fails after
// its head has been written, so text, log, counters and skins must go back to where the first
// flight left them: 6002, 9580, 5002 and one skin. Unlike a missing field, this failure sets
// FriendlyFlightsExhausted.
TEST_F(OtherFriendlyFighterTest, AFlightThatFailsPartWayLeavesTheMissionAsItWas) {
    build();
    const std::string text = brief.MissionText;
    const std::string missionLog = generator.MissionLog;
    // A target whose position cannot be read fails the direct route after the head.
    targets("Germany", "FrontSectors", {{"Nowhere", "N50*12'0", "no longitude"}});
    Draws d;
    // The direct triangle is laid round the target, so the first turn already needs the longitude
    // that cannot be read.
    d.style = DIRECT;
    build(d);
    EXPECT_TRUE(generator.FriendlyFlightsExhausted);
    EXPECT_EQ(brief.MissionText, text);
    EXPECT_EQ(generator.MissionLog, missionLog);
    EXPECT_EQ(generator.NextAirFormationID, 6002);
    EXPECT_EQ(generator.NextUnitID, 9580);
    EXPECT_EQ(generator.NextRouteID, 5002);
    EXPECT_EQ(neighbours.skins.size(), 1u);
    EXPECT_EQ(logLines().back(),
              "??No Fighter Squadron/Craft available for Other Friendly Fighter Flights at this moment in time!");

    // A formation left half written would show up here as an unclosed element once the root is
    // closed.
    QXmlStreamReader xml(QByteArray::fromStdString(brief.MissionText + "</Mission>\r\n"));
    while (!xml.atEnd()) xml.readNext();
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
}

} // namespace
} // namespace qel::test
