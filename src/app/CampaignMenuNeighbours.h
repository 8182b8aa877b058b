#pragma once
// The main menu's neighbours with the campaign office and the Pilot Dossiers
// screen in the build: the start-up loads the office unseen, and "Pilot
// Dossiers" opens the dossiers; every other part is as UnbuiltNeighbours has it.

#include "app/unbuilt_neighbours.h"

namespace qel {

class CampaignMenuNeighbours : public UnbuiltNeighbours {
public:
    CampaignMenuNeighbours(AppContext& context, WorkshopsService& workshops)
        : UnbuiltNeighbours(context, workshops), m_context(context) {}

    void LoadCampaignOffice() override;
    bool OpenPilotDossiers() override;

private:
    AppContext& m_context;
};

} // namespace qel
