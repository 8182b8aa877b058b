#pragma once
// What the enlistment reaches in parts of the program that are built apart:
// the aircraft check of the staging, the aircraft data sheet, the squadron
// history screen, the enlistment screen that the history hands its choice
// back to, and the Pilot Dossiers screen that shows a pilot once enlisted. A part that is not in this build
// says so to the player.

#include <string>

namespace qel {

class EnlistmentChoiceView;

class EnlistNeighbours {
public:
    virtual ~EnlistNeighbours() = default;

    // Simulator file staging: clears GCraftInvalid, then sets it when the
    // CFS3 variant `variant` is not installed and intact. Shows nothing.
    virtual void QELCraftCertify(std::string& variant) = 0;
    // The aircraft data sheet of `craft` for `nation`; returns at once.
    virtual void Show_Aircraft_Stats(std::string& nation, std::string& craft) = 0;
    // Shows the squadron history screen, which starts from the date or, with
    // GSquadHistoryByRecord, steps through the periods; its Done writes the
    // choice back into the enlistment screen and shows it again.
    // False when it could not be shown (the enlistment screen then stays).
    virtual bool ShowSquadHistory() = 0;
    // The enlistment screen as the squadron history's Done writes into it,
    // loaded when it is not; null while this build has none.
    virtual EnlistmentChoiceView* enlistmentScreen() = 0;
    // Unloads the Pilot Dossiers screen when it is loaded.
    virtual void UnloadPilotStats() = 0;
    // The Pilot Dossiers screen in its "maintain" mode, its dossiers listed
    // afresh, showing pilot `pilotId`'s dossier.
    virtual void ShowNewPilotDossier(int pilotId) = 0;
    // The Pilot Dossiers screen asks whether its shown pilot shall become the
    // active one, and makes him so.
    virtual void ChangeActivePilot() = 0;
};

} // namespace qel
