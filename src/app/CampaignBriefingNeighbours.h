#pragma once
// The briefing sequence's neighbours as this build has them: the posting
// check, the squadron resolvers, the weather, the flight's staging, the
// mission generator, the briefing room, the office's own refresh and roster
// and the flight launch are real. The intelligence room is not built yet and
// says so.
//
// The mission being set up is the briefing room's record, kept by the screen
// registry for the run; the room's window is made at the first box written.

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
    // Makes the briefing room's window, hidden, when it is not there.
    void showBriefingDate(std::string_view dateLine, std::string_view clock) override;

    void SquadronCheck() override;
    void UnloadClaimForm() override {}
    void GoCFS3_Click() override;
    void SetupFlights() override;
    void CreateMissionFile() override;
    void ResolveFriendlyFighters() override;
    void ResolveFriendlyBombers() override;
    void ResolveEnemyFighters() override;
    void ResolveEnemyBombers() override;
    void DrawPlayerCourse() override;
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
    MissionBriefState& brief();

    AppContext& m_context;
    WorkshopsService& m_workshops;
    PeriodStagingNeighbours m_staging;
    CampaignMission m_mission;
};

} // namespace qel
