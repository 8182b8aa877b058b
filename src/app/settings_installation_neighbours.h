#pragma once
// What the installation reaches in this build without screens: the Workshops
// settings. The screens' parts (the menu's entries, the campaign office, the
// Workshops pointer, the exit) are ScreenInstallationNeighbours'.

#include "staging/installation.h"

namespace qel {

struct AppContext;
class WorkshopsService;

class SettingsInstallationNeighbours : public InstallationNeighbours {
public:
    SettingsInstallationNeighbours(AppContext& context, WorkshopsService& workshops)
        : m_context(context), m_workshops(workshops) {}

    bool Get_Settings() override;
    bool Save_Settings() override;
    void Reset_Settings() override;
    void setMenuEntriesVisible(std::span<const MenuLabel>, bool) override {}
    void reloadCampaignOffice() override {}
    void setWorkshopsPointerBusy(bool) override {}
    void leaveProgram() override {}

protected:
    AppContext& m_context;
    WorkshopsService& m_workshops;
};

} // namespace qel
