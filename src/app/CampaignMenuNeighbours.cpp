#include "CampaignMenuNeighbours.h"

#include "campaign/QELCampaignManager.h"
#include "state/Screens.h"
#include "state/shared_state.h"

namespace qel {

void CampaignMenuNeighbours::LoadCampaignOffice() {
    if (m_context.screens) m_context.screens->get<QELCampaignManager>();
}

} // namespace qel

namespace qel {

RefreshResult CampaignMenuNeighbours::DataRefresh() {
    if (!m_context.screens) return RefreshResult::Failed;
    switch (m_context.screens->get<QELCampaignManager>().DataRefresh()) {
    case RefreshOutcome::NoPilot:
    case RefreshOutcome::Done: return RefreshResult::Done;
    case RefreshOutcome::AircraftInvalid: return RefreshResult::AircraftUnavailable;
    case RefreshOutcome::DataError:
    case RefreshOutcome::SquadronDataEnded: break;
    }
    return RefreshResult::Failed;
}

bool CampaignMenuNeighbours::DutyRoster() {
    if (!m_context.screens) return false;
    const bool drawn = m_context.screens->get<QELCampaignManager>().DutyRoster();
    return drawn && !m_context.state.GCraftInvalid;
}

} // namespace qel
