#pragma once
// Today's mission type: drawn from the squadron's mission-type file (nation,
// role and year) under the role's redraw rules, or reused while the pending
// mission stands, and the briefing values that follow from it.

#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct MissionBriefState;

// The one mission type the player flies alone: no wingmen, no escort
// partner, no ace flight, no enemy sweep, a circuit of random corners.
inline constexpr std::string_view LONE_WOLF_MISSION = "Lone Wolf Mission";

// The waypoint types of GActionWaypointType and GEndWaypointType that make a
// loop route, with the quotes they carry into the mission file.
inline constexpr std::string_view LOITER_WAYPOINT = "\"loiter\"";
inline constexpr std::string_view START_LOOP_WAYPOINT = "\"startloop\"";
inline constexpr std::string_view END_LOOP_WAYPOINT = "\"endloop\"";

// Whether the flights circle over the target instead of attacking it.
bool circlesTarget(std::string_view actionWaypointType);
// Whether the flights fly the loop legs beyond the target: after circling,
// or after any other action when the type ends in a loop.
bool fliesLoopLegs(std::string_view actionWaypointType, std::string_view endWaypointType);

// "HomeDefenceMissionTypes<year>.txt" for the home-defence role, else
// "<nation><role>MissionTypes<year>.txt".
std::string missionTypeFileName(std::string_view role, std::string_view nation, int year);

// Fills the mission-type values of `brief` and GMissionTypeNum, GMissionType,
// GActionWaypointType, GEndWaypointType and GPatrolMinutes. On a failure it
// shows "Mission Type File Error EOR Check = " and sets GMissionCreationError.
void ChooseMissionType(AppContext& ctx, MissionBriefState& brief);

} // namespace qel
