#pragma once
// The campaign office's neighbours with the Pilot Dossiers screen and the
// newspaper in the build: the office and the Duty Room open the active
// pilot's dossier on it, the office's exits unload the newspaper, and its
// aircraft labels open the aircraft data sheet; every
// other part is as UnbuiltCampaignNeighbours has it.

#include "app/unbuilt_campaign_neighbours.h"

namespace qel {

class CampaignScreenNeighbours : public UnbuiltCampaignNeighbours {
public:
    CampaignScreenNeighbours(AppContext& context, MenuNeighbours& menu, WorkshopsService& workshops,
                             PilotNeighbours& pilots)
        : UnbuiltCampaignNeighbours(context, menu, workshops, pilots), m_context(context) {}

    void OpenPilotDossier(int pilotId) override;
    void Show_Aircraft_Stats(std::string& nation, std::string& craft) override;
    void UnloadNews() override;

private:
    AppContext& m_context;
};

} // namespace qel
