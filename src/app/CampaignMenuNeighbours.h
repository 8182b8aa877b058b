#pragma once
// The main menu's neighbours with the campaign office and the Pilot Dossiers
// screen in the build: the start-up loads the office unseen, the data
// refresh, the duty roster and the entry are the office's, and "Pilot
// Dossiers" opens the dossiers; every other part is as UnbuiltNeighbours has it.

#include "app/unbuilt_neighbours.h"

namespace qel {

class CampaignMenuNeighbours : public UnbuiltNeighbours {
public:
    CampaignMenuNeighbours(AppContext& context, WorkshopsService& workshops)
        : UnbuiltNeighbours(context, workshops), m_context(context) {}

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
};

} // namespace qel
