/*
 * Runs the campaign office's long button actions, from the click to the briefing, the next flying
 * time, the intelligence room or a repeat flight. Steps report failure mostly through flags in
 * SharedState instead of return values, so each action clears the flags it relies on and tests
 * them before a later step builds on the result. Preparing a mission follows a fixed order:
 * war-over check, squadron, flights, weather, area squadrons, mission file, briefing. Its early
 * ends differ in which buttons they give back, and the office clock is held for the whole run.
 */
#include "campaign/briefing_sequence.h"

#include "campaign/campaign_neighbours.h"
#include "campaign/campaign_office.h"
#include "platform/clock.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "shell/historical_dates.h"
#include "shell/sounds.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

namespace {

using L = OfficeLabel;

constexpr std::string_view MISSION_ERROR_TEXT =
    "QEL database or critical file error - QEL cannot proceed - suggest reinstalling QEL!";
// Added to GPromotionBaseline each time a pending mission is given up, so two forfeits raise it by
// 600.
constexpr double FORFEIT_COST = 300;

// Every button but the rooms stays off while the mission is prepared.
constexpr OfficeLabel PREPARATION_DISABLES[] = {L::Exits,    L::BrowsePilotStats, L::GoMission,   L::News,
                                                L::NextMission, L::GoMapRoom,     L::GoDutyRoom,  L::FlyLast,
                                                L::BrowseAces,  L::ReplayMission, L::AircraftStats};
// The labels enableRooms gives back. Exits, BrowsePilotStats and GoMission are not among them, so
// a caller that wants those must enable them itself.
constexpr OfficeLabel ROOMS[] = {L::GoDutyRoom, L::GoMapRoom,     L::News,         L::NextMission,
                                 L::BrowseAces, L::ReplayMission, L::AircraftStats};

// The office clock stands still while the campaign's time is moved by hand,
// so a tick cannot move the minute under the advance or the briefing.
class ClockPause {
public:
    // Remembers whether the clock ran, so that a pause inside another pause finds it stopped and
    // leaves the restart to the outer one.
    explicit ClockPause(BriefingView& view) : m_view(view), m_wasRunning(view.isClockRunning()) {
        if (m_wasRunning) m_view.setClockRunning(false);
    }
    ~ClockPause() {
        if (m_wasRunning) m_view.setClockRunning(true);
    }
    // A copy would restart the clock in its own destructor, while the first pause was still meant
    // to hold.
    ClockPause(const ClockPause&) = delete;
    ClockPause& operator=(const ClockPause&) = delete;

private:
    BriefingView& m_view;
    bool m_wasRunning;
};

} // namespace

void BriefingSequence::sound(const char* name) {
    std::string file = name;
    Sounds(m_context).PlaySoundOpening(file);
}

void BriefingSequence::setPointers(OfficePointer office, OfficePointer goMission) {
    m_view.setPointer(office);
    m_briefingView.setGoMissionPointer(goMission);
}

void BriefingSequence::enableRooms() {
    for (OfficeLabel label : ROOMS) m_view.setLabelEnabled(label, true);
    m_briefingView.setCurtainVisible(false);
}

// Takes away the notice and the curtain and gives back Exits alone; the other buttons switched off
// for the preparation are left off.
void BriefingSequence::stopWithOnlyMainMenu() {
    m_view.setLabelEnabled(L::Exits, true);
    m_context.ui.closeNotice();
    m_briefingView.setCurtainVisible(false);
}

// The notice is closed before the message box opens, and the curtain stays up until the player has
// answered it. Of the buttons switched off for the preparation, only Exits is enabled again.
void BriefingSequence::stopOnMissionError() {
    m_context.ui.closeNotice();
    setPointers(OfficePointer::NoDrop, OfficePointer::Arrow);
    m_context.ui.messageBox(MISSION_ERROR_TEXT, BoxButtons::Ok, BoxIcon::None);
    m_briefingView.setCurtainVisible(false);
    m_view.setLabelEnabled(L::Exits, true);
}

TimeAdvanceEnd BriefingSequence::TimeAdvance() {
    ClockPause pause(m_briefingView);
    // The qualified name is needed: inside the class a plain TimeAdvance would find this method
    // and call itself without end.
    return qel::TimeAdvance(m_context, m_brief, m_briefing);
}

