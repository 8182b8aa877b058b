#include "app/enemy_flight_neighbours.h"

#include "enemy/enemy_sweep.h"

namespace qel {

void EnemyFlightNeighbours::BuildEnemyFighterFlights(MissionBriefState& brief, MissionGeneratorState& generator) {
    EnemySweep(m_context, brief, generator, *this, m_separator).BuildEnemyFighterFlights();
}

} // namespace qel
