/*
 * Takes a campaign flight from the click to its aftermath within one call of GoCFS3_Click. The
 * office is switched off first, then the statistics are read and evaluated once before the
 * simulator starts and once after it returns. Both evaluations work through SharedState, whose
 * outcome flags choose between ending the career and opening the office for the next day.
 * GFlightBusy goes up before the first reading and comes down once the captivity test is done,
 * which keeps a second launch out.
 */
#include "launch/campaign_launch.h"

#include "launch/captivity.h"
#include "launch/final_position.h"
#include "launch/flight_frame.h"
#include "launch/patcher_call.h"
#include "platform/clock.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "shell/sounds.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <map>

namespace qel {

namespace {
using L = OfficeLabel;
} // namespace

const std::array<OfficeLabel, 11> LAUNCH_DISABLES = {L::Exits,      L::BrowsePilotStats, L::GoMission,  L::News,
                                                     L::NextMission, L::GoMapRoom,       L::GoDutyRoom, L::FlyLast,
                                                     L::BrowseAces,  L::ReplayMission,   L::AircraftStats};
// The count is part of the type, so a label added here also needs the declaration in the header
// changed.
const std::array<OfficeLabel, 10> RETURN_ENABLES = {L::Exits,      L::BrowsePilotStats, L::GoMission,   L::GoDutyRoom,
                                                    L::GoMapRoom,  L::News,             L::NextMission, L::BrowseAces,
                                                    L::ReplayMission, L::AircraftStats};

std::string leftoverOutcomeText(const SharedState& s) {
    return "Pilot records not updated last run\r\n Pilot ID=" + std::to_string(s.GCampaignPilotID) +
           "\r\n Pilot died=" + std::string(vb::boolText(s.GOutcomeDied)) +
           "\r\n Pilot captured=" + std::string(vb::boolText(s.GOutcomeCaptured)) +
           "\r\n Pilot injured=" + std::string(vb::boolText(s.GOutcomeInjured));
}

namespace {

void play(AppContext& context, void (Sounds::*member)(std::string&), const char* file) {
    // The Sounds methods take a non-const string reference, so the name needs a variable of its
    // own.
    std::string name = file;
    (Sounds(context).*member)(name);
}

// What the launch's opening switched off, so that a launch that cannot fly
// puts back exactly that.
struct OfficeBefore {
    std::map<OfficeLabel, bool> enabled;
    bool clock = false;
    bool music = false;
};

// Reads each state before overwriting it, and lets waiting events run only when labels and timers
// are already off.
OfficeBefore switchOff(AppContext& context, CampaignLaunchOffice& office) {
    OfficeBefore before;
    office.setPointer(OfficePointer::Hourglass);
    for (OfficeLabel label : LAUNCH_DISABLES) {
        before.enabled[label] = office.isLabelEnabled(label);
        office.setLabelEnabled(label, false);
    }
    before.clock = office.isClockRunning();
    before.music = office.isMusicTimerRunning();
    office.setClockRunning(false);
    office.setMusicTimerRunning(false);
    context.clock.processEvents();
    return before;
}

// Turns on only what was on: a label that was disabled before the click stays disabled. The
// pointer is not part of the snapshot and simply becomes NoDrop.
void switchBackOn(CampaignLaunchOffice& office, const OfficeBefore& before) {
    for (const auto& [label, enabled] : before.enabled)
        if (enabled) office.setLabelEnabled(label, true);
    if (before.clock) office.setClockRunning(true);
    if (before.music) office.setMusicTimerRunning(true);
    office.setPointer(OfficePointer::NoDrop);
}

void endDeadOrCaptured(AppContext& context, CampaignLaunchOffice& office) {
    SharedState& s = context.state;
    s.GOutcomeDied = false;
    s.GOutcomeCaptured = false;
    play(context, &Sounds::PlayLoopSoundX, "DefeatMusic.wav");
    // The pilot is cleared before the settings are saved, so the save runs with the career already
    // ended. A failed save is logged and the office closes down all the same.
    s.GCampaignPilotID = 0;
    s.GCampaignStarted = false;
    if (!office.CM_SaveSettings())
        context.log.error("Campaign: the end of the pilot's career could not be stored in the settings");
    office.hideAllControls();
    // Both labels were disabled by switchOff and have just been hidden, so they need showing as
    // well as enabling.
    for (OfficeLabel label : {L::Exits, L::ReplayMission}) {
        office.setLabelVisible(label, true);
        office.setLabelEnabled(label, true);
    }
    office.setPointer(OfficePointer::NoDrop);
    s.GMissionReadyToFly = false;
}

void endForTheNextDay(AppContext& context, CampaignLaunchOffice& office, FlightSteps& steps) {
    SharedState& s = context.state;
    context.log.write("--Campaign: Returning from CFS3 and Setting Up");
    if (s.GDayChanged) office.CheckNews();
    if (s.GNewsAvailable) {
        office.setPointer(OfficePointer::Hourglass);
        context.clock.processEvents();
        office.setLabelVisible(L::News, true);
        office.DisplayNews();
        context.clock.processEvents();
        office.setPointer(OfficePointer::NoDrop);
    }
    steps.UpdateUISELMPSettings();
    office.setPointer(OfficePointer::NoDrop);
    s.GMissionReadyToFly = false;
    s.GDayChanged = false;
    // Unlike switchBackOn this ignores the snapshot: the labels and both timers come on whatever
    // their state before the launch.
    for (OfficeLabel label : RETURN_ENABLES) office.setLabelEnabled(label, true);
    office.setClockRunning(true);
    office.setMusicTimerRunning(true);
}

} // namespace

void GoCFS3_Click(AppContext& context, CampaignLaunchOffice& office, FlightSteps& steps) {
    SharedState& s = context.state;
    office.setPicture1Visible(false);
    if (!s.GMissionReadyToFly) {
        context.ui.message(NO_MISSION_TEXT);
        context.clock.processEvents();
        return;
    }
    s.GMissionPending = false;
    play(context, &Sounds::PlaySoundOpening, "button1.wav");
    const OfficeBefore before = switchOff(context, office);

    // Tested after switchOff, which is why this way out has to undo it.
    if (s.GFlightBusy) {
        // A flight already under way, or one whose start failed: nothing is
        // started, and the office is left as the player had it.
        context.log.warning("Campaign: a flight is already under way - the launch was not started");
        switchBackOn(office, before);
        return;
    }
    s.GFlightBusy = true;
    context.log.write("--Campaign: Going to Hangar");
    office.unloadInformationPage();

    // Outcomes that turn up in this first pass belong to an earlier run, not to the flight about
    // to start.
    const bool readBefore = TakePilotStatistics(context, steps);
    office.DataRefresh();
    if (s.GDataFileError) return office.Exits_Click();
    EvaluateFlight(context, steps, readBefore);
    steps.SavePilotDossier();
    // Removed before the start, so that a position read after the flight cannot be the previous
    // one.
    DeleteTimeAndFinalLocationFile(context);

    if (s.GOutcomeDied || s.GOutcomeInjured || s.GOutcomeCaptured) {
        context.ui.messageBox(leftoverOutcomeText(s), BoxButtons::Ok);
        // Cleared after the box has quoted them; otherwise the test after the flight would take
        // them for this flight's outcome.
        s.GOutcomeDied = s.GOutcomeInjured = s.GOutcomeCaptured = false;
    }

    steps.FileSetup("Campaign");
    play(context, &Sounds::PlaySoundX, "HangarFadeMusic.wav");
    // GFlightBusy stays set on this way out, so another click ends at the busy check.
    if (!PatcherCall(context, PatcherLaunch::Campaign).flew) {
        // The message asks the player to leave: "Main Menu" is the only way on.
        office.setLabelEnabled(L::Exits, true);
        office.setPointer(OfficePointer::NoDrop);
        return;
    }

    // The captivity test needs the final position, and its result has to stand before the second
    // evaluation.
    GetFlightTimeAndFinalLocation(context);
    DetermineCaptivity(context);
    s.GFlightBusy = false;
    s.GMissionReadyToFly = false;
    office.unloadBriefing();
    steps.FileClean();
    const bool readAfter = TakePilotStatistics(context, steps);
    EvaluateFlight(context, steps, readAfter);
    steps.UpdateUISELMPSettings();
    steps.SavePilotDossier();

    // An invalid aircraft takes precedence over death or capture. An injury alone goes on to the
    // next day.
    if (s.GCraftInvalid) {
        context.ui.messageBox(CRAFT_INVALID_EXIT_TEXT, BoxButtons::Ok);
        office.Exits_Click();
    } else if (s.GOutcomeDied || s.GOutcomeCaptured) {
        endDeadOrCaptured(context, office);
    } else {
        endForTheNextDay(context, office, steps);
    }
}

} // namespace qel
