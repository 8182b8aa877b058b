#include "unbuilt_neighbours.h"

#include "platform/settings_store.h"
#include "platform/ui.h"
#include "shell/settings_section.h"
#include "staging/dialog_set_staging.h"
#include "staging/war_period_setup.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "weather/workshops_service.h"

#include <string>

namespace qel {

std::string UnbuiltNeighbours::notAvailableText(std::string_view what) {
    return std::string(what) + " not available yet in this version of Qelvane.";
}

bool UnbuiltNeighbours::notAvailable(std::string_view what) {
    m_context.ui.message(notAvailableText(what));
    return false;
}

void UnbuiltNeighbours::Initialize_Manager(const std::function<void()>& exitsClick) {
    m_workshops.Initialize_Manager(exitsClick);
    // A run that ended without "Leave" may have left a flight's clear
    // dialogue file behind; once the folders are known it goes.
    if (!m_context.state.GStartupFailed) qel::FileClean(m_context.state);
}

void UnbuiltNeighbours::UnloadWorkshops() { m_workshops.Form_Unload(); }

void UnbuiltNeighbours::Install_QEL() { qel::Install_QEL(m_context, m_installation); }

bool UnbuiltNeighbours::SetPeriod() { return qel::SetPeriod(m_context, m_staging); }

void UnbuiltNeighbours::FileClean() { qel::FileClean(m_context.state); }

} // namespace qel
