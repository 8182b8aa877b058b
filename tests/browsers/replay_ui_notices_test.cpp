/*
 * Runs a four-line record through EventStep with UiReplayNotices between it and a recording
 * interface, and checks which kind of page each notice becomes.
 */
#include "browsers/replay_ui_notices.h"

#include "platform/beeper.h"
#include "replay_lines.h"
#include "replay_recorder.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// Keeps pitch and length of each beep, in order, without making a sound.
struct CountingBeeper : Beeper {
    std::vector<std::pair<int, int>> beeps;
    void beep(int hz, int ms) override { beeps.emplace_back(hz, ms); }
};

TEST(UiReplayNotices, TheReplayReachesThePlayerThroughTheProgramsPages) {
    test::RecordingUi ui;
    CountingBeeper beeper;
    int narrationPagesClosed = 0;
    // The narration page is closed through this callback, so the test counts calls instead of
    // needing a real page.
    UiReplayNotices notices(ui, beeper, [&] { ++narrationPagesClosed; });
    test::ReplayRecorder marks;
    test::FakeClock clock;
    ReplayScreenMembers screen;
    EventStep step(test::PILOT, notices, marks, screen, clock);
    step.start(test::HOME);
    for (const std::string& line : {std::string("0;MSG_STARTUP_000B"), test::periodic({}), std::string("0;Unheard of"),
                                    test::missionEnded(0)})
        ASSERT_TRUE(step.step(line).ok());

    ASSERT_EQ(ui.calls.size(), 4u);
    EXPECT_EQ(ui.calls[0].kind, "notice");
    EXPECT_EQ(ui.calls[1].kind, "closeNotice");
    EXPECT_EQ(ui.calls[2].kind, "messageBox");
    EXPECT_EQ(ui.calls[2].text, "Unknown Mission Data Event type :0;Unheard of");
    EXPECT_EQ(ui.calls[3].kind, "message");
    // Only the beginning is compared, since rfind from position 0 is a prefix test; the rest of
    // the summary may vary.
    EXPECT_EQ(ui.calls[3].text.rfind("Mission Ended at T + 0 mins. ", 0), 0u);
    EXPECT_EQ(beeper.beeps, (std::vector<std::pair<int, int>>{{200, 200}}));
    EXPECT_EQ(narrationPagesClosed, 1);
}

} // namespace
} // namespace qel
