#pragma once
// The campaign office's road into the briefing room and its other buttons
// that move the campaign on: " Briefing Room" checks and moves the squadron,
// sets up the next mission with the day's weather and the squadrons of the
// area and opens the briefing; "Time Advance" moves to the next mission;
// "Intell Room" and "Fly Last Mission!" open the intelligence room or fly
// the last mission again.

#include "campaign/office_labels.h"
#include "campaign/office_view.h"
#include "campaign/time_advance.h"

namespace qel {

struct AppContext;
struct MissionBriefState;
class CampaignNeighbours;
class CampaignOffice;

// What the sequence reaches in the other parts of the program beyond the
// office's own neighbours.
class BriefingNeighbours : public TimeAdvanceSteps {
public:
    // The briefing screen's posting check (squadron_check.h).
    virtual void SquadronCheck() = 0;
    // Flight launch and outcome.
    virtual void UnloadClaimForm() = 0;
    // Flies the mission that is ready (GMissionReadyToFly).
    virtual void GoCFS3_Click() = 0;
    // Mission generator: the flights, target and route; the mission file.
    // Each sets GMissionCreationError on failure.
    virtual void SetupFlights() = 0;
    virtual void CreateMissionFile() = 0;
    // Squadron resolvers of the area; each sets GSquadResolveError on failure.
    virtual void ResolveFriendlyFighters() = 0;
    virtual void ResolveFriendlyBombers() = 0;
    virtual void ResolveEnemyFighters() = 0;
    virtual void ResolveEnemyBombers() = 0;
    // Briefing and map views. ShowBriefing answers false when the briefing
    // could not be shown (the player has been told).
    virtual void DrawPlayerCourse() = 0;
    virtual bool ShowBriefing() = 0;
    // The briefing's "Back": refreshes the office's data and enters the office again.
    virtual void BriefingBack_Click() = 0;
    // The day's weather: the seasonal model, or the historical record (which
    // clears GFlightsPossible when the day's flights are cancelled).
    virtual void WeatherGen() = 0;
    virtual void WeatherRead() = 0;
    // Simulator file staging for a flight; GDataFileError on failure.
    virtual void Set_Seasons() = 0;
    virtual void SetupConfigOverridesSettings() = 0;
    // The intelligence room.
    virtual void ShowIntelRoom() = 0;
    // The office's news check and newspaper.
    virtual void CheckNews() = 0;
    virtual bool NewsAvailable() = 0;
    virtual void DisplayNews() = 0;
};

// The controls the sequence works beyond OfficeView's.
class BriefingView {
public:
    virtual ~BriefingView() = default;
    // The black curtain over the office while the briefing is prepared.
    virtual void setCurtainVisible(bool visible) = 0;
    virtual void setGoMissionPointer(OfficePointer pointer) = 0;
    // The office clock's tick.
    virtual bool isClockRunning() const = 0;
    virtual void setClockRunning(bool running) = 0;
};

class BriefingSequence {
public:
    BriefingSequence(AppContext& context, OfficeView& view, BriefingView& briefingView, CampaignOffice& office,
                     CampaignNeighbours& neighbours, BriefingNeighbours& briefing, MissionBriefState& brief)
        : m_context(context), m_view(view), m_briefingView(briefingView), m_office(office),
          m_neighbours(neighbours), m_briefing(briefing), m_brief(brief) {}

    void GoMission_Click();
    void NextMission_Click();
    void GoMapRoom_Click();
    void FlyLast_Click();
    // The time advance with the office clock paused; also run by the dossier
    // save after a flight.
    TimeAdvanceEnd TimeAdvance();

private:
    // The ends of GoMission_Click.
    void stopWithOnlyMainMenu();
    void stopOnMissionError();
    void enableRooms();
    void setPointers(OfficePointer office, OfficePointer goMission);
    void sound(const char* name);

    AppContext& m_context;
    OfficeView& m_view;
    BriefingView& m_briefingView;
    CampaignOffice& m_office;
    CampaignNeighbours& m_neighbours;
    BriefingNeighbours& m_briefing;
    MissionBriefState& m_brief;
};

} // namespace qel
