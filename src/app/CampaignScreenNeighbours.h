#pragma once
// The campaign office's neighbours with the Pilot Dossiers screen and the
// newspaper in the build: the office and the Duty Room open the active
// pilot's dossier on it, the office's exits unload the newspaper, and its
// aircraft labels open the aircraft data sheet; every other part is as
// CampaignLogicNeighbours has it.

#include "app/campaign_logic_neighbours.h"

namespace qel {

class CampaignScreenNeighbours : public CampaignLogicNeighbours {
public:
    CampaignScreenNeighbours(AppContext& context, MenuNeighbours& menu, WorkshopsService& workshops,
                             PilotNeighbours& pilots)
        : CampaignLogicNeighbours(context, menu, workshops, pilots), m_context(context) {}

    void OpenPilotDossier(int pilotId) override;
    void Show_Aircraft_Stats(std::string& nation, std::string& craft) override;
    void UnloadNews() override;

private:
    AppContext& m_context;
};

} // namespace qel
