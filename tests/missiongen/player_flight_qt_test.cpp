/*
 * Tests how the player's own flight is written into the mission text. PlayerFlight places the
 * player among his pilots, numbers formation, units and route, lays out waypoints by role and
 * mission, adds a hidden target where there is one to attack and, when a partner flight is wanted,
 * asks a partner object for it. It reads the shared state, the brief and the generator and leaves
 * results in all three. The fixture fills them with fixed values, build() runs the whole set-up,
 * and the tests compare the text itself, summaries of its elements or committed copies.
 */
#include "element_summaries.h"
#include "missiongen/player_flight.h"

#include "data/mission_brief_state.h"
#include "missiongen/mission_file.h"
#include "missiongen/mission_generator_state.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace qel {
namespace {

// Points by name, so that a route reads as a list of places.
constexpr const char* HOME_LAT = "N50*10'12";
constexpr const char* HOME_LON = "E2*40'30";
// The form-up corners of a 0.04 degree circuit round the home field.
constexpr const char* P1_LAT = "N50*12'36";
constexpr const char* P1_LON = "E2*38'6";
constexpr const char* P2_LON = "E2*42'54";
constexpr const char* P3_LAT = "N50*7'48";

// A scripted partner: a test sets the result beforehand and reads afterwards how often the search
// and the details were called for.
class PartnerScript : public PlayerFlightPartner {
public:
    Search result = Search::Found;
    int searches = 0;
    int details = 0;
    Search FindPartnerSquadron(int& failedAttempts) override {
        ++searches;
        // The count belongs to the caller and grows by 50 at each search, whatever the result.
        failedAttempts += 50;
        return result;
    }
    bool AppendPartnerFlight(std::string& flightText) override {
        // 6001 follows the player's formation 6000 and is the number the escort waypoints name as
        // their target.
        flightText += "<AirFormation ID=\"6001\">\r\n</AirFormation>\r\n";
        return true;
    }
    void AppendPartnerDetails() override { ++details; }
};

// Kept apart from the GoogleTest class so that a loop over cases can make a new one for each; what
// one build changes would otherwise reach the next.
struct FlightFixture {
    FlightFixture() {
        SharedState& s = t.state;
        s.GMissionType = "Offensive Patrol";
        s.GSquadronRole = "Fighter";
        s.GSquadronCraftVariant = "se5a_SQ1";
        s.GAISuffix = "_AI";
        s.GPlayerSquadron = "56 Sqn";
        s.GPlayerNation = "Britain";
        s.GFlightSize = 2;
        // Entry n holds Fn and Ln, counted from 1, so a name in the output tells which roster
        // entry was used.
        for (int p = 1; p <= 16; ++p) {
            s.GFlightFirstNames[p] = "F" + std::to_string(p);
            s.GFlightLastNames[p] = "L" + std::to_string(p);
        }
        s.GRankLevel = 1;
        s.GPlayerInRank = true;
        s.GSquadronSkillLevel = 2;
        s.GFormationSpacing = 4;
        s.GAircraftCeiling = 5000;
        s.GPlayerSpeed2 = 40;
        s.GFirstWaypointType = "takeoff";
        s.GFormUpCircuitSize = 0.04;
        s.GHomeCircuitSize = 0.04;
        // The home field needs real coordinates because circuit corners are calculated from it.
        // Places such as W1LAT or TLAT are only copied into the text, where they show which point
        // a waypoint took.
        s.GHomeFieldLat = HOME_LAT;
        s.GHomeFieldLon = HOME_LON;
        s.GHomeFieldLat2 = "HOME2LAT";
        s.GHomeFieldLon2 = "HOME2LON";
        s.GHomeFieldLat3 = HOME_LAT;
        s.GHomeFieldLon3 = HOME_LON;
        // The quotation marks are part of the value, so a test that sets another type has to
        // include them too.
        s.GActionWaypointType = "\"allweapons\"";
        brief.MissionDirective = "sweep";
        brief.FlightAltitude = 2000;
        brief.TargetLatitude = "TLAT";
        brief.TargetLongitude = "TLON";
        brief.NewFieldLat = "NEWLAT";
        brief.NewFieldLon = "NEWLON";
        brief.NewFieldLat2 = "NEW2LAT";
        brief.NewFieldLon2 = "NEW2LON";
        brief.MissionText = "<Mission>\r\n";
        gen.PlayerPayloadNumber = 1;
        gen.Waypoint1LatText = "W1LAT";
        gen.Waypoint1LonText = "W1LON";
        gen.Waypoint2LatText = "W2LAT";
        gen.Waypoint2LonText = "W2LON";
        gen.RendezvousLatText = "RVLAT";
        gen.RendezvousLonText = "RVLON";
        gen.DetachLatText = "DTLAT";
        gen.DetachLonText = "DTLON";
    }

