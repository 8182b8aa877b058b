/*
 * Forwards the debrief's claim form calls to the screen registry, looking the form up afresh each
 * time; without a registry, calls do nothing and the form counts as not loaded.
 */
#include "ClaimFormScreens.h"

#include "QELClaimForm.h"
#include "state/Screens.h"

namespace qel {

void ClaimFormScreens::unloadClaimForm() {
    if (m_context.screens) m_context.screens->unload<QELClaimForm>();
}

void ClaimFormScreens::showClaimForm(std::string_view nation, int rows, int balloons) {
    if (!m_context.screens) return;
    m_context.screens->get<QELClaimForm>().Show_Claim_Form(nation, rows, balloons);
}

bool ClaimFormScreens::isClaimFormLoaded() const {
    return m_context.screens && m_context.screens->isLoaded<QELClaimForm>();
}

} // namespace qel
