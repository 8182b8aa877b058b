/*
 * Opens the dossier screen and the aircraft sheet for the office, and unloads the newspaper.
 */
#include "CampaignScreenNeighbours.h"

#include "browsers/AircraftSheetWindow.h"
#include "campaign/QELNews.h"
#include "pilots/QELPilotStats.h"
#include "state/Screens.h"
#include "state/app_context.h"

#include <string>

namespace qel {

// The mode is set before the pilot is chosen, and the window appears only when filled.
void CampaignScreenNeighbours::OpenPilotDossier(int pilotId) {
    if (!m_context.screens) return;
    QELPilotStats& dossiers = m_context.screens->get<QELPilotStats>();
    std::string mode = "current";
    dossiers.PilotStatsMode(mode);
    dossiers.PilotDossierCurrent(pilotId);
    dossiers.showScreen();
}

// If the sheet cannot be shown, the base class answers.
void CampaignScreenNeighbours::Show_Aircraft_Stats(std::string& nation, std::string& craft) {
    if (!showAircraftSheet(m_context, nation, craft)) CampaignLogicNeighbours::Show_Aircraft_Stats(nation, craft);
}

void CampaignScreenNeighbours::UnloadNews() {
    if (m_context.screens) m_context.screens->unload<QELNews>();
}

} // namespace qel