void BriefingSequence::GoMission_Click() {
    SharedState& s = m_context.state;
    // Being a local object, the pause ends on every return below, including a declined forfeit and
    // the error ends.
    ClockPause pause(m_briefingView);
    m_briefing.UnloadClaimForm();
    s.GSquadResolveError = false;
    sound("button1.wav");
    // Switched off before events are processed below, so a second click waiting in the queue does
    // not find the button enabled.
    m_view.setLabelEnabled(L::GoMission, false);
    s.GEnemyAceSkillDigit = 3;
    s.GFriendlyAceSkillDigit = 3;
    m_briefingView.setCurtainVisible(true);
    m_context.clock.processEvents();

    // Asked before the other buttons are disabled, so declining has only GoMission and the curtain
    // to put back.
    if (s.GMissionPending) {
        if (!m_context.ui.confirm("Forfeit current mission?")) {
            m_view.setLabelEnabled(L::GoMission, true);
            m_briefingView.setCurtainVisible(false);
            return;
        }
        s.GMissionPending = false;
        s.GPromotionBaseline += FORFEIT_COST;
    }

    for (OfficeLabel label : PREPARATION_DISABLES) m_view.setLabelEnabled(label, false);
    // These flags may still hold values from an earlier attempt. GMissionCreationError in
    // particular must start false, because it is tested after SquadronCheck and again after
    // SetupFlights.
    s.GMissionReadyToFly = false;
    s.GFlightBusy = false;
    s.GMissionCreationError = false;
    setPointers(OfficePointer::Hourglass, OfficePointer::Hourglass);

    CheckHistoricalDates(m_context);
    if (s.GWarOver) {
        m_view.setLabelVisible(L::GoMission, false);
        m_view.setLabelVisible(L::NextMission, false);
        setPointers(OfficePointer::NoDrop, OfficePointer::Arrow);
        m_view.setLabelEnabled(L::Exits, true);
        m_briefingView.setCurtainVisible(false);
        return;
    }

    s.GPayloadChoice = 0;
    m_context.ui.notice("Resolving Squadrons In Area...");
    m_context.clock.processEvents();
    m_briefing.SquadronCheck();
    // A posting that cannot be read leaves no field to fly from or to.
    if (s.GMissionCreationError) return stopOnMissionError();
    // The move uses up campaign time, so the office's data is refreshed for the new date before
    // flights are set up. The free function is called directly because the clock is already paused
    // here.
    if (s.GMovedToEngland) {
        qel::TimeAdvance(m_context, m_brief, m_briefing);
        m_briefing.DataRefresh();
    }

    m_context.ui.notice("Setting Up Flights...");
    m_context.clock.processEvents();
    m_briefing.SetupFlights();
    // Without a target or a route there is nothing to build the mission on;
    // the build would clear the flag and brief an empty flight.
    if (s.GMissionCreationError) return stopOnMissionError();

    // Only the historical record can cancel the day's flights; generated weather goes straight on
    // to the resolvers.
    if (!s.GHistoricalWeather) {
        m_briefing.WeatherGen();
    } else {
        m_briefing.WeatherRead();
        if (!s.GFlightsPossible) {
            // No flying today: on to the next flying time, and back into the office.
            qel::TimeAdvance(m_context, m_brief, m_briefing);
            m_context.ui.closeNotice();
            m_briefing.BriefingBack_Click();
            m_view.setLabelEnabled(L::Exits, true);
            m_view.setLabelEnabled(L::BrowsePilotStats, true);
            m_view.setLabelEnabled(L::GoMission, true);
            setPointers(OfficePointer::Arrow, OfficePointer::Arrow);
            return enableRooms();
        }
    }
    // Kept from an earlier failure too: the squadron's data must be refreshed first.
    if (s.GDataFileError) return stopWithOnlyMainMenu();

    struct Resolve {
        const char* notice;
        void (BriefingNeighbours::*run)();
    };
    // Calls through these member pointers are still virtual, so the implementing class's overrides
    // run. The loop does not stop at a failed step: GSquadResolveError was cleared at the start of
    // the click and is looked at once, after the mission file.
    for (const Resolve& step : {Resolve{"Resolving Squadrons...", &BriefingNeighbours::ResolveFriendlyFighters},
                                Resolve{"Resolving Squadrons.....", &BriefingNeighbours::ResolveFriendlyBombers},
                                Resolve{"Resolving Squadrons.......", &BriefingNeighbours::ResolveEnemyFighters},
                                Resolve{"Resolving Squadrons........", &BriefingNeighbours::ResolveEnemyBombers}}) {
        m_context.ui.notice(step.notice);
        m_context.clock.processEvents();
        (m_briefing.*step.run)();
    }

    m_briefing.CreateMissionFile();
    m_briefing.DrawPlayerCourse();
    m_neighbours.UnloadNews();
    std::string music = "MissionBriefMusic.wav";
    Sounds(m_context).PlayLoopSoundX(music);
    sound("ambienceroom.wav");
    m_context.ui.closeNotice();

    // Tested after the notice is closed and before ShowBriefing, so a failed resolver or mission
    // file never reaches the briefing screen.
    if (s.GSquadResolveError || s.GMissionCreationError) return stopOnMissionError();

    // When the briefing could not be shown, GInBriefing is left untouched, but the buttons come
    // back all the same, so the player can try again.
    const bool shown = m_briefing.ShowBriefing();
    setPointers(OfficePointer::NoDrop, OfficePointer::Arrow);
    if (shown) {
        m_context.log.write("--Briefing: Entering State");
        s.GInBriefing = true;
    }
    m_view.setLabelEnabled(L::Exits, true);
    m_view.setLabelEnabled(L::BrowsePilotStats, true);
    m_view.setLabelEnabled(L::GoMission, true);
    enableRooms();
}

