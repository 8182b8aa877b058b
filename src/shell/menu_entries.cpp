/*
 * Carries out the clicks on the main menu as sequences of steps, most of which leave early through
 * endStep, which gives the labels and the pointer back. Campaigns_Click and QCMission_Click start
 * with pilotEntryBegins; QCMenu_Click makes a shorter start of its own and shares quickCombatSetUp
 * with QCMission_Click. Steps pass their results on through SharedState as well as by return
 * value, so their order matters: GPilotUnavailable is tested after GetPilotDossier, and GWarOver
 * right after CheckHistoricalDates. The menu is hidden only once the part it leads to has opened,
 * so a failed step leaves it on the screen.
 */
#include "menu_entries.h"

#include "platform/clock.h"
#include "platform/ui.h"
#include "shell/historical_dates.h"
#include "state/menu_neighbours.h"
#include "platform/runtime_log.h"
#include "shell/sounds.h"
#include "shell/startup_sequence.h"
#include "shell/swapped_skins.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <string>

namespace qel {

namespace {

constexpr const char* NOT_INITIALISED_TEXT =
    "QEL has not initialised properly - send your QELlog.txt log file located in \\Ostrevel "
    "Qelvane\\campaigns\\CampaignData to QEL support for assistance! QEL will now exit!";
constexpr const char* NOT_INSTALLED_TEXT = "QEL has not auto installed - try manually installing in the Workshops";
constexpr const char* DOSSIER_MISSING_TEXT =
    "Pilot Dossier File Missing, Pilot is Deceased, Captured, or Not Selected - Goto Pilots and Enlist New Pilot or "
    "press the Change/Select Active Pilot Button, and press the Select Button directly below your Enlisted Pilot to "
    "Activate him!";

} // namespace

// True means the message was shown and the exit was requested; the caller must return at once and
// leave the menu as it is.
bool MenuEntries::startupGuardStops() {
    if (!m_context.state.GInitialising) return false;
    m_context.ui.messageBox(NOT_INITIALISED_TEXT, BoxButtons::Ok);
    m_startup.Exits_Click();
    return true;
}

// Leaves the labels disabled, so each path that follows has to enable them again, through endStep
// or directly.
void MenuEntries::busyState(bool hourglass) {
    m_view.setLabelsEnabled(false);
    if (hourglass) m_view.setPointer(MenuPointer::Hourglass);
    m_view.setPicture1Visible(false);
    m_view.unloadInformationPage();
    m_context.state.GFlightBusy = false;
}

// True tells the caller to stop. The player has been told by then, but the menu is not restored
// here, so callers go on to endStep.
bool MenuEntries::notInstalled() {
    if (m_context.state.GQEL3Loaded) return false;
    m_context.ui.message(NOT_INSTALLED_TEXT);
    return true;
}

void MenuEntries::clickWhileMusicOff() { Sounds(m_context).click("button1.wav"); }

void MenuEntries::clickAlways() {
    std::string name = "button1.wav";
    Sounds(m_context).PlaySoundOpening(name);
}

// Besides showing the page this clears GCampaignStarted. Labels and pointer are left to the
// caller: Campaigns_Click ends the entry afterwards, while the quick combat entries carry on.
void MenuEntries::dossierPage() {
    SharedState& s = m_context.state;
    const bool german = s.GPlayerNation == "Germany";
    s.GPageTitle = german ? "INFORMATIONEN" : "INFORMATION";
    s.GCampaignStarted = false;
    InformationPage page;
    page.mode = PageMode::Picture;
    page.heading = s.GPageTitle;
    page.text1 = DOSSIER_MISSING_TEXT;
    page.picture = german ? "KilledG" : "Killed";
    m_view.showInformationPage(page);
}

void MenuEntries::endStep() {
    m_view.setLabelsEnabled(true);
    m_view.setPointer(MenuPointer::NoDrop);
}

// On false there is nothing left for the caller to undo. The pilot is tested before busyState
// because Pilots_Click makes its own start, with the guard and the busy menu, and finishes with
// endStep itself.
bool MenuEntries::pilotEntryBegins() {
    SharedState& s = m_context.state;
    s.GDataFileError = false;
    if (startupGuardStops()) return false;
    if (s.GCampaignPilotID == 0) {
        Pilots_Click();
        return false;
    }
    busyState();
    if (notInstalled()) {
        endStep();
        return false;
    }
    return true;
}

void MenuEntries::Campaigns_Click() {
    SharedState& s = m_context.state;
    if (!pilotEntryBegins()) return;
    s.GCFS3QCMode = false;
    s.GSingleMissionMode = false;
    s.GCampaignEntry = true;
    clickWhileMusicOff();

    // endStep returns nothing, so this form restores the menu and leaves the entry in one
    // statement.
    if (!m_neighbours.GetPilotDossier(s.GCampaignPilotID)) return endStep();
    if (s.GPilotUnavailable) {
        dossierPage();
        return endStep();
    }
    CheckHistoricalDates(m_context);
    // Tested before WriteUiselToCurrentPilot and the steps after it, so none of them runs for a
    // war that is over.
    if (s.GWarOver) return endStep();
    m_context.log.write("--Campaign: Entering State");
    if (!m_neighbours.WriteUiselToCurrentPilot(s.GCampaignPilotID)) return endStep();
    if (!m_neighbours.SetPeriod()) return endStep();
    // An aircraft that failed its check stops the entry at the duty roster, which keeps that verdict.
    if (m_neighbours.DataRefresh() == RefreshResult::Failed) return endStep();
    if (!m_neighbours.DutyRoster()) return endStep();
    if (!m_neighbours.GetPilotUnlimStats()) return endStep();
    m_context.clock.processEvents();
    // The result is held back so that the window system's events are processed on failure too,
    // before the entry stops.
    bool shown = m_neighbours.CampaignOffice_Form_Preload();
    m_context.clock.processEvents();
    if (!shown) return endStep();

    m_view.hideMenu();
    m_context.log.write("--Campaign Player Stats: " + s.GPlayerSquadron + " Date: " + s.GDateText + " Time: " +
                        s.GClockText);
    // The menu stays hidden until the campaign office's "Main Menu" shows it.
    m_view.setLabelsEnabled(true);
}

bool MenuEntries::quickCombatSetUp(const char* logLine, bool reenableQCLabel) {
    SharedState& s = m_context.state;
    m_context.log.write(logLine);
    const bool stats = m_neighbours.GetPilotUnlimStats();
    m_context.clock.processEvents();
    if (!stats) return false;
    if (!m_neighbours.WriteUiselToCurrentPilot(s.GCampaignPilotID)) return false;
    if (!m_neighbours.SetPeriod()) return false;
    // Campaigns_Click stops only on Failed and goes on to the duty roster with
    // AircraftUnavailable; quick combat stops on both. The label is enabled again only for
    // QCMenu_Click, which passes true because the Workshops screen disabled it before the entry
    // began.
    switch (m_neighbours.DataRefresh()) {
    case RefreshResult::Done: break;
    case RefreshResult::Failed: return false;
    case RefreshResult::AircraftUnavailable:
        if (reenableQCLabel) m_neighbours.EnableWorkshopsQCLabel();
        return false;
    }
    QCCraftSetup(s);
    // Copied only after the steps above have succeeded, so a set-up that stops early leaves the
    // previously saved aircraft as it was.
    s.GSavedAircraftName = s.GPlayerAircraftName;
    s.GSavedAircraft = s.GPlayerAircraft;
    m_context.clock.processEvents();
    return true;
}

void MenuEntries::QCMission_Click() {
    SharedState& s = m_context.state;
    if (!pilotEntryBegins()) return;
    s.GSingleMissionMode = true;
    clickWhileMusicOff();

    if (!m_neighbours.GetPilotDossier(s.GCampaignPilotID)) return endStep();
    CheckHistoricalDates(m_context);
    if (s.GWarOver) return endStep();
    // A pilot who cannot fly the campaign may still fly quick combat.
    if (s.GPilotUnavailable)
        dossierPage();
    else if (!quickCombatSetUp("--Missions and QC: Entering State", false))
        return endStep();

    // A launch that stopped before its flight left its skins on; they come
    // off before the screen starts afresh.
    restoreSwappedSkins(s, m_context.log);
    // Also reached with an unavailable pilot, for whom quickCombatSetUp was skipped; GEnemyCraft
    // and the saved aircraft then keep their earlier values.
    if (!m_neighbours.OpenMissions()) return endStep();
    m_context.clock.processEvents();
    m_neighbours.HideWorkshops();
    m_context.clock.processEvents();
    m_context.clock.sleepMs(1000);
    m_view.hideMenu();
    m_view.setLabelsEnabled(true);
    m_neighbours.SetWorkshopsPointerNormal();
}

void MenuEntries::QCMenu_Click() {
    SharedState& s = m_context.state;
    if (s.GCampaignPilotID == 0) return Pilots_Click();
    // The Workshops screen's "CFS3 QC" has already disabled the labels.
    m_view.setPointer(MenuPointer::Hourglass);
    m_context.clock.processEvents();
    m_view.setPicture1Visible(false);
    m_view.unloadInformationPage();
    s.GFlightBusy = false;
    if (notInstalled()) return endStep();
    s.GCFS3QCMode = true;
    clickWhileMusicOff();

    if (!m_neighbours.GetPilotDossier(s.GCampaignPilotID)) return endStep();
    CheckHistoricalDates(m_context);
    if (s.GWarOver) return endStep();
    // An unavailable pilot skips the set-up and the first preload but still reaches the quick
    // combat screen below.
    if (s.GPilotUnavailable) {
        dossierPage();
    } else {
        if (!quickCombatSetUp("--CFS3 QC: Entering State", true)) return endStep();
        if (!m_neighbours.QuickCombat_Form_Preload()) return endStep();
        m_context.clock.processEvents();
    }

    m_view.setLabelsEnabled(true);
    restoreSwappedSkins(s, m_context.log);
    // Prepared again now that the skins are off.
    if (!m_neighbours.QuickCombat_Form_Preload() || !m_neighbours.ShowQuickCombat()) return endStep();
    m_neighbours.HideWorkshops();
    m_view.hideMenu();
    m_neighbours.SetWorkshopsPointerNormal();
}

// Also called by other entries when GCampaignPilotID is 0. It must not start with
// pilotEntryBegins, which would call it again for want of a pilot, without end.
void MenuEntries::Pilots_Click() {
    SharedState& s = m_context.state;
    s.GDataFileError = false;
    if (startupGuardStops()) return;
    m_view.setLabelEnabled(MenuLabel::Pilots, false);
    m_view.setPointer(MenuPointer::Hourglass);
    clickWhileMusicOff();
    busyState();
    if (notInstalled()) return endStep();

    m_view.setPointer(MenuPointer::Hourglass);
    m_context.clock.processEvents();
    s.GPilotStatsMode = "maintain";
    // Only hiding the menu depends on the dossiers opening; endStep follows either way, so the
    // labels are ready when the menu is next seen.
    if (m_neighbours.OpenPilotDossiers()) m_view.hideMenu();
    endStep();
}

// Asks for neither a pilot nor GQEL3Loaded. The text of notInstalled sends the player to the
// Workshops to install by hand, so this entry has to open without the installation.
void MenuEntries::Workshops_Click() {
    SharedState& s = m_context.state;
    if (startupGuardStops()) return;
    m_view.setPicture1Visible(false);
    clickWhileMusicOff();
    s.GDataFileError = false;
    m_view.setLabelsEnabled(false);
    s.GFlightBusy = false;
    m_view.unloadInformationPage();
    // The menu stays visible beneath the Workshops screen.
    m_neighbours.ShowWorkshops();
    m_view.setLabelsEnabled(true);
}

void MenuEntries::Credits_Click() {
    if (startupGuardStops()) return;
    m_view.setPicture1Visible(false);
    m_view.setLabelsEnabled(false);
    m_view.setPointer(MenuPointer::Hourglass);
    clickAlways();
    m_view.unloadInformationPage();
    m_context.state.GFlightBusy = false;
    m_view.setPointer(MenuPointer::NoDrop);
    m_neighbours.OpenCredits();
    m_view.setLabelsEnabled(true);
}

void MenuEntries::Picture1_Click() {
    m_view.setPicture1Visible(false);
    // Lets the window system take the picture off the screen before the click sound is started.
    m_context.clock.processEvents();
    clickAlways();
}

void MenuEntries::CustomMission_Click() {
    if (startupGuardStops()) return;
    if (m_context.state.GCampaignPilotID == 0) return Pilots_Click();
    m_neighbours.CustomMission_Click();
    // The neighbour's call reports no result here, so the labels and the pointer are restored
    // whatever it did.
    endStep();
}

void MenuEntries::MultiPlayer_Click() {
    if (startupGuardStops()) return;
    if (m_context.state.GCampaignPilotID == 0) return Pilots_Click();
    m_neighbours.MultiPlayer_Click();
    endStep();
}

void MenuEntries::Exits_Click() { m_startup.Exits_Click(); }

// Each call colours the whole set afresh, so the label left behind needs no remembering. Without a
// label the && stops before the dereference and all turn normal.
void MenuEntries::mouseOver(std::optional<MenuLabel> label) {
    for (MenuLabel each : MENU_LABELS)
        m_view.setLabelColour(each, label && *label == each ? LabelColour::Highlight : LabelColour::Normal);
}

} // namespace qel
