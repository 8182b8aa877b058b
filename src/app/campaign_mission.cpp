#include "app/campaign_mission.h"

#include "missiongen/campaign_mission_steps.h"
#include "enemy/flight_skins.h"
#include "enemy/spawn_facilities.h"
#include "missiongen/mission_file.h"
#include "missiongen/mission_generator.h"
#include "platform/folder_listings.h"
#include "platform/same_bytes_copy.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

void CampaignMissionNeighbours::BuildSpawnFacilities(MissionBriefState& brief, MissionGeneratorState& generator) {
    qel::BuildSpawnFacilities(m_context, brief, generator);
}
void CampaignMissionNeighbours::InstallFriendlySquadronSkin() { qel::InstallFriendlySquadronSkin(m_context); }
void CampaignMissionNeighbours::InstallFriendlyAceSkin() { qel::InstallFriendlyAceSkin(m_context); }
void CampaignMissionNeighbours::InstallEnemySquadronSkin() { qel::InstallEnemySquadronSkin(m_context); }
void CampaignMissionNeighbours::InstallEnemyAceSkin() { qel::InstallEnemyAceSkin(m_context); }
void CampaignMissionNeighbours::HomeFieldMapPosition() {
    if (m_briefing.HomeFieldMapPosition) m_briefing.HomeFieldMapPosition();
}
void CampaignMissionNeighbours::UnloadBriefing() {
    if (m_briefing.UnloadBriefing) m_briefing.UnloadBriefing();
}

// Each step looks up the same aircraft and skins folders for flight after
// flight, and puts the same skin on the same texture for every flight that
// flies it: within a step each folder is read once, and each skin compared
// with its texture once.
bool CampaignMission::SetupFlights(MissionBriefState& brief) {
    FolderListings listings;
    SettledCopies copies;
    // The folder follows the install root, which a later start-up may move.
    m_generator.MissionFolder = m_context.state.GInstallDir + std::string(MISSION_FOLDER);
    CampaignMissionSteps steps(m_context, brief, m_generator, m_neighbours, m_separator);
    return MissionGenerator(m_context, brief, m_generator, steps, m_separator).SetupFlights();
}

void CampaignMission::CreateMissionFile(MissionBriefState& brief) {
    FolderListings listings;
    SettledCopies copies;
    CampaignMissionSteps steps(m_context, brief, m_generator, m_neighbours, m_separator);
    MissionGenerator(m_context, brief, m_generator, steps, m_separator).CreateMissionFile();
}

bool CampaignMission::WriteMissionFile(const MissionBriefState& brief) {
    return qel::WriteMissionFile(m_context, brief, m_generator);
}

} // namespace qel
