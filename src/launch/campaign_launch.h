#pragma once
// The day's campaign mission flown from the campaign office: "Fly Last
// Mission!" and the briefing's "Go to Field!" both end here once the mission
// file and the flight's files are staged. The launch takes the pilot's
// statistics, starts the simulator through the patcher call and, after the
// flight, reads where it ended, evaluates it and saves the dossier; the
// office then comes back for the next day, or the career of a dead or
// captured pilot ends there.

#include "campaign/office_labels.h"
#include "campaign/office_view.h"

#include <array>
#include <string>

namespace qel {

struct AppContext;
struct SharedState;
class FlightSteps;

// What the launch works on the campaign office and the main menu. The
// office's own "Go to Field!" label is never shown, so it has no control here.
class CampaignLaunchOffice {
public:
    virtual ~CampaignLaunchOffice() = default;

    virtual void setPicture1Visible(bool visible) = 0;
    virtual void setPointer(OfficePointer pointer) = 0;
    virtual bool isLabelEnabled(OfficeLabel label) const = 0;
    virtual void setLabelEnabled(OfficeLabel label, bool enabled) = 0;
    virtual void setLabelVisible(OfficeLabel label, bool visible) = 0;
    // Every control of the office hidden, in the order of its controls.
    virtual void hideAllControls() = 0;
    // The office clock (tmrSec2) and the main menu's music timer.
    virtual bool isClockRunning() const = 0;
    virtual void setClockRunning(bool running) = 0;
    virtual bool isMusicTimerRunning() const = 0;
    virtual void setMusicTimerRunning(bool running) = 0;

    // The information page (QELMissionDebrief) and the briefing screen, when loaded.
    virtual void unloadInformationPage() = 0;
    virtual void unloadBriefing() = 0;

    // The office's own operations. DataRefresh sets GDataFileError when a
    // data file failed; Exits_Click is "Main Menu".
    virtual void DataRefresh() = 0;
    virtual void Exits_Click() = 0;
    [[nodiscard]] virtual bool CM_SaveSettings() = 0;
    virtual void CheckNews() = 0;
    virtual void DisplayNews() = 0;
};

// The labels the launch disables while it works, in the order it does.
extern const std::array<OfficeLabel, 11> LAUNCH_DISABLES;
// The labels a normal return enables: all but "Fly Last Mission!".
extern const std::array<OfficeLabel, 10> RETURN_ENABLES;

inline constexpr std::string_view NO_MISSION_TEXT = "Goto the Briefing Room and accept your assignment!";
inline constexpr std::string_view CRAFT_INVALID_EXIT_TEXT = "Aircraft Invalid - Campaign Manager will Exit";

// The box of outcome flags left from a run that did not record them.
std::string leftoverOutcomeText(const SharedState& s);

// GoCFS3_Click of the campaign office.
void GoCFS3_Click(AppContext& context, CampaignLaunchOffice& office, FlightSteps& steps);

} // namespace qel
