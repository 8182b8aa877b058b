#pragma once
// The main menu's neighbours as this build has them: the Workshops service,
// the two small staging services and the war period set-up are real; every
// other part answers that it is not available yet, so its menu entry stops
// and the menu stays usable.

#include "app/installation_neighbours.h"
#include "app/unbuilt_staging_neighbours.h"
#include "state/menu_neighbours.h"

#include <string_view>

namespace qel {

struct AppContext;
class WorkshopsService;

class UnbuiltNeighbours : public MenuNeighbours {
public:
    UnbuiltNeighbours(AppContext& context, WorkshopsService& workshops)
        : m_context(context), m_workshops(workshops), m_staging(context), m_installation(context, workshops) {}

    void Initialize_Manager(const std::function<void()>& exitsClick) override;
    void UnloadWorkshops() override;
    bool ShowWorkshops() override { return notAvailable("The Workshops screen is"); }
    void HideWorkshops() override {}
    void SetWorkshopsPointerNormal() override {}
    void EnableWorkshopsQCLabel() override {}

    void Install_QEL() override;
    void FileClean() override;
    bool SetPeriod() override;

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

    // "<what> not available yet in this version of Qelvane."
    static std::string notAvailableText(std::string_view what);

private:
    bool notAvailable(std::string_view what);

    AppContext& m_context;
    WorkshopsService& m_workshops;
    UnbuiltStagingNeighbours m_staging;
    SettingsInstallationNeighbours m_installation;
};

} // namespace qel
