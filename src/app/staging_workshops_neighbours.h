#pragma once
// What the Workshops screen reaches in the staging: the user-selections
// writer its exits run, the repair commands, the aircraft-configuration
// stores and the field of view of every aircraft.

#include "staging/workshops_commands.h"
#include "weather/workshops_neighbours.h"

namespace qel {

struct AppContext;
class InstallationNeighbours;

class StagingWorkshopsNeighbours : public WorkshopsNeighbours {
public:
    StagingWorkshopsNeighbours(AppContext& context, InstallationNeighbours& installation)
        : m_context(context), m_commands(context, installation) {}

    // False when the writer raised GCFS3FileError (it has told the player).
    bool WriteUiselToCurrentSettings() override;

    void ResetUisel_Click() override { m_commands.ResetUisel_Click(); }
    void PilotClear_Click() override { m_commands.PilotClear_Click(); }
    void Defaults_Click() override { m_commands.Defaults_Click(); }
    void ManInstall_Click() override { m_commands.ManInstall_Click(); }
    void BackupOffline_Click() override;
    void BackupOnline_Click() override;
    void RestoreQELDefaultCraftConfigs_Click() override;
    void SetAircraftFOVs_click() override;
    void ConfigCFS3_Click() override { m_commands.ConfigCFS3_Click(); }
    void Label23_Click() override { m_commands.Label23_Click(); }

private:
    AppContext& m_context;
    WorkshopsCommands m_commands;
};

} // namespace qel
