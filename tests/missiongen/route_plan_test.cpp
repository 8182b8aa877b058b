/*
 * Checks route planning through what it leaves behind: a fixture fills the shared state and the
 * brief with a mission that can be flown, a test changes a few values, runs the planner and
 * compares positions, map points, distance, time, briefing words and messages. Random draws are
 * scripted where a position depends on them, so the expected figures are exact sums. The last
 * tests put the real planner behind recorded mission steps and run the whole generator, to show
 * how it reacts to a far target, a near one and a position that does not read.
 */
#include "missiongen/route_plan.h"

#include "data/lat_long_text.h"
#include "data/mission_brief_state.h"
#include "missiongen/briefing_words.h"
#include "missiongen/mission_generator.h"
#include "missiongen/mission_generator_state.h"
#include "recording_steps.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace qel {
namespace {

// The greatest draw below 1.
constexpr float LAST_DRAW = 0.99999994f;

// Reads longitudes as well as latitudes. The text must be readable, because the result is
// dereferenced without a check.
double latOf(const std::string& text) { return *readLatLongText(text); }

std::string lon(double degrees) { return writeLatLongText(degrees, LatLongAxis::Longitude, '.'); }

// A fighter squadron at N50*0'0 / E2*0'0 sent on an offensive patrol over
// the enemy's front sectors at N50*30'0 / E2*30'0: 48.4 miles away.
class RoutePlanTest : public ::testing::Test {
protected:
    RoutePlanTest() {
        // These values together give a plan that succeeds, so a test needs to set only what it is
        // about.
        SharedState& s = t.state;
        s.GHomeFieldLat = "N50*0'0";
        s.GHomeFieldLon = "E2*0'0";
        s.GHomeFieldLat3 = "N49*56'24";  // 0.06 degree south-west of the take-off point
        s.GHomeFieldLon3 = "E1*56'24";
        s.GPlayerNation = "Britain";
        s.GAircraftCruiseSpeed = "100";
        s.GTargetName = "Wervicq";
        // The quotation marks are part of the value; the waypoint types are compared with them in
        // place.
        s.GActionWaypointType = "\"startloop\"";
        s.GEndWaypointType = "\"endloop\"";
        s.GPatrolMinutes = 18;
        s.GRankLevel = 3;
        brief.TargetLatitude = "N50*30'0";
        brief.TargetLongitude = "E2*30'0";
        brief.TargetSide = "Enemy";
        brief.TargetKind = "FrontSectors";
        brief.AlternativeTargetKind = "Railyards";
        brief.MissionDirective = "cap";
        brief.LoadoutText = "Sopwith Camel  Rec. Loadout: None";
        brief.MissionDetail = "Patrol the lines";
    }

    // Each call builds a new planner, so whatever carries over from one plan to the next, such as
    // the count of far targets, lives in the shared state, the brief or the generator state. The
    // separator is the decimal sign of the numbers in the briefing.
    RouteResult plan(char separator = '.') { return RoutePlanner{t.context, brief, gen, separator}.PlanRoute(); }

    // Puts the target `miles` due east of the home field.
    void targetEast(double miles) {
        brief.TargetLatitude = "N50*0'0";
        // Turns miles into degrees and adds them to the home field's longitude of 2: 100 miles are
        // about 1.446 degrees, which gives about 3.446 east. No correction for latitude is made,
        // so the planner has to measure an eastward way by the same scale.
        brief.TargetLongitude = lon(2 + miles * 0.01666667 / 1.1528);
    }

