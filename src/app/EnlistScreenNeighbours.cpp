/*
 * Links the enlistment with the squadron history, the dossiers and the aircraft sheet. Screens
 * come from the registry at each call, and without one nothing is opened.
 */
#include "app/EnlistScreenNeighbours.h"

#include "browsers/AircraftSheetWindow.h"
#include "enlist/QELAddPilot.h"
#include "enlist/QELSquadHistory.h"
#include "pilots/QELPilotStats.h"
#include "state/Screens.h"
#include "state/app_context.h"

namespace qel {

bool EnlistScreenNeighbours::ShowSquadHistory() {
    if (!m_context.screens) return false;
    // Each opening is a fresh load: Done unloads the screen.
    QELSquadHistory& history = m_context.screens->get<QELSquadHistory>();
    history.show();
    history.raise();
    return true;
}

// The call names UnbuiltEnlistNeighbours outright, so its answer is used when no sheet opens.
void EnlistScreenNeighbours::Show_Aircraft_Stats(std::string& nation, std::string& craft) {
    if (!showAircraftSheet(m_context, nation, craft)) UnbuiltEnlistNeighbours::Show_Aircraft_Stats(nation, craft);
}

// Loads the enlistment screen if needed; null only without a registry.
EnlistmentChoiceView* EnlistScreenNeighbours::enlistmentScreen() {
    if (!m_context.screens) return nullptr;
    return &m_context.screens->get<QELAddPilot>().choice();
}

void EnlistScreenNeighbours::UnloadPilotStats() {
    if (m_context.screens) m_context.screens->unload<QELPilotStats>();
}

// The scan comes before the new pilot is selected, so his dossier is the one on display.
void EnlistScreenNeighbours::ShowNewPilotDossier(int pilotId) {
    if (!m_context.screens) return;
    QELPilotStats& dossiers = m_context.screens->get<QELPilotStats>();
    std::string mode = "maintain";
    dossiers.PilotStatsMode(mode);
    dossiers.PilotDossierScan();
    dossiers.PilotDossierCurrent(pilotId);
    dossiers.showScreen();
}

// Acts only on dossiers already loaded.
void EnlistScreenNeighbours::ChangeActivePilot() {
    if (!m_context.screens) return;
    if (QELPilotStats* dossiers = m_context.screens->find<QELPilotStats>()) dossiers->ChangeActivePilot_Click();
}

} // namespace qel
