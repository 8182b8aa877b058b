/*
 * Checks the bomber flights that SetupOtherFriendlyBomberFlight writes into a mission, with and
 * without a fighter escort. A test fills the fixture's world with squadrons, fields, aircraft data
 * and targets, queues random values, runs the setup and compares the mission text, the mission log
 * and the ID counters. The queue must match the order in which the setup draws, because one value
 * too many or too few shifts the meaning of those after it. Tests that build several flights reset
 * the text and counters they compare, since these carry over from one flight to the next.
 */
#include "missiongen/other_friendly_flights.h"

#include "friendly_flight_world.h"

#include <gtest/gtest.h>

#include <QXmlStreamReader>

#include <algorithm>
#include <optional>

namespace qel::test {
namespace {

// The draws of one bomber flight in their order.
struct Draws {
    float escort = 0.7f;     // below 0.5 the flight is escorted
    float style = 0.0f;      // up to 0.5 climbs out first, from 0.65 flies direct
    float squadron = 0.0f;
    float size = 0.5f;       // 5 bombers at activity 4
    float defend = 0.0f;     // the target draws: railyards of the enemy
    float kind = 0.0f;
    float bomberKind = 0.0f;
    float target = 0.0f;
    float altitude = 0.5f;   // 2500 m in the band 2000 to 3000
    float width = 0.3f;      // both half sizes 0.04
    float height = 0.3f;
    float climbOut = 0.3f;   // 800 m, climb-out routes only
    float escortSquadron = 0.0f;
    float escortSize = 0.5f; // 4 escorts at option 5

