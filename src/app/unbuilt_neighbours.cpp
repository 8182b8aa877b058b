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

void UnbuiltNeighbours::Install_QEL() {
    // Nothing is staged into CFS3's folders yet; what the installation leaves
    // behind is its flags, saved over the settings just read so that none of
    // the player's settings is lost and the next start does not install again.
    // A store that refuses a write fails the installation: the start-up then
    // says so and leaves, instead of finding the add-on half installed.
    // The reading rebuilds the Patch section and the save fills it again: held
    // together, the file never holds the section half rebuilt.
    SharedState& s = m_context.state;
    s.GInstallFailed = false;
    m_context.settings.beginBatch();
    const bool read = m_workshops.Get_Settings().patchWritten;
    s.GMissionSetInitialized = false;
    s.GQEL3Loaded = true;
    s.GQEL3Installed = false;
    const bool saved = read && m_workshops.options.Save_Settings();
    if (!endSettingsBatch(m_context, !saved)) {
        s.GInstallFailed = true;
        return;
    }
    m_context.ui.message("Qelvane has now been initialised completely!");
}

bool UnbuiltNeighbours::SetPeriod() { return qel::SetPeriod(m_context, m_staging); }

void UnbuiltNeighbours::FileClean() { qel::FileClean(m_context.state); }

} // namespace qel
