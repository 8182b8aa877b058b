#pragma once
// The Pilot Dossiers screen's logic: finding the dossiers, reading one into
// the shown line buffer, making a pilot active, clearing a log, drawing the
// dossier with its pictures, and the log and claims pages. The screen
// (QELPilotStats) forwards its clicks here and shows what this decides
// through PilotStatsView.

#include "state/pilot_state.h"

#include <optional>
#include <string>

namespace qel {

struct AppContext;
class PilotNeighbours;
class PilotStatsView;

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
    // Lines 0..90 of dossier `pilotId`; nothing when the file is missing,
    // unreadable or shorter than a dossier.
    std::optional<DossierLineBuffer> readDossierLines(int pilotId) const;
    bool dossierExists(int pilotId) const;
    // Rebuilds BrowseTable and DossierCount from the files on disk.
    void listDossiers();
    // Next and Prev by the browse position.
    void enableBrowseButtons();
    void showLogList(LogBoxList list);
    void offerOtherList(LogBoxList shown);

    AppContext& m_context;
    PilotNeighbours& m_neighbours;
    PilotStatsView& m_view;
};

} // namespace qel
