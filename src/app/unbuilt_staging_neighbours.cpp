#include "app/unbuilt_staging_neighbours.h"

#include "platform/runtime_log.h"
#include "staging/aircraft_definitions.h"
#include "staging/spawnable_craft.h"
#include "state/app_context.h"

namespace qel {

bool UnbuiltStagingNeighbours::SetAircraftSpawnLists() { return qel::SetAircraftSpawnLists(m_context); }

bool UnbuiltStagingNeighbours::SetAircraftSpawns() { return qel::SetAircraftSpawns(m_context); }

void UnbuiltStagingNeighbours::Stage_Airfields() {
    m_context.log.warning("Airfield facilities are not staged in this version of Qelvane: the installed ones stay");
}

} // namespace qel
