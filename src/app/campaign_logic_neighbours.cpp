/*
 * Passes four of the campaign office's requests on to the main menu, the staging, the pilot
 * records and the weather model, and hands each true or false answer back unchanged.
 */
#include "app/campaign_logic_neighbours.h"

#include "staging/craft_certify.h"
#include "pilots/dossier_save.h"
#include "state/app_context.h"
#include "state/menu_neighbours.h"
#include "state/shared_state.h"
#include "weather/workshops_service.h"

namespace qel {

bool CampaignLogicNeighbours::SetPeriod() { return m_menu.SetPeriod(); }

void CampaignLogicNeighbours::QELCraftCertify(std::string& variant) {
    // The qualifier reaches the free function; the bare name would find this member first.
    qel::QELCraftCertify(m_context.state, variant);
}

bool CampaignLogicNeighbours::SavePilotDossier() { return qel::SavePilotDossier(m_context, m_pilots); }

bool CampaignLogicNeighbours::Save_Daily_Settings() { return m_workshops.weather.Save_Daily_Settings(); }

} // namespace qel
