#include "CampaignMenuNeighbours.h"

#include "campaign/QELCampaignManager.h"
#include "state/Screens.h"

namespace qel {

void CampaignMenuNeighbours::LoadCampaignOffice() {
    if (m_context.screens) m_context.screens->get<QELCampaignManager>();
}

} // namespace qel
