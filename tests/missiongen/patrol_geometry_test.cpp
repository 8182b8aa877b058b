/*
 * Tests the calculation of patrol corners and jittered positions round a centre. Each operation
 * reads the centre as latitude and longitude text from the shared state, the brief, the generator
 * or its arguments, moves it by half sizes or random draws in degrees, and writes text into the
 * generator. Corners go to one of two separate sets, jitters to a position of their own. The
 * fixture gives all sources the same centre, so results can be compared across operations.
 */
#include "missiongen/patrol_geometry.h"

#include "data/mission_brief_state.h"
#include "missiongen/mission_generator_state.h"
#include "state/shared_state.h"
#include "support/fakes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace qel {
namespace {

using test::ScriptedRandom;

// One centre for all: 50.17 N, 2.675 E.
constexpr const char* CENTRE_LAT = "N50*10'12";
constexpr const char* CENTRE_LON = "E2*40'30";
// The highest float below 1, about 0.99999994, stands for the largest draw and tests the upper end
// of the jitters.
const float JUST_BELOW_1 = std::nextafter(1.0f, 0.0f);

struct Corners {
    std::string lat1, lon1, lat2, lon2, lat3, lon3;
    bool operator==(const Corners&) const = default;
};

// GoogleTest prints a failed comparison through this operator; without it a mismatch would show as
// raw bytes.
std::ostream& operator<<(std::ostream& out, const Corners& c) {
    return out << c.lat1 << " " << c.lon1 << " | " << c.lat2 << " " << c.lon2 << " | " << c.lat3 << " " << c.lon3;
}

class PatrolGeometryTest : public ::testing::Test {
protected:
    PatrolGeometryTest() {
        state.GHomeFieldLat = brief.TargetLatitude = generator.Waypoint1LatText = CENTRE_LAT;
        state.GHomeFieldLon = brief.TargetLongitude = generator.Waypoint1LonText = CENTRE_LON;
    }

    Corners patrol() const {
        const auto& g = generator;
        return {g.Patrol1LatText, g.Patrol1LonText, g.Patrol2LatText, g.Patrol2LonText, g.Patrol3LatText, g.Patrol3LonText};
    }
    Corners altPatrol() const {
        const auto& g = generator;
        return {g.AltPatrol1LatText, g.AltPatrol1LonText, g.AltPatrol2LatText,
                g.AltPatrol2LonText, g.AltPatrol3LatText, g.AltPatrol3LonText};
    }
    // Half sizes in degrees, east-west first, then north-south.
    void size(double e, double d) {
        generator.PatrolHalfWidth = e;
        generator.PatrolHalfHeight = d;
    }