    test::TestContext t;
    MissionBriefState brief;
    MissionGeneratorState gen;
};

TEST_F(RoutePlanTest, AMissionWithoutTargetOnlyPlacesTheAceTakeOffAndTheHomeField) {
    brief.NoTargetMission = true;
    // Values no plan from this home field would produce, so an unwanted write shows up below.
    // Distance and time start above zero for the opposite reason: they have to be cleared.
    gen.Waypoint1LatText = gen.Waypoint2LatText = gen.RendezvousLatText = gen.DetachLatText = "N1*0'0";
    gen.TargetMapX = gen.Waypoint1MapX = 7;
    t.state.GTargetDistance = 12;
    t.state.GMinutesToTarget = 6;

    EXPECT_EQ(plan(), RouteResult::Planned);
    // A sixth of the way from the third point, then 0.0001 degree north and east.
    EXPECT_NEAR(latOf(t.state.GAceTakeoffLatText), 49.94 + 0.01 + 0.0001, 1e-7);
    EXPECT_NEAR(latOf(t.state.GAceTakeoffLonText), 1.94 + 0.01 + 0.0001, 1e-7);
    // The map runs from 7 degrees west over 21 degrees of longitude and from 55 degrees north down
    // over 14 degrees of latitude. The home field at 50 north, 2 east is therefore 9 degrees in
    // from the left and 5 down from the top.
    EXPECT_NEAR(gen.HomeFieldMapX, 9.0 / 21 * 1876, 1e-9);
    EXPECT_NEAR(gen.HomeFieldMapY, 5.0 / 14 * 1844, 1e-9);
    for (const std::string* text : {&gen.Waypoint1LatText, &gen.Waypoint2LatText, &gen.RendezvousLatText,
                                    &gen.DetachLatText})
        EXPECT_EQ(*text, "N1*0'0");
    EXPECT_EQ(gen.TargetMapX, 7);
    EXPECT_EQ(gen.Waypoint1MapX, 7);
    EXPECT_EQ(t.state.GTargetDistance, 0);
    EXPECT_EQ(t.state.GMinutesToTarget, 0);
    EXPECT_EQ(brief.MissionDetail, "Patrol the lines");
    // A mission without a target must not use up random numbers either.
    EXPECT_EQ(t.random.draws(), 0);
}

TEST_F(RoutePlanTest, TheTimeDividesTheMilesByTheCruiseSpeedInWholeMilesAMinute) {
    struct Case {
        const char* cruise;
        double minutes;  // 48.4 miles at the rounded miles a minute
    };
    // 90 / 60 = 1.5 and 150 / 60 = 2.5 both round to 2; 210 / 60 = 3.5 to 4.
    const Case cases[] = {{"100", 24.2}, {"90", 24.2}, {"150", 24.2}, {"210", 12.1}};
    // A half goes to the even neighbour, which is why 90 and 150 give the same time. Rounding
    // halves upwards would make 150 fly 3 miles a minute and arrive after about 16.1 minutes. A
    // cruise of 100 gives 1.67, which rounds to 2 in the ordinary way.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cruise);
        t.state.GAircraftCruiseSpeed = c.cruise;
        EXPECT_EQ(plan(), RouteResult::Planned);
        // Compared exactly because the planner stores the distance rounded to one decimal.
        EXPECT_EQ(t.state.GTargetDistance, 48.4);
        EXPECT_DOUBLE_EQ(t.state.GMinutesToTarget, c.minutes);
    }
    EXPECT_NEAR(gen.TargetMapX, 9.5 / 21 * 1876, 1e-9);
    EXPECT_NEAR(gen.TargetMapY, 4.5 / 14 * 1844, 1e-9);
}

