/*
 * Polls flags in SharedState that the pages set while waitUntil keeps the program running.
 */
#include "dialog_answer.h"

#include "platform/clock.h"
#include "state/shared_state.h"

namespace qel {

void awaitMessageRead(SharedState& state, Clock& clock, const std::function<bool()>& isShown) {
    // Cleared before processEvents, so an answer that arrives while those events run is kept.
    state.GResponseYes = false;
    clock.processEvents();
    waitUntil(clock, [&] { return state.GResponseYes || !isShown(); }, MESSAGE_POLL_MS);
}

bool awaitConfirmAnswer(SharedState& state, Clock& clock, const std::function<bool()>& isShown) {
    state.GResponseNo = false;
    state.GResponseYes = false;
    clock.processEvents();
    waitUntil(clock, [&] { return state.GResponseYes || state.GResponseNo || !isShown(); }, QUESTION_POLL_MS);
    if (state.GResponseNo) return false;
    return state.GResponseYes && !clock.isLeaving();
}

// Unlike the two waits above, this one clears nothing: a GPageClosed still true from earlier meets
// the condition straight away.
void awaitPageClosed(SharedState& state, Clock& clock, const std::function<bool()>& isLoaded) {
    clock.processEvents();
    waitUntil(clock, [&] { return state.GPageClosed || !isLoaded(); }, PAGE_POLL_MS);
}

} // namespace qel
