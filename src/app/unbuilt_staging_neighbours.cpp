/*
 * Lets the staging go on without rebuilding spawn data: two steps only log a warning, the
 * airfields are really staged.
 */
#include "app/unbuilt_staging_neighbours.h"

#include "platform/runtime_log.h"
#include "staging/airfield_staging.h"
#include "state/app_context.h"

namespace qel {

// Returns true although nothing was written, so the caller sees no failure.
bool UnbuiltStagingNeighbours::SetAircraftSpawnLists() {
    m_context.log.warning("Spawnable aircraft lists are not rebuilt in this version of Qelvane: the installed lists stay");
    return true;
}

bool UnbuiltStagingNeighbours::SetAircraftSpawns() {
    m_context.log.warning("Aircraft spawn flags are not set in this version of Qelvane: the aircraft files stay");
    return true;
}

void UnbuiltStagingNeighbours::Stage_Airfields() { qel::Stage_Airfields(m_context); }

} // namespace qel
