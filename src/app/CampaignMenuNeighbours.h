#pragma once
// The main menu's neighbours with the campaign office, the pilot records and
// the Workshops screen in the build: the start-up loads the office and the
// Workshops unseen, the data refresh, the duty roster and the entry are the
// office's, the dossier, CFS3's pilot file and user selections are the pilot
// records', "Pilot Dossiers" opens the dossiers and "Workshops" shows its
// screen; every other part is as MenuStagingNeighbours has it.

#include "app/ScreenInstallationNeighbours.h"
#include "app/menu_staging_neighbours.h"

namespace qel {

class CampaignMenuNeighbours : public MenuStagingNeighbours {
public:
    CampaignMenuNeighbours(AppContext& context, WorkshopsService& workshops)
        : MenuStagingNeighbours(context, workshops), m_context(context), m_installation(context, workshops) {}

    // What the installation reaches here; the Workshops commands run it too.
    InstallationNeighbours& installation() { return m_installation; }

    // Loads the Workshops screen unseen, then runs the start-up's set-up.
    void Initialize_Manager(const std::function<void()>& exitsClick) override;
    // Unloads the Workshops screen, which saves the settings once.
    void UnloadWorkshops() override;
    bool ShowWorkshops() override;
    void HideWorkshops() override;
    void SetWorkshopsPointerNormal() override;
    void EnableWorkshopsQCLabel() override;

    void Install_QEL() override;
    // The active pilot's dossier; GPilotUnavailable tells whether he can fly.
    bool GetPilotDossier(int& pilotId) override;
    // False when CFS3's pilot file lacks the pilot or cannot be read or repaired.
    bool GetPilotUnlimStats() override;
    // False when CFS3's user selections cannot be processed.
    bool WriteUiselToCurrentPilot(int& pilotId) override;

    void LoadCampaignOffice() override;
    RefreshResult DataRefresh() override;
    // False also when the refresh before it left an aircraft invalid: the
    // campaign must not open on a squadron it cannot fly.
    bool DutyRoster() override;
    // The office's entry; true when it left the office up for the player.
    bool CampaignOffice_Form_Preload() override;
    bool OpenPilotDossiers() override;

private:
    AppContext& m_context;
    ScreenInstallationNeighbours m_installation;
};

} // namespace qel
