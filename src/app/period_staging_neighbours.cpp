/*
 * Runs the staging's aircraft and airfield steps on the shared context, and passes pointer changes
 * to the installation object if one was given.
 */
#include "app/period_staging_neighbours.h"

#include "staging/aircraft_definitions.h"
#include "staging/airfield_staging.h"
#include "staging/installation.h"
#include "staging/spawnable_craft.h"
#include "state/app_context.h"

namespace qel {

bool PeriodStagingNeighbours::SetAircraftSpawnLists() { return qel::SetAircraftSpawnLists(m_context); }

bool PeriodStagingNeighbours::SetAircraftSpawns() { return qel::SetAircraftSpawns(m_context); }

void PeriodStagingNeighbours::Stage_Airfields() { qel::Stage_Airfields(m_context); }

void PeriodStagingNeighbours::SetWorkshopsPointerBusy(bool busy) {
    // Null when built from the context alone, as MenuStagingNeighbours does.
    if (m_pointer) m_pointer->setWorkshopsPointerBusy(busy);
}

} // namespace qel
