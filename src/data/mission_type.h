#pragma once
// Today's mission type: drawn from the squadron's mission-type file (nation,
// role and year) under the role's redraw rules, or reused while the pending
// mission stands, and the briefing values that follow from it.

#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct MissionBriefState;

// "HomeDefenceMissionTypes<year>.txt" for the home-defence role, else
// "<nation><role>MissionTypes<year>.txt".
std::string missionTypeFileName(std::string_view role, std::string_view nation, int year);

// Fills the mission-type values of `brief` and GMissionTypeNum, GMissionType,
// GActionWaypointType, GEndWaypointType and GPatrolMinutes. On a failure it
// shows "Mission Type File Error EOR Check = " and sets GMissionCreationError.
void ChooseMissionType(AppContext& ctx, MissionBriefState& brief);

} // namespace qel
