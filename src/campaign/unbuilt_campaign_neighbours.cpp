/*
 * Hands the war-period step to the main menu's neighbour and answers for unbuilt screens with a
 * message.
 */
#include "unbuilt_campaign_neighbours.h"

#include "platform/ui.h"
#include "state/app_context.h"
#include "state/menu_neighbours.h"
#include "weather/unbuilt_neighbours.h"

namespace qel {

bool UnbuiltCampaignNeighbours::SetPeriod() { return m_menu.SetPeriod(); }

// The constant false serves callers as their failure result.
bool UnbuiltCampaignNeighbours::notAvailable(std::string_view what) {
    m_context.ui.message(UnbuiltNeighbours::notAvailableText(what));
    return false;
}

} // namespace qel
