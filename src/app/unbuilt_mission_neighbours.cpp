/*
 * Answers the generator's requests for enemy flights without building one.
 */
#include "app/unbuilt_mission_neighbours.h"

#include "data/mission_brief_state.h"
#include "missiongen/mission_generator_state.h"

namespace qel {

// The raised flag is the only answer; the brief stays untouched.
void UnbuiltMissionNeighbours::BuildOtherEnemyFighterFlight(MissionBriefState&, MissionGeneratorState& generator) {
    generator.EnemyFlightsExhausted = true;
}

void UnbuiltMissionNeighbours::BuildEnemyBomberFlight(MissionBriefState&, MissionGeneratorState& generator) {
    generator.EnemyFlightsExhausted = true;
}

} // namespace qel
