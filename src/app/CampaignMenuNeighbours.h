#pragma once
// The main menu's neighbours with the campaign office in the build: the
// start-up loads the office unseen, and the data refresh and the duty roster
// are the office's; every other part is as UnbuiltNeighbours has it.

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

private:
    AppContext& m_context;
};

} // namespace qel
