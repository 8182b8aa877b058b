/*
 * Checks the mission text written for a partner flight, both when the player's fighters escort
 * two-seaters and when fighters escort the player's bombers. FlightWorld puts the partner's
 * squadron, aircraft, field and route points straight into the shared state, the brief and the
 * generator, so that AppendPartnerFlight can run without a search. PairWorld builds on it and has
 * PlayerFlight search for the partner and write both flights. Two tests compare the whole text, a
 * table of cases varies the settings, and small helpers pull counts, altitudes, speeds and target
 * numbers out of the text. Settings have to be in place before the flight is built, because the
 * expected values are worked out from them.
 */
#include "escort_partner_fixture.h"

#include <functional>
#include <regex>

namespace qel {
namespace {

using test::PartnerSearchResult;

// A partner found for a player formation 6000 with units 9570 to 9574; the
// route points are those the player's route left.
struct FlightWorld : test::PartnerWorld {
    // The role is that of the player's squadron, and the partner takes the other part. "Fighter"
    // gives D.H.4s of 55Sqn to be escorted; "Bomber" gives S.E.5s of 46Sqn that do the escorting,
    // with the brief's escort flags turned round to match.
    explicit FlightWorld(const std::string& role = "Fighter") {
        SharedState& s = t.state;
        s.GSquadronRole = role;
        if (role == "Bomber") {
            s.GPlayerSquadron = "55Sqn";
            brief.EscortBomberFlight = false;
            brief.FighterEscorted = true;
        }
        // A successful search leaves its result in fields such as these. Filling them by hand
        // means that no sector list or posting file is needed here.
        s.GFriendlySquadron = role == "Bomber" ? "46Sqn" : "55Sqn";
        s.GFlightCraftBase = role == "Bomber" ? "SE5" : "DH4";
        s.GFlightCraftVariant = s.GFlightCraftBase + "_SQ1";
        s.GFlightFieldName = "La Petite Synthe";
        s.GFlightRegion = "Flanders";
        s.FlightSkillLevel = 2;
        s.FlightFieldLat = "N51*1'30";
        s.FlightFieldLon = "E2*20'10";
        s.GFriendlyAirActivity = 4;
        s.GAirActivityOption = 6;
        s.GFormationSpacing = 4;
        s.GFormUpCircuitSize = 0.05;
        s.GHomeFieldLat = "N50*44'0";
        s.GHomeFieldLon = "E2*44'0";
        s.GEscortSpeed = 41;
        // The altitude A from which the expected ones derive. For two-seaters 3000 - 100 gives
        // 2900 at the target, and 3000 / 2 - 50 gives 1450 at the rendezvous.
        brief.FlightAltitude = 3000;
        brief.TargetLatitude = "N50*50'0";
        brief.TargetLongitude = "E3*10'0";
        // The counters as they stand once formation 6000 and its units are numbered. The partner's
        // escort waypoints name the formation one below its own number, so 6001 points to 6000.
        generator.NextAirFormationID = 6001;
        generator.NextRouteID = 5001;
        generator.NextUnitID = 9575;
        generator.RendezvousLatText = "N50*47'0";
        generator.RendezvousLonText = "E2*55'0";
        generator.DetachLatText = "N50*46'0";
        generator.DetachLonText = "E2*58'0";
        // The escorted two-seaters pass these two points in turn, three times each, which makes
        // six of the ten turns in their usual route.
        generator.AltPatrol1LatText = "N50*52'24";
        generator.AltPatrol1LonText = "E3*7'36";
        generator.AltPatrol2LatText = "N50*52'24";
        generator.AltPatrol2LonText = "E3*12'24";
        generator.PartnerCraftName = role == "Bomber" ? "S.E.5" : "Airco D.H.4";
        generator.PartnerFieldName = "La Petite Synthe";
        // 19000 ft is 5791 m.
        aircraftData({{"DH4", "19000", "30", "40", "35"}, {"SE5", "19000", "50", "60", "55"}});
        // With this script the flight comes out five strong, and two-seaters fly 100 m below A. A
        // case that depends on other draws sets its own script.
        t.random.script({0.5f});
    }

