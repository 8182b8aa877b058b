/*
 * Unloads the newspaper through the screen registry, if there is one.
 */
#include "CampaignOfficeNeighbours.h"

#include "campaign/QELNews.h"
#include "state/Screens.h"

namespace qel {

void CampaignOfficeNeighbours::UnloadNews() {
    if (m_context.screens) m_context.screens->unload<QELNews>();
}

} // namespace qel
