#include "PilotDossierNeighbours.h"

#include "app/not_available.h"
#include "browsers/AircraftSheetWindow.h"
#include "campaign/QELCampaignManager.h"
#include "campaign/campaign_office.h"
#include "enlist/QELAddPilot.h"
#include "platform/ui.h"
#include "staging/multiplayer_block.h"
#include "state/Screens.h"
#include "state/app_context.h"
#include "state/menu_neighbours.h"
#include "state/shared_state.h"
#include "weather/workshops_service.h"

namespace qel {

namespace {

// The office when it is loaded; it is loaded unseen at start-up. Loading it
// here would read the settings store over the state being changed.
QELCampaignManager* loadedOffice(AppContext& context) {
    return context.screens ? context.screens->find<QELCampaignManager>() : nullptr;
}

} // namespace

void PilotDossierNeighbours::UpdateUISELMPSettings() { qel::UpdateUISELMPSettings(m_context); }

void PilotDossierNeighbours::SetPeriod() { m_menu.SetPeriod(); }

void PilotDossierNeighbours::DataRefresh() { m_menu.DataRefresh(); }

void PilotDossierNeighbours::WeatherResetNow() { m_workshops.weather.WeatherResetNow(); }

void PilotDossierNeighbours::SetCampaignOfficeBusy(bool busy) {
    if (QELCampaignManager* office = loadedOffice(m_context))
        office->setPointer(busy ? OfficePointer::Hourglass : OfficePointer::NoDrop);
}

// Stored whether or not the office is loaded: after its "Main Menu" it is
// not, and its next load would read back the pilot the store still names.
bool PilotDossierNeighbours::CM_SaveSettings() { return saveCampaignSettings(m_context); }

void PilotDossierNeighbours::HideCampaignOffice() {
    if (QELCampaignManager* office = loadedOffice(m_context)) office->hide();
}

bool PilotDossierNeighbours::OpenEnlistment() {
    if (!m_context.screens || !m_context.enlist) return notAvailable("The enlistment of a new pilot is");
    m_context.screens->get<QELAddPilot>().showScreen();
    return true;
}

void PilotDossierNeighbours::TimeAdvance() {
    if (m_context.screens && m_context.briefing) m_context.screens->get<QELCampaignManager>().TimeAdvance();
}

void PilotDossierNeighbours::Show_Aircraft_Stats(std::string& nation, std::string& craft) {
    if (!showAircraftSheet(m_context, nation, craft)) notAvailable("The aircraft data sheet is");
}

bool PilotDossierNeighbours::notAvailable(std::string_view what) {
    m_context.ui.message(notAvailableText(what));
    return false;
}

} // namespace qel
