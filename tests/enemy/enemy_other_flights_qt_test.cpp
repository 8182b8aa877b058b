// The enemy attack and defence flights and the bombers with their escorts:
// their flights byte for byte against golden files (QEL_UPDATE_GOLDEN=1
// rewrites them), and their edge cases as tables of scripted draws.

#include "enemy/enemy_other_flights.h"

#include "enemy_flight_world.h"

#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include <algorithm>

namespace qel::test {
namespace {

constexpr float HOME_ROUTE = 0.2f;     // CInt(3): starts near its own field
constexpr float TARGET_ROUTE = 0.9f;   // CInt(10): starts near the target
constexpr float ATTACK = 0.1f;         // CInt(10) + 1 = 11: attacks the player's side
constexpr float DEFEND = 0.9f;         // 91: defends its own
constexpr float ESCORTED = 0.2f;       // CInt(1.2) = 1
constexpr float UNESCORTED = 0.7f;     // CInt(1.7) = 2
constexpr float MID = 0.5f;

// Feet for a ceiling in metres, as the aircraft files give it.
std::string feet(int metres) { return std::to_string(static_cast<int>(metres * 3.2808 + 0.5)); }

// The kinds of target file beside the airfields files, which are targets too.
constexpr const char* TARGET_KINDS[] = {"FrontSectors", "ObsBalloons", "Railyards", "Towns", "Troops"};

// A place for a target file, with its position as degrees*minutes'seconds text. The name is what
// the mission reports quote, as in "is attacking Arras".
struct Target {
    std::string name, lat, lon;
};
// "Own" is the player's side, not the enemy's. The constructor writes Arras into the Britain
// files, which the enemy attacks, and Bullecourt into the Germany files, which the enemy defends.
const Target OWN_SIDE{"Arras", "N50*18'0", "E2*46'0"};
const Target THEIR_SIDE{"Bullecourt", "N50*12'0", "E2*55'0"};

// Each test scripts the random draws, runs one builder on the shared mission and then reads the
// mission text, report, counters, log and boxes. The world base is complete before the constructor
// body runs, so the body can already call its helpers to write files.
class EnemyOtherFlightsTest : public ::testing::Test, public EnemyFlightWorld {
protected:
    EnemyOtherFlightsTest() {
        SharedState& s = t.state;
        s.GFlightAltMin = 2000;
        s.GFlightAltMax = 3000;
        s.GFlightRegion = "Flanders";
        s.GFlightSpeed2 = 40;  // the flight read before
        squadron("Jasta11");
        fighterList({"Jasta11"});
        // The posting starts at Roucourt like any EnemyPosting, so both the key and the name of
        // the field have to be changed. The key must match a record in the airfields file and the
        // name appears in the report.
        EnemyPosting bombers("GothaG4", "Good");
        bombers.fieldKey = "GONTRODE";
        bombers.fieldName = "Gontrode";
        squadron("Bogohl3", bombers);
        bomberList({"Bogohl3"});
        // This adds a record to the file that already holds ROUCOURT. Both fields get the same
        // position, so the start of a route near home is the same for fighters and bombers.
        airfield("GONTRODE");
        aircraftData({{"AlbatrosD3", "18000", "30", "44", "30"}, {"GothaG4", "21000", "20", "32", "20"}}, "Germany");
        // Every kind of file holds the same single target for its side, so the expected reports
        // name Arras or Bullecourt whichever of these kinds is drawn.
        for (const char* kind : TARGET_KINDS) {
            targets("Britain", kind, OWN_SIDE);
            targets("Germany", kind, THEIR_SIDE);
        }
    }
    void bomberList(const std::vector<std::string>& squadrons) {
        SharedState& s = t.state;
        // The squadron lists count from 1, so slot 0 stays unused. A shorter list leaves old names
        // behind it, and only the count keeps them out of play.
        for (size_t i = 0; i < squadrons.size(); ++i) s.GEnemyBomberSquads[i + 1] = squadrons[i];
        s.GEnemyBomberSquadCount = static_cast<int>(squadrons.size());
    }
    // Writes the record count, the five fields of a record, and then the record if there is one.
    // Without a target the file still exists and is readable, but holds no records, which is a
    // different case from the cut-off files in NoFieldOrNoTargetGivesNoFlightButTheLoopGoesOn.
    void targets(const std::string& side, const std::string& kind, const std::optional<Target>& target) {
        std::vector<std::string> lines{target ? "1" : "0", "5"};
        if (target) lines.insert(lines.end(), {target->name, target->name + "Key", target->lat, target->lon, "EOR"});
        data(side + kind + "Flanders.txt", crlfJoined(lines));
    }
    // Each call makes a new builder, so whatever carries over from one flight to the next in a
    // test lives in the shared state, the brief, the generator or the recorder, not in the
    // builder.
    EnemyOtherFlights flights() { return EnemyOtherFlights(t.context, brief, generator, skins, '.'); }
    void fighter(const std::vector<float>& draws) {
        t.random.script(draws);
        flights().BuildOtherEnemyFighterFlight();
    }
    void bomber(const std::vector<float>& draws) {
        t.random.script(draws);
        flights().BuildEnemyBomberFlight();
    }
    // The draws of one fighter flight: route, squadron, role, kind (front sectors), target, altitude,
    // size, then the triangle.
    static std::vector<float> fighterDraws(float route, float role, float altitude = MID) {
        // Ten draws in the order the builder takes them, so one draw more or less in the builder
        // shifts the meaning of those after it. The zeros pick the first squadron, kind and
        // target, and MID for the size gives the five aircraft of the reports.
        return {route, 0.0f, role, 0.0f, 0.0f, altitude, MID, 0.3f, 0.3f, 0.3f};
    }
    // One bomber call: route, coin, squadron, size, the target's four (railyards), altitude, [escort
    // squadron], triangle, escort size.
    static std::vector<float> bomberDraws(float route, float coin, float altitude = MID) {
        // The number of draws depends on the choices: an unescorted flight near the target has 12,
        // an escorted one near home 14. The float comparisons below are exact, so callers must
        // pass the named constants and not values close to them.
        std::vector<float> d{route, coin, 0.0f, MID, 0.0f, 0.0f, 0.0f, 0.0f, altitude};
        if (coin == ESCORTED) d.push_back(0.0f);
        // The triangle's half sizes, and the first turn's altitude only near home.
        d.insert(d.end(), {0.3f, 0.3f});
        if (route == HOME_ROUTE) d.push_back(0.3f);
        d.push_back(MID);
        return d;
    }
    void expectWellFormed() const {
        // The mission under construction has its opening tag but no closing one, so the end is
        // added to a copy here. Without it the reader would report a premature end for every
        // mission.
        QXmlStreamReader xml(QByteArray::fromStdString(brief.MissionText + "</Mission>\r\n"));
        while (!xml.atEnd()) xml.readNext();
        // The reader also counts as at its end after an error, so the loop stops either way and
        // only this check tells a bad document from a good one.
        EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    }
    // Puts back the text and the counters the world began with, so each case of a table gets the
    // same IDs, but empties the report. It leaves the shared state, the log, the recorded boxes
    // and EnemyFlightsExhausted alone. The escort table expects false straight after a case that
    // gave true, so the builder has to settle that flag on each call.
    void resetMission() {
        brief.MissionText = MISSION_HEAD;
        generator.MissionLog.clear();
        generator.NextAirFormationID = 6001, generator.NextUnitID = 9575, generator.NextRouteID = 5001;
        // Setting the count to zero is enough, because usedCraft() reads no further than the
        // count. The old entries stay in their slots.
        generator.EnemyUsedCraftCount = 0;
        skins.calls.clear();
    }
    // Counts over the whole test, since resetMission() does not clear the log. Expected numbers
    // must therefore add up all the calls made so far.
    int logged(std::string_view start) {
        const auto lines = logLines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); }));
    }
};

