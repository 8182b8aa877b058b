/*
 * Answers the enlistment's aircraft check with the staging's own, run on the shared state.
 */
#include "app/enlist_staging_neighbours.h"

#include "staging/craft_certify.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

void EnlistStagingNeighbours::QELCraftCertify(std::string& variant) {
    qel::QELCraftCertify(m_context.state, variant);
}

} // namespace qel
