#pragma once
// What the main menu reaches that this build does not have: each part
// answers that it is not available yet, so its menu entry stops and the menu
// stays usable. The Workshops service and the staging are joined in
// MenuStagingNeighbours; the screens, the pilot records and the office in
// CampaignMenuNeighbours.

#include "app/not_available.h"
#include "state/menu_neighbours.h"

#include <string_view>

namespace qel {

struct AppContext;

class UnbuiltMenuNeighbours : public MenuNeighbours {
public:
    explicit UnbuiltMenuNeighbours(AppContext& context) : m_context(context) {}

    bool ShowWorkshops() override { return notAvailable("The Workshops screen is"); }
    void HideWorkshops() override {}
    void SetWorkshopsPointerNormal() override {}
    void EnableWorkshopsQCLabel() override {}

    bool GetPilotDossier(int&) override { return notAvailable("The pilot records are"); }
    bool GetPilotUnlimStats() override { return notAvailable("The pilot records are"); }
    bool WriteUiselToCurrentPilot(int&) override { return notAvailable("The pilot records are"); }
    bool OpenPilotDossiers() override { return notAvailable("The Pilot Dossiers screen is"); }

    void LoadCampaignOffice() override {}
    RefreshResult DataRefresh() override {
        notAvailable("The campaign office is");
        return RefreshResult::Failed;
    }
    bool DutyRoster() override { return notAvailable("The campaign office is"); }
    bool CampaignOffice_Form_Preload() override { return notAvailable("The campaign office is"); }

    bool OpenMissions() override { return notAvailable("Quick combat is"); }
    bool QuickCombat_Form_Preload() override { return notAvailable("CFS3 quick combat is"); }
    bool ShowQuickCombat() override { return notAvailable("CFS3 quick combat is"); }

    bool CustomMission_Click() override { return notAvailable("Quick Scenarios are"); }
    bool MultiPlayer_Click() override { return notAvailable("Multi Player is"); }
    bool OpenCredits() override { return notAvailable("The credits are"); }

private:
    bool notAvailable(std::string_view what) { return tellNotAvailable(m_context, what); }

    AppContext& m_context;
};

} // namespace qel
