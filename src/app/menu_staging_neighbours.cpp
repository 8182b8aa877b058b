#include "app/menu_staging_neighbours.h"

#include "platform/settings_store.h"
#include "shell/settings_section.h"
#include "staging/dialog_set_staging.h"
#include "staging/war_period_setup.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "weather/workshops_service.h"

namespace qel {

void MenuStagingNeighbours::Initialize_Manager(const std::function<void()>& exitsClick) {
    m_workshops.Initialize_Manager(exitsClick);
    // A run that ended without "Leave" may have left a flight's clear
    // dialogue file behind; once the folders are known it goes.
    if (!m_context.state.GStartupFailed) qel::FileClean(m_context.state);
}

void MenuStagingNeighbours::UnloadWorkshops() { m_workshops.Form_Unload(); }

void MenuStagingNeighbours::Install_QEL() { qel::Install_QEL(m_context, m_installation); }

bool MenuStagingNeighbours::SetPeriod() { return qel::SetPeriod(m_context, m_staging); }

void MenuStagingNeighbours::FileClean() { qel::FileClean(m_context.state); }

} // namespace qel
