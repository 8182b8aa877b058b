#pragma once
// What the Workshops screen reaches in the staging as this build has it: the
// user-selections writer is the staging's own; every button says that its
// command is not available yet.

#include "weather/workshops_neighbours.h"

#include <string_view>

namespace qel {

struct AppContext;

class UnbuiltWorkshopsNeighbours : public WorkshopsNeighbours {
public:
    explicit UnbuiltWorkshopsNeighbours(AppContext& context) : m_context(context) {}

    // False when the writer raised GCFS3FileError (it has told the player).
    bool WriteUiselToCurrentSettings() override;

    void ResetUisel_Click() override { notAvailable("Resetting CFS3's files is"); }
    void PilotClear_Click() override { notAvailable("Deleting all pilots is"); }
    void Defaults_Click() override { notAvailable("Setting the defaults is"); }
    void ManInstall_Click() override { notAvailable("Resetting and installing Qelvane is"); }
    void BackupOffline_Click() override { notAvailable("The offline aircraft store is"); }
    void BackupOnline_Click() override { notAvailable("The online aircraft store is"); }
    void RestoreQELDefaultCraftConfigs_Click() override { notAvailable("Restoring the default aircraft is"); }
    void SetAircraftFOVs_click() override { notAvailable("Setting the aircraft's field of view is"); }
    void ConfigCFS3_Click() override { notAvailable("CFS3's configurator is"); }
    void Label23_Click() override { notAvailable("CFS3's configurator is"); }

private:
    void notAvailable(std::string_view what);

    AppContext& m_context;
};

} // namespace qel
