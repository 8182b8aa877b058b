#include "app/unbuilt_mission_neighbours.h"

#include "data/mission_brief_state.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"

namespace qel {

void UnbuiltMissionNeighbours::BuildOtherEnemyFighterFlight(MissionBriefState&, MissionGeneratorState& generator) {
    generator.EnemyFlightsExhausted = true;
}

void UnbuiltMissionNeighbours::BuildEnemyBomberFlight(MissionBriefState&, MissionGeneratorState& generator) {
    generator.EnemyFlightsExhausted = true;
}

void UnbuiltMissionNeighbours::BuildSpawnFacilities(MissionBriefState& brief, MissionGeneratorState& generator) {
    generator.NextSpawnFacilityID = FIRST_SPAWN_FACILITY_ID;
    brief.MissionText += "<Facilities>";
    brief.MissionText += CRLF;
}

} // namespace qel
