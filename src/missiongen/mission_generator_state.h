#pragma once
// The mission generator's own members of the briefing screen: what its steps
// leave for the next step and for the enemy flights, which append to the same
// mission in the same forms. The briefing screen owns one beside its
// MissionBriefState (the mission type and objective that the data readers
// fill) and keeps it while it is loaded; nothing here is cleared between
// missions, each step overwrites what it writes.
//
// Positions are position texts (data/lat_long_text.h), never numbers.

#include <string>

namespace qel {

struct MissionGeneratorState {
    // Size of the next patrol triangle, set by the caller before every call:
    // east-west half-width and north-south half-height, degrees; need not be equal.
    double PatrolHalfWidth = 0;
    double PatrolHalfHeight = 0;

    // The route's first waypoint on the way out.
    std::string Waypoint1LatText;
    std::string Waypoint1LonText;

    // Corners of the last patrol triangle: 1 north-west, 2 north-east, 3 the
    // southern apex. Shared by four operations, so a second triangle
    // overwrites the first.
    std::string Patrol1LatText;
    std::string Patrol1LonText;
    std::string Patrol2LatText;
    std::string Patrol2LonText;
    std::string Patrol3LatText;
    std::string Patrol3LonText;
    // The second corner set, written only by PatrolTriangleAlt, so the player
    // flight can hold two triangles at once.
    std::string AltPatrol1LatText;
    std::string AltPatrol1LonText;
    std::string AltPatrol2LatText;
    std::string AltPatrol2LonText;
    std::string AltPatrol3LatText;
    std::string AltPatrol3LonText;

    // A randomly displaced copy of the target or the home field.
    std::string JitterLatText;
    std::string JitterLonText;
};

} // namespace qel
