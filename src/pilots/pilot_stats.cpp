/*
 * Finds the pilot dossiers on disk, brings one into the shared line buffer and makes its pilot the
 * active one. A scan rebuilds the browse list and reads its first dossier; PilotDossierCurrent
 * goes straight to a given pilot and looks up his place in that list. Both record the pilot's
 * number beside the lines, and a selection takes the number and the campaign values from there, so
 * the two must belong together. ShownDamaged marks a pilot whose lines could not be read, and the
 * handlers that make a pilot active refuse him.
 */
#include "pilots/pilot_stats.h"

#include "pilots/dossier_fields.h"
#include "pilots/pilot_dossier.h"
#include "pilots/pilot_file_set.h"
#include "pilots/pilot_neighbours.h"
#include "pilots/pilot_paths.h"
#include "pilots/pilot_stats_view.h"
#include "pilots/uisel_pilot.h"

#include "platform/runtime_log.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/historical_dates.h"
#include "shell/sounds.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <array>
#include <system_error>

namespace qel {

namespace {

constexpr std::string_view NO_PILOT_NOTICE =
    "No Pilot exists - Create a Pilot! -  you will now be taken to the Enlist Pilot section when you have selected "
    "and completed all your Pilot details be sure to press the 'Enlist This Pilot' button";

// Unchanged leaves a button as the opening before left it, so what such a button shows depends on
// the order in which modes were used.
enum class Show { Unchanged, Shown, Hidden };

// Which buttons each opening of the screen offers. The last column stands
// for Help and the three position boxes together.
struct ModeRow {
    std::string_view mode;
    // The rows of MODE_TABLE fill these fields by position. Swapping two of them still compiles
    // but moves the settings to the wrong buttons.
    Show next, prev, select, newPilot, enlistBox, retire, done, mainMenu, makeActive, findActive, clearLog, help;
};
constexpr Show S = Show::Shown, H = Show::Hidden, U = Show::Unchanged;
constexpr std::array<ModeRow, 6> MODE_TABLE{{
    //  mode           Next Prev Sel  New  Box  Ret  Done Main Make Find Clear Help
    {"current",      H,   H,   H,   H,   H,   H,   S,   H,   H,   H,   S,    H},
    {"findcurrent",  S,   S,   H,   S,   S,   S,   H,   S,   S,   U,   S,    U},
    {"peruse",       S,   S,   H,   H,   H,   H,   S,   H,   H,   U,   S,    U},
    {"maintain",     S,   S,   H,   S,   U,   S,   H,   S,   U,   U,   S,    U},
    {"select",       S,   S,   S,   S,   S,   H,   S,   H,   H,   H,   U,    U},
    {"change",       S,   S,   S,   S,   S,   H,   S,   H,   H,   H,   U,    U},
}};

} // namespace

// Looks only for the file, not at its content, so a damaged dossier counts as existing and keeps
// its place in the list.
bool PilotStats::dossierExists(int pilotId) const { return WinPath::isFile(dossierPath(m_context.state, pilotId)); }

std::optional<DossierLineBuffer> PilotStats::readDossierLines(int pilotId) const {
    auto parsed = readDossierFile(dossierPath(m_context.state, pilotId));
    if (!parsed) return std::nullopt;
    return parsed->lines;
}

// Positions start at 1 and slot 0 is not used. Gaps in the numbers close up: dossiers 2, 5 and 9
// give BrowseTable[1] = 2, [2] = 5, [3] = 9 and a DossierCount of 3.
void PilotStats::listDossiers() {
    DossierBrowse& b = m_context.state.dossierBrowse;
    b.DossierCount = 0;
    for (int n = 1; n <= MAX_DOSSIERS; ++n)
        if (dossierExists(n)) b.BrowseTable[static_cast<size_t>(++b.DossierCount)] = n;
}

// Starts the screen afresh: it empties the buffer, lists the files and shows the dossier at
// position 1, or leads to the enlistment when there is none. The active pilot is not changed here.
void PilotStats::PilotDossierScan() {
    SharedState& s = m_context.state;
    DossierBrowse& b = s.dossierBrowse;
    for (int k = 0; k < DOSSIER_LINE_COUNT; ++k) s.DossierLines[static_cast<size_t>(k)].clear();
    b.NoDossierFound = false;
    m_view.setLabelVisible(PilotStatsLabel::ChangeActivePilot, true);
    // Nothing shown before the scan stays something the buttons act on.
    b.SelectedPilotNumber = b.ShownPilotNumber = 0;
    b.ShownDamaged = false;
    m_view.setTotalText("1");

    // Comes before the listing, so the list matches the files as this call leaves them.
    SettlePilotFiles(m_context);
    listDossiers();
    if (b.DossierCount > 0) {
        const int first = b.BrowseTable[1];
        // A damaged first dossier is reported and shown as such; the scan
        // goes on, so Next reaches the others.
        b.ReadPilotNumber = first;
        ReadDossier();
        // False only when the file vanished after the listing. A damaged dossier leaves
        // DossierFound true and sets ShownDamaged instead.
        if (!b.DossierFound) {
            m_context.ui.messageBox("Error Scanning or Reading Pilot Dossier Files! " +
                                        dossierPath(s, first).string() + " is gone since the folder was listed.",
                                    BoxButtons::Ok, BoxIcon::Critical);
            return;
        }
        // The first dossier found is position 1, whatever was shown before the scan.
        s.GDossierBrowseIndex = 1;
        m_view.setIndexText("1");
        showShownDossier();
        // The flag is set even when a pilot is already active, so later scans stay quiet too,
        // until Back_Click or Main_Click clears it.
        if (s.GCampaignPilotID == 0 && !s.GSelectPilotNoticeShown) m_context.ui.message("Select a Pilot for active duty!");
        s.GSelectPilotNoticeShown = true;
        m_view.setLabelEnabled(PilotStatsLabel::NextPilot, true);
        return;
    }

    // The form is emptied before the notice, so no former pilot shows behind it. DossierCount is 0
    // here, so the enlistment limit cannot refuse.
    b.NoDossierFound = true;
    ClearDossierDisplay();
    m_context.ui.message(NO_PILOT_NOTICE);
    NewPilot_Click();
    m_view.setTotalText("0");
    m_view.setIndexText("0");
    m_view.setLabelVisible(PilotStatsLabel::ChangeActivePilot, false);
}

// Takes its pilot from ReadPilotNumber and answers through DossierFound and ShownDamaged. A
// missing file leaves the shown pilot and his lines untouched.
void PilotStats::ReadDossier() {
    SharedState& s = m_context.state;
    DossierBrowse& b = s.dossierBrowse;
    b.DossierFound = true;
    if (!dossierExists(b.ReadPilotNumber)) {
        b.DossierFound = false;
        return;
    }
    auto lines = readDossierLines(b.ReadPilotNumber);
    // Set for a damaged dossier as well, so the number shown is the one the message names.
    b.ShownPilotNumber = b.SelectedPilotNumber = b.ReadPilotNumber;
    b.ShownDamaged = !lines;
    if (!lines) {
        m_context.ui.messageBox("Error Reading Pilot Dossier File! " + dossierPath(s, b.ReadPilotNumber).string() +
                                    " cannot be read whole; it was left as it is.",
                                BoxButtons::Ok, BoxIcon::Critical);
        // Without this the previous pilot's lines would stand under the new pilot's number.
        for (auto& line : s.DossierLines) line.clear();
        return;
    }
    s.DossierLines = *lines;
}


// Shows one given pilot wherever he stands in the list, and brings the browse position in line
// with him so that Next and Prev go on from there.
void PilotStats::PilotDossierCurrent(int pilotId) {
    SharedState& s = m_context.state;
    DossierBrowse& b = s.dossierBrowse;
    // A missing file and a damaged one both end as nothing here and share one message.
    auto lines = dossierExists(pilotId) ? readDossierLines(pilotId) : std::nullopt;
    // The pilot a later Select makes active stays the one shown: never a
    // pilot whose dossier is not the one on the screen.
    if (!lines) {
        m_context.ui.messageBox("Error Reading Current Pilot Dossier File! " + dossierPath(s, pilotId).string() +
                                    " cannot be read whole; it was left as it is.",
                                BoxButtons::Ok, BoxIcon::Critical);
        return;
    }
    b.NoDossierFound = false;
    s.DossierLines = *lines;
    b.ShownPilotNumber = b.SelectedPilotNumber = pilotId;
    b.ShownDamaged = false;

    // The position in the list counted from 1; 0 means he is not in it.
    auto position = [&b, pilotId]() -> int {
        for (int e = 1; e <= b.DossierCount; ++e)
            if (b.BrowseTable[static_cast<size_t>(e)] == pilotId) return e;
        return 0;
    };
    int at = position();
    // A pilot enlisted since the last scan, or a screen opened without one:
    // the list is brought up to date, so the position shown is his own and
    // not the one of the dossier shown before.
    if (at == 0) {
        listDossiers();
        at = position();
        m_view.setTotalText(std::to_string(b.DossierCount) + " Pilots");
    }
    // Can still be 0: the list stops at MAX_DOSSIERS, so a pilot numbered 101 is shown while the
    // position keeps its old value.
    if (at > 0) {
        m_view.setIndexText(std::to_string(at));
        s.GDossierBrowseIndex = at;
    }
    ShowDossier();
}

// A failed save is logged and told but undoes nothing: the pilot chosen stays active in memory.
void PilotStats::storeActivePilot() {
    if (m_neighbours.CM_SaveSettings()) return;
    m_context.log.error("Pilots: the active pilot was not stored in the campaign settings");
    m_context.ui.messageBox("The campaign settings could not be saved!", BoxButtons::Ok, BoxIcon::Exclamation);
}

// Makes the shown pilot active. His campaign values are taken from the line buffer, his full
// dossier is loaded, the choice is stored, and the screen is then scanned again and returned to
// him. An early return for a fallen or captured pilot, or for a dossier that does not load, stores
// 0 as the active pilot.
void PilotStats::SelectPilot_Click() {
    SharedState& s = m_context.state;
    // A dossier that cannot be read is never made the active pilot.
    if (s.dossierBrowse.ShownDamaged) return;
    s.GCampaignPilotID = s.dossierBrowse.SelectedPilotNumber;
    // The number is 0 when no dossier has been read since the scan; no pilot is active then, and
    // no setting is stored.
    if (s.GCampaignPilotID == 0) return;
    const std::string& status = s.DossierLines[STATUS_LINE];
    // Only these two exact words bar a pilot; any other status passes.
    if (status == "Deceased" || status == "Captured") {
        m_context.ui.message(status == "Deceased" ? "Pilot is Deceased - Select an In Service Pilot"
                                                  : "Pilot has been Captured - Select an In Service Pilot");
        s.GCampaignPilotID = 0;
        storeActivePilot();
        return;
    }

    m_neighbours.WeatherResetNow();
    s.GPlayerAircraft.clear();
    m_view.setPointer(PilotStatsPointer::Hourglass);
    // A reference to the live buffer, not a copy: the fields must be taken before the scan below
    // clears it.
    const DossierLineBuffer& L = s.DossierLines;
    s.GPlayerNation = L[1];
    // Any nation but Germany counts as the British side, so a pilot of France gets "Britain".
    s.GPlayerSide = L[1] == "Germany" ? "Germany" : "Britain";
    s.GPlayerSquadron = L[2];
    s.GPlayerRank = L[3];
    s.GPlayerFirstName = L[4];
    s.GPlayerLastName = L[5];
    // A date line that is no number leaves that part of the campaign date as it was.
    s.GDay = vb::CInt(L[12]).value_or(s.GDay);
    s.GMonth = vb::CInt(L[13]).value_or(s.GMonth);
    s.GYear = vb::CInt(L[14]).value_or(s.GYear);
    s.GCampaignStarted = true;
    s.GFlightSetup = false;
    s.GTransferFlight = false;

    const int pilotId = s.GCampaignPilotID;
    GetPilotDossier(m_context, pilotId);
    if (s.GPilotUnavailable) {
        // The dossier could not be loaded (the player has been told): a
        // pilot whose dossier is not in memory is not left active, or a
        // later save would write the previous pilot's values into his file.
        s.GCampaignPilotID = 0;
        storeActivePilot();
        m_view.setPointer(PilotStatsPointer::Normal);
        return;
    }
    storeActivePilot();
    WriteUiselToCurrentPilot(m_context, m_neighbours, pilotId);
    // A file error ends the selection at the main menu, before the period and the data are
    // refreshed. The pilot is already active and stored by then.
    if (s.GCFS3FileError) {
        Main_Click();
        return;
    }
    m_neighbours.SetPeriod();
    m_neighbours.DataRefresh();
    QCCraftSetup(s);
    // The scan rebuilds the list but shows position 1, so the second call is needed to return to
    // the active pilot. With dossiers 2, 5 and 9 and pilot 5 active, the first shows pilot 2 and
    // the second pilot 5 at position 2.
    PilotDossierScan();
    PilotDossierCurrent(s.GCampaignPilotID);
    m_view.setPointer(PilotStatsPointer::Normal);

    const bool german = s.GPlayerNation == "Germany";
    s.GPageTitle = german ? "JAGDSTAFFEL PILOT" : "ACTIVE SQUADRON PILOT";
    InformationPage page;
    page.heading = s.GPageTitle;
    page.text1 = "Current Active Pilot is: " + s.GPlayerRank + " " + s.GPlayerFirstName + " " + s.GPlayerLastName +
                 " Flying for " + s.GPlayerNation + " in " + s.GDossierUnitName +
                 ". Current Allocated Craft : " + s.DossierLines[86];
    page.picture = german ? "TransferG" : "Transfer";
    m_view.showInformationPage(page);
    m_view.setLabelEnabled(PilotStatsLabel::ChangeActivePilot, true);
}

// With three dossiers, position 1 enables only Next, position 2 both and position 3 only Prev. An
// empty list at position 1 enables neither.
void PilotStats::enableBrowseButtons() {
    const SharedState& s = m_context.state;
    m_view.setLabelEnabled(PilotStatsLabel::NextPilot, s.GDossierBrowseIndex < s.dossierBrowse.DossierCount);
    m_view.setLabelEnabled(PilotStatsLabel::PrevPilot, s.GDossierBrowseIndex != 1);
}

// Asks first, then drops what belongs to the previous pilot, on disk and in memory, and leaves the
// rest to SelectPilot_Click.
void PilotStats::ChangeActivePilot_Click() {
    SharedState& s = m_context.state;
    Sounds(m_context).click("button1.wav");
    // The active pilot stays as he is rather than give way to one whose
    // dossier cannot be read.
    if (s.dossierBrowse.ShownDamaged) {
        m_context.ui.messageBox("This Pilot Dossier cannot be read - the active pilot is unchanged.", BoxButtons::Ok,
                                BoxIcon::Exclamation);
        return;
    }
    if (!m_context.ui.confirm("Make this Pilot Active?")) {
        m_view.setLabelEnabled(PilotStatsLabel::ChangeActivePilot, true);
        enableBrowseButtons();
        return;
    }
    // The previous pilot's pending mission and flight results must not be
    // taken for the new pilot's.
    WinPath::removeIfThere(WinPath::native(s.GInstallDir + "Missions\\Historical\\" + "QEL_Camp_Mission.xml"));
    WinPath::removeIfThere(WinPath::native(s.GUserDataDir + "\\qelData.dat"));
    WinPath::removeIfThere(WinPath::native(s.GUserDataDir + "\\QELMissionFinalPosition.dat"));

    m_neighbours.SetCampaignOfficeBusy(true);
    // The previous pilot is given up before the new one is accepted. If SelectPilot_Click then
    // turns the new one down, no pilot is active and the campaign counts as not started.
    s.GCampaignStarted = false;
    s.GCampaignPilotID = 0;
    s.GNextFlightKnown = false;
    s.GMissionReadyToFly = false;
    s.GMissionPending = false;
    m_view.showScreen();
    enableBrowseButtons();
    m_neighbours.SetCampaignOfficeBusy(false);
    SelectPilot_Click();
}

// Does nothing when the pilot shown is already the active one, so his pending mission is not
// thrown away.
void PilotStats::Active_Click() {
    if (m_context.state.dossierBrowse.ShownPilotNumber != m_context.state.GCampaignPilotID) ChangeActivePilot_Click();
}

void PilotStats::ActivePilot_Click() {
    SharedState& s = m_context.state;
    if (s.GCampaignPilotID == 0) return;
    Sounds(m_context).click("Turnpage.wav");
    m_neighbours.SetCampaignOfficeBusy(true);
    // Must come before PilotDossierCurrent: setting the mode puts the browse position back to 1,
    // and the dossier call then sets the real one, which enableBrowseButtons reads.
    PilotStatsMode("findcurrent");
    s.GPilotStatsMode = "findcurrent";
    PilotDossierCurrent(s.GCampaignPilotID);
    enableBrowseButtons();
    m_view.showScreen();
    m_neighbours.SetCampaignOfficeBusy(false);
}

void PilotStats::ClearLog_Click() {
    SharedState& s = m_context.state;
    Sounds(m_context).click("button1.wav");
    if (!m_context.ui.confirm("Clear Pilot Log and Claims Log?")) return;
    // The logs cleared are those of the pilot shown, who need not be the active one. His dossier
    // file is not touched, and the redraw follows the removal so that it no longer finds the old
    // logs.
    const int shown = s.dossierBrowse.ShownPilotNumber;
    WinPath::removeIfThere(pilotLogPath(s, shown));
    WinPath::removeIfThere(pilotClaimsPath(s, shown));
    ShowDossier();
}

void PilotStats::Back_Click() {
    // Lets the next opening of the screen ask for a pilot again.
    m_context.state.GSelectPilotNoticeShown = false;
    Sounds(m_context).click("button1.wav");
    m_view.unloadScreen();
}

// Applies the table row whose word matches. The browse position goes back to 1 in any case, while
// an unknown word leaves the buttons as they are.
void PilotStats::PilotStatsMode(const std::string& mode) {
    m_context.state.GDossierBrowseIndex = 1;
    m_view.setIndexText("1");
    for (const ModeRow& row : MODE_TABLE) {
        if (row.mode != mode) continue;
        // One table value may drive several labels: the help column sets four at once.
        auto set = [this](Show show, std::initializer_list<PilotStatsLabel> labels) {
            if (show == Show::Unchanged) return;
            for (PilotStatsLabel label : labels) m_view.setLabelVisible(label, show == Show::Shown);
        };
        set(row.next, {PilotStatsLabel::NextPilot});
        set(row.prev, {PilotStatsLabel::PrevPilot});
        set(row.select, {PilotStatsLabel::SelectPilot});
        set(row.newPilot, {PilotStatsLabel::NewPilot});
        set(row.enlistBox, {PilotStatsLabel::EnlistPilotBox});
        set(row.retire, {PilotStatsLabel::DeletePilot});
        set(row.done, {PilotStatsLabel::Back});
        set(row.mainMenu, {PilotStatsLabel::Main});
        set(row.makeActive, {PilotStatsLabel::ChangeActivePilot});
        set(row.findActive, {PilotStatsLabel::ActivePilot});
        set(row.clearLog, {PilotStatsLabel::ClearLog});
        set(row.help, {PilotStatsLabel::Help, PilotStatsLabel::Index, PilotStatsLabel::Outof, PilotStatsLabel::Total});
        return;
    }
}

void PilotStats::NewPilot_Click() {
    // Relies on the count of the last listing: 99 dossiers still open the enlistment, 100 do not.
    if (m_context.state.dossierBrowse.DossierCount >= MAX_DOSSIERS) {
        m_context.ui.messageBox(
            "Maximum of 100 pilots allowed - to enlist another pilot you must delete at least one existing pilot!",
            BoxButtons::Ok);
        return;
    }
    Sounds(m_context).click("button1.wav");
    // This screen is hidden only once the enlistment has opened; after a refusal it stays in view,
    // so the player is not left without a window.
    if (!m_neighbours.OpenEnlistment()) {
        m_enlistmentRefused = true;
        return;
    }
    m_view.hideScreen();
}

// Also the way out for SelectPilot_Click after a file error. The screen is unloaded last, once the
// main menu is back.
void PilotStats::Main_Click() {
    Sounds(m_context).click("button1.wav");
    m_neighbours.HideCampaignOffice();
    m_view.returnToMainMenu();
    m_context.state.GSelectPilotNoticeShown = false;
    m_view.unloadScreen();
}

} // namespace qel
