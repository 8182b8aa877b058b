/*
 * Joins the enlistment to the aircraft check and shows the message for parts it cannot open.
 */
#include "unbuilt_enlist_neighbours.h"

#include "staging/craft_certify.h"

#include "app/unbuilt_neighbours.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"


namespace qel {

void UnbuiltEnlistNeighbours::QELCraftCertify(std::string& variant) {
    qel::QELCraftCertify(m_context.state, variant);
}

// Returns false so that a screen's bool override can pass it straight on.
bool UnbuiltEnlistNeighbours::notAvailable(std::string_view what) {
    m_context.ui.message(UnbuiltNeighbours::notAvailableText(what));
    return false;
}

} // namespace qel