TEST_F(RoutePlanTest, TheLoopPointLiesBeyondTheTargetOnThePlayersSideWhenLoopLegsAreFlown) {
    struct Case {
        const char* nation;
        const char* action;
        const char* end;
        float draw;                   // both draws of the loop point
        double north, east;           // expected offset from the target, degrees; NAN: no loop point
    };
    // A German player loops south-east of the target, the others shown here south-west. A draw
    // moves the point by up to 0.00125 degree on each axis: for Germany a draw of 0 gives 50.425
    // north, 2.575 east, and the last draw gives 50.42625 north, 2.57625 east. For the other side
    // the draw pushes the point further south and west.
    const Case cases[] = {
        {"Germany", "\"startloop\"", "\"endloop\"", 0.0f, -0.075, 0.075},
        {"Germany", "\"loiter\"", "", LAST_DRAW, -0.07375, 0.07625},
        {"Britain", "\"startloop\"", "", 0.0f, -0.025, -0.075},
        {"France", "\"loiter\"", "", LAST_DRAW, -0.02625, -0.07625},
        // Loop legs after another action fly to this mission's point too.
        {"Britain", "\"allweapons\"", "\"endloop\"", 0.0f, -0.025, -0.075},
        {"Britain", "\"allweapons\"", "\"landing\"", 0.0f, NAN, NAN},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nation) + " " + c.action + " " + c.end);
        t.state.GPlayerNation = c.nation;
        t.state.GActionWaypointType = c.action;
        t.state.GEndWaypointType = c.end;
        // The generator state is kept between the cases, so the marker has to be put back or the
        // last case would find the loop point of the one before.
        gen.Waypoint2LatText = "N1*0'0";
        gen.Waypoint2LonText = "E1*0'0";
        // The loop point takes its two draws first; the middle value is for a draw that follows.
        t.random.script({c.draw, c.draw, 0.5f});
        ASSERT_EQ(plan(), RouteResult::Planned);
        // NAN is unequal even to itself, so the marker has to be tested with isnan.
        if (std::isnan(c.north)) {
            EXPECT_EQ(gen.Waypoint2LatText, "N1*0'0");
            EXPECT_EQ(gen.Waypoint2LonText, "E1*0'0");
            continue;
        }
        const double loopLat = latOf(gen.Waypoint2LatText), loopLon = latOf(gen.Waypoint2LonText);
        EXPECT_NEAR(loopLat - 50.5, c.north, 1e-6);
        EXPECT_NEAR(loopLon - 2.5, c.east, 1e-6);
        // Worked out from the position read back from the text. A degree is about 89 map units
        // across and 132 down, which magnifies small rounding in the text, so the tolerance is
        // wider than for the degrees.
        EXPECT_NEAR(gen.Waypoint2MapX, (loopLon + 7) / 21 * 1876, 1e-4);
        EXPECT_NEAR(gen.Waypoint2MapY, (55 - loopLat) / 14 * 1844, 1e-4);
    }
}

TEST_F(RoutePlanTest, TheWayPointsLieAlongTheWayAtTheirDrawnFractions) {
    // A target due north; no loop legs, so the three draws go to Waypoint 1,
    // the rendezvous and the detach point in that order.
    brief.TargetLatitude = "N51*0'0";
    // The way is exactly one degree long and has no eastward part, so a fraction of the way reads
    // directly as degrees north of 50, and any change in longitude comes from the fixed offsets.
    brief.TargetLongitude = "E2*0'0";
    t.state.GActionWaypointType = "\"allweapons\"";
    t.state.GEndWaypointType = "\"landing\"";
    struct Case {
        float draws[3];
        double waypoint1, rendezvous, detach;  // fractions of the way
    };
    // Waypoint 1 is drawn between 0.5 and 0.9 of the way, the other two points between 0.2 and
    // 0.4. A draw of 0.5 puts the rendezvous at 0.2 + 0.5 * 0.2 = 0.3.
    const Case cases[] = {
        {{0.0f, 0.0f, 0.0f}, 0.5, 0.2, 0.2},
        {{LAST_DRAW, 0.5f, LAST_DRAW}, 0.9, 0.3, 0.4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.waypoint1);
        t.random.script({c.draws[0], c.draws[1], c.draws[2]});
        ASSERT_EQ(plan(), RouteResult::Planned);
        // The fixed offset is added after the fraction: with a draw of 0 the latitude is 50 + 0.5
        // + 0.105 = 50.605.
        EXPECT_NEAR(latOf(gen.Waypoint1LatText), 50 + c.waypoint1 + 0.105, 1e-6);
        EXPECT_NEAR(latOf(gen.Waypoint1LonText), 2 - 0.07, 1e-6);
        EXPECT_NEAR(latOf(gen.RendezvousLatText), 50 + c.rendezvous + 0.005, 1e-6);
        EXPECT_NEAR(latOf(gen.RendezvousLonText), 2, 1e-6);
        EXPECT_NEAR(latOf(gen.DetachLatText), 50 + c.detach - 0.0575, 1e-6);
        EXPECT_NEAR(latOf(gen.DetachLonText), 2 + 0.05, 1e-6);
        EXPECT_NEAR(gen.Waypoint1MapY, (55 - latOf(gen.Waypoint1LatText)) / 14 * 1844, 1e-4);
        EXPECT_NEAR(gen.RendezvousMapX, 9.0 / 21 * 1876, 1e-4);
        EXPECT_NEAR(gen.DetachMapX, 9.05 / 21 * 1876, 1e-4);
    }
    // Two plans of three draws each; the count runs on when a new script is set.
    EXPECT_EQ(t.random.draws(), 6);
}

