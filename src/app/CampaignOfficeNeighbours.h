#pragma once
// The campaign office's neighbours with the newspaper in the build: the
// office's exits unload it; every other part is as UnbuiltCampaignNeighbours
// has it.

#include "app/unbuilt_campaign_neighbours.h"

namespace qel {

class CampaignOfficeNeighbours : public UnbuiltCampaignNeighbours {
public:
    CampaignOfficeNeighbours(AppContext& context, MenuNeighbours& menu, WorkshopsService& workshops,
                             PilotNeighbours& pilots)
        : UnbuiltCampaignNeighbours(context, menu, workshops, pilots), m_context(context) {}

    void UnloadNews() override;

private:
    AppContext& m_context;
};

} // namespace qel
