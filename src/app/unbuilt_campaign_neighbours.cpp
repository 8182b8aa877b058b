#include "unbuilt_campaign_neighbours.h"

#include "app/craft_certify_stand_in.h"
#include "pilots/dossier_save.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/menu_neighbours.h"
#include "state/shared_state.h"
#include "weather/workshops_service.h"
#include "app/unbuilt_neighbours.h"

namespace qel {

bool UnbuiltCampaignNeighbours::SetPeriod() { return m_menu.SetPeriod(); }

void UnbuiltCampaignNeighbours::QELCraftCertify(std::string& variant) {
    certifyCraftFolder(m_context.state, variant);
}

bool UnbuiltCampaignNeighbours::SavePilotDossier() { return qel::SavePilotDossier(m_context, m_pilots); }

bool UnbuiltCampaignNeighbours::Save_Daily_Settings() { return m_workshops.weather.Save_Daily_Settings(); }

void UnbuiltCampaignNeighbours::PilotCalls::UpdateUISELMPSettings() {
    // Not reached by the dossier save; a caller that gets here stops on the flag.
    m_owner.m_context.state.GCFS3FileError = true;
    m_owner.notAvailable("Staging the user selections is");
}

void UnbuiltCampaignNeighbours::PilotCalls::DataRefresh() { m_owner.m_menu.DataRefresh(); }

void UnbuiltCampaignNeighbours::PilotCalls::WeatherResetNow() { m_owner.m_workshops.weather.WeatherResetNow(); }

bool UnbuiltCampaignNeighbours::notAvailable(std::string_view what) {
    m_context.ui.message(UnbuiltNeighbours::notAvailableText(what));
    return false;
}

} // namespace qel