TEST_F(EnemyOtherFlightsTest, EachFlightIsWrittenAsItsGoldenFileHoldsIt) {
    const struct {
        std::string golden;
        bool bombers;
        std::vector<float> draws;
        std::string report;
    } cases[] = {
        {"attack_home_route.xml", false, fighterDraws(HOME_ROUTE, ATTACK),
         "\r\nEnemy Fighter Flight Jasta11 Flying AlbatrosD3 Flying out of Roucourt in Flanders is attacking "
         "Arras 5 Aircraft"},
        {"defence_target_route.xml", false, fighterDraws(TARGET_ROUTE, DEFEND),
         "\r\nEnemy Fighter Flight Jasta11 Flying AlbatrosD3 Flying out of Roucourt in Flanders is defending "
         "Bullecourt 5 Aircraft"},
        {"bombers_home_route.xml", true, bomberDraws(HOME_ROUTE, UNESCORTED),
         "\r\nEnemy Bomber Flight Bogohl3 Flying GothaG4. Flying out of Gontrode in Flanders is attacking "
         "Arras 5 Aircraft"},
        {"bombers_escorted_target_route.xml", true, bomberDraws(TARGET_ROUTE, ESCORTED),
         "\r\nEnemy Bomber Flight Bogohl3 Flying GothaG4. Flying out of Gontrode in Flanders is attacking "
         "Arras 5 Aircraft\r\nEnemy Bomber Escort Flight Jasta11 Flying AlbatrosD3. Flying out of Roucourt "
         "in Flanders is escorting the above flight to Arras 5 Aircraft"},
        {"bombers_escorted_home_route.xml", true, bomberDraws(HOME_ROUTE, ESCORTED),
         "\r\nEnemy Bomber Flight Bogohl3 Flying GothaG4. Flying out of Gontrode in Flanders is attacking "
         "Arras 5 Aircraft\r\nEnemy Bomber Escort Flight Jasta11 Flying AlbatrosD3. Flying out of Roucourt "
         "in Flanders is escorting the above flight to Arras 5 Aircraft"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        resetMission();
        c.bombers ? bomber(c.draws) : fighter(c.draws);
        // With QEL_UPDATE_GOLDEN set, the file is first rewritten from this same text, so the
        // comparison then says nothing about the flight. Read the changed golden files before
        // keeping them.
        EXPECT_EQ(added(), goldenText(c.golden, added()));
        // The report is compared apart from the golden file, which holds only the text added to
        // the mission.
        EXPECT_EQ(generator.MissionLog, c.report);
        EXPECT_FALSE(generator.EnemyFlightsExhausted);
        expectWellFormed();
    }
}

// The same four-point attack is flown from either start, while defence near home takes ten points.
// The first waypoint shows the start: 0.04 of a degree is 2.4 minutes, which moves the field from
// N50*20'0 to N50*22'24, and 0.31 is 18.6 minutes, which moves Arras from N50*18'0 to N50*36'36.
TEST_F(EnemyOtherFlightsTest, AttackAndDefenceRoutesFollowTheRoleAndTheRouteChoice) {
    const struct {
        float route;
        float role;
        std::vector<std::string> types;
        std::string first;
    } cases[] = {
        // Near home: 0.01 + 0.03 north and east of the field, at 800 m; near the target: 0.31.
        {HOME_ROUTE, ATTACK, {"turn", "allweapons", "turn", "landing"}, "turn 30 y N50*22'24 E3*12'24 800"},
        {TARGET_ROUTE, ATTACK, {"turn", "allweapons", "turn", "landing"}, "turn 30 y N50*36'36 E3*4'36 2500"},
        {HOME_ROUTE, DEFEND, {"turn", "allweapons", "turn", "turn", "turn", "turn", "turn", "turn", "turn", "landing"},
         "turn 30 y N50*22'24 E3*12'24 800"},
    };
    for (const auto& c : cases) {
        resetMission();
        fighter(fighterDraws(c.route, c.role));
        const auto route = elements("Waypoint");
        std::vector<std::string> types;
        // Keeps the first word of each summary, the waypoint type, so the table can state the
        // order of a route without its positions.
        for (const std::string& w : route) types.push_back(w.substr(0, w.find(' ')));
        EXPECT_EQ(types, c.types);
        ASSERT_FALSE(route.empty());
        EXPECT_EQ(route.front(), c.first);
        // Nothing names a target.
        EXPECT_EQ(added().find("TargetID"), std::string::npos);
    }
}

// The height drawn from the band is cut to 0.65 in 1916 and held below the ceiling of the flight's
// own type. For example, bombers drawing 0.4 between 2000 and 3000 get 2400, and 2400 x 0.65 is
// 1560. The last row has neither limit at work and keeps its 3000.
TEST_F(EnemyOtherFlightsTest, AltitudesFollowTheYearAndTheCeiling) {
    const struct {
        bool bombers;
        int year;
        int ceiling;  // metres, of the flight's type
        int altMin, altMax;
        int altitude;
    } cases[] = {
        {false, 1916, 9000, 2000, 3000, 1625},  // 0.65 of 2500
        {false, 1917, 2438, 2000, 3000, 2114},  // the ceiling - 324
        {true, 1916, 9000, 2000, 3000, 1560},   // 0.65 of 2400
        {true, 1917, 3000, 4000, 4000, 2673},   // the ceiling - 327
        {true, 1917, 9000, 3000, 3000, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.ceiling) + " " + std::to_string(c.year));
        resetMission();
        t.state.GYear = c.year;
        t.state.GFlightAltMin = c.altMin, t.state.GFlightAltMax = c.altMax;
        // Both types get the ceiling of the case, so one row serves a fighter or a bomber flight.
        // The file wants feet, hence the conversion from the table's metres.
        aircraftData({{"AlbatrosD3", feet(c.ceiling), "30", "44", "30"}, {"GothaG4", feet(c.ceiling), "20", "32", "20"}},
                     "Germany");
        if (c.bombers)
            bomber(bomberDraws(TARGET_ROUTE, UNESCORTED, 0.4f));
        else
            fighter(fighterDraws(TARGET_ROUTE, ATTACK));
        const auto route = elements("Waypoint");
        ASSERT_GE(route.size(), 2u);
        // The second waypoint carries the drawn height. The first is no measure of it in general,
        // as a route near home starts at 800 m.
        EXPECT_TRUE(route[1].ends_with(" " + std::to_string(c.altitude))) << route[1];
    }
    // The band's top plus one.
    resetMission();
    // A band of a single height leaves only the rounding of the draw: 0.4 in the last table row
    // gives 3000, but 0.99 gives 3001. GFlightAltMax is therefore not a strict upper limit.
    t.state.GFlightAltMin = 3000, t.state.GFlightAltMax = 3000;
    bomber(bomberDraws(TARGET_ROUTE, UNESCORTED, 0.99f));
    EXPECT_TRUE(elements("Waypoint")[1].ends_with(" 3001"));
}

