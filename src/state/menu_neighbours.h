#pragma once
// What the main menu reaches in the other parts of the program: the
// Workshops screen's start-up services, the first-time installation, the
// pilot records, the campaign office, quick combat, the launches and the
// credits. A part that is not in this build answers false from the call that
// needs it, after telling the player; the menu entry then stops as it does
// after any failing step and leaves the menu usable.
//
// A step says whether it failed through its answer alone: one that raises an
// error flag (GDataFileError, GCFS3FileError, GCFS3PilotMissing,
// GCraftInvalid) also answers false, so the menu never reads a flag beside
// the answer.

#include <functional>

namespace qel {

// What reloading the campaign state found.
enum class RefreshResult {
    Done,
    Failed,               // a data file failed (GDataFileError)
    AircraftUnavailable,  // the state is loaded, but an aircraft failed its check (GCraftInvalid)
};

class MenuNeighbours {
public:
    virtual ~MenuNeighbours() = default;

    // The Workshops screen: its one-time set-up (on a fatal error it calls
    // `exitsClick` itself and leaves GStartupFailed set), and its unload,
    // which saves the settings.
    virtual void Initialize_Manager(const std::function<void()>& exitsClick) = 0;
    virtual void UnloadWorkshops() = 0;
    virtual bool ShowWorkshops() = 0;
    virtual void HideWorkshops() = 0;
    virtual void SetWorkshopsPointerNormal() = 0;
    virtual void EnableWorkshopsQCLabel() = 0;

    // Simulator file staging: sets GInstallFailed on failure.
    virtual void Install_QEL() = 0;
    // Removes the staged flight file; ignores every error.
    virtual void FileClean() = 0;
    virtual bool SetPeriod() = 0;

    // Pilot records.
    virtual bool GetPilotDossier(int& pilotId) = 0;
    virtual bool GetPilotUnlimStats() = 0;
    virtual bool WriteUiselToCurrentPilot(int& pilotId) = 0;
    // Loads the Pilot Dossiers screen in the mode "maintain", scans the
    // dossiers, shows the active one and makes the screen visible.
    virtual bool OpenPilotDossiers() = 0;

    // The campaign office.
    virtual void LoadCampaignOffice() = 0;  // unseen, at start-up
    virtual RefreshResult DataRefresh() = 0;
    virtual bool DutyRoster() = 0;
    virtual bool CampaignOffice_Form_Preload() = 0;

    // Quick combat: the scenario screen of the menu, and CFS3's own quick combat.
    virtual bool OpenMissions() = 0;  // loads QELMissions, prepares it, makes it visible
    virtual bool QuickCombat_Form_Preload() = 0;
    virtual bool ShowQuickCombat() = 0;

    // The two entries that launch a flight straight from the menu.
    virtual bool CustomMission_Click() = 0;
    virtual bool MultiPlayer_Click() = 0;

    // The credits screen, loaded and made visible.
    virtual bool OpenCredits() = 0;
};

} // namespace qel
