/*
 * Forwards the replay's notices to the program's pages and the beeper, each by a single call.
 */
#include "browsers/replay_ui_notices.h"

#include "platform/beeper.h"
#include "platform/ui.h"

namespace qel {

void UiReplayNotices::showStartNotice(std::string_view text) { m_ui.notice(text); }

void UiReplayNotices::closeStartNotice() { m_ui.closeNotice(); }

void UiReplayNotices::showSummary(std::string_view text) { m_ui.message(text); }

void UiReplayNotices::beep(int hz, int ms) { m_beeper.beep(hz, ms); }

void UiReplayNotices::messageBox(std::string_view text) { m_ui.messageBox(text, BoxButtons::Ok); }

// An empty function is skipped, since calling an empty std::function would throw.
void UiReplayNotices::closeNarrationPage() {
    if (m_closeNarrationPage) m_closeNarrationPage();
}

} // namespace qel