// The band lies above both ceilings, so each flight is capped by its own: the bombers at 3000 -
// 327 = 2673, the escort at 2500 - 324 = 2176. The escort point then lies 75 m above the escort's
// height near home (2251) and 130 m above it near the target (2306).
TEST_F(EnemyOtherFlightsTest, AnEscortBelowTheBombersFliesUnderItsOwnCeiling) {
    t.state.GFlightAltMin = 4000, t.state.GFlightAltMax = 4000;
    aircraftData({{"AlbatrosD3", feet(2500), "30", "44", "30"}, {"GothaG4", feet(3000), "20", "32", "20"}}, "Germany");
    for (float route : {HOME_ROUTE, TARGET_ROUTE}) {
        resetMission();
        bomber(bomberDraws(route, ESCORTED, 0.4f));
        const auto points = elements("Waypoint");
        // The bombers' five points come first, then the escort's six. The fixed indexes below
        // depend on this total and on that order.
        ASSERT_EQ(points.size(), 11u);
        EXPECT_TRUE(points[1].ends_with(" 2673")) << points[1];  // the bombers' "bombing"
        const std::string rise = route == HOME_ROUTE ? "2251" : "2306";
        EXPECT_TRUE(points[6].starts_with("escortattach ") && points[6].ends_with(" 2176")) << points[6];
        EXPECT_TRUE(points[7].starts_with("escortpoint ") && points[7].ends_with(" " + rise)) << points[7];
        if (route == TARGET_ROUTE) {
            // Round the target the escort's first turn flies at its altitude, tied to the bombers.
            EXPECT_EQ(points[5].substr(0, points[5].find(' ', 9)), "turn 44 n");
            EXPECT_TRUE(points[5].ends_with(" 2176")) << points[5];
        }
    }
}

