#pragma once
// The briefing sequence's neighbours as this build has them: the posting
// check, the squadron resolvers, the weather, the flight's staging, the
// mission generator, the office's own refresh and roster and the flight
// launch are real. The briefing room and the intelligence room are not built
// yet and say so; in the briefing room's place the mission is written at
// once and the player told where.

#include "campaign/briefing_sequence.h"
#include "app/campaign_mission.h"
#include "app/period_staging_neighbours.h"

#include <string_view>

namespace qel {

struct AppContext;
class WorkshopsService;
class InstallationNeighbours;

class CampaignBriefingNeighbours : public BriefingNeighbours {
public:
    // `installation` turns the Workshops pointer busy while a flight is staged.
    CampaignBriefingNeighbours(AppContext& context, WorkshopsService& workshops, InstallationNeighbours& installation);

    void unloadInformationPage() override;
    bool SetPeriod() override;
    RefreshOutcome DataRefresh() override;
    bool DutyRoster() override;
    // The briefing screen is not built: nothing shows the date.
    void showBriefingDate(std::string_view, std::string_view) override {}

    void SquadronCheck() override;
    void UnloadClaimForm() override {}
    void GoCFS3_Click() override;
    void SetupFlights() override;
    void CreateMissionFile() override;
    void ResolveFriendlyFighters() override;
    void ResolveFriendlyBombers() override;
    void ResolveEnemyFighters() override;
    void ResolveEnemyBombers() override;
    void DrawPlayerCourse() override {}
    // Writes the mission in the briefing room's place; the briefing is never shown.
    bool ShowBriefing() override;
    void BriefingBack_Click() override;
    void WeatherGen() override;
    void WeatherRead() override;
    void Set_Seasons() override;
    void SetupConfigOverridesSettings() override;
    void ShowIntelRoom() override { notAvailable("The intelligence room is"); }
    // The office's news check and newspaper.
    void CheckNews() override;
    bool NewsAvailable() override;
    void DisplayNews() override;

private:
    bool notAvailable(std::string_view what);

    AppContext& m_context;
    WorkshopsService& m_workshops;
    PeriodStagingNeighbours m_staging;
    CampaignMission m_mission;
};

} // namespace qel
