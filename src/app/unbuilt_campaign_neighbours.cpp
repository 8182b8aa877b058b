/*
 * Passes the campaign office's calls on to the services that do the work: the menu for the war
 * period, the staging, the pilot records and the weather settings.
 */
#include "unbuilt_campaign_neighbours.h"

#include "staging/craft_certify.h"
#include "pilots/dossier_save.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/menu_neighbours.h"
#include "state/shared_state.h"
#include "weather/workshops_service.h"
#include "app/unbuilt_neighbours.h"

namespace qel {

bool UnbuiltCampaignNeighbours::SetPeriod() { return m_menu.SetPeriod(); }

// Hands on the caller's own string by reference, not a copy.
void UnbuiltCampaignNeighbours::QELCraftCertify(std::string& variant) {
    qel::QELCraftCertify(m_context.state, variant);
}

bool UnbuiltCampaignNeighbours::SavePilotDossier() { return qel::SavePilotDossier(m_context, m_pilots); }

bool UnbuiltCampaignNeighbours::Save_Daily_Settings() { return m_workshops.weather.Save_Daily_Settings(); }

// The constant false lets a caller return this call's result directly as its own failure.
bool UnbuiltCampaignNeighbours::notAvailable(std::string_view what) {
    m_context.ui.message(UnbuiltNeighbours::notAvailableText(what));
    return false;
}

} // namespace qel