void BriefingSequence::NextMission_Click() {
    SharedState& s = m_context.state;
    m_view.setPicture1Visible(false);
    Sounds(m_context).click("button1.wav");

    // The player gets one question, not two: with a mission pending, agreeing to the forfeit also
    // agrees to the time advance.
    if (s.GMissionPending) {
        if (!m_context.ui.confirm("Forfeit Current Mission?")) return;
        s.GMissionPending = false;
        s.GPromotionBaseline += FORFEIT_COST;
    } else {
        CheckHistoricalDates(m_context);
        if (s.GWarOver) {
            m_view.setLabelVisible(L::GoMission, false);
            m_view.setLabelVisible(L::NextMission, false);
            return;
        }
        if (!m_context.ui.confirm("Advance Time?")) return;
    }

    m_view.setPointer(OfficePointer::Hourglass);
    // True only while the advance runs, and cleared before the result is examined, so the data
    // error path does not leave it set.
    s.GManualTimeAdvance = true;
    const TimeAdvanceEnd end = TimeAdvance();
    s.GManualTimeAdvance = false;
    if (end == TimeAdvanceEnd::DataError) {
        // The squadron's data for the new date could not be read: back to the main menu.
        m_context.log.error("Campaign: the time advance left a data error - leaving the campaign");
        m_office.Exits_Click();
        return;
    }

    // A failed save is only logged; the time has already moved on, and the office carries on with
    // the new date.
    if (!m_neighbours.SavePilotDossier()) m_context.log.error("Campaign: Time Advance: the dossier was not saved");
    s.GFlightSetup = false;
    s.GMissionReadyToFly = false;
    // An advance that stays within the same day makes no new check, so NewsAvailable then answers
    // from what was found before.
    if (s.GDayChanged) m_briefing.CheckNews();
    if (m_briefing.NewsAvailable()) {
        m_view.setPointer(OfficePointer::Hourglass);
        m_context.clock.processEvents();
        m_view.setLabelVisible(L::News, true);
        m_briefing.DisplayNews();
        m_context.clock.processEvents();
        m_view.setPointer(OfficePointer::NoDrop);
    }
    m_view.setLabelVisible(L::GoMission, true);
    m_view.setPointer(OfficePointer::NoDrop);
}

void BriefingSequence::GoMapRoom_Click() {
    SharedState& s = m_context.state;
    m_view.setPicture1Visible(false);
    sound("splash.wav");
    m_view.setPointer(OfficePointer::Hourglass);
    CheckHistoricalDates(m_context);
    // Once the war is over the intelligence room is not opened, and its label is hidden together
    // with the time advance.
    if (s.GWarOver) {
        m_view.setLabelVisible(L::GoMapRoom, false);
        m_view.setLabelVisible(L::NextMission, false);
        m_view.setPointer(OfficePointer::NoDrop);
        return;
    }
    m_neighbours.UnloadNews();
    m_briefing.ShowIntelRoom();
    m_view.setPointer(OfficePointer::NoDrop);
}

void BriefingSequence::FlyLast_Click() {
    SharedState& s = m_context.state;
    sound("button1.wav");
    // Cleared first because the tests below would otherwise take an old failure for one of this
    // flight's own steps.
    s.GDataFileError = false;
    m_view.setPointer(OfficePointer::Hourglass);
    m_context.clock.processEvents();
    m_view.setPicture1Visible(false);
    s.GMissionReadyToFly = true;
    if (s.GHistoricalWeather)
        m_briefing.WeatherRead();
    else
        m_briefing.WeatherGen();
    // A failure has been told; the office must not be left with the hourglass.
    if (s.GDataFileError) return m_view.setPointer(OfficePointer::NoDrop);
    // Weather, seasons and configuration are staged in turn before the launch, and a data error
    // after the weather or the seasons ends the click without flying.
    m_briefing.Set_Seasons();
    if (s.GDataFileError) return m_view.setPointer(OfficePointer::NoDrop);
    m_briefing.SetupConfigOverridesSettings();
    m_briefing.GoCFS3_Click();
    m_view.setPointer(OfficePointer::NoDrop);
}

} // namespace qel
