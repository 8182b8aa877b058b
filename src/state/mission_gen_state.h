#pragma once
// Shared variables written by the mission generator.

#include <string>

namespace qel {

struct MissionGenState {
    // From route planning: the one-way distance to the target in miles
    // (rounded to one decimal) and the flying time to it in minutes (with
    // decimals); 0 for a mission without target.
    double GTargetDistance = 0;
    double GMinutesToTarget = 0;

    // The speed of the legs an escorted formation and its escort fly
    // together; the builder of the pair sets it before writing either.
    int GEscortSpeed = 0;
    // The waypoint type of the loop legs at the target, with its quotes
    // ("\"turn\""); set by the flights that fly loop legs.
    std::string GLoopWaypointType;
    // Where the friendly ace flight takes off: a sixth of the way from the
    // home field's third point towards its take-off point (position texts).
    std::string GAceTakeoffLatText;
    std::string GAceTakeoffLonText;

    // The aces' own variant failed its check: they fly the squadron's
    // variant, and their skins are left off it.
    bool AceCraftFallback = false;
};

} // namespace qel