    std::string fly() {
        std::string text = "<player formation/>\r\n";
        EXPECT_TRUE(partner().AppendPartnerFlight(text));
        return text.substr(std::string("<player formation/>\r\n").size());
    }
};

std::vector<std::string> linesOf(const std::string& text) { return test::splitCrlfLines(text); }

// The search moves on by one character after each hit. Callers pass a tag with its trailing blank,
// as in "<Unit ", or a whole attribute with its closing quote, so that longer names and numbers
// are not counted too.
int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The altitudes of the waypoints of `type`, in order.
std::vector<int> altitudes(const std::string& text, const std::string& type) {
    std::vector<int> alts;
    // The minus sign is allowed for, so that an altitude below zero would be listed as it is and
    // not dropped.
    const std::regex alt("Alt=\"(-?[0-9]+)\"");
    for (const std::string& line : linesOf(text)) {
        // Only a line that starts with the waypoint counts, and the closing quote is part of the
        // match: "escortdetach" must not pick up "escortdetachfrom".
        if (line.find("<Waypoint Type=\"" + type + "\"") != 0) continue;
        std::smatch m;
        // A waypoint without an altitude adds nothing, so a lost attribute shows up as a list that
        // is too short.
        if (std::regex_search(line, m, alt)) alts.push_back(std::stoi(m[1]));
    }
    return alts;
}

// Works as altitudes() does, with one entry per waypoint of the type in route order, so a test can
// check the number of legs and their speed in one comparison.
std::vector<int> speeds(const std::string& text, const std::string& type) {
    std::vector<int> out;
    const std::regex speed("Speed=\"([0-9]+)\"");
    for (const std::string& line : linesOf(text)) {
        if (line.find("<Waypoint Type=\"" + type + "\"") != 0) continue;
        std::smatch m;
        if (std::regex_search(line, m, speed)) out.push_back(std::stoi(m[1]));
    }
    return out;
}

// The full route of escorted two-seaters from a ground start: three turns, the rendezvous, six
// turns to and fro at the target, the detach point and the landing. Their own legs fly at 40, from
// the D.H.4's aircraft data; the detach leg flies at 41, which is GEscortSpeed.
TEST(PartnerFlight, EscortedTwoSeatersGolden) {
    FlightWorld w;
    const std::string text = w.fly();
    // The first three turns are worked out while the flight is built, so they can be read only
    // after fly(). Taking them from the generator ties the text to these fields without fixing the
    // positions themselves.
    const std::string corner1 = w.generator.Patrol1LatText, corner1Lon = w.generator.Patrol1LonText;
    const std::string corner2 = w.generator.Patrol2LatText, corner2Lon = w.generator.Patrol2LonText;
    const std::string corner3 = w.generator.Patrol3LatText, corner3Lon = w.generator.Patrol3LonText;
    const std::string expected =
        "<AirFormation ID=\"6001\" Directive=\"cap\" Country=\"Britain\" Skill=\"2\" Payload=\"1\" FormType=\"fingertip\" OffsetScaleFactor=\"0.4\">\r\n"
        "<Unit ID=\"9575\" Type=\"DH4_SQ1\" PilotFirstName=\"55Sqn\" PilotLastName=\"Airman\" Skill=\"2\" Payload=\"1\"/>\r\n"
        "<Unit ID=\"9576\" Type=\"DH4_SQ1\" PilotFirstName=\"55Sqn\" PilotLastName=\"Airman\" Skill=\"2\" Payload=\"1\"/>\r\n"
        "<Unit ID=\"9577\" Type=\"DH4_SQ1\" PilotFirstName=\"55Sqn\" PilotLastName=\"Airman\" Skill=\"2\" Payload=\"1\"/>\r\n"
        "<Unit ID=\"9578\" Type=\"DH4_SQ1\" PilotFirstName=\"55Sqn\" PilotLastName=\"Airman\" Skill=\"2\" Payload=\"1\"/>\r\n"
        "<Unit ID=\"9579\" Type=\"DH4_SQ1\" PilotFirstName=\"55Sqn\" PilotLastName=\"Airman\" Skill=\"2\" Payload=\"1\"/>\r\n"
        "<Route ID=\"5001\">\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"y\" Lat=\"" + corner1 + "&quot;\" Lon=\"" + corner1Lon + "&quot;\" Alt=\"2000\"/>\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"y\" Lat=\"" + corner2 + "&quot;\" Lon=\"" + corner2Lon + "&quot;\" Alt=\"2200\"/>\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"y\" Lat=\"" + corner3 + "&quot;\" Lon=\"" + corner3Lon + "&quot;\" Alt=\"2500\"/>\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"y\" Lat=\"N50*47'0&quot;\" Lon=\"E2*55'0&quot;\" Alt=\"1450\"/>\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"n\" Lat=\"N50*52'24&quot;\" Lon=\"E3*7'36&quot;\" Alt=\"2900\"/>\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"y\" Lat=\"N50*52'24&quot;\" Lon=\"E3*12'24&quot;\" Alt=\"2900\"/>\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"n\" Lat=\"N50*52'24&quot;\" Lon=\"E3*7'36&quot;\" Alt=\"2900\"/>\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"y\" Lat=\"N50*52'24&quot;\" Lon=\"E3*12'24&quot;\" Alt=\"2900\"/>\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"n\" Lat=\"N50*52'24&quot;\" Lon=\"E3*7'36&quot;\" Alt=\"2900\"/>\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"y\" Lat=\"N50*52'24&quot;\" Lon=\"E3*12'24&quot;\" Alt=\"2900\"/>\r\n"
        "<Waypoint Type=\"escortdetach\" Speed=\"41\" IsWarpable=\"y\" TargetID=\"6000\" Lat=\"N50*46'0&quot;\" Lon=\"E2*58'0&quot;\" Alt=\"3000\"/>\r\n"
        "<Waypoint Type=\"landing\" Speed=\"40\" IsWarpable=\"n\" Lat=\"N51*1'30&quot;\" Lon=\"E2*20'10&quot;\" Alt=\"0\"/>\r\n"
        "</Route>\r\n"
        "</AirFormation>\r\n";
    EXPECT_EQ(text, expected);
    // Empty corners would match on both sides of the comparison above, so one of them is checked
    // to have been filled in.
    EXPECT_FALSE(corner1.empty());
    // One formation, one route and five units were used up: 9575 to 9579 are taken and 9580 is
    // next. Whatever is written afterwards relies on these counters for numbers that do not clash.
    EXPECT_EQ(w.generator.NextAirFormationID, 6002);
    EXPECT_EQ(w.generator.NextRouteID, 5002);
    EXPECT_EQ(w.generator.NextUnitID, 9580);
    EXPECT_EQ(w.generator.PartnerFlightSize, 5);
    // The partner flies its squadron's markings, put on once it is closed.
    EXPECT_EQ(w.neighbours.skins, std::vector<std::string>{"DH4_SQ1"});
    // The line names no target: none was chosen for the partner.
    EXPECT_EQ(w.generator.MissionLog,
              "\r\nFriendly Bomber Flight to be escorted by player 55Sqn Flying DH4. Flying out of La Petite Synthe in "
              "Flanders is escorted by the player flight  5 Aircraft");
}

// The other direction: fighters that attach to the player's bombers, stay with them to the target
// and detach. The escort legs fly at 41, and only the landing uses the S.E.5's own 60.
TEST(PartnerFlight, EscortingFightersGolden) {
    FlightWorld w("Bomber");
    // With an air start the three turns before the meeting drop out, and the route opens with
    // escortattach.
    w.t.state.GAirStart = true;
    // An odd altitude shows how the half is taken: 1501 gives 750, and the fighters keep 50 m
    // above, hence 800 at the meeting. Afterwards they fly at 1501 + 50 = 1551.
    w.brief.FlightAltitude = 1501;
    // The suffix belongs in the units' Type only; the log line below still names the plain SE5.
    w.t.state.GAISuffix = "_AI";
    const std::string text = w.fly();
    // The comparison is exact to the character, so the two blanks before TargetID in the
    // escortpoint line count as well.
    const std::string expected =
        "<AirFormation ID=\"6001\" Directive=\"escort\" Country=\"Britain\" Skill=\"2\" Payload=\"0\" FormType=\"fingertip\" OffsetScaleFactor=\"0.4\">\r\n"
        "<Unit ID=\"9575\" Type=\"SE5_SQ1_AI\" PilotFirstName=\"46Sqn\" PilotLastName=\"Airman\" Skill=\"2\" Payload=\"0\"/>\r\n"
        "<Unit ID=\"9576\" Type=\"SE5_SQ1_AI\" PilotFirstName=\"46Sqn\" PilotLastName=\"Airman\" Skill=\"2\" Payload=\"0\"/>\r\n"
        "<Unit ID=\"9577\" Type=\"SE5_SQ1_AI\" PilotFirstName=\"46Sqn\" PilotLastName=\"Airman\" Skill=\"2\" Payload=\"0\"/>\r\n"
        "<Unit ID=\"9578\" Type=\"SE5_SQ1_AI\" PilotFirstName=\"46Sqn\" PilotLastName=\"Airman\" Skill=\"2\" Payload=\"0\"/>\r\n"
        "<Unit ID=\"9579\" Type=\"SE5_SQ1_AI\" PilotFirstName=\"46Sqn\" PilotLastName=\"Airman\" Skill=\"2\" Payload=\"0\"/>\r\n"
        "<Route ID=\"5001\">\r\n"
        "<Waypoint Type=\"escortattach\" Speed=\"41\" IsWarpable=\"y\" TargetID=\"6000\" Lat=\"N50*47'0&quot;\" Lon=\"E2*55'0&quot;\" Alt=\"800\"/>\r\n"
        "<Waypoint Type=\"escortpoint\" Speed=\"41\" IsWarpable=\"n\"  TargetID=\"6000\" Lat=\"N50*50'0&quot;\" Lon=\"E3*10'0&quot;\" Alt=\"1551\"/>\r\n"
        "<Waypoint Type=\"escortdetachfrom\" Speed=\"41\" IsWarpable=\"y\" TargetID=\"6000\" Lat=\"N50*46'0&quot;\" Lon=\"E2*58'0&quot;\" Alt=\"1551\"/>\r\n"
        "<Waypoint Type=\"landing\" Speed=\"60\" IsWarpable=\"n\" Lat=\"N51*1'30&quot;\" Lon=\"E2*20'10&quot;\" Alt=\"0\"/>\r\n"
        "</Route>\r\n"
        "</AirFormation>\r\n";
    EXPECT_EQ(text, expected);
    EXPECT_EQ(w.generator.MissionLog,
              "\r\nFriendly Fighter Flight escorting player 46Sqn Flying SE5. Flying out of La Petite Synthe in Flanders "
              "is escorting the player flight  5 Aircraft");
}

// Each case starts from the same FlightWorld, changes what its label says, builds the flight and
// looks only at the part of the text that the change affects.
TEST(PartnerFlight, SizeAltitudeAndSpeedCases) {
    struct Case {
        const char* what;
        std::string role;
        // Runs after the constructor and before the flight is built, so it can replace any
        // default, the scripted draws included.
        std::function<void(FlightWorld&)> arrange;
        std::function<void(const std::string& text, FlightWorld&)> check;
    };
    const std::vector<Case> cases{
        {"activity 0: three two-seaters", "Fighter",
         [](FlightWorld& w) { w.t.state.GFriendlyAirActivity = 0, w.t.random.script({0.99f}); },
         [](const std::string& text, FlightWorld&) { EXPECT_EQ(count(text, "<Unit "), 3); }},
        {"activity 0: three fighters", "Bomber",
         [](FlightWorld& w) { w.t.state.GFriendlyAirActivity = 0, w.t.random.script({0.99f}); },
         [](const std::string& text, FlightWorld&) { EXPECT_EQ(count(text, "<Unit "), 3); }},
        {"activity 9: two-seaters at most 5", "Fighter",
         [](FlightWorld& w) { w.t.state.GFriendlyAirActivity = 9, w.t.state.GAirActivityOption = 7, w.t.random.script({0.99f}); },
         [](const std::string& text, FlightWorld&) { EXPECT_EQ(count(text, "<Unit "), 5); }},
        {"activity 9 with option 7: fighters at most 8", "Bomber",
         [](FlightWorld& w) { w.t.state.GFriendlyAirActivity = 9, w.t.state.GAirActivityOption = 7, w.t.random.script({0.99f}); },
         [](const std::string& text, FlightWorld& w) {
             // The upper limit depends on the role: at the same activity, option and draw, the
             // two-seaters of the case before stop at 5.
             EXPECT_EQ(count(text, "<Unit "), 8);
             EXPECT_EQ(w.generator.PartnerFlightSize, 8);
         }},
        {"a ceiling below A - 100: the turns at the target fly 324 m under it", "Fighter",
         // 9000 ft is 2743 m; A 3000 - 100 lies above it.
         [](FlightWorld& w) { w.aircraftData({{"DH4", "9000", "30", "40", "35"}}); },
         [](const std::string& text, FlightWorld&) {
             // The ceiling affects only the six turns at the target: 2743 - 324 = 2419. The three
             // first turns and the rendezvous keep the altitudes they have with a high ceiling.
             EXPECT_EQ(altitudes(text, "turn"), (std::vector<int>{2000, 2200, 2500, 1450, 2419, 2419, 2419, 2419, 2419, 2419}));
         }},
        {"a draw of 0 keeps the two-seaters at A", "Fighter", [](FlightWorld& w) { w.t.random.script({0.5f, 0.0f}); },
         [](const std::string& text, FlightWorld&) { EXPECT_EQ(altitudes(text, "turn").back(), 3000); }},
        {"no aircraft data: the partner's own legs at 38, the escort legs at E", "Fighter",
         [](FlightWorld& w) { w.aircraftData({{"Camel", "19000", "30", "40", "35"}}); },
         [](const std::string& text, FlightWorld&) {
             // The data lists only a Camel, so the D.H.4 is not found and 38 stands in for its own
             // speed on all ten turns.
             EXPECT_EQ(speeds(text, "turn"), std::vector<int>(10, 38));
             EXPECT_EQ(speeds(text, "landing"), std::vector<int>{38});
             // The escort speed comes from GEscortSpeed, so a missing aircraft entry does not
             // change it.
             EXPECT_EQ(speeds(text, "escortdetach"), std::vector<int>{41});
         }},
        {"no aircraft data for escorting fighters", "Bomber",
         [](FlightWorld& w) { w.aircraftData({{"Camel", "19000", "30", "40", "35"}}); },
         [](const std::string& text, FlightWorld&) {
             // Fighters have only the three turns before the meeting; every later leg up to the
             // landing is an escort waypoint.
             EXPECT_EQ(speeds(text, "turn"), std::vector<int>(3, 38));
             EXPECT_EQ(speeds(text, "escortpoint"), std::vector<int>{41});
         }},
        {"Close Air Support: the two-seaters strike the target", "Fighter",
         [](FlightWorld& w) { w.t.state.GMissionType = "Close Air Support"; },
         [](const std::string& text, FlightWorld&) {
             // The mission type changes the directive from "cap" to "strike".
             EXPECT_NE(text.find("Directive=\"strike\""), std::string::npos);
             // The bombing point is the brief's target at A - 100, flown at the D.H.4's own 40.
             EXPECT_NE(text.find("<Waypoint Type=\"bombing\" Speed=\"40\" IsWarpable=\"y\" Lat=\"N50*50'0&quot;\" "
                                 "Lon=\"E3*10'0&quot;\" Alt=\"2900\"/>"),
                       std::string::npos);
             // The six turns at the target give way to the single bombing point, leaving the three
             // first turns and the rendezvous.
             EXPECT_EQ(altitudes(text, "turn").size(), 4u);
         }},
        {"air start: the two-seaters start at the rendezvous", "Fighter",
         [](FlightWorld& w) { w.t.state.GAirStart = true; },
         [](const std::string& text, FlightWorld&) {
             // Index 7 is the first waypoint: the formation line is 0, the five units are 1 to 5
             // and the route line is 6. A different flight size would move it.
             EXPECT_TRUE(linesOf(text)[7].starts_with(
                 "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"y\" Lat=\"N50*47'0&quot;"));
         }},
        {"A of 1501: the two-seaters meet at 700", "Fighter", [](FlightWorld& w) { w.brief.FlightAltitude = 1501; },
         [](const std::string& text, FlightWorld&) { EXPECT_EQ(altitudes(text, "turn")[3], 700); }},
        {"a second formation numbers on", "Bomber",
         [](FlightWorld& w) { w.generator.NextAirFormationID = 6005; },
         [](const std::string& text, FlightWorld&) {
             // Attach, escort point and detach each name the player's formation, taken as 6005 -
             // 1.
             EXPECT_EQ(count(text, "TargetID=\"6004\""), 3);
             EXPECT_EQ(text.find("<AirFormation ID=\"6005\""), 0u);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each case, because building a flight moves the counters and adds to
        // the log.
        FlightWorld w(c.role);
        c.arrange(w);
        // The flight is complete before the check is entered, so the check may also read what the
        // generator holds afterwards.
        c.check(w.fly(), w);
    }
}

// A latitude that is no position stops the flight before anything is written. The caller learns it
// from the false result, and neither the text nor the formation counter has moved.
TEST(PartnerFlight, AHomeFieldThatCannotBeReadEndsThePlayerFlight) {
    FlightWorld w;
    w.t.state.GHomeFieldLat = "somewhere";
    std::string text;
    EXPECT_FALSE(w.partner().AppendPartnerFlight(text));
    EXPECT_TRUE(text.empty());
    EXPECT_EQ(w.generator.NextAirFormationID, 6001);
}

TEST(PartnerFlight, TheMissionDetailsGainFourLinesOnlyWhileTheMissionIsAnEscort) {
    for (const std::string role : {"Fighter", "Bomber"}) {
        FlightWorld w(role);
        w.brief.MissionDetail = "Escort the two-seaters.";
        // No flight is built here, so the squadron and the size are set by hand; the craft and
        // field names come from FlightWorld.
        w.generator.PartnerSquadron = role == "Bomber" ? "46Sqn" : "55Sqn";
        w.generator.PartnerFlightSize = 4;
        w.partner().AppendPartnerDetails();
        const std::string expected =
            role == "Fighter"
                ? "Escort the two-seaters.\r\n Craft to be escorted: Airco D.H.4 from 55Sqn.\r\n Expected Number in "
                  "Flight: 4\r\n Escorted Craft Are Flying From: La Petite Synthe.\r\n The Flight of Airco D.H.4's have "
                  "made good time and will be above your field when you start.\r\nMeet up with them by at least "
                  "waypoint 'A'."
                : "Escort the two-seaters.\r\n We have Escorting Craft: S.E.5 from 46Sqn.\r\n Expected Number in "
                  "Flight: 4\r\n Our Escorting Craft Are Flying From: La Petite Synthe.\r\n The Flight of S.E.5's have "
                  "made good time and will be above your field when you start.\r\nMeet up with them by at least "
                  "waypoint 'A'.";
        // The wording follows the role, "to be escorted" against "Escorting Craft", while the
        // closing sentences differ only in the aircraft's name.
        EXPECT_EQ(w.brief.MissionDetail, expected);

        w.brief.PartnerFlight = false;  // after a failed search
        // The text is set back first, so that the comparison sees only what the second call does
        // with PartnerFlight off.
        w.brief.MissionDetail = "Escort the two-seaters.";
        w.partner().AppendPartnerDetails();
        EXPECT_EQ(w.brief.MissionDetail, "Escort the two-seaters.");
    }
}

} // namespace
} // namespace qel

namespace qel {
namespace {

// The player's flight built whole, with the partner searched in the data.
using test::Posting;

// Adds to FlightWorld what the player's own flight needs, so that both formations are written in
// one go. The partner fields are still filled by the base, but here a search in the data decides
// whether there is a partner.
struct PairWorld : FlightWorld {
    explicit PairWorld(const std::string& role) : FlightWorld(role) {
        SharedState& s = t.state;
        s.GMissionType = "Reconnaisance";
        s.GSquadronCraftVariant = role == "Bomber" ? "DH4_Sqd" : "SE5_Sqd";
        // This size comes back in the log as "Player Flight: 2 Aircraft".
        s.GFlightSize = 2;
        s.GRankLevel = 1;
        s.GPlayerSpeed2 = 45;
        s.GAircraftCeiling = 5000;
        s.GFirstWaypointType = "takeoff";
        s.GHomeFieldLat2 = s.GHomeFieldLat3 = s.GHomeFieldLat;
        s.GHomeFieldLon2 = s.GHomeFieldLon3 = s.GHomeFieldLon;
        // The value carries its own quotes inside the string, unlike GFirstWaypointType above.
        s.GActionWaypointType = "\"bombing\"";
        brief.MissionDirective = "escort";
        brief.PartnerFlight = true;
        generator.PlayerPayloadNumber = 1;
        // The player's first waypoint is put on the rendezvous, the place where the two flights
        // meet.
        generator.Waypoint1LatText = generator.RendezvousLatText;
        generator.Waypoint1LonText = generator.RendezvousLonText;
        t.random.script({0.0f, 0.5f});
    }
    // Both builder objects end with this call. The results stay in the brief, the generator and
    // the shared state, which is where the tests look.
    void build() {
        EscortPartner escort = partner();
        PlayerFlight(t.context, brief, generator, escort, '.').SetupPlayerFlight();
    }
    // The TargetIDs of the escort waypoints of formation `id`.
    std::vector<std::string> escortTargets(const std::string& id) const {
        const std::string text = brief.MissionText;
        // The search is cut to one formation, so the two flights' waypoints are not mixed. An id
        // that is not in the text makes substr throw, which fails the test and does not pass for
        // an empty list.
        const size_t from = text.find("<AirFormation ID=\"" + id + "\"");
        const size_t to = text.find("</AirFormation>", from);
        std::vector<std::string> out;
        // Covers every waypoint type that begins with "escort", and allows for whatever stands
        // between the type and the TargetID, which is not the same in all of them.
        const std::regex target(R"re(<Waypoint Type="escort\w+".*TargetID="(\d+)")re");
        for (const std::string& line : linesOf(text.substr(from, to - from))) {
            std::smatch m;
            if (std::regex_search(line, m, target)) out.push_back(m[1]);
        }
        return out;
    }
};

// The two formations must point at each other: each escort waypoint of 6000 names 6001, and the
// other way round.
TEST(PartnerFlight, ThePlayerAndHisPartnerNameEachOther) {
    struct Case {
        std::string role, partnerSquadron;
        // How many escort waypoints each side has. Escorted two-seaters have just their detach
        // point, while escorting fighters have attach, escort point and detach, hence 1 and 3 for
        // the partner.
        size_t playerEscortPoints, partnerEscortPoints;
    };
    for (const Case& c : {Case{"Fighter", "55Sqn", 8, 1}, Case{"Bomber", "46Sqn", 1, 3}}) {
        SCOPED_TRACE(c.role);
        PairWorld w(c.role);
        // The partner comes from the list of the opposite kind: a bomber player needs fighters.
        w.sectorList(c.role == "Bomber" ? "Fighter" : "Bomber", {c.partnerSquadron});
        Posting posting;
        posting.base = c.role == "Bomber" ? "SE5" : "DH4";
        w.postings(c.partnerSquadron, {posting});
        w.build();
        EXPECT_FALSE(w.t.state.GMissionCreationError);
        // Comparing with a list of equal entries checks the number of waypoints and every target
        // together.
        EXPECT_EQ(w.escortTargets("6000"), std::vector<std::string>(c.playerEscortPoints, "6001"));
        EXPECT_EQ(w.escortTargets("6001"), std::vector<std::string>(c.partnerEscortPoints, "6000"));
        EXPECT_EQ(w.generator.PartnerSquadron, c.partnerSquadron);
        // The line about the expected number shows that the partner's details were added in the
        // course of the build.
        EXPECT_NE(w.brief.MissionDetail.find(" Expected Number in Flight: "), std::string::npos);
    }
}

// When the search fails the mission goes on with the player's flight alone, and no trace of an
// escort may remain in the text.
TEST(PartnerFlight, NoPartnerInTheDataGivesOneFlightWithoutEscort) {
    PairWorld w("Fighter");
    w.brief.EscortBomberFlight = true;
    w.sectorList("Bomber", {});
    w.build();
    const std::string& text = w.brief.MissionText;
    // The first and the last formation tag are the same one, so no second formation follows the
    // player's.
    EXPECT_EQ(text.find("<AirFormation"), text.rfind("<AirFormation"));
    EXPECT_EQ(text.find("<Waypoint Type=\"escort"), std::string::npos);
    EXPECT_EQ(w.generator.MissionLog, "\r\nPlayer Flight: 2 Aircraft");
    // The failed search switches PartnerFlight off, so no partner details are added.
    EXPECT_TRUE(w.brief.MissionDetail.empty());
    // One page, because one escort flag is set; the search shows a page for each.
    EXPECT_EQ(w.t.ui.texts("messageLarge").size(), 1u);
    // Finding no partner is an ordinary outcome and must not mark the mission as failed.
    EXPECT_FALSE(w.t.state.GMissionCreationError);
}

} // namespace
} // namespace qel
