#pragma once
// The caller's side of the dialog pages: after showing a page, poll its
// answer flags while the window system runs. Every wait also ends when the
// program leaves or the page is no longer loaded, so no caller can hang on a
// page that is gone.

#include <functional>

namespace qel {

struct SharedState;
class Clock;

inline constexpr int MESSAGE_POLL_MS = 100;
inline constexpr int QUESTION_POLL_MS = 150;
inline constexpr int PAGE_POLL_MS = 100;

// Clears GResponseYes and waits until the message has been read.
void awaitMessageRead(SharedState& state, Clock& clock, const std::function<bool()>& isShown);

// Clears both answer flags and waits for one of them; true for Yes. No wins
// when both are set, and a wait ended by leaving or by the question vanishing
// without an answer counts as No.
bool awaitConfirmAnswer(SharedState& state, Clock& clock, const std::function<bool()>& isShown);

// Waits until GPageClosed is set or the page is no longer loaded. The caller
// clears the flags before it shows the page (the page's own fill clears
// GPageClosed again).
void awaitPageClosed(SharedState& state, Clock& clock, const std::function<bool()>& isLoaded);

} // namespace qel
