#include "staging_workshops_neighbours.h"

#include "staging/aircraft_definitions.h"
#include "staging/aircraft_stores.h"
#include "staging/option_entries.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

bool StagingWorkshopsNeighbours::WriteUiselToCurrentSettings() {
    m_context.state.GCFS3FileError = false;
    qel::WriteUiselToCurrentSettings(m_context);
    return !m_context.state.GCFS3FileError;
}

void StagingWorkshopsNeighbours::BackupOffline_Click() { qel::BackupOffline_Click(m_context); }

void StagingWorkshopsNeighbours::BackupOnline_Click() { qel::BackupOnline_Click(m_context); }

void StagingWorkshopsNeighbours::RestoreQELDefaultCraftConfigs_Click() {
    qel::RestoreQELDefaultCraftConfigs_Click(m_context);
}

// Its failure has shown its message and set GDataFileError, which nothing
// after a Workshops button reads.
void StagingWorkshopsNeighbours::SetAircraftFOVs_click() { qel::SetAircraftFOVs_click(m_context); }

} // namespace qel