    // Eleven values come first and the optional ones follow at the end: an escorted climb-out
    // gives 14 values, an unescorted direct flight 11. The parameter climbOut hides the field of
    // the same name, so the altitude draw needs this->.
    std::vector<float> script(bool climbOut, bool escorted) const {
        std::vector<float> out{escort, style, squadron, size, defend, kind, bomberKind, target, altitude, width, height};
        if (climbOut) out.push_back(this->climbOut);
        if (escorted) out.insert(out.end(), {escortSquadron, escortSize});
        return out;
    }
};

// Lies below the 0.5 that build() compares with, so the two escort draws are queued as well.
constexpr float ESCORTED = 0.0f;
constexpr float DIRECT = 0.7f;

constexpr const char* DOUAI_LAT = "N50*22'0";
constexpr const char* DOUAI_LON = "E3*5'0";

class OtherFriendlyBomberTest : public ::testing::Test, public FriendlyFlightWorld {
protected:
    // Gives one bomber squadron and one fighter squadron for the escort; the second argument of
    // regionList picks the bomber list. The aircraft rows hold the model, the ceiling in feet and
    // three speeds. The second speed is the one seen in the expected waypoints: 40 for the DH4 and
    // 44 for the SE5.
    OtherFriendlyBomberTest() {
        FriendlyPosting dh4;
        dh4.base = "DH4";
        dh4.fieldKey = "DROGLANDT";
        dh4.fieldName = "Droglandt";
        dh4.quality = "Average";
        postings("57Sqn", {dh4});
        certifiedCraft("DH4_SQ1");
        airfield("DROGLANDT", "Droglandt");
        regionList({"57Sqn"}, true);
        squadron("60Sqn");
        regionList({"60Sqn"});
        aircraftData({{"DH4", "16000", "28", "40", "28"}, {"SE5", "17000", "30", "44", "30"}});
        targets("Germany", "Railyards", {{"Douai", DOUAI_LAT, DOUAI_LON}});
    }
    // Works out from the draws which optional values the setup will ask for, so a test changes a
    // field of Draws and the script stays in step. It counts on a fighter squadron being there
    // when escort is below 0.5.
    void build(const Draws& d = {}) {
        const bool climbOut = d.style < 0.5f;
        t.random.script(d.script(climbOut, d.escort < 0.5f));
        OtherFriendlyFlights(t.context, brief, generator, neighbours, '.').SetupOtherFriendlyBomberFlight();
    }
    // The waypoints of formation `id`.
    std::vector<std::string> routeOf(int id) const {
        const std::string& text = brief.MissionText;
        // The closing quote belongs to the search text, so a shorter ID cannot match the start of
        // a longer one. An absent formation gives an empty list.
        const size_t start = text.find("<AirFormation ID=\"" + std::to_string(id) + "\"");
        if (start == std::string::npos) return {};
        const size_t end = text.find("</AirFormation>", start);
        std::vector<std::string> all = elements("Waypoint");
        // Count the waypoints before this formation to slice the list.
        const auto countIn = [&](size_t from, size_t to) {
            size_t n = 0;
            for (size_t at = text.find("<Waypoint ", from); at != std::string::npos && at < to;
                 at = text.find("<Waypoint ", at + 1))
                ++n;
            return n;
        };
        // In the escorted climb-out mission, five bomber waypoints come before formation 6002 and
        // six lie inside it, so the slice takes elements 5 to 10.
        const size_t before = countIn(0, start);
        const size_t inside = countIn(start, end);
        return {all.begin() + static_cast<long>(before), all.begin() + static_cast<long>(before + inside)};
    }
};

// The first turn lies 0.04 degrees, or 2'24, south of the landing point at N50*10'12 and is flown
// at the climb-out altitude of 800 m. Five units take the IDs 9575 to 9579, which leaves 9580 as
// the next one.
TEST_F(OtherFriendlyBomberTest, AnUnescortedFlightFliesFourWaypoints) {
    build();
    EXPECT_EQ(elements("AirFormation"), std::vector<std::string>{"6001 strike Britain y 2 1 fingertip 0.4"});
    const auto units = elements("Unit");
    ASSERT_EQ(units.size(), 5u);
    EXPECT_EQ(units[0], "9575 DH4_SQ1_AI 57Sqn Airman 2 1");
    EXPECT_EQ(routeOf(6001), (std::vector<std::string>{
                                 "turn 40 y N50*7'48 E2*40'30 800",
                                 "bombing 40 y N50*22'0 E3*5'0 2500",
                                 "turn 40 n N50*10'0 E2*41'0 500",
                                 "landing 40 n N50*10'12 E2*40'30 0",
                             }));
    EXPECT_EQ(generator.MissionLog,
              "\r\nFriendly Bomber Flight 57Sqn Flying DH4. Flying out of Droglandt in Flanders is attacking Douai 5 "
              "Aircraft");
    EXPECT_EQ(generator.NextAirFormationID, 6002);
    EXPECT_EQ(generator.NextUnitID, 9580);
    EXPECT_EQ(generator.NextRouteID, 5002);
    EXPECT_FALSE(generator.FriendlyFlightsExhausted);
    EXPECT_EQ(neighbours.skins, std::vector<std::string>{"DH4_SQ1"});
}

// The bombers' first turn is the meeting point: the landing point plus 2'24 both ways gives
// N50*12'36 E2*42'54. It lies at the bombing altitude of 2500 m, and the climb-out altitude of 800
// m goes to the escort's own first turn instead. The escort flies at the bombers' 40 from
// attaching to detaching, and at its own 44 before and after.
TEST_F(OtherFriendlyBomberTest, AnEscortMeetsTheBombersAndLeavesThemOverTheirField) {
    t.state.GFlightSpeed2 = 99;  // the speed left by an earlier flight is not the bombers'
    Draws d;
    d.escort = ESCORTED;
    build(d);
    EXPECT_EQ(elements("AirFormation"), (std::vector<std::string>{"6001 strike Britain y 2 1 fingertip 0.4",
                                                                  "6002 escort Britain y 3 1 fingertip 0.4"}));
    // The formations refer to each other by ID, so the bombers' detach waypoint must carry 6002,
    // the ID of a formation that comes later in the text.
    EXPECT_EQ(routeOf(6001), (std::vector<std::string>{
                                 "turn 40 y N50*12'36 E2*42'54 2500",
                                 "bombing 40 y N50*22'0 E3*5'0 2500",
                                 "escortdetach 40 n 6002 N50*10'0 E2*41'0 2500",
                                 "turn 40 n N50*10'0 E2*41'0 500",
                                 "landing 40 n N50*10'12 E2*40'30 0",
                             }));
    EXPECT_EQ(routeOf(6002), (std::vector<std::string>{
                                 "turn 44 y N50*9'0 E2*40'0 800",
                                 "escortattach 40 n 6001 N50*12'36 E2*42'54 2500",
                                 "escortpoint 40 n 6001 N50*22'0 E3*5'0 2500",
                                 "escortdetachfrom 40 n 6001 N50*10'0 E2*41'0 2500",
                                 "turn 44 n N50*10'0 E2*41'0 500",
                                 "landanywhere 44 n N50*10'12 E2*40'30 0",
                             }));
    const auto units = elements("Unit");
    ASSERT_EQ(units.size(), 5u + 4u);
    EXPECT_EQ(units[5], "9580 SE5_SQ1_AI 60Sqn Airman 3 1");
    EXPECT_EQ(generator.MissionLog,
              "\r\nFriendly Bomber Flight 57Sqn Flying DH4. Flying out of Droglandt in Flanders is attacking Douai 5 "
              "Aircraft"
              "\r\nFriendly Bomber Escort Flight 60Sqn Flying SE5. Flying out of Filescamp Farm in Flanders is "
              "escorting the above flight to Douai 4 Aircraft");
    // This is the DH4's second speed, not the 99 set at the start.
    EXPECT_EQ(t.state.GEscortSpeed, 40);
    EXPECT_EQ(generator.NextAirFormationID, 6003);
    EXPECT_EQ(generator.NextUnitID, 9584);
    EXPECT_EQ(generator.NextRouteID, 5003);
    EXPECT_EQ(neighbours.skins, (std::vector<std::string>{"DH4_SQ1", "SE5_SQ1"}));
}

// A direct route has no climb-out draw, so the escort shares the bombers' first turn and its
// altitude: Douai plus 2'24 both ways is N50*24'24 E3*7'24. The 1200 would appear in the escort's
// route if the old climb-out altitude were used, and it must also survive the run.
TEST_F(OtherFriendlyBomberTest, OnADirectRouteTheEscortStartsAtTheFlightAltitude) {
    generator.ClimbOutAltitude = 1200;  // an earlier flight's, not this one's
    Draws d;
    d.escort = ESCORTED;
    d.style = DIRECT;
    build(d);
    // The triangle lies round the target.
    EXPECT_EQ(routeOf(6001).front(), "turn 40 y N50*24'24 E3*7'24 2500");
    EXPECT_EQ(routeOf(6002).front(), "turn 44 n 6001 N50*24'24 E3*7'24 2500");
    EXPECT_EQ(generator.ClimbOutAltitude, 1200);
}

// The 1916 case takes 65 per cent of 2500 m, which is 1625 m. In the last case bombers and escorts
// are held below their own ceilings, so their altitudes differ: 1818 m under 2134 m, and 1237 m
// under 1524 m.
TEST_F(OtherFriendlyBomberTest, SizesAndAltitudesFollowTheDayAndTheAircraft) {
    struct Case {
        const char* name;
        int activity, option, year;
        float size, escortSize;
        std::string bomberCeiling, escortCeiling;  // feet
        size_t bombers, escorts;
        int bomberAltitude, escortAltitude;
    };
    const Case cases[] = {
        {"least", 1, 5, 1917, 0.0f, 0.0f, "16000", "17000", 3, 2, 2500, 2500},
        {"capped", 10, 7, 1917, 0.99f, 0.99f, "16000", "17000", 5, 8, 2500, 2500},
        {"1916: 65 per cent", 4, 5, 1916, 0.5f, 0.5f, "16000", "17000", 5, 4, 1625, 1625},
        // 7000 ft is 2134 m, 5000 ft 1524 m.
        {"above both ceilings", 4, 5, 1917, 0.5f, 0.5f, "7000", "5000", 5, 4, 1818, 1237},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        brief.MissionText = "<Mission>\r\n";
        // routeOf() is asked for 6001 and 6002, and the unit count covers the whole text, so both
        // start again for each case. The unit and route IDs may run on because nothing here
        // compares them.
        generator.NextAirFormationID = 6001;
        t.state.GFriendlyAirActivity = c.activity;
        t.state.GAirActivityOption = c.option;
        t.state.GYear = c.year;
        aircraftData({{"DH4", c.bomberCeiling, "28", "40", "28"}, {"SE5", c.escortCeiling, "30", "44", "30"}});
        Draws d;
        d.escort = ESCORTED;
        d.size = c.size;
        d.escortSize = c.escortSize;
        build(d);
        const auto units = elements("Unit");
        EXPECT_EQ(std::count_if(units.begin(), units.end(),
                                [](const std::string& u) { return u.find("DH4") != std::string::npos; }),
                  static_cast<long>(c.bombers));
        EXPECT_EQ(units.size(), c.bombers + c.escorts);
        // Index 1 is the bombing run and index 2 the escort point, the waypoint over the target in
        // either route. The leading space makes the whole number match, so 2500 is not found at
        // the end of 12500.
        EXPECT_TRUE(routeOf(6001)[1].ends_with(" " + std::to_string(c.bomberAltitude)));
        EXPECT_TRUE(routeOf(6002)[2].ends_with(" " + std::to_string(c.escortAltitude)));
    }
}

// The script is written out by hand because this flight draws its target with two values where
// Draws queues four; with build() the altitude and the triangle would read the wrong ones. The
// nine values make an unescorted direct flight. The directive becomes cap instead of strike, and
// the target is the bombers' own field.
TEST_F(OtherFriendlyBomberTest, BombersPostedInEnglandFlyToTheirTarget) {
    FriendlyPosting england;
    england.base = "DH4";
    england.region = "England";
    england.fieldKey = "SUTTONSFARM";
    england.fieldName = "Sutton's Farm";
    postings("57Sqn", {england});
    // The airfields of England are also the targets its bombers fly to.
    airfield("SUTTONSFARM", "Sutton's Farm", "England");
    // England's target draws: the kind (airfields), then the record.
    t.random.script({0.7f, DIRECT, 0.0f, 0.5f, 0.0f, 0.0f, 0.5f, 0.3f, 0.3f});
    OtherFriendlyFlights(t.context, brief, generator, neighbours, '.').SetupOtherFriendlyBomberFlight();
    EXPECT_EQ(elements("AirFormation").front(), "6001 cap Britain y 3 1 fingertip 0.4");
    EXPECT_EQ(generator.MissionLog, "\r\nFriendly Bomber Flight 57Sqn Flying DH4. Flying out of Sutton's Farm in "
                                    "England is flying to Sutton's Farm 5 Aircraft");
}

// An escort is wanted in both cases but cannot be had, and the bombers must then keep the plain
// four-waypoint route, without a detach point that names a missing formation. An empty fighter
// list does not count as a failure, while a listed squadron whose search fails sets
// FriendlyFlightsExhausted.
TEST_F(OtherFriendlyBomberTest, WithoutAnEscortToBeHadTheBombersFlyAlone) {
    struct Case {
        const char* name;
        std::vector<std::string> fighters;
        bool fails;
    };
    // "None" has no posting file: its search fails.
    const Case cases[] = {{"no fighter squadron", {}, false}, {"no escort found", {"None"}, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        brief.MissionText = "<Mission>\r\n";
        generator.MissionLog.clear();
        generator.NextAirFormationID = 6001;
        regionList(c.fighters);
        Draws d;
        d.escort = ESCORTED;
        // build() would queue the escort draws in both cases, so the script is made here to leave
        // them out for the empty list.
        t.random.script(d.script(true, !c.fighters.empty()));
        OtherFriendlyFlights(t.context, brief, generator, neighbours, '.').SetupOtherFriendlyBomberFlight();
        EXPECT_EQ(routeOf(6001).size(), 4u);
        EXPECT_EQ(elements("AirFormation").size(), 1u);
        EXPECT_EQ(generator.NextAirFormationID, 6002);
        EXPECT_EQ(generator.FriendlyFlightsExhausted, c.fails);
        // A flight's log line begins with its own line break, so a single newline means that no
        // escort line was added.
        EXPECT_EQ(std::count(generator.MissionLog.begin(), generator.MissionLog.end(), '\n'), 1);
        // The mission text still lacks the end of its root element, so it is added before parsing.
        // atEnd() also turns true on an error, which ends the loop for broken text too.
        QXmlStreamReader xml(QByteArray::fromStdString(brief.MissionText + "</Mission>\r\n"));
        while (!xml.atEnd()) xml.readNext();
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
    const auto lines = logLines();
    // One message for the two cases together: the empty list passes without any.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "??" + std::string(NO_BOMBER_FLIGHT_TEXT)), 1);
}

// With no bomber squadron the mission stays untouched and the flag tells the caller that there are
// no more flights to make. The message goes to the log and, because GShowNonCriticalErrors is set,
// once to the user.
TEST_F(OtherFriendlyBomberTest, WithoutBomberSquadronsTheLoopEnds) {
    regionList({}, true);
    t.state.GShowNonCriticalErrors = true;
    build();
    EXPECT_TRUE(generator.FriendlyFlightsExhausted);
    EXPECT_EQ(generator.MissionLog, "\r\nNo Other Friendly Bomber Squads in Region");
    EXPECT_EQ(brief.MissionText, "<Mission>\r\n");
    ASSERT_EQ(t.ui.calls.size(), 1u);
    EXPECT_EQ(t.ui.calls[0].text, " Non Critical Error\r" + std::string(NO_BOMBER_FLIGHT_TEXT));
    EXPECT_EQ(logLines().back(), "??" + std::string(NO_BOMBER_FLIGHT_TEXT));
}

} // namespace
} // namespace qel::test
