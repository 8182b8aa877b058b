#pragma once
// What the Workshops screen reaches in the simulator file staging: the writer
// of CFS3's user selections that its exits run, and the maintenance and
// aircraft-configuration buttons. A part that is not in this build says so to
// the player.

namespace qel {

class WorkshopsNeighbours {
public:
    virtual ~WorkshopsNeighbours() = default;

    // Writes the runtime options into CFS3's user selections. False when it
    // failed, after showing the player its own message.
    virtual bool WriteUiselToCurrentSettings() = 0;

    // The maintenance buttons: "Reset 'CFS3' Files", "Delete All Pilots",
    // "Set  to Defaults", "Reset/Install QEL".
    virtual void ResetUisel_Click() = 0;
    virtual void PilotClear_Click() = 0;
    virtual void Defaults_Click() = 0;
    virtual void ManInstall_Click() = 0;
    // The aircraft-configuration stores of "MP Aircraft Config": "Backup As
    // Offline", "Backup As Online", "Restore QEL  Default".
    virtual void BackupOffline_Click() = 0;
    virtual void BackupOnline_Click() = 0;
    virtual void RestoreQELDefaultCraftConfigs_Click() = 0;
    // "SET FOV": the two field-of-view boxes applied to every aircraft.
    virtual void SetAircraftFOVs_click() = 0;
    // "Graphics Config" and the clickable text above it: CFS3's configurator.
    virtual void ConfigCFS3_Click() = 0;
    virtual void Label23_Click() = 0;
};

} // namespace qel