// The bombers fly in all three cases. A missing fighter list merely leaves them alone, while a
// refused escort also ends the loop of enemy flights. The escort must be decided first because the
// bombers' own text has to carry its ID.
TEST_F(EnemyOtherFlightsTest, TheEscortIsSettledBeforeTheBombersNameIt) {
    const struct {
        std::string why;
        int fighters;
        bool escortInstalled;
        size_t formations;
        bool exhausted;
    } cases[] = {
        {"no fighter squadron", 0, true, 1, false},
        {"the escort's variant refused", 1, false, 1, true},
        {"an escort", 1, true, 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        resetMission();
        t.state.GEnemyFighterSquadCount = c.fighters;
        // A model other than AlbatrosD3 is needed here, since the constructor has already
        // installed the AlbatrosD3 variants. Only the posting file is written, so no Pfalz variant
        // is there to be accepted.
        EnemyPosting escort("Pfalz", "Good");
        if (!c.escortInstalled) {
            enemyPostings("Jasta11", {escort});
        } else {
            squadron("Jasta11");
        }
        bomber(bomberDraws(HOME_ROUTE, ESCORTED));
        EXPECT_EQ(elements("AirFormation").size(), c.formations);
        // A detach point only where an escort follows, naming it.
        EXPECT_EQ(added().find("escortdetach\"") != std::string::npos, c.formations == 2);
        // The bombers take formation 6001, so 6002 is the ID the escort gets after them.
        if (c.formations == 2) EXPECT_NE(added().find("TargetID=\"6002\""), std::string::npos);
        EXPECT_EQ(generator.EnemyFlightsExhausted, c.exhausted);
        // One skin call for each flight written, so a refused escort must not cause one.
        EXPECT_EQ(skins.calls.size(), c.formations);
        expectWellFormed();
    }
}

// Reading the escort's posting overwrites GFlightRegion, while GEnemySquadronRegion keeps the
// bombers' region. The speed of 40 is in neither aircraft row: it is the GFlightSpeed2 set by the
// constructor, left from an earlier flight.
TEST_F(EnemyOtherFlightsTest, AnEscortLeavesItsRegionForTheNextBombers) {
    EnemyPosting escort;
    escort.region = "Marne";
    squadron("Jasta11", escort);
    bomber(bomberDraws(HOME_ROUTE, ESCORTED));
    EXPECT_EQ(t.state.GFlightRegion, "Marne");
    EXPECT_EQ(t.state.GEnemySquadronRegion, "Flanders");
    EXPECT_NE(generator.MissionLog.find("Roucourt in Marne is escorting"), std::string::npos);
    // The escort speed was taken before any aircraft of this call was read.
    EXPECT_NE(added().find("Type=\"bombing\" Speed=\"40\""), std::string::npos);
}

TEST_F(EnemyOtherFlightsTest, EmptyListsReportAndEndTheLoop) {
    const struct {
        bool bombers;
        std::string report;
        std::string log;
    } cases[] = {
        {false, "\r\nNo Other Enemy Fighter Squads in Region",
         "??No Squadron Aircraft available for Other Enemy Flights at this moment in time!"},
        {true, "\r\nNo Other Enemy Bomber Squads in Region",
         "??No Squadron Aircraft available for Other Enemy Bomber Flights at this moment in time!"},
    };
    t.state.GEnemyFighterSquadCount = 0;
    t.state.GEnemyBomberSquadCount = 0;
    t.state.GShowNonCriticalErrors = true;
    for (const auto& c : cases) {
        resetMission();
        c.bombers ? bomber({MID}) : fighter({MID});
        EXPECT_EQ(generator.MissionLog, c.report);
        EXPECT_TRUE(generator.EnemyFlightsExhausted);
        EXPECT_EQ(added(), "");
    }
    // Boxes and log lines gather over both cases, so they are compared once after the loop,
    // fighters first and bombers second.
    EXPECT_EQ(t.ui.texts("messageBox"),
              (std::vector<std::string>{
                  " Non Critical Error\rNo Squadron available for Other Enemy Flights at this moment in time!",
                  " Non Critical Error\rNo Enemy Bomber Squadron/Certified Craft available for Other enemy Bomber "
                  "Flights at this moment in time!"}));
    const auto lines = logLines();
    EXPECT_EQ(lines, (std::vector<std::string>{cases[0].log, cases[1].log}));
}

TEST_F(EnemyOtherFlightsTest, RefusedVariantsKeepTheirPairsAndEndAfterTwentySixDraws) {
    // A second squadron of the same model: its "_SQ2" is not installed.
    squadron("Jasta11");
    enemyPostings("Jasta2", {EnemyPosting{}});
    fighterList({"Jasta11", "Jasta2"});
    // An entry pairs a variant with the squadron using it, and entries start at slot 1. With
    // "_SQ1" taken by Jasta11, Jasta2 is given "_SQ2" of the same model.
    generator.EnemyUsedCraft[1] = "AlbatrosD3_SQ1;Jasta11";
    generator.EnemyUsedCraftCount = 1;
    // squadron() installs all four variants, so the folder has to go after that call. Calling
    // squadron() again for this model would put it back.
    std::filesystem::remove_all(dir.path() / "install/aircraft/AlbatrosD3_SQ2");
    // Jasta2 drawn, refused as "_SQ2"; then Jasta11.
    fighter({HOME_ROUTE, 0.9f, 0.0f, ATTACK, 0.0f, 0.0f, MID, MID, 0.3f, 0.3f, 0.3f});
    // The refused pair stays listed although Jasta2 did not fly, and Jasta11 flies under its
    // existing pair without gaining a second one.
    EXPECT_EQ(usedCraft(), (std::vector<std::string>{"AlbatrosD3_SQ1;Jasta11", "AlbatrosD3_SQ2;Jasta2"}));
    EXPECT_EQ(t.state.GEnemySquadron, "Jasta11");
    EXPECT_EQ(elements("AirFormation").size(), 1u);

    // Only Jasta2: 26 draws, then the failure.
    fighterList({"Jasta2"});
    for (bool bombers : {false, true}) {
        if (bombers) bomberList({"Jasta2"});
        resetMission();
        generator.EnemyUsedCraft[1] = "AlbatrosD3_SQ1;Jasta11";
        generator.EnemyUsedCraftCount = 1;
        // Only one squadron is listed, so each new draw can only pick Jasta2 again and meets the
        // same refusal. The bomber builder behaves alike, although it is given a fighter model
        // here.
        bombers ? bomber({HOME_ROUTE, UNESCORTED, 0.0f}) : fighter({HOME_ROUTE, 0.0f});
        EXPECT_EQ(added(), "");
        EXPECT_TRUE(generator.EnemyFlightsExhausted);
    }
    // One refusal from the first flight, then 26 from each of the two builders.
    EXPECT_EQ(logged("??Craft Invalid! AlbatrosD3_SQ2"), 1 + 26 + 26);
}

TEST_F(EnemyOtherFlightsTest, ASquadronWithoutACurrentPeriodEndsTheLoopAtOnceWithoutABox) {
    EnemyPosting over;
    over.lastYear = 1916;
    enemyPostings("Jasta11", {over});
    fighter({HOME_ROUTE, 0.0f});
    EXPECT_TRUE(generator.EnemyFlightsExhausted);
    EXPECT_TRUE(t.ui.texts("messageBox").empty());
    EXPECT_EQ(logged("??"), 1);
}

TEST_F(EnemyOtherFlightsTest, NoFieldOrNoTargetGivesNoFlightButTheLoopGoesOn) {
    // No target anywhere: the fighters go quietly, the bombers say so in a box every time.
    for (const char* kind : TARGET_KINDS) {
        targets("Britain", kind, std::nullopt);
        targets("Germany", kind, std::nullopt);
    }
    fighter(fighterDraws(HOME_ROUTE, ATTACK));
    bomber(bomberDraws(HOME_ROUTE, UNESCORTED));
    bomber(bomberDraws(HOME_ROUTE, UNESCORTED));
    EXPECT_EQ(added(), "");
    EXPECT_FALSE(generator.EnemyFlightsExhausted);
    // Exactly two boxes, one for each bomber call, which also shows that the fighter call added
    // none.
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>(2, std::string(NO_BOMBER_TARGET_TEXT)));
    // Their pairs stay.
    EXPECT_EQ(usedCraft(), (std::vector<std::string>{"AlbatrosD3_SQ1;Jasta11", "GothaG4_SQ1;Bogohl3"}));

    // A target file that cannot be read: no bombers on this call; the reader's message and flag stay.
    resetMission();
    t.ui.calls.clear();
    // The header promises one record of five fields but only two follow, so reading fails. A file
    // with no records, as above, is merely a lack of targets and raises no error.
    data("BritainRailyardsFlanders.txt", "1\r\n5\r\nLille\r\nLilleKey\r\n");
    data("BritainTownsFlanders.txt", "1\r\n5\r\nLille\r\nLilleKey\r\n");
    data("BritainAirfieldsFlanders.txt", "1\r\n5\r\nLille\r\nLilleKey\r\n");
    bomber(bomberDraws(HOME_ROUTE, UNESCORTED));
    EXPECT_EQ(added(), "");
    EXPECT_TRUE(t.state.GMissionCreationError);
    EXPECT_FALSE(t.ui.texts("messageBox").empty());

    // No field.
    resetMission();
    // resetMission() does not touch the shared state, so the error flag from the unreadable files
    // must be cleared by hand.
    t.state.GMissionCreationError = false;
    EnemyPosting lost;
    lost.fieldKey = "NOWHERE";
    squadron("Jasta11", lost);
    fighter(fighterDraws(HOME_ROUTE, ATTACK));
    EXPECT_EQ(added(), "");
    EXPECT_FALSE(generator.EnemyFlightsExhausted);
}

