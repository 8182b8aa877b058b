/*
 * Serves the main menu with the office, the pilot records and the Workshops screen. Requests go to
 * a registry screen or a free function, and results left in shared state flags are turned into
 * return values. Loading a screen with get does not show it; find is used where a missing screen
 * should stay missing. Some Workshops steps also run the base class, so their order matters.
 */
#include "CampaignMenuNeighbours.h"

#include "campaign/QELCampaignManager.h"
#include "pilots/QELPilotStats.h"
#include "pilots/pilot_dossier.h"
#include "pilots/pilot_statistics.h"
#include "pilots/uisel_pilot.h"
#include "staging/installation.h"
#include "state/Screens.h"
#include "state/shared_state.h"
#include "weather/QELSceneryManager.h"

namespace qel {

// The screen is fetched only for the effect of its load, so the result is dropped. This must come
// before the base set-up, and is skipped when the Workshops neighbours are not set.
void CampaignMenuNeighbours::Initialize_Manager(const std::function<void()>& exitsClick) {
    // The screen's load fixes the display size the other screens scale to.
    if (m_context.screens && m_context.workshopsNeighbours) m_context.screens->get<QELSceneryManager>();
    MenuStagingNeighbours::Initialize_Manager(exitsClick);
}

void CampaignMenuNeighbours::UnloadWorkshops() {
    if (m_context.screens) m_context.screens->unload<QELSceneryManager>();
    // Saves only when the screen's unload has not saved already.
    MenuStagingNeighbours::UnloadWorkshops();
}

// Without the registry or the Workshops neighbours, the base class decides what is shown and
// returned.
bool CampaignMenuNeighbours::ShowWorkshops() {
    if (!m_context.screens || !m_context.workshopsNeighbours) return MenuStagingNeighbours::ShowWorkshops();
    m_context.screens->get<QELSceneryManager>().showScreen();
    return true;
}

// Hiding a screen that was never loaded needs no work, so it is not loaded for this.
void CampaignMenuNeighbours::HideWorkshops() {
    if (!m_context.screens) return;
    if (auto* workshops = m_context.screens->find<QELSceneryManager>()) workshops->hide();
}

void CampaignMenuNeighbours::SetWorkshopsPointerNormal() {
    if (!m_context.screens) return;
    if (auto* workshops = m_context.screens->find<QELSceneryManager>()) workshops->setPointerNormal();
}

void CampaignMenuNeighbours::EnableWorkshopsQCLabel() {
    if (!m_context.screens) return;
    if (auto* workshops = m_context.screens->find<QELSceneryManager>()) workshops->enableQCLabel();
}

void CampaignMenuNeighbours::Install_QEL() { qel::Install_QEL(m_context, m_installation); }

// The result is true in every case; whether the pilot can fly has to be read from the shared
// state.
bool CampaignMenuNeighbours::GetPilotDossier(int& pilotId) {
    qel::GetPilotDossier(m_context, pilotId);
    return true;
}

// The reader returns nothing used here. Either flag, pilot missing or file error, makes the answer
// false.
bool CampaignMenuNeighbours::GetPilotUnlimStats() {
    qel::GetPilotUnlimStats(m_context);
    return !m_context.state.GCFS3PilotMissing && !m_context.state.GCFS3FileError;
}

bool CampaignMenuNeighbours::WriteUiselToCurrentPilot(int& pilotId) {
    if (!m_context.pilots) return false;
    qel::WriteUiselToCurrentPilot(m_context, *m_context.pilots, pilotId);
    return !m_context.state.GCFS3FileError;
}

void CampaignMenuNeighbours::LoadCampaignOffice() {
    if (m_context.screens) m_context.screens->get<QELCampaignManager>();
}

// The mode is set before the scan, and the scan runs before the active pilot is picked from its
// dossiers. The window is shown last, once it has been filled.
bool CampaignMenuNeighbours::OpenPilotDossiers() {
    if (!m_context.screens || !m_context.pilots) return false;
    QELPilotStats& dossiers = m_context.screens->get<QELPilotStats>();
    std::string mode = "maintain";
    dossiers.PilotStatsMode(mode);
    m_context.state.GPilotStatsMode = mode;
    dossiers.PilotDossierScan();
    // With an active pilot this shows him, in the mode "findcurrent".
    dossiers.ActivePilot_Click();
    // Shown even after the scan found no dossier and handed over to the
    // enlistment: its activation then sends the player there again.
    dossiers.showScreen();
    return true;
}

// Having no pilot is no failure for the menu, so NoPilot gives Done just as Done does. DataError
// and SquadronDataEnded leave the switch and reach the Failed at the end.
RefreshResult CampaignMenuNeighbours::DataRefresh() {
    if (!m_context.screens) return RefreshResult::Failed;
    switch (m_context.screens->get<QELCampaignManager>().DataRefresh()) {
    case RefreshOutcome::NoPilot:
    case RefreshOutcome::Done: return RefreshResult::Done;
    case RefreshOutcome::AircraftInvalid: return RefreshResult::AircraftUnavailable;
    case RefreshOutcome::DataError:
    case RefreshOutcome::SquadronDataEnded: break;
    }
    return RefreshResult::Failed;
}

// The roster is drawn first and the flag read afterwards, so a drawn roster still gives false when
// GCraftInvalid is set.
bool CampaignMenuNeighbours::DutyRoster() {
    if (!m_context.screens) return false;
    const bool drawn = m_context.screens->get<QELCampaignManager>().DutyRoster();
    return drawn && !m_context.state.GCraftInvalid;
}

// Any entry end other than OfficeShown gives false.
bool CampaignMenuNeighbours::CampaignOffice_Form_Preload() {
    if (!m_context.screens) return false;
    return m_context.screens->get<QELCampaignManager>().Form_Preload() == EntryEnd::OfficeShown;
}

} // namespace qel
