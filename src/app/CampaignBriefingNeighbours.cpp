#include "CampaignBriefingNeighbours.h"

#include "app/CampaignLaunchNeighbours.h"
#include "app/not_available.h"
#include "campaign/QELCampaignManager.h"
#include "campaign/campaign_neighbours.h"
#include "campaign/squadron_check.h"
#include "data/sector_squadrons.h"
#include "platform/regional_settings.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "shell/QELMissionDebrief.h"
#include "shell/sounds.h"
#include "staging/config_overrides.h"
#include "staging/flight_selection.h"
#include "state/Screens.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "weather/workshops_service.h"

namespace qel {

CampaignBriefingNeighbours::CampaignBriefingNeighbours(AppContext& context, WorkshopsService& workshops,
                                                       InstallationNeighbours& installation)
    : m_context(context), m_workshops(workshops), m_staging(context, &installation),
      m_mission(context, userDecimalSeparator()) {}

bool CampaignBriefingNeighbours::notAvailable(std::string_view what) {
    m_context.ui.message(notAvailableText(what));
    return false;
}

void CampaignBriefingNeighbours::unloadInformationPage() {
    if (m_context.screens) m_context.screens->unload<QELMissionDebrief>();
}

bool CampaignBriefingNeighbours::SetPeriod() { return m_context.campaign && m_context.campaign->SetPeriod(); }

RefreshOutcome CampaignBriefingNeighbours::DataRefresh() {
    if (!m_context.screens) return RefreshOutcome::DataError;
    return m_context.screens->get<QELCampaignManager>().DataRefresh();
}

bool CampaignBriefingNeighbours::DutyRoster() {
    return m_context.screens && m_context.screens->get<QELCampaignManager>().DutyRoster();
}

void CampaignBriefingNeighbours::SquadronCheck() {
    if (m_context.screens) qel::SquadronCheck(m_context, m_context.screens->get<QELCampaignManager>().brief());
}

void CampaignBriefingNeighbours::SetupFlights() {
    if (m_context.screens) m_mission.SetupFlights(m_context.screens->get<QELCampaignManager>().brief());
}

void CampaignBriefingNeighbours::CreateMissionFile() {
    if (m_context.screens) m_mission.CreateMissionFile(m_context.screens->get<QELCampaignManager>().brief());
}

void CampaignBriefingNeighbours::GoCFS3_Click() { CampaignLaunchNeighbours(m_context).GoCFS3_Click(); }

bool CampaignBriefingNeighbours::ShowBriefing() {
    if (!m_context.screens) return false;
    QELCampaignManager& office = m_context.screens->get<QELCampaignManager>();
    // Without the briefing's "Go to Field!", the mission just written is
    // flown from the office's "Fly Last Mission!".
    if (m_mission.WriteAndAnnounce(office.brief())) {
        office.setLabelVisible(OfficeLabel::FlyLast, true);
        office.setLabelEnabled(OfficeLabel::FlyLast, true);
    }
    return false;
}

void CampaignBriefingNeighbours::ResolveFriendlyFighters() { qel::ResolveFriendlyFighters(m_context); }
void CampaignBriefingNeighbours::ResolveFriendlyBombers() { qel::ResolveFriendlyBombers(m_context); }
void CampaignBriefingNeighbours::ResolveEnemyFighters() { qel::ResolveEnemyFighters(m_context); }
void CampaignBriefingNeighbours::ResolveEnemyBombers() { qel::ResolveEnemyBombers(m_context); }

void CampaignBriefingNeighbours::BriefingBack_Click() {
    // What the briefing's "Back" does for the office until the briefing screen exists.
    std::string click = "button1.wav";
    Sounds(m_context).PlaySoundOpening(click);
    m_context.log.write("--Briefing: Exiting");
    DataRefresh();
    m_context.state.GInBriefing = false;
    if (!m_context.screens) return;
    QELCampaignManager& office = m_context.screens->get<QELCampaignManager>();
    office.setLabelEnabled(OfficeLabel::GoMission, true);
    office.Form_Preload();
}

void CampaignBriefingNeighbours::WeatherGen() { m_workshops.weather.WeatherGen(); }
void CampaignBriefingNeighbours::WeatherRead() { m_workshops.historicalWeather.WeatherRead(); }
void CampaignBriefingNeighbours::Set_Seasons() { qel::Set_Seasons(m_context, m_staging); }
void CampaignBriefingNeighbours::SetupConfigOverridesSettings() { qel::SetupConfigOverridesSettings(m_context); }

void CampaignBriefingNeighbours::CheckNews() {
    if (m_context.screens) m_context.screens->get<QELCampaignManager>().CheckNews();
}

bool CampaignBriefingNeighbours::NewsAvailable() { return m_context.state.GNewsAvailable; }

void CampaignBriefingNeighbours::DisplayNews() {
    if (m_context.screens) m_context.screens->get<QELCampaignManager>().DisplayNews();
}

} // namespace qel
