/*
 * Turns a circling action or loop legs into settled waypoint types and the waypoint lines that go
 * with them. settleLoopRoute runs before the line builders, since both take their type from
 * GLoopWaypointType, which stays as it was when the flight neither circles nor has legs.
 */
#include "missiongen/loop_route.h"

#include "data/mission_brief_state.h"
#include "data/mission_type.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "state/shared_state.h"

namespace qel {

LoopRoute settleLoopRoute(SharedState& s) {
    // Both answers are taken before any type is overwritten, because the action type is an input
    // to both rules and the next lines may change it.
    const LoopRoute route{circlesTarget(s.GActionWaypointType),
                          fliesLoopLegs(s.GActionWaypointType, s.GEndWaypointType)};
    if (route.circles) s.GActionWaypointType = START_LOOP_WAYPOINT;
    if (route.legs) s.GEndWaypointType = END_LOOP_WAYPOINT;
    if (route.circles || route.legs) s.GLoopWaypointType = LOOP_TURN_WAYPOINT;
    return route;
}

std::string circleTurnLine(const SharedState& s, const MissionBriefState& brief, int speed, int altitude) {
    return waypointLine(
        waypointPoint(s.GLoopWaypointType, speed, false, brief.TargetLatitude, brief.TargetLongitude, altitude));
}

std::string loopLegLines(const SharedState& s, const MissionGeneratorState& generator,
                         const MissionBriefState& brief, int speed, int altitude) {
    const std::string& type = s.GLoopWaypointType;
    // Only the two outer points are warpable; the pass over the target between them is not.
    return waypointLine(waypointPoint(type, speed, true, generator.Waypoint2LatText, generator.Waypoint2LonText,
                                      altitude)) +
           waypointLine(waypointPoint(type, speed, false, brief.TargetLatitude, brief.TargetLongitude, altitude)) +
           waypointLine(waypointPoint(type, speed, true, generator.Waypoint2LatText, generator.Waypoint2LonText,
                                      altitude));
}

} // namespace qel
