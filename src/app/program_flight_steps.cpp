/*
 * Joins a launch to the pilot records and the staging, each step being a free function run on the
 * shared context or its state.
 */
#include "app/program_flight_steps.h"

#include "pilots/dossier_save.h"
#include "pilots/pilot_statistics.h"
#include "platform/runtime_log.h"
#include "staging/dialog_set_staging.h"
#include "staging/multiplayer_block.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

void ProgramFlightSteps::GetPilotUnlimStats() { qel::GetPilotUnlimStats(m_context); }

bool ProgramFlightSteps::SavePilotDossier() {
    // The context's pointer is looked up at each call, since it may be unset; the save needs the
    // object for its callbacks, so without it the caller gets false.
    if (!m_context.pilots) {
        m_context.log.error("Launch: the pilot records are not reachable - the dossier was not saved");
        return false;
    }
    return qel::SavePilotDossier(m_context, *m_context.pilots);
}

void ProgramFlightSteps::FileSetup(std::string_view mode) { qel::FileSetup(m_context, mode); }
void ProgramFlightSteps::FileClean() { qel::FileClean(m_context.state); }
void ProgramFlightSteps::UpdateUISELMPSettings() { qel::UpdateUISELMPSettings(m_context); }

} // namespace qel