    // Cuts off the opening line put there by the fixture. A build adds to the text, so a test that
    // builds again first puts MissionText back to that line alone.
    std::string flight() const { return brief.MissionText.substr(std::string("<Mission>\r\n").size()); }

    // The flight's lines of one element, as elementSummaries reads them.
    std::vector<std::string> elements(const std::string& name) const { return test::elementSummaries(flight(), name); }
    std::vector<std::string> route() const { return elements("Waypoint"); }

    // Makes a new PlayerFlight for each call, so whatever carries over between builds lies in the
    // context, the brief, the generator or the partner.
    void build() { PlayerFlight(t.context, brief, gen, partner, '.').SetupPlayerFlight(); }

    test::TestContext t;
    MissionBriefState brief;
    MissionGeneratorState gen;
    PartnerScript partner;
};

class PlayerFlightTest : public ::testing::Test, public FlightFixture {};

TEST_F(PlayerFlightTest, AFlightInRankIsWrittenByteForByte) {
    SharedState& s = t.state;
    // The size counts the others, so 4 gives five units, and rank 3 puts the player in the third
    // place.
    s.GRankLevel = 3;
    s.GFlightSize = 4;
    build();
    // Labels follow the place and names follow the roster: the player takes the place of Wing2,
    // and after him comes Wing3 under entry 3. The waypoint before the target and the one before
    // landing lie at 1000, half the flight altitude of 2000. The escaped quotation mark after each
    // coordinate closes its seconds.
    const std::string expected =
        "<AirFormation ID=\"6000\" Directive=\"sweep\" Country=\"Britain\" Skill=\"2\" Payload=\"1\" "
        "FormType=\"fingertip\" OffsetScaleFactor=\"0.4\">\r\n"
        "<Unit ID=\"9570\" Type=\"se5a_SQ1_AI\" PilotFirstName=\"56 Sqn *Flight Lead* F1\" PilotLastName=\"L1\" "
        "Skill=\"2\" Payload=\"1\"/>\r\n"
        "<Unit ID=\"9571\" Type=\"se5a_SQ1_AI\" PilotFirstName=\"56 Sqn *Wing1* F2\" PilotLastName=\"L2\" "
        "Skill=\"2\" Payload=\"1\"/>\r\n"
        "<Unit ID=\"9572\" Type=\"se5a_SQ1\" IsPlayer=\"y\" Payload=\"1\"/>\r\n"
        "<Unit ID=\"9573\" Type=\"se5a_SQ1_AI\" PilotFirstName=\"56 Sqn *Wing3* F3\" PilotLastName=\"L3\" "
        "Skill=\"2\" Payload=\"1\"/>\r\n"
        "<Unit ID=\"9574\" Type=\"se5a_SQ1_AI\" PilotFirstName=\"56 Sqn *Wing4* F4\" PilotLastName=\"L4\" "
        "Skill=\"2\" Payload=\"1\"/>\r\n"
        "<Route ID=\"5000\">\r\n"
        "<Waypoint Type=\"takeoff\" Speed=\"0\" IsWarpable=\"n\" Lat=\"N50*10'12&quot;\" Lon=\"E2*40'30&quot;\" "
        "Alt=\"0\"/>\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"y\" Lat=\"N50*12'36&quot;\" Lon=\"E2*38'6&quot;\" "
        "Alt=\"550\"/>\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"y\" Lat=\"N50*12'36&quot;\" Lon=\"E2*42'54&quot;\" "
        "Alt=\"650\"/>\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"y\" Lat=\"N50*7'48&quot;\" Lon=\"E2*40'30&quot;\" "
        "Alt=\"750\"/>\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"y\" Lat=\"N50*12'36&quot;\" Lon=\"E2*38'6&quot;\" "
        "Alt=\"850\"/>\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"y\" Lat=\"W1LAT&quot;\" Lon=\"W1LON&quot;\" "
        "Alt=\"1000\"/>\r\n"
        "<Waypoint Type=\"allweapons\" Speed=\"40\" IsWarpable=\"n\" TargetID=\"4000\" Lat=\"TLAT&quot;\" "
        "Lon=\"TLON&quot;\" Alt=\"2000\"/>\r\n"
        "<Waypoint Type=\"turn\" Speed=\"40\" IsWarpable=\"n\" Lat=\"HOME2LAT&quot;\" Lon=\"HOME2LON&quot;\" "
        "Alt=\"1000\"/>\r\n"
        "<Waypoint Type=\"landing\" Speed=\"40\" IsWarpable=\"n\" Lat=\"N50*10'12&quot;\" Lon=\"E2*40'30&quot;\" "
        "Alt=\"0\"/>\r\n"
        "</Route>\r\n"
        "</AirFormation>\r\n";
    EXPECT_EQ(flight(), expected);
    EXPECT_EQ(gen.PlayerFlightText, expected);
    // The hidden target lies at the attack point and belongs to the other side; its ID 4000 is the
    // TargetID of the attack waypoint above.
    EXPECT_EQ(gen.TargetFacilityText,
              "<Facility ID=\"4000\" Type=\"Target_Base_2\" Lat=\"TLAT&quot;\" Lon=\"TLON&quot;\" Heading=\"0\" "
              "Country=\"Germany\" IsHidden=\"y\"/>\r\n");
    // Each counter stands one past the last number used: five units from 9570 to 9574 leave 9575.
    EXPECT_EQ(gen.NextAirFormationID, 6001);
    EXPECT_EQ(gen.NextRouteID, 5001);
    EXPECT_EQ(gen.NextUnitID, 9575);
    EXPECT_EQ(gen.NextTargetFacilityID, 4001);
    EXPECT_EQ(gen.MissionLog, "\r\nPlayer Flight: 4 Aircraft");
    EXPECT_FALSE(t.state.GMissionCreationError);
}

TEST_F(PlayerFlightTest, ThePlayerTakesHisPlaceByTheFirstRuleThatApplies) {
    struct Case {
        const char* name;
        const char* missionType;
        const char* directive;
        int rank, size;
        bool inRank;
        std::vector<std::string> units;  // "P" the player, else label and name entry
    };
    // A Lone Wolf flies alone; a strike at rank 4, or a player not held to his rank, puts him in
    // the lead. Otherwise his rank is his place, limited to the last one: rank 5 with 3 others is
    // place 4.
    const Case cases[] = {
        {"lone wolf", "Lone Wolf Mission", "sweep", 3, 4, true, {"P"}},
        {"strike at rank 4", "Offensive Patrol", "strike", 4, 3, true, {"P", "*Wing1* 1", "*Wing2* 2", "*Wing3* 3"}},
        {"always lead", "Offensive Patrol", "sweep", 3, 2, false, {"P", "*Wing1* 1", "*Wing2* 2"}},
        {"rank 1", "Offensive Patrol", "sweep", 1, 1, true, {"P", "*Wing1* 1"}},
        {"rank 3 of 4", "Offensive Patrol", "sweep", 3, 4, true,
         {"*Flight Lead* 1", "*Wing1* 2", "P", "*Wing3* 3", "*Wing4* 4"}},
        {"rank 5 of 3", "Offensive Patrol", "sweep", 5, 3, true, {"*Flight Lead* 1", "*Wing1* 2", "*Wing2* 3", "P"}},
        {"rank 2 of 1", "Offensive Patrol", "sweep", 2, 1, true, {"*Flight Lead* 1", "P"}},
        // Nobody else flies: no leader under a stale roster name.
        {"size 0 at rank 2", "Offensive Patrol", "sweep", 2, 0, true, {"P"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> units;
        // One character is cut from each end of a label to match the table. The player is dealt
        // with first and his label is left alone, since substr() from position 1 throws on an
        // empty string.
        for (const FormationPlace& place : playerFormation(c.missionType, c.directive, c.rank, c.size, c.inRank))
            units.push_back(place.player ? "P" : place.label.substr(1, place.label.size() - 2) + " " +
                                                     std::to_string(place.nameEntry));
        EXPECT_EQ(units, c.units);
    }
}

TEST_F(PlayerFlightTest, EveryUnitCarriesThePayloadAndOnlyTheAiPilotsNamesAndSkill) {
    SharedState& s = t.state;
    s.GRankLevel = 5;
    s.GFlightSize = 3;
    // With a payload number of 0 the choice of 2 is taken instead, and it is stored in both fields
    // checked at the end.
    gen.PlayerPayloadNumber = 0;
    s.GPayloadChoice = 2;
    build();
    const auto units = elements("Unit");
    ASSERT_EQ(units.size(), 4u);
    EXPECT_EQ(units[0], "9570 se5a_SQ1_AI 56 Sqn *Flight Lead* F1 L1 2 2");
    EXPECT_EQ(units[2], "9572 se5a_SQ1_AI 56 Sqn *Wing2* F3 L3 2 2");
    // The player's line holds only ID, type, player mark and payload. The AI lines end in skill
    // and payload, which are both 2 here.
    EXPECT_EQ(units[3], "9573 se5a_SQ1 y 2");
    EXPECT_NE(flight().find("Payload=\"2\" FormType"), std::string::npos);
    EXPECT_EQ(s.GPlayerPayload, 2);
    EXPECT_EQ(gen.PlayerPayloadNumber, 2);
}

TEST_F(PlayerFlightTest, AnAltitudeAboveTheCeilingComesDownBelowIt) {
    struct Case {
        int altitude, ceiling, flown;
    };
    // Only an altitude above the ceiling is lowered: 4000 over 3500 becomes 3202, while exactly
    // 3500 is kept.
    for (const Case& c : {Case{4000, 3500, 3202}, Case{3500, 3500, 3500}, Case{1000, 3500, 1000}}) {
        SCOPED_TRACE(c.altitude);
        brief.FlightAltitude = c.altitude;
        t.state.GAircraftCeiling = c.ceiling;
        brief.MissionText = "<Mission>\r\n";
        build();
        // The lowered value replaces the one in the brief, so whatever reads the brief afterwards
        // agrees with the altitude in the route.
        EXPECT_EQ(brief.FlightAltitude, c.flown);
        EXPECT_NE(flight().find("Alt=\"" + std::to_string(c.flown) + "\"/>"), std::string::npos);
    }
}

// The waypoints of one route, each "type speed warpable [target] lat lon alt".
struct RouteCase {
    const char* name;
    std::function<void(SharedState&, MissionBriefState&)> setup;
    std::vector<std::string> route;
    std::string facility;  // the hidden target's type and country, or empty
};

// Takeoff, then corners 1, 2, 3 and 1 again of the form-up circuit, climbing 100 a leg from 550 to
// 850.
const std::vector<std::string> FORM_UP = {
    "takeoff 0 n N50*10'12 E2*40'30 0",   "turn 40 y N50*12'36 E2*38'6 550", "turn 40 y N50*12'36 E2*42'54 650",
    "turn 40 y N50*7'48 E2*40'30 750",    "turn 40 y N50*12'36 E2*38'6 850",
};
// The second round, flown only above 2500, climbs 150 a leg from 1000 to 1450.
const std::vector<std::string> SECOND_FORM_UP = {
    "turn 40 y N50*12'36 E2*38'6 1000", "turn 40 y N50*12'36 E2*42'54 1150", "turn 40 y N50*7'48 E2*40'30 1300",
    "turn 40 y N50*12'36 E2*38'6 1450",
};
// Three rounds at the flight altitude of 2000; the first corner of each round is the one that is
// not warpable.
const std::vector<std::string> HOME_CIRCUIT = {
    "turn 40 n N50*12'36 E2*38'6 2000", "turn 40 y N50*12'36 E2*42'54 2000", "turn 40 y N50*7'48 E2*40'30 2000",
    "turn 40 n N50*12'36 E2*38'6 2000", "turn 40 y N50*12'36 E2*42'54 2000", "turn 40 y N50*7'48 E2*40'30 2000",
    "turn 40 n N50*12'36 E2*38'6 2000", "turn 40 y N50*12'36 E2*42'54 2000", "turn 40 y N50*7'48 E2*40'30 2000",
};

std::vector<std::string> join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
}

// The return for a flight at 2000, with the approach at half that. Cases at another altitude write
// out their own two lines.
const std::vector<std::string> HOME = {"turn 40 n HOME2LAT HOME2LON 1000", "landing 40 n N50*10'12 E2*40'30 0"};

TEST_F(PlayerFlightTest, TheRoutesOfEachRoleAndMission) {
    // Each setup changes only what sets its case apart from a British fighter attack at 2000. The
    // pair 2500 and 2501 marks the limit above which a second form-up round is flown. Halves go to
    // the even neighbour: 2501 / 2 = 1250.5 gives 1250, and 1501 / 2 = 750.5 gives 750.
    const std::vector<RouteCase> cases = {
        {"fighter attack", [](SharedState&, MissionBriefState&) {},
         join({FORM_UP, {"turn 40 y W1LAT W1LON 1000", "allweapons 40 n 4000 TLAT TLON 2000"}, HOME}),
         "Target_Base_2 Germany"},
        {"air start fighter attack", [](SharedState& s, MissionBriefState&) { s.GAirStart = true; },
         join({{"allweapons 40 n 4000 TLAT TLON 2000"}, HOME}), "Target_Base_2 Germany"},
        {"German attack", [](SharedState& s, MissionBriefState& b) {
             s.GPlayerNation = "Germany";
             // Above 2500, so the second form-up round is added, yet below the fixture's ceiling
             // of 5000, so the altitude is not lowered.
             b.FlightAltitude = 4000;
         },
         join({FORM_UP, SECOND_FORM_UP,
               {"turn 40 y W1LAT W1LON 2000", "allweapons 40 n 4000 TLAT TLON 4000", "turn 40 n HOME2LAT HOME2LON 2000",
                "landing 40 n N50*10'12 E2*40'30 0"}}),
         "Target_Base_1 Britain"},
        {"2500 m", [](SharedState&, MissionBriefState& b) { b.FlightAltitude = 2500; },
         join({FORM_UP,
               {"turn 40 y W1LAT W1LON 1250", "allweapons 40 n 4000 TLAT TLON 2500", "turn 40 n HOME2LAT HOME2LON 1250",
                "landing 40 n N50*10'12 E2*40'30 0"}}),
         "Target_Base_2 Germany"},
        {"2501 m", [](SharedState&, MissionBriefState& b) { b.FlightAltitude = 2501; },
         join({FORM_UP, SECOND_FORM_UP,
               {"turn 40 y W1LAT W1LON 1250", "allweapons 40 n 4000 TLAT TLON 2501", "turn 40 n HOME2LAT HOME2LON 1250",
                "landing 40 n N50*10'12 E2*40'30 0"}}),
         "Target_Base_2 Germany"},
        {"1501 m rounds its half to even", [](SharedState&, MissionBriefState& b) { b.FlightAltitude = 1501; },
         join({FORM_UP,
               {"turn 40 y W1LAT W1LON 750", "allweapons 40 n 4000 TLAT TLON 1501", "turn 40 n HOME2LAT HOME2LON 750",
                "landing 40 n N50*10'12 E2*40'30 0"}}),
         "Target_Base_2 Germany"},
        {"loiter", [](SharedState& s, MissionBriefState&) { s.GActionWaypointType = "\"loiter\""; },
         join({FORM_UP,
               {"turn 40 y W1LAT W1LON 1000", "turn 40 n TLAT TLON 2000", "turn 40 y W2LAT W2LON 2000",
                "turn 40 n TLAT TLON 2000", "turn 40 y W2LAT W2LON 2000"},
               HOME}),
         ""},
        {"fighter escorting on close air support", [](SharedState& s, MissionBriefState& b) {
             s.GMissionType = "Close Air Support";
             // The waypoints now name the partner's formation 6001 where an attack names the
             // facility, and no hidden target is written.
             b.PartnerFlight = true;
             s.GPlayerSpeed2 = 40;
         },
         join({FORM_UP,
               {"escortattach 40 n 6001 RVLAT RVLON 1000", "escortpoint 40 n 6001 TLAT TLON 2000",
                "escortdetachfrom 40 n 6001 DTLAT DTLON 2000"},
               HOME}),
         ""},
        {"fighter escorting reconnaissance", [](SharedState& s, MissionBriefState& b) {
             s.GMissionType = "Reconnaisance";
             b.PartnerFlight = true;
             // This escort circles corners calculated from the target, which therefore needs
             // readable coordinates. Those of the home field give the corners already known from
             // the form-up.
             b.TargetLatitude = HOME_LAT;
             b.TargetLongitude = HOME_LON;
         },
         join({FORM_UP,
               {"escortattach 40 n 6001 RVLAT RVLON 1000", "escortpoint 40 n 6001 N50*12'36 E2*38'6 2000",
                "escortpoint 40 y 6001 N50*12'36 E2*42'54 2000", "escortpoint 40 n 6001 N50*12'36 E2*38'6 2000",
                "escortpoint 40 y 6001 N50*12'36 E2*42'54 2000", "escortpoint 40 n 6001 N50*12'36 E2*38'6 2000",
                "escortpoint 40 y 6001 N50*12'36 E2*42'54 2000", "escortdetachfrom 40 n 6001 DTLAT DTLON 2000"},
               HOME}),
         ""},
        {"fighter scramble", [](SharedState& s, MissionBriefState& b) {
             s.GMissionType = "Scramble";
             // With no target the flight stays over its own field: three rounds of the circuit,
             // then the landing. The bomber case below expects the same route.
             b.NoTargetMission = true;
         },
         join({FORM_UP, HOME_CIRCUIT, HOME}), ""},
        {"bomber scramble", [](SharedState& s, MissionBriefState& b) {
             s.GSquadronRole = "Bomber";
             s.GMissionType = "Scramble";
             b.NoTargetMission = true;
         },
         join({FORM_UP, HOME_CIRCUIT, HOME}), ""},
        {"bomber attack", [](SharedState& s, MissionBriefState&) { s.GSquadronRole = "Bomber"; },
         join({FORM_UP, {"turn 40 y W1LAT W1LON 1000", "bombing 40 y 4000 TLAT TLON 2000"}, HOME}),
         "Target_Base_2 Germany"},
        {"air start escorted bomber", [](SharedState& s, MissionBriefState& b) {
             s.GSquadronRole = "Bomber";
             // An air start leaves out takeoff and form-up, so this route opens at the rendezvous.
             // The escorted bomber parts from its partner with escortdetach, where an escorting
             // fighter uses escortdetachfrom.
             s.GAirStart = true;
             b.PartnerFlight = true;
         },
         join({{"turn 40 n RVLAT RVLON 1000", "bombing 40 y 4000 TLAT TLON 2000",
                "escortdetach 40 n 6001 DTLAT DTLON 2000"},
               HOME}),
         "Target_Base_2 Germany"},
        {"transfer", [](SharedState& s, MissionBriefState&) { s.GTransferFlight = true; },
         join({FORM_UP, {"turn 40 n NEW2LAT NEW2LON 1000", "landing 40 n NEWLAT NEWLON 0"}}), ""},
        {"home defence flies as a fighter", [](SharedState& s, MissionBriefState&) { s.GSquadronRole = "HomeDefence"; },
         join({FORM_UP, {"turn 40 y W1LAT W1LON 1000", "allweapons 40 n 4000 TLAT TLON 2000"}, HOME}),
         "Target_Base_2 Germany"},
    };
    for (const RouteCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A fixture of its own for each case: IDs, text and waypoint types changed by one build
        // cannot reach the next.
        FlightFixture fresh;
        c.setup(fresh.t.state, fresh.brief);
        fresh.build();
        EXPECT_EQ(fresh.route(), c.route);
        EXPECT_FALSE(fresh.t.state.GMissionCreationError);
        const auto facilities = [&] {
            std::vector<std::string> out;
            static const std::regex typeCountry(R"re(Type="([^"]*)".*Country="([^"]*)")re");
            std::smatch m;
            // Without a match the list stays empty, which is how a mission without a hidden target
            // is compared with an empty expectation.
            if (std::regex_search(fresh.gen.TargetFacilityText, m, typeCountry)) out.push_back(m[1].str() + " " + m[2].str());
            return out;
        }();
        EXPECT_EQ(facilities.empty() ? "" : facilities[0], c.facility);
        // The counter moves on only when a target was written, so a number used up without one
        // would show here.
        EXPECT_EQ(fresh.gen.NextTargetFacilityID, c.facility.empty() ? 4000 : 4001);
    }
}

// The flight text of each case and its hidden target, compared with the
// committed copies in golden/player_flight/. QEL_UPDATE_GOLDEN=1 rewrites
// them from what the code writes now.
TEST_F(PlayerFlightTest, TheFormationOfEachCaseIsWrittenByteForByte) {
    struct Case {
        const char* file;
        std::function<void(SharedState&, MissionBriefState&, MissionGeneratorState&)> setup;
    };
    // The returned setup keeps a copy of the pointer, which stays valid because string literals
    // are passed. The target gets the home coordinates because the reconnaissance circuit is
    // calculated from it.
    const auto escort = [](const char* type) {
        return [type](SharedState& s, MissionBriefState& b, MissionGeneratorState&) {
            s.GMissionType = type;
            b.PartnerFlight = true;
            b.TargetLatitude = HOME_LAT;
            b.TargetLongitude = HOME_LON;
        };
    };
    const std::vector<Case> cases = {
        {"lone_wolf_fighter", [](SharedState& s, MissionBriefState& b, MissionGeneratorState&) {
             s.GMissionType = "Lone Wolf Mission";
             s.GFlightSize = 4;
             b.NoTargetMission = true;
         }},
        {"lone_wolf_bomber", [](SharedState& s, MissionBriefState& b, MissionGeneratorState&) {
             s.GSquadronRole = "Bomber";
             s.GMissionType = "Lone Wolf Mission";
             b.NoTargetMission = true;
         }},
        {"strike_at_rank_4", [](SharedState& s, MissionBriefState& b, MissionGeneratorState&) {
             b.MissionDirective = "strike";
             s.GRankLevel = 4;
             s.GFlightSize = 3;
         }},
        {"rank_5_of_3", [](SharedState& s, MissionBriefState&, MissionGeneratorState&) {
             s.GRankLevel = 5;
             s.GFlightSize = 3;
         }},
        {"size_0_at_rank_2", [](SharedState& s, MissionBriefState&, MissionGeneratorState&) {
             s.GRankLevel = 2;
             s.GFlightSize = 0;
         }},
        {"above_the_ceiling", [](SharedState& s, MissionBriefState& b, MissionGeneratorState&) {
             b.FlightAltitude = 4000;
             s.GAircraftCeiling = 3500;
         }},
        {"payload_choice_2", [](SharedState& s, MissionBriefState&, MissionGeneratorState& g) {
             g.PlayerPayloadNumber = 0;
             s.GPayloadChoice = 2;
         }},
        {"air_start_fighter_attack",
         [](SharedState& s, MissionBriefState&, MissionGeneratorState&) { s.GAirStart = true; }},
        {"air_start_escorted_bomber", [](SharedState& s, MissionBriefState& b, MissionGeneratorState&) {
             s.GSquadronRole = "Bomber";
             s.GAirStart = true;
             b.PartnerFlight = true;
         }},
        {"altitude_2500", [](SharedState&, MissionBriefState& b, MissionGeneratorState&) { b.FlightAltitude = 2500; }},
        {"altitude_2501", [](SharedState&, MissionBriefState& b, MissionGeneratorState&) { b.FlightAltitude = 2501; }},
        {"altitude_1501", [](SharedState&, MissionBriefState& b, MissionGeneratorState&) { b.FlightAltitude = 1501; }},
        {"loiter", [](SharedState& s, MissionBriefState&, MissionGeneratorState&) {
             s.GActionWaypointType = "\"loiter\"";
         }},
        {"german_attack", [](SharedState& s, MissionBriefState& b, MissionGeneratorState&) {
             s.GPlayerNation = "Germany";
             s.GPlayerSquadron = "Jasta 11";
             b.FlightAltitude = 4000;
         }},
        {"close_air_support_escort", escort("Close Air Support")},
        {"reconnaissance_escort", escort("Reconnaisance")},
        {"scramble_fighter", [](SharedState& s, MissionBriefState& b, MissionGeneratorState&) {
             s.GMissionType = "Scramble";
             b.NoTargetMission = true;
         }},
        {"scramble_bomber", [](SharedState& s, MissionBriefState& b, MissionGeneratorState&) {
             s.GSquadronRole = "Bomber";
             s.GMissionType = "Scramble";
             b.NoTargetMission = true;
         }},
        {"transfer", [](SharedState& s, MissionBriefState&, MissionGeneratorState&) { s.GTransferFlight = true; }},
        {"home_defence", [](SharedState& s, MissionBriefState&, MissionGeneratorState&) {
             s.GSquadronRole = "HomeDefence";
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        FlightFixture f;
        // Fixed draws make the lone wolf circuits, whose corners are random, come out the same on
        // every run.
        f.t.random.script({0.5f, 0.25f, 0.75f});
        c.setup(f.t.state, f.brief, f.gen);
        f.build();
        // Ends the test before the golden file is touched, so a failed build cannot overwrite a
        // good copy.
        ASSERT_FALSE(f.t.state.GMissionCreationError);
        const std::string actual = f.flight() + f.gen.TargetFacilityText;
        const std::string path = std::string(QEL_MISSIONGEN_GOLDEN) + "/player_flight/" + c.file + ".xml";
        // Any value of the variable turns rewriting on, even 0. The temporary stream closes at the
        // end of the statement, so the read below sees the finished file and the comparison then
        // only confirms the writing. The folder must already exist, as a stream does not create
        // it.
        if (std::getenv("QEL_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << actual;
        // Binary mode keeps the carriage returns for the byte comparison. A missing file reads as
        // empty text and so fails the case.
        std::ifstream in(path, std::ios::binary);
        const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(PlayerFlightTest, ALoiterLeavesTheLoopTypesForTheRestOfTheMission) {
    t.state.GActionWaypointType = "\"loiter\"";
    build();
    // The loiter type is gone after one build. Another build on the same state would start from
    // startloop, so a loiter needs its type set again or a new state.
    EXPECT_EQ(t.state.GActionWaypointType, "\"startloop\"");
    EXPECT_EQ(t.state.GEndWaypointType, "\"endloop\"");
    EXPECT_EQ(t.state.GLoopWaypointType, "\"turn\"");
    EXPECT_TRUE(gen.TargetFacilityText.empty());
}

TEST_F(PlayerFlightTest, ALoneWolfCirclesAloneTwoRandomCornersAsAFighterAndNineAsABomber) {
    struct Case {
        const char* role;
        size_t circuitTurns;
        int draws;  // four for each circuit's random corners, two for the fighter's sizes
    };
    for (const Case& c : {Case{"Fighter", 2, 10}, Case{"Bomber", 9, 8}}) {
        SCOPED_TRACE(c.role);
        FlightFixture f;
        f.t.state.GSquadronRole = c.role;
        f.t.state.GMissionType = "Lone Wolf Mission";
        f.t.state.GFlightSize = 4;
        f.brief.NoTargetMission = true;
        // A partner is wanted and the flight size is 4, yet the mission type overrules both: one
        // unit is written and no search is made.
        f.brief.PartnerFlight = true;
        f.t.random.script({0.5f, 0.25f, 0.75f});
        f.build();
        EXPECT_EQ(f.elements("Unit").size(), 1u);
        EXPECT_EQ(f.partner.searches, 0);
        const auto waypoints = f.route();
        // Form-up, circuit and the two waypoints of the return: 5 + 2 + 2 = 9 for the fighter, 5 +
        // 9 + 2 = 16 for the bomber.
        ASSERT_EQ(waypoints.size(), FORM_UP.size() + c.circuitTurns + 2);
        // The corners come from random draws, so only the type, speed and altitude of these turns
        // are compared.
        for (size_t i = FORM_UP.size(); i < FORM_UP.size() + c.circuitTurns; ++i) {
            EXPECT_TRUE(waypoints[i].starts_with("turn 40 ")) << waypoints[i];
            EXPECT_TRUE(waypoints[i].ends_with(" 2000")) << waypoints[i];
        }
        if (c.circuitTurns == 2) {
            EXPECT_EQ(waypoints[FORM_UP.size()].substr(0, 10), "turn 40 n ");
        }
        EXPECT_EQ(f.t.random.draws(), c.draws);
        EXPECT_FALSE(f.t.state.GMissionCreationError);
    }
}

TEST_F(PlayerFlightTest, APartnerFoundFollowsThePlayerFormation) {
    brief.PartnerFlight = true;
    t.state.GMissionType = "Close Air Support";
    // The scripted partner sets no squadron name, so the test puts one where the flight is
    // expected to pick it up for PartnerSquadron.
    t.state.GFriendlySquadron = "2 Sqn";
    build();
    EXPECT_EQ(partner.searches, 1);
    EXPECT_EQ(partner.details, 1);
    // The partner's formation follows the closing tag of the player's; nested inside it, it would
    // become part of the player's flight.
    EXPECT_TRUE(flight().ends_with("</Route>\r\n</AirFormation>\r\n<AirFormation ID=\"6001\">\r\n</AirFormation>\r\n"));
    EXPECT_EQ(gen.PartnerSquadron, "2 Sqn");
}

TEST_F(PlayerFlightTest, APartnerNotFoundRebuildsTheFlightOnceWithoutEscort) {
    brief.PartnerFlight = true;
    brief.EscortReconFlight = true;
    t.state.GMissionType = "Close Air Support";
    partner.result = PlayerFlightPartner::Search::NotFound;
    build();
    EXPECT_EQ(partner.searches, 1);
    EXPECT_EQ(partner.details, 0);
    EXPECT_FALSE(brief.PartnerFlight);
    const std::string text = flight();
    // The first attempt leaves no trace: one formation, one log line, and three units from 9570 to
    // 9572 that leave the counter at 9573, as after a single build.
    EXPECT_EQ(text.find("<AirFormation"), text.rfind("<AirFormation"));
    EXPECT_EQ(text.find("escort"), std::string::npos);
    // With the partner flag cleared, the rebuilt route is the plain fighter attack, which also
    // brings the hidden target and moves its counter to 4001.
    EXPECT_NE(text.find("allweapons"), std::string::npos);
    EXPECT_EQ(gen.MissionLog, "\r\nPlayer Flight: 2 Aircraft");
    EXPECT_EQ(gen.NextUnitID, 9573);
    EXPECT_EQ(gen.NextTargetFacilityID, 4001);
    EXPECT_FALSE(t.state.GMissionCreationError);
}

TEST_F(PlayerFlightTest, AFatalPartnerWritesNothingAndSetsTheFlag) {
    brief.PartnerFlight = true;
    t.state.GMissionType = "Close Air Support";
    // Unlike NotFound, this result allows no rebuild without a partner: the mission text stays as
    // it was, and the failure is reported by the flag, a message box and the log.
    partner.result = PlayerFlightPartner::Search::Fatal;
    build();
    EXPECT_EQ(brief.MissionText, "<Mission>\r\n");
    EXPECT_TRUE(gen.PlayerFlightText.empty());
    EXPECT_TRUE(t.state.GMissionCreationError);
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{"Fatal error setting up player flight"});
    ASSERT_FALSE(t.log.held().empty());
    EXPECT_EQ(t.log.held().back(), "??Fatal error setting up player flight!!!!!");
    EXPECT_EQ(partner.details, 0);
}

TEST_F(PlayerFlightTest, AnUnreadableHomeFieldEndsOnTheFatalPath) {
    // The form-up corners cannot be calculated from this text, so the failure comes from the
    // flight itself and not from the partner, with the same outcome for the mission text.
    t.state.GHomeFieldLat = "nowhere";
    build();
    EXPECT_TRUE(t.state.GMissionCreationError);
    EXPECT_EQ(brief.MissionText, "<Mission>\r\n");
}

TEST_F(PlayerFlightTest, EachMissionReadsAsXmlWithItsNumbersFromTheStart) {
    for (const char* role : {"Fighter", "Bomber"}) {
        SCOPED_TRACE(role);
        t.state.GSquadronRole = role;
        // Numbers as an earlier mission might leave them; the IDs read below show that the build
        // starts again at 6000 and 9570. The second role also finds the facility counter moved on
        // by the first and still has to write 4000.
        gen.NextAirFormationID = 6100;
        gen.NextUnitID = 9700;
        brief.MissionText = "<Mission>\r\n";
        build();
        // Closes the root element; without it the reader would report a premature end of the
        // document.
        CloseMission(brief);
        QXmlStreamReader xml(QString::fromLatin1(brief.MissionText + "\r\n"));
        std::vector<std::string> ids;
        // atEnd() is also true after an error, so malformed text ends the loop and is then
        // reported through hasError().
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            const QString name = xml.name().toString();
            if (name == "AirFormation" || name == "Route" || name == "Unit")
                ids.push_back(xml.attributes().value("ID").toString().toStdString());
        }
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
        ASSERT_GE(ids.size(), 3u);
        // IDs are collected in document order: the formation opens first, its units follow, and
        // the route comes last.
        EXPECT_EQ(ids[0], "6000");
        EXPECT_EQ(ids[1], "9570");
        EXPECT_EQ(ids.back(), "5000");
        EXPECT_TRUE(gen.TargetFacilityText.find("ID=\"4000\"") != std::string::npos);
    }
}

} // namespace
} // namespace qel
