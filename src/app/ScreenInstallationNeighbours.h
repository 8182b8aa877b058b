#pragma once
// What the installation reaches with the screens in the build: the main
// menu's entries and its exit, the campaign office and the Workshops pointer.

#include "app/settings_installation_neighbours.h"

namespace qel {

class ScreenInstallationNeighbours : public SettingsInstallationNeighbours {
public:
    using SettingsInstallationNeighbours::SettingsInstallationNeighbours;

    void setMenuEntriesVisible(std::span<const MenuLabel> entries, bool visible) override;
    void reloadCampaignOffice() override;
    void setWorkshopsPointerBusy(bool busy) override;
    void leaveProgram() override;
};

} // namespace qel
