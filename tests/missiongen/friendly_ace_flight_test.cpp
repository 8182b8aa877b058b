/*
 * Builds the flight of the squadron's aces and compares the mission text it adds with the expected
 * elements. The fixture fills the shared state, the brief and the generator; build() runs
 * SetupFriendlyAceFlight on them, and the tests read the units, the route, the log and the
 * counters back. Many coordinates are plain words such as "W1LAT", so a waypoint shows which field
 * it was taken from. State changed by one build is still there for the next, so a test that builds
 * repeatedly resets what matters.
 */
#include "missiongen/friendly_ace_flight.h"

#include "friendly_flight_world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace qel::test {
namespace {

// The form-up corners of a 0.04 degree circuit round the home field.
constexpr const char* P1 = "N50*12'36 E2*38'6";
// The field lies at N50*10'12 E2*40'30, and 0.04 degree is 2'24. The first two corners are 2'24
// north of it, one to the west (40'30 - 2'24 = 38'6) and one to the east (42'54). The third is
// 2'24 south on the field's own longitude.
constexpr const char* P2 = "N50*12'36 E2*42'54";
constexpr const char* P3 = "N50*7'48 E2*40'30";

class FriendlyAceFlightTest : public ::testing::Test, public FriendlyFlightWorld {
protected:
    // Sets up two aces on an offensive patrol that takes off, forms up and attacks a target; the
    // tests change single values from there.
    FriendlyAceFlightTest() {
        SharedState& s = t.state;
        s.GNumAcesOnDuty = 2;
        // The ace lists count from 1, so slot 0 is left alone.
        s.GDutyAceFirstNames[1] = "Albert", s.GDutyAceLastNames[1] = "Ball";
        s.GDutyAceFirstNames[2] = "Cecil", s.GDutyAceLastNames[2] = "Lewis";
        // Names beyond the two aces on duty, so that a test can raise the number and still find a
        // name for each.
        for (int i = 3; i <= 10; ++i) {
            s.GDutyAceFirstNames[static_cast<size_t>(i)] = "First" + std::to_string(i);
            s.GDutyAceLastNames[static_cast<size_t>(i)] = "Last" + std::to_string(i);
        }
        // Only the first ace's variant is given. Those of the others follow from it by number:
        // Alpha_AC2, and up to Alpha_AC5 in the test with more aces.
        s.GSquadAceCraft[1] = "Alpha_AC1";
        certifiedCraft("Alpha_AC1");
        // The 44 in this row comes back as the speed of the waypoints after take-off.
        aircraftData({{"Alpha", "17000", "30", "44", "30"}});
        s.GSquadronCraftVariant = "Alpha_Sqd";
        // The two skills differ on purpose: wingmen are written with 2 and aces with 3, so a
        // mix-up shows in the units.
        s.GSquadronSkillLevel = 2;
        s.GFriendlyAceSkillDigit = 3;
        s.GMissionType = "Offensive Patrol";
        // These two types carry their own quotation marks while the first waypoint's type does
        // not; in the mission text each ends up with a single pair.
        s.GActionWaypointType = "\"allweapons\"";
        s.GEndWaypointType = "\"turn\"";
        s.GFirstWaypointType = "takeoff";
        s.GFormUpCircuitSize = 0.04;
        // The size above counts only while this flag is set; without it the route has no form-up
        // circuit.
        s.GCircuitSizeSet = true;
        // Real coordinates, unlike the words below, because the form-up corners are calculated
        // from them.
        s.GHomeFieldLat = FIELD_LAT;
        s.GHomeFieldLon = FIELD_LON;
        s.GHomeFieldLat2 = "HOME2LAT";
        s.GHomeFieldLon2 = "HOME2LON";
        s.GAceTakeoffLatText = "ACELAT";
        s.GAceTakeoffLonText = "ACELON";
        brief.MissionDirective = "sweep";
        // The outbound waypoint is flown at this height, and the waypoints at the target 50
        // higher, at 2050.
        brief.FlightAltitude = 2000;
        brief.TargetLatitude = "TLAT";
        brief.TargetLongitude = "TLON";
        brief.NewFieldLat = "NEWLAT", brief.NewFieldLon = "NEWLON";
        brief.NewFieldLat2 = "NEW2LAT", brief.NewFieldLon2 = "NEW2LON";
        generator.PlayerPayloadNumber = 1;
        generator.NextTargetFacilityID = 4001;  // the player's flight attacks facility 4000
        generator.Waypoint1LatText = "W1LAT", generator.Waypoint1LonText = "W1LON";
        generator.Waypoint2LatText = "W2LAT", generator.Waypoint2LonText = "W2LON";
    }
    // Makes a new builder each time, but on the same state, brief and generator, so changes to
    // those last from one call to the next.
    void build() { FriendlyAceFlight(t.context, brief, generator, neighbours, '.').SetupFriendlyAceFlight(); }
    // Cuts off the opening line that the text starts with, leaving what the builder appended.
    std::string flight() const { return brief.MissionText.substr(std::string("<Mission>\r\n").size()); }
    // One string per waypoint, its attribute values joined by spaces in the order written. A
    // target ID, where there is one, comes before the latitude.
    std::vector<std::string> route() const { return elements("Waypoint"); }
};

TEST_F(FriendlyAceFlightTest, TwoAcesAndTheirWingmenAreWrittenByteForByte) {
    build();
    // The form-up circuit is flown twice. Heights rise by 50 up to 700 and then by 100 up to 900,
    // before the flight turns to its first waypoint at 2000.
    EXPECT_EQ(flight(),
              "<AirFormation ID=\"6001\" Directive=\"sweep\" Country=\"Britain\" IsHidden=\"y\" Skill=\"3\" "
              "Payload=\"0\" FormType=\"fingertip\" OffsetScaleFactor=\"0.4\">\r\n"
              "<Unit ID=\"9575\" Type=\"Alpha_AC1\" PilotFirstName=\"56Sqn Albert\" PilotLastName=\"Ball\" "
              "Skill=\"3\" Payload=\"0\"/>\r\n"
              "<Unit ID=\"9576\" Type=\"Alpha_AC2\" PilotFirstName=\"56Sqn Cecil\" PilotLastName=\"Lewis\" "
              "Skill=\"3\" Payload=\"0\"/>\r\n"
              "<Unit ID=\"9577\" Type=\"Alpha_Sqd_AI\" PilotFirstName=\"56Sqn\" PilotLastName=\"Airman\" Skill=\"2\" "
              "Payload=\"1\"/>\r\n"
              "<Unit ID=\"9578\" Type=\"Alpha_Sqd_AI\" PilotFirstName=\"56Sqn\" PilotLastName=\"Airman\" Skill=\"2\" "
              "Payload=\"1\"/>\r\n"
              "<Route ID=\"5001\">\r\n"
              "<Waypoint Type=\"takeoff\" Speed=\"0\" IsWarpable=\"n\" Lat=\"ACELAT&quot;\" Lon=\"ACELON&quot;\" "
              "Alt=\"0\"/>\r\n"
              "<Waypoint Type=\"turn\" Speed=\"44\" IsWarpable=\"y\" Lat=\"N50*12'36&quot;\" Lon=\"E2*38'6&quot;\" "
              "Alt=\"550\"/>\r\n"
              "<Waypoint Type=\"turn\" Speed=\"44\" IsWarpable=\"y\" Lat=\"N50*12'36&quot;\" Lon=\"E2*42'54&quot;\" "
              "Alt=\"600\"/>\r\n"
              "<Waypoint Type=\"turn\" Speed=\"44\" IsWarpable=\"y\" Lat=\"N50*7'48&quot;\" Lon=\"E2*40'30&quot;\" "
              "Alt=\"650\"/>\r\n"
              "<Waypoint Type=\"turn\" Speed=\"44\" IsWarpable=\"y\" Lat=\"N50*12'36&quot;\" Lon=\"E2*38'6&quot;\" "
              "Alt=\"700\"/>\r\n"
              "<Waypoint Type=\"turn\" Speed=\"44\" IsWarpable=\"y\" Lat=\"N50*12'36&quot;\" Lon=\"E2*42'54&quot;\" "
              "Alt=\"800\"/>\r\n"
              "<Waypoint Type=\"turn\" Speed=\"44\" IsWarpable=\"y\" Lat=\"N50*7'48&quot;\" Lon=\"E2*40'30&quot;\" "
              "Alt=\"900\"/>\r\n"
              "<Waypoint Type=\"turn\" Speed=\"44\" IsWarpable=\"y\" Lat=\"W1LAT&quot;\" Lon=\"W1LON&quot;\" "
              "Alt=\"2000\"/>\r\n"
              "<Waypoint Type=\"allweapons\" Speed=\"44\" IsWarpable=\"n\" TargetID=\"4000\" Lat=\"TLAT&quot;\" "
              "Lon=\"TLON&quot;\" Alt=\"2050\"/>\r\n"
              "<Waypoint Type=\"turn\" Speed=\"44\" IsWarpable=\"n\" Lat=\"HOME2LAT&quot;\" Lon=\"HOME2LON&quot;\" "
              "Alt=\"500\"/>\r\n"
              "<Waypoint Type=\"landing\" Speed=\"44\" IsWarpable=\"n\" Lat=\"N50*10'12&quot;\" "
              "Lon=\"E2*40'30&quot;\" Alt=\"0\"/>\r\n"
              "</Route>\r\n"
              "</AirFormation>\r\n");
    // The number logged is that of the aces; the two wingmen are not counted.
    EXPECT_EQ(generator.MissionLog, "\r\nFriendly Ace Flight #1: 2 Aircraft");
    // One formation, four units and one route were used up, so the counters move by 1, 4 and 1.
    // The facility counter stays, as the target's ID is only read from it: 4001 - 1 = 4000.
    EXPECT_EQ(generator.NextAirFormationID, 6002);
    EXPECT_EQ(generator.NextUnitID, 9579);
    EXPECT_EQ(generator.NextRouteID, 5002);
    EXPECT_EQ(generator.NextTargetFacilityID, 4001);
    EXPECT_EQ(neighbours.skins, std::vector<std::string>{"aces"});
    EXPECT_FALSE(t.state.AceCraftFallback);
}

TEST_F(FriendlyAceFlightTest, NoAcesOrALoneWolfWriteNothing) {
    // Two separate reasons to write nothing: no aces on an ordinary mission, and aces on a lone
    // wolf mission. Nothing has to be reset between them, since neither may leave a trace.
    for (const auto& [aces, type] : {std::pair{0, "Offensive Patrol"}, std::pair{3, "Lone Wolf Mission"}}) {
        t.state.GNumAcesOnDuty = aces;
        t.state.GMissionType = type;
        build();
        EXPECT_EQ(brief.MissionText, "<Mission>\r\n");
        EXPECT_EQ(generator.MissionLog, "");
        EXPECT_TRUE(neighbours.skins.empty());
    }
}

TEST_F(FriendlyAceFlightTest, AtMostFiveAcesFly) {
    t.state.GNumAcesOnDuty = 7;
    build();
    // The log line has the number as it was given, 7, while the state is cut to 5 by the time the
    // builder returns.
    EXPECT_EQ(generator.MissionLog, "\r\nFriendly Ace Flight #1: 7 Aircraft");
    EXPECT_EQ(t.state.GNumAcesOnDuty, 5);
    const auto units = elements("Unit");
    // Five aces and two wingmen. The fifth ace gets 9575 + 4 = 9579, and the wingmen follow.
    ASSERT_EQ(units.size(), 7u);
    EXPECT_EQ(units[4], "9579 Alpha_AC5 56Sqn First5 Last5 3 0");
    EXPECT_EQ(units[5], "9580 Alpha_Sqd_AI 56Sqn Airman 2 1");
}

TEST_F(FriendlyAceFlightTest, AnAceVariantThatIsNotInstalledFallsBackOnTheSquadrons) {
    // Only Alpha_AC1 was registered as certified by the fixture, so this variant counts as not
    // installed.
    t.state.GSquadAceCraft[1] = "Beta_AC1";
    t.state.GShowNonCriticalErrors = true;
    build();
    const auto units = elements("Unit");
    ASSERT_EQ(units.size(), 4u);
    // Both aces fly the squadron's variant without a number at its end, but keep their names and
    // their skill of 3.
    EXPECT_EQ(units[0], "9575 Alpha_Sqd 56Sqn Albert Ball 3 0");
    EXPECT_EQ(units[1], "9576 Alpha_Sqd 56Sqn Cecil Lewis 3 0");
    EXPECT_FALSE(t.state.GCraftInvalid);
    // The installer of the aces' skins leaves at once when this flag is set, as its own tests
    // show.
    EXPECT_TRUE(t.state.AceCraftFallback);
    EXPECT_EQ(t.state.GSquadAceCraft[1], "Alpha_Sqd");
    // One box for the whole flight, although two aces are affected.
    ASSERT_EQ(t.ui.calls.size(), 1u);
    EXPECT_EQ(t.ui.calls[0].text, "Non Critical Error, Friendly Ace Craft invalid: Beta_AC1 Ace will simply fly "
                                  "player type craft with normal skin!!");
    const auto lines = logLines();
    EXPECT_NE(std::find(lines.begin(), lines.end(),
                        "??Friendly Ace Craft invalid: Beta_AC1 Ace will simply fly player type craft with normal skin!"),
              lines.end());
}

// Routes are put together from named parts, so a case shows which parts its mission leaves out,
// replaces or adds.
TEST_F(FriendlyAceFlightTest, TheRouteFollowsTheMission) {
    const std::string form[] = {std::string("turn 44 y ") + P1 + " 550", std::string("turn 44 y ") + P2 + " 600",
                                std::string("turn 44 y ") + P3 + " 650", std::string("turn 44 y ") + P1 + " 700",
                                std::string("turn 44 y ") + P2 + " 800", std::string("turn 44 y ") + P3 + " 900"};
    const std::vector<std::string> formUp(std::begin(form), std::end(form));
    // Strings the parts together in the order given.
    const auto join = [](std::vector<std::vector<std::string>> parts) {
        std::vector<std::string> out;
        for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    };
    const std::vector<std::string> takeOff{"takeoff 0 n ACELAT ACELON 0"};
    const std::vector<std::string> home{"turn 44 n HOME2LAT HOME2LON 500", "landing 44 n N50*10'12 E2*40'30 0"};
    const std::vector<std::string> attack{"allweapons 44 n 4000 TLAT TLON 2050"};
    const std::vector<std::string> outbound{"turn 44 y W1LAT W1LON 2000"};

    struct Case {
        const char* name;
        std::function<void(SharedState&, MissionBriefState&)> set;
        std::vector<std::string> route;
    };
    // An air start drops the take-off, the circuit and the outbound leg. A transfer goes from the
    // circuit straight to the new field and lands there.
    const Case cases[] = {
        {"air start", [](SharedState& s, MissionBriefState&) { s.GAirStart = true; }, join({attack, home})},
        {"no circuit size", [](SharedState& s, MissionBriefState&) { s.GCircuitSizeSet = false; },
         join({takeOff, outbound, attack, home})},
        {"transfer", [](SharedState& s, MissionBriefState&) { s.GTransferFlight = true; },
         join({takeOff, formUp, {"turn 44 n NEW2LAT NEW2LON 500", "landing 44 n NEWLAT NEWLON 0"}})},
        {"loiter",
         [](SharedState& s, MissionBriefState&) { s.GActionWaypointType = "\"loiter\""; },
         join({takeOff, formUp, outbound,
               {"turn 44 n TLAT TLON 2050", "turn 44 y W2LAT W2LON 2050", "turn 44 n TLAT TLON 2050",
                "turn 44 y W2LAT W2LON 2050"},
               home})},
        {"a loop ending",
         [](SharedState& s, MissionBriefState&) { s.GEndWaypointType = "\"endloop\""; },
         join({takeOff, formUp, outbound, attack,
               {"turn 44 y W2LAT W2LON 2050", "turn 44 n TLAT TLON 2050", "turn 44 y W2LAT W2LON 2050"}, home})},
        {"scramble without target",
         [](SharedState& s, MissionBriefState& b) {
             // With no target the flight circles its own field at 2050, three times round a small
             // triangle. Its corners lie 18 seconds off the field's coordinates: 10'12 + 18 =
             // 10'30 to the north and 10'12 - 18 = 9'54 to the south.
             s.GMissionType = "Scramble";
             b.NoTargetMission = true;
         },
         join({takeOff, formUp,
               {"turn 44 n N50*10'30 E2*40'12 2050", "turn 44 y N50*10'30 E2*40'48 2050",
                "turn 44 y N50*9'54 E2*40'30 2050", "turn 44 n N50*10'30 E2*40'12 2050",
                "turn 44 y N50*10'30 E2*40'48 2050", "turn 44 y N50*9'54 E2*40'30 2050",
                "turn 44 n N50*10'30 E2*40'12 2050", "turn 44 y N50*10'30 E2*40'48 2050",
                "turn 44 y N50*9'54 E2*40'30 2050"},
               home})},
        {"another mission without target",
         [](SharedState&, MissionBriefState& b) { b.NoTargetMission = true; }, join({takeOff, formUp, home})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts the text afresh, or route() would also return the waypoints of the earlier cases.
        brief.MissionText = "<Mission>\r\n";
        SharedState& s = t.state;
        // Undoes the previous case, and also what the builder changed itself: after a loiter it
        // leaves "startloop" as the action type, which would alter the next route.
        s.GAirStart = false, s.GCircuitSizeSet = true, s.GTransferFlight = false;
        s.GMissionType = "Offensive Patrol";
        s.GActionWaypointType = "\"allweapons\"";
        s.GEndWaypointType = "\"turn\"";
        brief.NoTargetMission = false;
        c.set(s, brief);
        build();
        EXPECT_EQ(route(), c.route);
    }
}

TEST_F(FriendlyAceFlightTest, ALoiterBecomesALoopForTheFlightsAfter) {
    t.state.GActionWaypointType = "\"loiter\"";
    build();
    // The aces' own loiter is written as plain turns between the target and the second waypoint.
    // What is left in the state for later flights is a loop with its start, turn and end types.
    EXPECT_EQ(t.state.GActionWaypointType, "\"startloop\"");
    EXPECT_EQ(t.state.GEndWaypointType, "\"endloop\"");
    EXPECT_EQ(t.state.GLoopWaypointType, "\"turn\"");
}

TEST_F(FriendlyAceFlightTest, AnAltitudeAboveTheCeilingStaysLowered) {
    aircraftData({{"Alpha", "11483", "30", "44", "30"}});  // 3500 m
    brief.FlightAltitude = 4000;
    build();
    // The lowered height is written back to the brief, so whatever reads the brief afterwards gets
    // 3273 and not 4000.
    EXPECT_EQ(brief.FlightAltitude, 3273);
    // Index 7 is the outbound waypoint: the take-off is 0 and the two form-up circuits are 1 to 6.
    EXPECT_EQ(route()[7], "turn 44 y W1LAT W1LON 3273");
}

} // namespace
} // namespace qel::test
