/*
 * Checks the waits for a question, a message and a page against a fake clock, with no window. A
 * test hangs an act on a chosen event round, starts a wait, and the act then changes the shared
 * flags, the clock's leaving state or the shown switch that the wait looks at. Time and rounds are
 * counted by the clock, so a wait's length can be compared exactly.
 */
#include "shell/dialog_answer.h"

#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

class DialogAnswer : public ::testing::Test {
protected:
    test::TestContext t;
    SharedState& s = t.state;
    bool shown = true;
    std::function<bool()> isShown = [this] { return shown; };

    // The player acts on the given event round.
    void onRound(int round, std::function<void()> act) {
        // The hook compares the count on each pass, so act runs in its own round and the other
        // passes do nothing. Setting a hook replaces the one before it.
        t.clock.onProcessEvents = [this, round, act] {
            if (t.clock.eventRounds() == round) act();
        };
    }
};

TEST_F(DialogAnswer, QuestionAnswersFromItsFlagsAndNoWins) {
    struct Case {
        const char* name;
        bool yes, no;
        bool expected;
    };
    for (const Case& c : {Case{"yes", true, false, true}, Case{"no", false, true, false},
                          Case{"both", true, true, false}}) {
        SCOPED_TRACE(c.name);
        onRound(3, [&] {
            s.GResponseYes = c.yes;
            s.GResponseNo = c.no;
        });
        long long before = t.clock.elapsedMs();
        EXPECT_EQ(awaitConfirmAnswer(s, t.clock, isShown), c.expected);
        // The answer given in round 3 is seen in that same round, so only the pauses after rounds
        // 1 and 2 have passed.
        EXPECT_EQ(t.clock.elapsedMs() - before, 2 * QUESTION_POLL_MS);
        // A new clock drops the hook, which refers to this pass's locals, and starts the round
        // count again.
        t.clock = test::FakeClock();
    }
}

TEST_F(DialogAnswer, StaleFlagsAreClearedBeforeWaiting) {
    s.GResponseYes = true;
    s.GResponseNo = true;
    // Only Yes is set again. Had the stale No survived, both flags would be up and the answer
    // would be No.
    onRound(2, [&] { s.GResponseYes = true; });
    EXPECT_TRUE(awaitConfirmAnswer(s, t.clock, isShown));
}

TEST_F(DialogAnswer, LeavingEndsEveryWait) {
    onRound(4, [&] { t.clock.setLeaving(true); });
    EXPECT_FALSE(awaitConfirmAnswer(s, t.clock, isShown));

    t.clock = test::FakeClock();
    onRound(4, [&] { t.clock.setLeaving(true); });
    awaitMessageRead(s, t.clock, isShown);
    EXPECT_EQ(t.clock.eventRounds(), 4);

    t.clock = test::FakeClock();
    onRound(4, [&] { t.clock.setLeaving(true); });
    awaitPageClosed(s, t.clock, isShown);
    EXPECT_EQ(t.clock.eventRounds(), 4);
}

TEST_F(DialogAnswer, LeaveSettingBothFlagsTakesTheNoBranch) {
    onRound(2, [&] {
        s.GResponseYes = true;
        s.GResponseNo = true;
        t.clock.setLeaving(true);
    });
    EXPECT_FALSE(awaitConfirmAnswer(s, t.clock, isShown));
}

TEST_F(DialogAnswer, AVanishedPageOrQuestionEndsTheWait) {
    onRound(3, [&] { shown = false; });
    EXPECT_FALSE(awaitConfirmAnswer(s, t.clock, isShown));

    shown = true;
    t.clock = test::FakeClock();
    onRound(3, [&] { shown = false; });
    awaitPageClosed(s, t.clock, isShown);
    // The flag stays down because nobody closed the page, it just went away.
    EXPECT_FALSE(s.GPageClosed);
    EXPECT_EQ(t.clock.elapsedMs(), 2 * PAGE_POLL_MS);
}

TEST_F(DialogAnswer, MessageWaitsInStepsOfAHundredMilliseconds) {
    onRound(6, [&] { s.GResponseYes = true; });
    awaitMessageRead(s, t.clock, isShown);
    EXPECT_EQ(t.clock.elapsedMs(), 5 * MESSAGE_POLL_MS);
}

} // namespace
} // namespace qel