TEST_F(EnemyOtherFlightsTest, AFailurePartWayLeavesTheMissionAsItWas) {
    // The target's position cannot be read once the formation is open.
    for (const char* kind : TARGET_KINDS) {
        // The record itself is complete, so the target is found and chosen. Only turning its
        // position into numbers fails, by which time the flight is partly written.
        targets("Britain", kind, Target{"Nowhere", "garbage", "garbage"});
        targets("Germany", kind, Target{"Nowhere", "garbage", "garbage"});
    }
    for (bool bombers : {false, true}) {
        resetMission();
        // A report with text in it shows that the old value is restored and not just emptied.
        generator.MissionLog = "before";
        bombers ? bomber(bomberDraws(TARGET_ROUTE, ESCORTED)) : fighter(fighterDraws(TARGET_ROUTE, ATTACK));
        EXPECT_EQ(added(), "");
        EXPECT_EQ(generator.MissionLog, "before");
        EXPECT_EQ(generator.NextAirFormationID, 6001);
        EXPECT_EQ(generator.NextUnitID, 9575);
        EXPECT_EQ(generator.NextRouteID, 5001);
        // A failure part way ends the loop, whereas finding no target or no field does not.
        EXPECT_TRUE(generator.EnemyFlightsExhausted);
        EXPECT_TRUE(skins.calls.empty());
    }
}

} // namespace
} // namespace qel::test
