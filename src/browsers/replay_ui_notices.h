#pragma once
// The replay's notices over the program's own pages: the start notices on the
// notice page, the final summary on the message page (waited on until read),
// the box of an unknown line, and the beep before it.

#include "browsers/replay_narration.h"

#include <functional>

namespace qel {

class Ui;
class Beeper;

class UiReplayNotices : public ReplayNotices {
public:
    // `closeNarrationPage` takes down the replay's narration page; the
    // replay screen owns that page.
    UiReplayNotices(Ui& ui, Beeper& beeper, std::function<void()> closeNarrationPage)
        : m_ui(ui), m_beeper(beeper), m_closeNarrationPage(std::move(closeNarrationPage)) {}

    void showStartNotice(std::string_view text) override;
    void closeStartNotice() override;
    void showSummary(std::string_view text) override;
    void beep(int hz, int ms) override;
    void messageBox(std::string_view text) override;
    void closeNarrationPage() override;

private:
    Ui& m_ui;
    Beeper& m_beeper;
    std::function<void()> m_closeNarrationPage;
};

} // namespace qel
