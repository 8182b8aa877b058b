#pragma once
// The ground units of the mission: CFS3 facilities, each tied to a spawn
// file of the install, that put a side's ground forces at the player's home
// field and, for the enemy, at the target and at the turning point of the
// player's route short of it. They open the mission's facilities block,
// which the generator closes after its hidden target facility.

#include <span>
#include <string_view>

namespace qel {

struct AppContext;
struct MissionBriefState;
struct MissionGeneratorState;

enum class SpawnSide { Friendly, Enemy };

// Where a facility stands: one of the home field's three points, the route's
// turning point or the target.
enum class SpawnPoint { Home1, Home2, Home3, Route, Target };

struct SpawnFacilityRow {
    int k;                    // after "mission_spawn_facility_6k", 1..17, in writing order
    SpawnSide side;
    SpawnPoint lat;           // the latitude's point
    SpawnPoint lon;           // the longitude's point (row 7 mixes them)
    std::string_view spawns;  // the spawn file of the install
};

std::span<const SpawnFacilityRow> spawnFacilityRows();

// True for the mission types with no enemy ground forces, compared exactly.
bool excludesEnemySpawns(std::string_view missionType);

// Restarts NextSpawnFacilityID at 9550 and appends "<Facilities>" and the
// facility lines, leaving the block open. A fault while building shows
// "Spawns Error" and sets GMissionCreationError; what was appended stays.
void BuildSpawnFacilities(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator);

} // namespace qel