    SharedState state;
    MissionBriefState brief;
    MissionGeneratorState generator;
    ScriptedRandom random;
    char separator = '.';
    // Declared last because it is built from the members above. It works on those same objects, so
    // a test can change them between calls and the next call sees it.
    PatrolGeometry geometry{generator, brief, state, random, separator};
};

// Every operation that writes the patrol corners, on the common centre.
const std::vector<std::pair<const char*, std::function<LatLongFault(PatrolGeometry&)>>> PATROL_WRITERS = {
    {"BuildPatrolBox", [](PatrolGeometry& g) { return g.BuildPatrolBox(); }},
    {"PatrolTriangleAtTarget", [](PatrolGeometry& g) { return g.PatrolTriangleAtTarget(); }},
    {"PatrolTriangleAtPoint", [](PatrolGeometry& g) { return g.PatrolTriangleAtPoint(); }},
    {"PatrolTriangle", [](PatrolGeometry& g) { return g.PatrolTriangle(CENTRE_LAT, CENTRE_LON); }},
};

TEST_F(PatrolGeometryTest, EveryTriangleHasItsTopSideNorthAndItsApexSouthOfTheCentre) {
    // 0.04 degree is 2'24: latitude 10'12 becomes 12'36 to the north and 7'48 to the south,
    // longitude 40'30 becomes 38'6 to the west and 42'54 to the east.
    const Corners expected{"N50*12'36", "E2*38'6", "N50*12'36", "E2*42'54", "N50*7'48", "E2*40'30"};
    for (const auto& [name, call] : PATROL_WRITERS) {
        SCOPED_TRACE(name);
        // Drops the corners of the previous call, so an operation that wrote nothing would be
        // noticed. The waypoint centre goes with them and has to be put back before the call.
        generator = {};
        generator.Waypoint1LatText = CENTRE_LAT;
        generator.Waypoint1LonText = CENTRE_LON;
        size(0.04, 0.04);
        ASSERT_EQ(call(geometry), LatLongFault::None);
        EXPECT_EQ(patrol(), expected);
        EXPECT_EQ(altPatrol(), Corners{});
    }
    generator = {};
    size(0.04, 0.04);
    ASSERT_EQ(geometry.PatrolTriangleAlt(CENTRE_LAT, CENTRE_LON), LatLongFault::None);
    EXPECT_EQ(altPatrol(), expected);
    EXPECT_EQ(random.draws(), 0);
}

TEST_F(PatrolGeometryTest, TheTwoCornerSetsLeaveEachOtherAlone) {
    size(0, 0);
    ASSERT_EQ(geometry.PatrolTriangleAtTarget(), LatLongFault::None);
    // A size of nothing puts every corner on the centre.
    const Corners atCentre{CENTRE_LAT, CENTRE_LON, CENTRE_LAT, CENTRE_LON, CENTRE_LAT, CENTRE_LON};
    EXPECT_EQ(patrol(), atCentre);

    // East-west and north-south sizes apart; a western centre gives "W".
    size(0.5, 0.25);
    ASSERT_EQ(geometry.PatrolTriangleAlt("N50*0'0", "W0*15'0"), LatLongFault::None);
    // The centre is -0.25 degree: half a degree west gives -0.75, W0*45'0, and half a degree east
    // crosses the meridian to 0.25, E0*15'0.
    EXPECT_EQ(altPatrol(), (Corners{"N50*15'0", "W0*45'0", "N50*15'0", "E0*15'0", "N49*45'0", "W0*15'0"}));
    EXPECT_EQ(patrol(), atCentre);

    ASSERT_EQ(geometry.PatrolTriangle("N49*0'0", "E3*0'0"), LatLongFault::None);
    EXPECT_EQ(patrol(), (Corners{"N49*15'0", "E2*30'0", "N49*15'0", "E3*30'0", "N48*45'0", "E3*0'0"}));
    EXPECT_EQ(altPatrol(), (Corners{"N50*15'0", "W0*45'0", "N50*15'0", "E0*15'0", "N49*45'0", "W0*15'0"}));
}

TEST_F(PatrolGeometryTest, ALoneWolfScattersThreeCornersByFourRawDraws) {
    state.GMissionType = "Lone Wolf Mission";
    size(0.07, 0.05);
    // Four different values, so that a draw used in the wrong place changes the result. The first
    // takes corner 1 from 2.675 to 2.175, E2*10'30; the second takes corner 2 from 50.17 to 50.42,
    // N50*25'12.
    random.script({0.5f, 0.25f, 0.75f, 0.125f});
    ASSERT_EQ(geometry.BuildPatrolBox(), LatLongFault::None);
    // (lat + d, lon - r1), (lat + r2, lon + e), (lat - r4, lon - r3); the
    // draws are degrees, not scaled by the size.
    EXPECT_EQ(patrol(), (Corners{"N50*13'12", "E2*10'30", "N50*25'12", "E2*44'42", "N50*2'42", "E1*55'30"}));
    EXPECT_EQ(random.draws(), 4);

    // Any other mission type is the plain triangle, without a draw.
    state.GMissionType = "Lone Wolf";
    // The whole text has to match: the shortened name already counts as another type.
    ASSERT_EQ(geometry.BuildPatrolBox(), LatLongFault::None);
    EXPECT_EQ(patrol(), (Corners{"N50*13'12", "E2*36'18", "N50*13'12", "E2*44'42", "N50*7'12", "E2*40'30"}));
    EXPECT_EQ(random.draws(), 4);
}

TEST_F(PatrolGeometryTest, TargetJitterReachesAFullThirdOfADegreeWestAndSouthButNotEastAndNorth) {
    // The offset is 0.6 x draw - 0.3 degree, so 0 gives the far end: 50.17 - 0.3 = 49.87,
    // N49*52'12, and 2.675 - 0.3 = 2.375, E2*22'30.
    random.script({0.0f, 0.0f});
    ASSERT_EQ(geometry.JitterTargetPosition(), LatLongFault::None);
    EXPECT_EQ(generator.JitterLatText, "N49*52'12");
    EXPECT_EQ(generator.JitterLonText, "E2*22'30");

    // Just below 1: 0.29999996 degree, which the four decimals of the
    // seconds still show short of 0.3.
    random.script({JUST_BELOW_1, JUST_BELOW_1});
    ASSERT_EQ(geometry.JitterTargetPosition(), LatLongFault::None);
    EXPECT_EQ(generator.JitterLatText, "N50*28'11.9999");
    EXPECT_EQ(generator.JitterLonText, "E2*58'29.9999");

    // The first draw moves the longitude, the second the latitude.
    random.script({0.0f, 0.5f});
    ASSERT_EQ(geometry.JitterTargetPosition(), LatLongFault::None);
    // A draw of 0.5 is the middle of the range and moves nothing, so swapped draws would show
    // here.
    EXPECT_EQ(generator.JitterLatText, CENTRE_LAT);
    EXPECT_EQ(generator.JitterLonText, "E2*22'30");
    EXPECT_EQ(random.draws(), 6);
}

TEST_F(PatrolGeometryTest, HomeJitterStaysWithinEightThousandthsOfADegree) {
    // West is negative, so moving west makes the written number larger: 0.008 degree is 28.8
    // seconds, and W0*30'0 becomes W0*30'28.8.
    state.GHomeFieldLat = "N50*0'0";
    state.GHomeFieldLon = "W0*30'0";
    random.script({0.0f, 0.0f});
    ASSERT_EQ(geometry.JitterHomePosition(), LatLongFault::None);
    EXPECT_EQ(generator.JitterLatText, "N49*59'31.2");   // exactly 0.008 south
    EXPECT_EQ(generator.JitterLonText, "W0*30'28.8");    // and west

    random.script({JUST_BELOW_1, JUST_BELOW_1});
    ASSERT_EQ(geometry.JitterHomePosition(), LatLongFault::None);
    const double lat = *readLatLongText(generator.JitterLatText) - 50.0;
    const double lon = *readLatLongText(generator.JitterLonText) + 0.5;
    // Less than 0.008 before the seconds are rounded to four decimals.
    for (double offset : {lat, lon}) {
        EXPECT_GT(offset, 0.0079999);
        // The shortfall is only a few millionths of a second, so rounding can lift the text to the
        // full 28.8; half of the last decimal, 0.00005 second, is the allowance.
        EXPECT_LE(offset, 0.008 + 0.00005 / 3600);
    }
}

TEST_F(PatrolGeometryTest, ResultsAreWrittenWithTheGivenSeparator) {
    PatrolGeometry comma{generator, brief, state, random, ','};
    random.script({JUST_BELOW_1, JUST_BELOW_1});
    ASSERT_EQ(comma.JitterTargetPosition(), LatLongFault::None);
    EXPECT_EQ(generator.JitterLatText, "N50*28'11,9999");
    // Reading accepts both separators, so a position written with a comma gives the same value.
    EXPECT_EQ(*readLatLongText(generator.JitterLatText), *readLatLongText("N50*28'11.9999"));
}

TEST_F(PatrolGeometryTest, AMalformedCentreChangesNothingAndDrawsNothing) {
    using Op = std::function<LatLongFault(PatrolGeometry&)>;
    const std::vector<std::pair<const char*, Op>> operations = {
        {"BuildPatrolBox", [](PatrolGeometry& g) { return g.BuildPatrolBox(); }},
        {"PatrolTriangleAtTarget", [](PatrolGeometry& g) { return g.PatrolTriangleAtTarget(); }},
        {"PatrolTriangleAtPoint", [](PatrolGeometry& g) { return g.PatrolTriangleAtPoint(); }},
        {"PatrolTriangle", [](PatrolGeometry& g) { return g.PatrolTriangle("N50*10", CENTRE_LON); }},
        {"PatrolTriangleAlt", [](PatrolGeometry& g) { return g.PatrolTriangleAlt(CENTRE_LAT, "E2*40"); }},
        {"JitterTargetPosition", [](PatrolGeometry& g) { return g.JitterTargetPosition(); }},
        {"JitterHomePosition", [](PatrolGeometry& g) { return g.JitterHomePosition(); }},
    };
    // With this type BuildPatrolBox() would take four draws, so the zero count at the end also
    // shows that the centre is read before any draw.
    state.GMissionType = "Lone Wolf Mission";
    // The latitudes are good and the longitudes not, so a step that wrote
    // before reading both would show it.
    state.GHomeFieldLon = "E2*4x'30";
    // The centres break the form in different ways: a letter among the minutes, no seconds, no
    // hemisphere letter.
    brief.TargetLongitude = "E2*40'";
    generator.Waypoint1LonText = "2*40'30";
    size(0.04, 0.04);
    for (const auto& [name, call] : operations) {
        SCOPED_TRACE(name);
        // The mark covers the first field of each result; the fields tested for emptiness below
        // were never set, so a partial write would show there.
        generator.Patrol1LatText = generator.AltPatrol1LatText = generator.JitterLatText = "untouched";
        EXPECT_NE(call(geometry), LatLongFault::None);
        EXPECT_EQ(patrol().lat1, "untouched");
        EXPECT_EQ(altPatrol().lat1, "untouched");
        EXPECT_EQ(generator.JitterLatText, "untouched");
        EXPECT_TRUE(generator.Patrol2LatText.empty() && generator.AltPatrol3LonText.empty() &&
                    generator.JitterLonText.empty());
    }
    EXPECT_EQ(random.draws(), 0);
}

TEST_F(PatrolGeometryTest, OnlyJittersAndTheLoneWolfBoxDraw) {
    struct Case {
        const char* name;
        std::function<LatLongFault(PatrolGeometry&)> call;
        int draws;
    };
    // Keeps BuildPatrolBox() on the plain triangle; the Lone Wolf's four draws are counted in the
    // test for that mission.
    state.GMissionType = "Offensive Patrol";
    const Case cases[] = {
        {"BuildPatrolBox", [](PatrolGeometry& g) { return g.BuildPatrolBox(); }, 0},
        {"PatrolTriangleAtTarget", [](PatrolGeometry& g) { return g.PatrolTriangleAtTarget(); }, 0},
        {"PatrolTriangleAtPoint", [](PatrolGeometry& g) { return g.PatrolTriangleAtPoint(); }, 0},
        {"PatrolTriangle", [](PatrolGeometry& g) { return g.PatrolTriangle(CENTRE_LAT, CENTRE_LON); }, 0},
        {"PatrolTriangleAlt", [](PatrolGeometry& g) { return g.PatrolTriangleAlt(CENTRE_LAT, CENTRE_LON); }, 0},
        {"JitterTargetPosition", [](PatrolGeometry& g) { return g.JitterTargetPosition(); }, 2},
        {"JitterHomePosition", [](PatrolGeometry& g) { return g.JitterHomePosition(); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = random.draws();
        ASSERT_EQ(c.call(geometry), LatLongFault::None);
        EXPECT_EQ(random.draws() - before, c.draws);
    }
}

} // namespace
} // namespace qel