TEST_F(RoutePlanTest, ARoundTripOfTwoHundredMilesIsNotTooFarAndAnyMoreIs) {
    struct Case {
        double miles;  // one way
        RouteResult result;
    };
    // The limit is tested on both sides: 100.0 miles make a round trip of exactly 200, which is
    // still allowed, and 100.1 make 200.2.
    const Case cases[] = {{99.9, RouteResult::Planned},
                          {100.0, RouteResult::Planned},
                          {100.1, RouteResult::TooFar},
                          {150.0, RouteResult::TooFar}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.miles);
        // Starting from 3 tells the two outcomes apart: a far target adds one, a planned route
        // sets the count back to 0.
        gen.TooFarCount = 3;
        // Needed in every round, since a planned route appends its briefing to this text.
        brief.MissionDetail = "Patrol the lines";
        targetEast(c.miles);
        EXPECT_EQ(plan(), c.result);
        // The distance is stored for a far target as well; only the time and the words are held
        // back. The 100.0 mile case leaves 50 minutes behind, so the zero checked after it shows
        // that planning clears the time.
        EXPECT_DOUBLE_EQ(t.state.GTargetDistance, c.miles);
        if (c.result == RouteResult::TooFar) {
            EXPECT_EQ(gen.TooFarCount, 4);
            // Neither the time nor the words of a mission that will not be flown.
            EXPECT_EQ(t.state.GMinutesToTarget, 0);
            EXPECT_EQ(brief.MissionDetail, "Patrol the lines");
        } else {
            EXPECT_EQ(gen.TooFarCount, 0);
            EXPECT_NE(brief.MissionDetail, "Patrol the lines");
        }
    }
    // A far target below the limit is reported by the result alone, without a message to the
    // player.
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(RoutePlanTest, TheFiftyFirstFarTargetInARowGivesUpAndSaysSo) {
    targetEast(150);
    // One short of the limit: the first plan reaches it and still asks for another target, the
    // second would pass it and gives up. Giving up clears the count, so the next mission starts
    // with all its tries.
    gen.TooFarCount = MAX_TOO_FAR_REGENERATIONS - 1;
    EXPECT_EQ(plan(), RouteResult::TooFar);
    EXPECT_TRUE(t.ui.calls.empty());
    EXPECT_EQ(plan(), RouteResult::GaveUp);
    EXPECT_EQ(gen.TooFarCount, 0);
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{"All Targets are greater than 200 miles round trip!!"});
    EXPECT_EQ(t.log.held().back(),
              "!!Campaign Mission creation error: All Targets are greater than 200 miles round trip!!");
    EXPECT_TRUE(t.state.GMissionCreationError);
}

