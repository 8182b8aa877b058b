/*
 * Builds the notice at a fixed design place, scales it on load and passes its text on to
 * showPrompt.
 */
#include "QELMissionDialogue.h"

#include "Screenstretch.h"
#include "state/shared_state.h"

namespace qel {

QELMissionDialogue::QELMissionDialogue(AppContext& context)
    : DialogScreen(context, "QELMissionDialogue", QSize(655, 186)) {
    buildNotice(*this, Image1, PromptMessage, QSize(655, 186), QRect(167, 17, 466, 155));
    // Set before Form_Load, whose scaling starts from this place.
    move(82, 16);
}

void QELMissionDialogue::Form_Load() {
    // Not centred: its design place scales with it.
    m_factors = scaleScreenAtLoad(*this, m_context.state, m_rule);
}

void QELMissionDialogue::DisplayPrompt2(const std::string& PromptString) { showPrompt(PromptString); }

} // namespace qel
