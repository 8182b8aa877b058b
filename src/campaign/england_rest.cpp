/*
 * Tells whether the squadron rests; both names must match exactly, including case.
 */
#include "campaign/england_rest.h"

#include "state/shared_state.h"

namespace qel {

bool isRestingInEngland(const SharedState& s) {
    return s.GSquadronRegion == "England" && s.GPlayerNation == "Britain";
}

} // namespace qel
