#pragma once
// The main menu's neighbours with the campaign office in the build: the
// start-up loads the office unseen; every other part is as UnbuiltNeighbours
// has it.

#include "app/unbuilt_neighbours.h"

namespace qel {

class CampaignMenuNeighbours : public UnbuiltNeighbours {
public:
    CampaignMenuNeighbours(AppContext& context, WorkshopsService& workshops)
        : UnbuiltNeighbours(context, workshops), m_context(context) {}

    void LoadCampaignOffice() override;

private:
    AppContext& m_context;
};

} // namespace qel
