/*
 * Handles the campaign office's clicks, load and unload, leaving the drawing to the view and the
 * other screens to the neighbours. The handlers share the application state: the two settings keys
 * are read into it at load and written back from it on exit and on unload. Handlers that open
 * another screen first hide the picture and play a sound, and the slower ones show the hourglass
 * until they return. Both the duty room and the replay run the historical dates check before they
 * look at GWarOver, and at the war's end they withdraw their labels instead of opening anything.
 */
#include "campaign_office.h"

#include "campaign/campaign_neighbours.h"
#include "campaign/office_view.h"
#include "platform/clock.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/historical_dates.h"
#include "shell/settings_reader.h"
#include "shell/sounds.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <filesystem>
#include <string>

namespace qel {

namespace {

constexpr const char* NO_FLIGHT_DATA_TEXT = "No Recorded Flight Data Exists!";
// Starts with a backslash because it is appended directly to GUserDataDir, which must therefore
// come without one at its end.
constexpr const char* FLIGHT_RECORD = "\\qelData.dat";

// A save of "Main Menu" that failed: its log line and what the player reads.
struct SaveStep {
    const char* logLine;
    const char* message;
};

constexpr SaveStep DOSSIER_SAVE{"!!Campaign: Exiting: the pilot's dossier was not saved",
                                "The pilot's dossier could not be saved! The campaign since the last save may be "
                                "lost."};
constexpr SaveStep SETTINGS_SAVE{"!!Campaign: Exiting: the campaign settings were not saved",
                                 "The campaign settings could not be saved!"};
constexpr SaveStep WEATHER_SAVE{"!!Campaign: Exiting: the daily weather settings were not saved",
                                "The daily weather settings could not be saved!"};

} // namespace

// The layout is worked out from the view's current inner width, so it has to be stored before
// applyLayout can use it.
void CampaignOffice::Form_Load() {
    m_layout = officeLayout(m_context.state, m_view.innerWidthPx());
    m_context.state.GStretchForm = true;
    m_context.state.GResizeArmed = false;
    m_view.applyLayout(m_layout);
    CM_GetSettings();
}

// Only logs a failure, whereas Exits_Click also tells the player about the same save.
void CampaignOffice::Form_Unload() {
    if (!CM_SaveSettings()) m_context.log.write(SETTINGS_SAVE.logLine);
}

void CampaignOffice::CM_GetSettings() {
    SharedState& s = m_context.state;
    s.GCampaignStarted = readSetting(m_context, CAMPAIGN_STARTED);
    s.GCampaignPilotID = readSetting(m_context, CAMPAIGN_PILOT_ID);
}

bool saveCampaignSettings(AppContext& context) {
    const SharedState& s = context.state;
    // Both are attempted: one refused key must not cost the other.
    const bool started = writeSetting(context, CAMPAIGN_STARTED, s.GCampaignStarted);
    const bool pilot = writeSetting(context, CAMPAIGN_PILOT_ID, s.GCampaignPilotID);
    // The results are joined only here; with the calls themselves inside the &&, a failed first
    // write would skip the second.
    return started && pilot;
}

bool CampaignOffice::CM_SaveSettings() { return saveCampaignSettings(m_context); }

void CampaignOffice::clickWhileMusicOff() { Sounds(m_context).click("button1.wav"); }

void CampaignOffice::soundAlways(const char* name) {
    std::string file = name;
    Sounds(m_context).PlaySoundOpening(file);
}

void CampaignOffice::AircraftStats_Click() {
    clickWhileMusicOff();
    // Passed by reference as the data sheet takes them; copies keep the
    // shared state out of its reach.
    std::string nation = m_context.state.GPlayerNation;
    std::string craft = m_context.state.GSquadronAircraftModel;
    m_neighbours.Show_Aircraft_Stats(nation, craft);
}

void CampaignOffice::BrowseAces_Click() {
    m_view.setPicture1Visible(false);
    clickWhileMusicOff();
    m_neighbours.UnloadNews();
    m_neighbours.ShowAcesBrowser();
}

// The hourglass is set before events are processed so that it can appear before the dossier opens.
// GPilotStatsMode is likewise set before the call that opens it.
void CampaignOffice::BrowsePilotStats_Click() {
    m_view.setPicture1Visible(false);
    clickWhileMusicOff();
    m_view.setPointer(OfficePointer::Hourglass);
    m_context.clock.processEvents();
    m_context.state.GPilotStatsMode = "current";
    m_neighbours.OpenPilotDossier(m_context.state.GCampaignPilotID);
    m_view.setPointer(OfficePointer::NoDrop);
}

void CampaignOffice::GoDutyRoom_Click() {
    m_view.setPicture1Visible(false);
    // Disabled before processEvents, which could otherwise deliver a second click and enter this
    // handler again.
    m_view.setLabelEnabled(OfficeLabel::GoDutyRoom, false);
    m_view.setPointer(OfficePointer::Hourglass);
    m_context.clock.processEvents();
    CheckHistoricalDates(m_context);
    if (m_context.state.GWarOver) {
        m_view.setLabelVisible(OfficeLabel::GoDutyRoom, false);
        m_view.setLabelVisible(OfficeLabel::NextMission, false);
        m_view.setPointer(OfficePointer::NoDrop);
        // Enabled again although hidden, so the label is not left disabled by a visit that never
        // took place.
        m_view.setLabelEnabled(OfficeLabel::GoDutyRoom, true);
        return;
    }
    m_neighbours.UnloadNews();
    clickWhileMusicOff();
    m_view.showDutyRoom();
    m_view.setPointer(OfficePointer::NoDrop);
}

// The flight record is tested before the war's end. Without a record the player gets the message
// and the labels stay as they were, even when the war is over.
void CampaignOffice::ReplayMission_Click() {
    SharedState& s = m_context.state;
    m_view.setPicture1Visible(false);
    soundAlways("splash.wav");
    m_view.setPointer(OfficePointer::Hourglass);
    CheckHistoricalDates(m_context);

    if (!WinPath::isFile(WinPath::native(s.GUserDataDir + FLIGHT_RECORD))) {
        // The pointer is restored before the message, so the hourglass is not left showing while
        // the player reads it.
        m_view.setPointer(OfficePointer::NoDrop);
        m_context.ui.message(NO_FLIGHT_DATA_TEXT);
        m_context.clock.processEvents();
        return;
    }
    if (s.GWarOver) {
        m_view.setLabelVisible(OfficeLabel::GoMapRoom, false);
        m_view.setLabelVisible(OfficeLabel::ReplayMission, false);
        m_view.setLabelVisible(OfficeLabel::NextMission, false);
    } else {
        m_neighbours.UnloadNews();
        m_neighbours.ShowMissionReplay();
    }
    m_view.setPointer(OfficePointer::NoDrop);
}

// The ready flag and the three outcome flags are cleared before the saves run, so the saves see
// them already false.
void CampaignOffice::Exits_Click() {
    SharedState& s = m_context.state;
    m_context.log.write("--Campaign: Exiting");
    soundAlways("button1.wav");
    s.GMissionReadyToFly = false;
    s.GOutcomeDied = false;
    s.GOutcomeInjured = false;
    s.GOutcomeCaptured = false;

    // The player leaves whatever happens; what was not saved is said, once each.
    auto report = [this](bool saved, const SaveStep& step) {
        if (saved) return;
        m_context.log.write(step.logLine);
        m_context.ui.messageBox(step.message, BoxButtons::Ok, BoxIcon::Exclamation);
    };
    // Each save is an argument, so it has finished before report looks at its result. Separate
    // statements keep one failure from skipping the saves after it.
    report(m_neighbours.SavePilotDossier(), DOSSIER_SAVE);
    report(CM_SaveSettings(), SETTINGS_SAVE);
    report(m_neighbours.Save_Daily_Settings(), WEATHER_SAVE);

    // The main menu is shown before anything is unloaded, and the office itself goes last, once
    // its pages are gone.
    m_view.showMainMenu();
    m_context.clock.processEvents();
    m_neighbours.UnloadNews();
    m_view.unloadInformationPage();
    m_view.unloadOffice();
}

void CampaignOffice::Picture1_Click() {
    m_view.setPicture1Visible(false);
    m_context.clock.processEvents();
}

void CampaignOffice::mouseOver(std::optional<OfficeLabel> label) {
    // Every label is coloured afresh on each move, so the label the mouse has just left is reset
    // without being remembered.
    for (const OfficeLabelRow& row : OFFICE_LABELS) m_view.setLabelColour(row.label, hoverColour(row.label, label));
}

} // namespace qel