TEST_F(RoutePlanTest, ATransferFlightIsNeverTooFarAndBriefsOnlyTheNewField) {
    t.state.GTransferFlight = true;
    t.state.GTargetName = "Estree Blanche";
    t.state.GAircraftCruiseSpeed = "120";
    brief.MissionDetail = "Transfer";
    targetEast(150);
    // With the count already at the limit, an ordinary mission to this target would give up. The
    // transfer skips the test and clears the count.
    gen.TooFarCount = MAX_TOO_FAR_REGENERATIONS;
    EXPECT_EQ(plan(','), RouteResult::Planned);
    EXPECT_EQ(gen.TooFarCount, 0);
    // 120 / 60 = 2 miles a minute, so 150 miles take 75 minutes.
    EXPECT_EQ(t.state.GMinutesToTarget, 75);
    // Whole numbers are written without decimals. The words are appended to the text already there
    // and begin with a space, which stays even when that text is empty, as the second half shows.
    EXPECT_EQ(brief.MissionDetail, "Transfer Your new Home Field is Estree Blanche. Approx Distance: 150 Miles."
                                   "\r\n\r\nTime To Destination: 75 Minute(s).\r\n"
                                   " Be Careful - Enemy Craft are in the area!");
    targetEast(48.4);
    t.state.GAircraftCruiseSpeed = "100";
    brief.MissionDetail.clear();
    EXPECT_EQ(plan(','), RouteResult::Planned);
    EXPECT_EQ(brief.MissionDetail, " Your new Home Field is Estree Blanche. Approx Distance: 48,4 Miles."
                                   "\r\n\r\nTime To Destination: 24,2 Minute(s).\r\n"
                                   " Be Careful - Enemy Craft are in the area!");
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(RoutePlanTest, APositionThatDoesNotReadOrACruiseOfNoMilesAMinuteIsACoordError) {
    struct Case {
        const char* what;
        const char* homeLat;
        const char* targetLon;
        const char* cruise;
        double distance;       // kept from before the fault
        bool routeWritten;     // Waypoint 1 written before the fault
    };
    // Faults come at two stages. A position that does not read stops planning before the distance
    // is known. A bad cruise speed is noticed only when the time is worked out, after distance and
    // waypoints have been stored: 20 / 60 = 0.33 rounds to 0 miles a minute, which cannot divide
    // the distance.
    const Case cases[] = {
        {"malformed target", "N50*0'0", "E2*30", "100", 0, false},
        {"malformed home field", "N50*0", "E2*30'0", "100", 0, false},
        {"cruise 20", "N50*0'0", "E2*30'0", "20", 48.4, true},
        {"cruise not a number", "N50*0'0", "E2*30'0", "fast", 48.4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages, error flag and waypoint text are cleared for each case, so that what is found
        // afterwards comes from this plan.
        t.ui.calls.clear();
        t.state.GMissionCreationError = false;
        t.state.GHomeFieldLat = c.homeLat;
        brief.TargetLongitude = c.targetLon;
        t.state.GAircraftCruiseSpeed = c.cruise;
        gen.Waypoint1LatText.clear();
        brief.MissionDetail = "Patrol the lines";
        EXPECT_EQ(plan(), RouteResult::CoordError);
        // The message gives the target's name and position whatever the fault was, even when the
        // home field is the one that does not read.
        EXPECT_EQ(t.ui.texts("messageBox"),
                  std::vector<std::string>{std::string("Co-ord error:  Wervicq\r\nN50*30'0\r\n") + c.targetLon});
        EXPECT_TRUE(t.state.GMissionCreationError);
        EXPECT_EQ(t.state.GTargetDistance, c.distance);
        EXPECT_EQ(t.state.GMinutesToTarget, 0);
        EXPECT_EQ(!gen.Waypoint1LatText.empty(), c.routeWritten);
        EXPECT_EQ(brief.MissionDetail, "Patrol the lines");
    }
}

TEST(BriefingWords, EveryCategoryRowIsNumberedAndNamedOnce) {
    std::set<std::string_view> categories;
    for (size_t i = 0; i < CATEGORY_WORDS.size(); ++i) {
        const CategoryWord& row = CATEGORY_WORDS[i];
        SCOPED_TRACE(row.row);
        // Rows are numbered from 1 while the index starts at 0.
        EXPECT_EQ(row.row, static_cast<int>(i) + 1);
        EXPECT_FALSE(row.word.empty());
        // insert reports false for a category already in the set, so a repeated one fails here.
        EXPECT_TRUE(categories.insert(row.category).second);
        EXPECT_EQ(categoryWord(row.category), row.word);
    }
    // Compared exactly: another spelling stands for itself, as any other category does.
    EXPECT_EQ(categoryWord("TOWNS"), "TOWNS");
    EXPECT_EQ(categoryWord("ObsBalloons"), "ObsBalloons");
}

TEST_F(RoutePlanTest, TheBriefingNamesTheDestinationTheStayTheLoadoutAndTheLead) {
    // These two lines follow in every case below; the second is the loadout text set by the
    // fixture.
    const std::string tail = "\r\n Remember you will circle the field at least once to form up!"
                             "\r\nSopwith Camel  Rec. Loadout: None";
    struct Case {
        const char* what;
        const char* side;
        const char* kind;
        bool alternative;
        const char* action;
        int rank;
        const char* directive;
        std::string words;
    };
    // The sentence about staying depends on the action alone: "startloop" says patrol, "loiter"
    // says remain, and the other two actions add nothing although the fixture's end waypoint is
    // still a loop. On a strike, rank 1 is Flight Leader and rank 2 is elected to lead; rank 3 on
    // a "cap" gets no such line. A chosen alternative target replaces the kind, so "Railyards" is
    // named instead of the front sectors.
    const Case cases[] = {
        // The example of a patrol over the enemy's front sectors, byte for byte.
        {"patrol", "Enemy", "FrontSectors", false, "\"startloop\"", 3, "cap",
         ". Our destination is  the enemy's Front Sectors at the location depicted on the map."
         "\r\n We must patrol the area for at least 18 minutes." + tail + "\r\nGood Luck!"},
        {"own troops", "Friendly", "Troops", false, "\"allweapons\"", 3, "cap",
         ". Our destination is  our own Ground Troops at the location depicted on the map." + tail +
             "\r\nGood Luck!"},
        {"alternative, loiter, leader of a strike", "Enemy", "FrontSectors", true, "\"loiter\"", 1, "strike",
         ". Our destination is  the enemy's Railway Yards at the location depicted on the map."
         "\r\n We must remain in the area for at least 18 minutes." + tail +
             "\r\nYou are Flight Leader\r\nGood Luck!"},
        {"elected to lead a strike", "Enemy", "ObsBalloons", false, "\"bombing\"", 2, "strike",
         ". Our destination is  the enemy's ObsBalloons at the location depicted on the map." + tail +
             "\r\nYou have been elected to Lead this Strike!\r\nGood Luck!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        brief.TargetSide = c.side;
        brief.TargetKind = c.kind;
        brief.AlternativeTargetChosen = c.alternative;
        t.state.GActionWaypointType = c.action;
        t.state.GRankLevel = c.rank;
        brief.MissionDirective = c.directive;
        brief.MissionDetail = "Patrol the lines";
        ASSERT_EQ(plan(), RouteResult::Planned);
        EXPECT_EQ(brief.MissionDetail, "Patrol the lines" + c.words);
    }
}

// The driver with the real route planning behind its seam: every round
// chooses the next target of a list (the last one for ever).
class TooFarTest : public RoutePlanTest {
protected:
    TooFarTest() {
        // Restores the opening words in each round, as the real step would have to, so that a
        // planned route appends its briefing to a fresh text.
        steps.on("ChooseMissionType", [this] { brief.MissionDetail = "Patrol the lines"; });
        steps.on("ChooseTarget", [this] {
            // Counts on past the end of the list while the index stays at its last entry. The list
            // must not be empty when this runs, because size() - 1 would wrap round.
            const std::string& next = targets[std::min(chosen++, targets.size() - 1)];
            brief.TargetLatitude = "N50*0'0";
            brief.TargetLongitude = next;
        });
        // Called once per round, so it plans with the target the step before has just chosen.
        steps.planRoute = [this] { return RoutePlanner{t.context, brief, gen, '.'}.PlanRoute(); };
    }

    std::vector<std::string> targets;
    size_t chosen = 0;
    // The steps refer to the brief and generator state of the base class, which are built earlier.
    // The generator takes the steps in turn, so it has to be declared after them.
    test::RecordingSteps steps{brief, gen};
    MissionGenerator generator{t.context, brief, gen, steps, '.'};
};

TEST_F(TooFarTest, OnlyFarTargetsGiveFiftyRegenerationsThenTheHubStops) {
    targets = {lon(3.6)};  // 110.7 miles east
    EXPECT_FALSE(generator.SetupFlights());
    // The first build and its regenerations each start again from the mission type, not just from
    // the target.
    EXPECT_EQ(steps.count("ChooseMissionType"), 1 + MAX_TOO_FAR_REGENERATIONS);
    EXPECT_EQ(steps.count("PlanRoute"), 1 + MAX_TOO_FAR_REGENERATIONS);
    // Giving up ends the build before this later step is reached.
    EXPECT_EQ(steps.count("HomeFieldMapPosition"), 0);
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{"All Targets are greater than 200 miles round trip!!"});
    EXPECT_EQ(t.log.held(), std::vector<std::string>{
                                "!!Campaign Mission creation error: All Targets are greater than 200 miles round trip!!"});
    EXPECT_TRUE(t.state.GMissionCreationError);
    EXPECT_FALSE(t.state.GFlightSetup);
    // The next build may try as often again.
    t.ui.calls.clear();
    steps.calls.clear();
    EXPECT_FALSE(generator.SetupFlights());
    // A full set of tries again: giving up has cleared the count, and the list still yields its
    // last, far target.
    EXPECT_EQ(steps.count("PlanRoute"), 1 + MAX_TOO_FAR_REGENERATIONS);
}

TEST_F(TooFarTest, AFarTargetThenANearOneFliesTheNearOne) {
    targets = {lon(3.6), "E2*30'0"};
    brief.TargetLatitude = "N50*30'0";
    // Replaces the fixture's action because the latitude has to change too. It is chosen before
    // the longitude, since the next line moves the counter on.
    steps.on("ChooseTarget", [this] {
        brief.TargetLatitude = chosen == 0 ? "N50*0'0" : "N50*30'0";
        brief.TargetLongitude = targets[std::min(chosen++, targets.size() - 1)];
    });
    t.state.GHomeField = "Vert Galant";
    EXPECT_TRUE(generator.SetupFlights());
    EXPECT_EQ(steps.count("PlanRoute"), 2);
    EXPECT_EQ(gen.TooFarCount, 0);
    EXPECT_EQ(t.state.GTargetDistance, 48.4);
    EXPECT_EQ(brief.Action, "Action At: Wervicq, Approx 48.4 Miles Away.");
    // Position 0 means the text begins with these words. The far round has left nothing in front
    // of them.
    EXPECT_EQ(brief.MissionDetail.find("Patrol the lines. Our destination is "), 0u);
    EXPECT_TRUE(t.state.GFlightSetup);
    EXPECT_FALSE(t.state.GMissionCreationError);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(TooFarTest, ACoordErrorStopsTheHubWithTheFlagSet) {
    // The minutes mark is missing, so the longitude does not read.
    targets = {"E2*30"};
    EXPECT_FALSE(generator.SetupFlights());
    // Unlike a far target, this error is not answered with another round.
    EXPECT_EQ(steps.count("PlanRoute"), 1);
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{"Co-ord error:  Wervicq\r\nN50*0'0\r\nE2*30"});
    EXPECT_TRUE(t.state.GMissionCreationError);
    EXPECT_FALSE(t.state.GFlightSetup);
}

} // namespace
} // namespace qel
