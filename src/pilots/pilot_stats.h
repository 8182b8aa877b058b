#pragma once
// The Pilot Dossiers screen's logic: finding the dossiers, reading one into
// the shown line buffer, making a pilot active, clearing a log, drawing the
// dossier with its pictures, and the log and claims pages. The screen
// (QELPilotStats) forwards its clicks here and shows what this decides
// through PilotStatsView.

#include "pilots/pilot_stats_view.h"
#include "state/pilot_state.h"

#include <optional>
#include <string>

namespace qel {

struct AppContext;
class PilotNeighbours;

class PilotStats {
public:
    PilotStats(AppContext& context, PilotNeighbours& neighbours, PilotStatsView& view)
        : m_context(context), m_neighbours(neighbours), m_view(view) {}

    // The dossiers and the active pilot.
    void PilotDossierScan();
    void ReadDossier();
    void PilotDossierCurrent(int pilotId);
    void SelectPilot_Click();
    void ChangeActivePilot_Click();
    void Active_Click();
    void ActivePilot_Click();
    void ClearLog_Click();
    void Back_Click();
    // The mode word of an opening: which buttons the screen offers.
    void PilotStatsMode(const std::string& mode);
    void NewPilot_Click();
    void Main_Click();

    // Browsing, help, retirement and the links of the dossier.
    void Form_Activate();
    void NextPilot_Click();
    void PrevPilot_Click();
    void Help_Click();
    void DeletePilot_Click();
    void PilotData_Click();
    void PilotID_Click();
    // The mouse moved over `label`, or over the screen or its background
    // pictures (nothing): the label buttons take their colours.
    void mouseOver(std::optional<PilotStatsLabel> label);

    // Drawing the shown dossier.
    void ShowDossier();
    void ClearDossierDisplay();
    void ShowNationRoundel();
    void DisplaySquadEmblem();
    void ShowPilotPhoto();
    void ShowMedals();

    // The log box.
    void ShowFlightLog();
    void ViewLog_Click();
    void ViewClaims_Click();
    void NextLogPage_Click();
    void PrevLogPage_Click();

    // Most dossiers the screen lists, browses and lets the player enlist.
    static constexpr int MAX_DOSSIERS = 100;

private:
    // Lines 0..90 of dossier `pilotId` as the load reads them; nothing when
    // the file is missing or the load would refuse it (damaged).
    std::optional<DossierLineBuffer> readDossierLines(int pilotId) const;
    bool dossierExists(int pilotId) const;
    // Rebuilds BrowseTable and DossierCount from the files on disk.
    void listDossiers();
    // Draws the dossier shown, or the empty form for one that is damaged.
    void showShownDossier();
    // Next and Prev by the browse position.
    void enableBrowseButtons();
    // Stores the active pilot as the campaign office's keys. The office
    // reads them back whenever it is loaded again (the refresh of a new
    // pilot may load it), so the store must name the pilot chosen here and
    // not the one before him. A refusal is told to the player.
    void storeActivePilot();
    void showLogList(LogBoxList list);
    void offerOtherList(LogBoxList shown);
    // Reads the next existing dossier from the shown one in steps of `step`
    // (+1 or -1). False when none was read: the shown pilot stays.
    bool probeDossier(int step);

    AppContext& m_context;
    PilotNeighbours& m_neighbours;
    PilotStatsView& m_view;
    // The enlistment could not be opened: activating the screen without a
    // dossier does not ask for it again (and again) after its refusal.
    bool m_enlistmentRefused = false;
};

} // namespace qel
