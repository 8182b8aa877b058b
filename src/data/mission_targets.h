#pragma once
// Targets picked at random from the target files
// ("<country><kind><region>.txt" in the campaign data folder): the objective
// of the player's mission, and the targets of the other friendly and the
// enemy flights.

#include <string>

namespace qel {

struct AppContext;
struct MissionBriefState;

// The objective for the mission type ChooseMissionType left in `brief`.
// Sets NoTargetFound when the chosen file is empty (or offers only the
// squadron's own airfield), so that the caller tries another type.
void ChooseTarget(AppContext& ctx, MissionBriefState& brief);

// role: only "Bomber" changes the choice. The no-target flag tells the caller
// to give the flight up.
void PickFriendlyTarget(AppContext& ctx, MissionBriefState& brief, const std::string& role);
void PickEnemyTarget(AppContext& ctx, MissionBriefState& brief, const std::string& role);

} // namespace qel
