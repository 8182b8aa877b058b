#pragma once
// The points the flight builders fly round: patrol triangles about a centre
// and randomly displaced copies of the target and the home field. The
// builders never compute a waypoint themselves; they set the triangle's size,
// call one of these, and copy the result texts into their waypoints before
// the next call that writes the same set.

#include "data/lat_long_text.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace qel {

struct MissionBriefState;
struct MissionGeneratorState;
struct SharedState;
class Random;

// Corner `turn` of the patrol triangle last laid out, counted round it: the
// turns 0, 1 and 2 are its corners 1, 2 and 3, and turn 3 is corner 1 again.
struct PatrolCorner {
    const std::string& lat;
    const std::string& lon;
};
PatrolCorner patrolCorner(const MissionGeneratorState& generator, std::size_t turn);

// A flight forming up over its field: one warpable "turn" at each altitude,
// round the patrol triangle from its first corner.
std::string formUpTurnLines(const MissionGeneratorState& generator, int speed, std::span<const int> altitudes);
// A flight circling its field: three rounds of the patrol triangle, all at
// one altitude, each round entered at corner 1 without a warp.
std::string circuitTurnLines(const MissionGeneratorState& generator, int speed, int altitude);

// Each operation reads both texts of its centre before it draws or writes
// anything: a centre that cannot be read returns its fault, takes no draw and
// leaves every result text as it was, for the calling step to report. On
// success the result is LatLongFault::None.
class PatrolGeometry {
public:
    // `decimalSeparator` is the one the result texts are written with: the
    // user's regional separator (userDecimalSeparator()).
    PatrolGeometry(MissionGeneratorState& generator, const MissionBriefState& brief, const SharedState& state,
                   Random& random, char decimalSeparator);

    // About the home field (GHomeFieldLat, GHomeFieldLon). In a "Lone Wolf
    // Mission" four coordinates are displaced instead by four raw draws, up to
    // a degree each whatever the size.
    [[nodiscard]] LatLongFault BuildPatrolBox();
    // About the objective (TargetLatitude, TargetLongitude).
    [[nodiscard]] LatLongFault PatrolTriangleAtTarget();
    // About the route's first waypoint (Waypoint1LatText, Waypoint1LonText).
    [[nodiscard]] LatLongFault PatrolTriangleAtPoint();
    // About the given position.
    [[nodiscard]] LatLongFault PatrolTriangle(std::string_view latText, std::string_view lonText);
    // The same, into the second corner set; the patrol corners stay.
    [[nodiscard]] LatLongFault PatrolTriangleAlt(std::string_view latText, std::string_view lonText);
    // The objective moved by up to 0.3 degree each way, into the jitter texts.
    [[nodiscard]] LatLongFault JitterTargetPosition();
    // The home field moved by up to 0.008 degree each way, into the jitter texts.
    [[nodiscard]] LatLongFault JitterHomePosition();

private:
    struct Point;
    enum class CornerSet { Patrol, AltPatrol };

    static LatLongFault readCentre(std::string_view latCentre, std::string_view lonCentre, Point& centre);
    LatLongFault triangle(std::string_view latCentre, std::string_view lonCentre, CornerSet set);
    LatLongFault jitter(std::string_view latCentre, std::string_view lonCentre, double reach);
    void writeCorners(CornerSet set, const Point (&corners)[3]);
    std::string latText(double degrees) const;
    std::string lonText(double degrees) const;

    MissionGeneratorState& m_generator;
    const MissionBriefState& m_brief;
    const SharedState& m_state;
    Random& m_random;
    char m_separator;
};

} // namespace qel
