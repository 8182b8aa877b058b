/*
 * Connects the briefing sequence to the office, the briefing room, the weather, the staging and
 * the mission generator. The mission lives in one MissionBriefState record in the screen registry:
 * SetupFlights hands it to the generator, CreateMissionFile and ShowBriefing have it written out,
 * and the room displays it. Almost every step first tests for the registry, and gives up quietly
 * or reports failure without it.
 */
#include "CampaignBriefingNeighbours.h"

#include "app/CampaignLaunchNeighbours.h"
#include "app/not_available.h"
#include "campaign/QELCampaignManager.h"
#include "campaign/campaign_neighbours.h"
#include "campaign/squadron_check.h"
#include "data/mission_brief_state.h"
#include "maps/QELMissionBrief.h"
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

// The two callbacks look the room up each time they run, because its window can come and go while
// the generator lives. Both leave a missing room alone: find returns null instead of making one.
// They hold the context by reference, so it must outlive this object.
CampaignBriefingNeighbours::CampaignBriefingNeighbours(AppContext& context, WorkshopsService& workshops,
                                                       InstallationNeighbours& installation)
    : m_context(context), m_workshops(workshops), m_staging(context, &installation),
      m_mission(context, userDecimalSeparator(),
                BriefingScreenCalls{[&context] {
                                        if (!context.screens) return;
                                        if (auto* room = context.screens->find<QELMissionBrief>())
                                            room->HomeFieldMapPosition();
                                    },
                                    [&context] {
                                        if (context.screens) context.screens->unload<QELMissionBrief>();
                                    }}) {}

// Dereferences the registry untested, so each caller must check m_context.screens first.
MissionBriefState& CampaignBriefingNeighbours::brief() { return m_context.screens->record<MissionBriefState>(); }

bool CampaignBriefingNeighbours::notAvailable(std::string_view what) {
    m_context.ui.message(notAvailableText(what));
    return false;
}

void CampaignBriefingNeighbours::unloadInformationPage() {
    if (m_context.screens) m_context.screens->unload<QELMissionDebrief>();
}

bool CampaignBriefingNeighbours::SetPeriod() { return m_context.campaign && m_context.campaign->SetPeriod(); }

// Without a registry there is no office to ask, and the sequence is told of a data error instead
// of a success.
RefreshOutcome CampaignBriefingNeighbours::DataRefresh() {
    if (!m_context.screens) return RefreshOutcome::DataError;
    return m_context.screens->get<QELCampaignManager>().DataRefresh();
}

bool CampaignBriefingNeighbours::DutyRoster() {
    return m_context.screens && m_context.screens->get<QELCampaignManager>().DutyRoster();
}

void CampaignBriefingNeighbours::showBriefingDate(std::string_view dateLine, std::string_view clock) {
    if (m_context.screens) m_context.screens->get<QELMissionBrief>().showAdvancedDate(dateLine, clock);
}

// The qel:: prefix is needed here and in the resolvers below: inside the class the plain name
// finds the member, which hides the free function.
void CampaignBriefingNeighbours::SquadronCheck() {
    if (m_context.screens) qel::SquadronCheck(m_context, brief());
}

void CampaignBriefingNeighbours::SetupFlights() {
    if (!m_context.screens) return;
    // The generator's first box makes the room's window and runs its load
    // before anything is written into it.
    m_context.screens->get<QELMissionBrief>();
    // The generator may unload the room through the callback given in the constructor. That is why
    // the room is looked up again afterwards, and no reference to it is kept across this call.
    m_mission.SetupFlights(brief());
    // A generator that gave up has closed the room: nothing makes it again.
    if (auto* room = m_context.screens->find<QELMissionBrief>()) room->showMission();
}

void CampaignBriefingNeighbours::CreateMissionFile() {
    if (m_context.screens) m_mission.CreateMissionFile(brief());
}

void CampaignBriefingNeighbours::DrawPlayerCourse() {
    if (m_context.screens) m_context.screens->get<QELMissionBrief>().DrawPlayerCourse();
}

// The launch object is a temporary that lives until the whole launch call returns.
void CampaignBriefingNeighbours::GoCFS3_Click() { CampaignLaunchNeighbours(m_context).GoCFS3_Click(); }

// Returns false only without a registry. A mission file that could not be written does not stop
// the room from opening.
bool CampaignBriefingNeighbours::ShowBriefing() {
    if (!m_context.screens) return false;
    QELCampaignManager& office = m_context.screens->get<QELCampaignManager>();
    QELMissionBrief& room = m_context.screens->get<QELMissionBrief>();
    // Until the room's own "Go to Field!" flies it, the mission is written as
    // the room opens and flown from the office's "Fly Last Mission!".
    if (m_mission.WriteMissionFile(brief())) {
        // The label is shown and enabled only after a successful write; otherwise both settings
        // stay as they were.
        office.setLabelVisible(OfficeLabel::FlyLast, true);
        office.setLabelEnabled(OfficeLabel::FlyLast, true);
    }
    // The mission's build may have added to the texts (an escort's rendezvous).
    room.showMission();
    // The texts are refreshed before the window appears, then raise and activateWindow bring it in
    // front of the office and give it the keyboard.
    room.show();
    room.raise();
    room.activateWindow();
    return true;
}

void CampaignBriefingNeighbours::ResolveFriendlyFighters() { qel::ResolveFriendlyFighters(m_context); }
void CampaignBriefingNeighbours::ResolveFriendlyBombers() { qel::ResolveFriendlyBombers(m_context); }
void CampaignBriefingNeighbours::ResolveEnemyFighters() { qel::ResolveEnemyFighters(m_context); }
void CampaignBriefingNeighbours::ResolveEnemyBombers() { qel::ResolveEnemyBombers(m_context); }

void CampaignBriefingNeighbours::BriefingBack_Click() {
    if (m_context.screens) m_context.screens->get<QELMissionBrief>().Back_Click();
}

void CampaignBriefingNeighbours::WeatherGen() { m_workshops.weather.WeatherGen(); }
void CampaignBriefingNeighbours::WeatherRead() { m_workshops.historicalWeather.WeatherRead(); }
// The staging neighbours built in the constructor go along, as setting the seasons stages files
// through them.
void CampaignBriefingNeighbours::Set_Seasons() { qel::Set_Seasons(m_context, m_staging); }
void CampaignBriefingNeighbours::SetupConfigOverridesSettings() { qel::SetupConfigOverridesSettings(m_context); }

void CampaignBriefingNeighbours::CheckNews() {
    if (m_context.screens) m_context.screens->get<QELCampaignManager>().CheckNews();
}

// Reads the shared flag as it stands and starts no check of its own; CheckNews is the separate
// step for that.
bool CampaignBriefingNeighbours::NewsAvailable() { return m_context.state.GNewsAvailable; }

void CampaignBriefingNeighbours::DisplayNews() {
    if (m_context.screens) m_context.screens->get<QELCampaignManager>().DisplayNews();
}

} // namespace qel
