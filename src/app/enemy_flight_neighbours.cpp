/*
 * Adds the enemy flights to a mission by making a short-lived builder for each call, which works
 * on the caller's brief and generator state. Each builder is also handed this object, so its skin
 * calls come back here and reach the overrides of a derived class.
 */
#include "app/enemy_flight_neighbours.h"

#include "enemy/enemy_ace_flight.h"
#include "enemy/enemy_other_flights.h"
#include "enemy/enemy_sweep.h"

namespace qel {

void EnemyFlightNeighbours::BuildEnemyFighterFlights(MissionBriefState& brief, MissionGeneratorState& generator) {
    EnemySweep(m_context, brief, generator, *this, m_separator).BuildEnemyFighterFlights();
}

void EnemyFlightNeighbours::BuildEnemyAceFlight(MissionBriefState& brief, MissionGeneratorState& generator) {
    EnemyAceFlight(m_context, brief, generator, *this, m_separator).BuildEnemyAceFlight();
}

void EnemyFlightNeighbours::BuildOtherEnemyFighterFlight(MissionBriefState& brief, MissionGeneratorState& generator) {
    EnemyOtherFlights(m_context, brief, generator, *this, m_separator).BuildOtherEnemyFighterFlight();
}

// A new builder, not the one used for the other fighters: nothing kept inside that one carries
// over.
void EnemyFlightNeighbours::BuildEnemyBomberFlight(MissionBriefState& brief, MissionGeneratorState& generator) {
    EnemyOtherFlights(m_context, brief, generator, *this, m_separator).BuildEnemyBomberFlight();
}

} // namespace qel
