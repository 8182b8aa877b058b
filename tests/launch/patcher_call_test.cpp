/*
 * Checks the call that writes the patch settings, runs the patcher library and judges its reply.
 * ScriptedPatcher takes the place of the library: it notes the state it was called in and returns
 * a buffer set by the test. The tests compare settings, shared state, log lines and message boxes
 * after PatcherCall returns. What holds throughout is that GPatcherRunning is true only during the
 * library call, and that a failure gives one message box and no flight.
 */
#include "launch/patcher_call.h"

#include "platform/patcher_library.h"
#include "shell/settings_table.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <set>

namespace qel {
namespace {

// Records the state the call met and answers with a scripted buffer.
class ScriptedPatcher : public PatcherLibrary {
public:
    explicit ScriptedPatcher(SharedState& state) : m_state(state) {}
    PatcherReply callPatcher(int bufferSize) override {
        ++calls;
        sizeAsked = bufferSize;
        // Read during the call, since the flag is down again by the time the test gets control
        // back.
        runningDuringCall = m_state.GPatcherRunning;
        PatcherReply reply;
        reply.loaded = loads;
        // Filled in even when the library loads, so a reader that ignores `loaded` would show up
        // with a false error.
        reply.loadProblem = "QEL.dll could not be loaded (error 126)";
        reply.buffer = answer;
        // Pads the answer with NUL to the size asked for, as a fixed buffer would be. An empty
        // answer therefore begins with NUL, which is the reply of a good run.
        reply.buffer.resize(static_cast<size_t>(bufferSize), '\0');
        return reply;
    }
    bool loads = true;
    std::string answer;  // empty: all NUL
    int calls = 0;
    int sizeAsked = 0;
    bool runningDuringCall = false;

private:
    SharedState& m_state;
};

struct PatcherCallTest : ::testing::Test {
    PatcherCallTest() {
        t.context.patcher = &patcher;
        t.state.GFileToPatch = "/games/Qel/CFS3.exe";
        t.state.GMPExePath = "/games/Qel/CFS3MP.exe";
    }
    // The "?" default sets a key that was never written apart from one that holds "0".
    std::string patch(std::string_view key) const { return t.settings.get(SETTINGS_APP, PATCH_SECTION, key, "?"); }
    test::TestContext t;
    // Declared after t because it keeps a reference into t.state, which has to exist first.
    ScriptedPatcher patcher{t.state};
};

TEST(LaunchPatchTable, HasOneNumberedRowPerLaunch) {
    std::set<PatcherLaunch> launches;
    for (size_t k = 0; k < LAUNCH_PATCH_ROWS.size(); ++k) {
        const LaunchPatchRow& row = LAUNCH_PATCH_ROWS[k];
        SCOPED_TRACE(row.handler);
        EXPECT_EQ(row.row, static_cast<int>(k) + 1);
        EXPECT_TRUE(launches.insert(row.launch).second);
        // The lookup must give the table's own row, so the addresses are compared.
        EXPECT_EQ(&launchPatchRow(row.launch), &row);
        EXPECT_FALSE(row.callingText.empty());
    }
}

TEST_F(PatcherCallTest, EachLaunchWritesItsFiveValues) {
    struct Case {
        PatcherLaunch launch;
        bool autoExit;
        bool mpExeError;
        const char* endMission;
        const char* direct;
        const char* saveOutcomes;
        const char* exe;
        const char* totalDamage;  // after the call
    };
    // Auto exit turns endMissionEndsGame from 0 to 1 for Scenario and CFS3QuickCombat. Campaign
    // has 1 without it, and MultiPlayer stays at 0 even with it. saveOutcomesData is 0 for
    // MultiPlayer alone.
    const Case cases[] = {
        {PatcherLaunch::Campaign, false, false, "1", "1", "1", "CFS3.exe", "1"},
        {PatcherLaunch::Scenario, false, false, "0", "1", "1", "CFS3.exe", "1"},
        {PatcherLaunch::Scenario, true, false, "1", "1", "1", "CFS3.exe", "1"},
        {PatcherLaunch::CFS3QuickCombat, false, false, "0", "0", "1", "CFS3.exe", "1"},
        {PatcherLaunch::CFS3QuickCombat, true, false, "1", "0", "1", "CFS3.exe", "1"},
        {PatcherLaunch::QuickCombatMission, false, false, "1", "1", "1", "CFS3.exe", "1"},
        // Multiplayer flies its own copy, and puts the campaign's back after the call.
        {PatcherLaunch::MultiPlayer, true, false, "0", "0", "0", "CFS3.exe", "1"},
        {PatcherLaunch::MultiPlayer, true, true, "0", "0", "0", "CFS3.exe", "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(launchPatchRow(c.launch).handler) + (c.autoExit ? " auto exit" : "") +
                     (c.mpExeError ? " no MP copy" : ""));
        // A new context for each case, so that a value written by an earlier launch cannot pass
        // for one written by this one.
        test::TestContext fresh;
        ScriptedPatcher library(fresh.state);
        fresh.context.patcher = &library;
        fresh.state.GFileToPatch = "/games/Qel/CFS3.exe";
        fresh.state.GMPExePath = "/games/Qel/CFS3MP.exe";
        fresh.state.GAutoExit = c.autoExit;
        fresh.state.GMPExeError = c.mpExeError;
        const PatcherCallResult result = PatcherCall(fresh.context, c.launch);
        auto key = [&](std::string_view k) { return fresh.settings.get(SETTINGS_APP, PATCH_SECTION, k, "?"); };
        EXPECT_TRUE(result.flew);
        EXPECT_EQ(key("endMissionEndsGame"), c.endMission);
        EXPECT_EQ(key("directToMission"), c.direct);
        EXPECT_EQ(key("saveOutcomesData"), c.saveOutcomes);
        EXPECT_EQ(key("fileToPatch"), std::string("/games/Qel/") + c.exe);
        EXPECT_EQ(key("totalDamageEndsMission"), c.totalDamage);
        // The stored keys are text and the state holds numbers; both must say the same after the
        // launch.
        EXPECT_EQ(fresh.state.patchValues.endMissionEndsGame, std::stoi(c.endMission));
        EXPECT_EQ(fresh.state.GDirectToMission, std::stoi(c.direct));
        EXPECT_TRUE(library.runningDuringCall);
        EXPECT_FALSE(fresh.state.GPatcherRunning);
        EXPECT_EQ(library.sizeAsked, PATCHER_REPLY_SIZE);
        const bool mp = c.launch == PatcherLaunch::MultiPlayer;
        // Which file was patched can only be seen in the log, because the key is already back on
        // the campaign's file. With GMPExeError set, multiplayer uses CFS3.exe from the start.
        const std::string patched = mp && !c.mpExeError ? "CFS3MP.exe" : "CFS3.exe";
        const auto& held = fresh.log.held();
        ASSERT_EQ(held.size(), 3u);
        EXPECT_EQ(held[0], "File to patch will be... /games/Qel/" + patched);
        EXPECT_NE(held[1].find(mp ? " ....calling QEL.dll for Multi Play....... " : " ....calling QEL.dll....... "),
                  std::string::npos);
        EXPECT_NE(held[2].find(" QEL.dll/patcher has exited. Buffer this run is: "), std::string::npos);
        EXPECT_TRUE(fresh.ui.calls.empty());
    }
}

TEST_F(PatcherCallTest, TheReplysFirstCharacterDecides) {
    // The length of 10 is needed: without it the string would end at its leading NUL and be empty.
    // The text behind the NUL must be ignored.
    patcher.answer = std::string("\0left over", 10);
    EXPECT_TRUE(PatcherCall(t.context, PatcherLaunch::Campaign).flew);
    EXPECT_TRUE(t.ui.calls.empty());

    // The leading space is not NUL, so this is a failure. The reply is cut where the padding
    // starts and keeps its space, which gives two spaces after the colon in the box.
    patcher.answer = " CFS3.exe not found";
    const PatcherCallResult failed = PatcherCall(t.context, PatcherLaunch::Campaign);
    EXPECT_FALSE(failed.flew);
    EXPECT_EQ(failed.reply, " CFS3.exe not found");
    ASSERT_EQ(t.ui.calls.size(), 1u);
    EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
    EXPECT_NE(t.ui.calls[0].text.find("CFS3 version/media!\r\n        Patch DLL Error:  CFS3.exe not found"),
              std::string::npos);
    EXPECT_EQ(t.log.held().back(),
              "QEL.dll Reports Fatal Error - Runtime Patch has Failed - No mission evaluation carried out...: CFS3.exe "
              "not found");
    EXPECT_FALSE(t.state.GPatcherRunning);
}

TEST_F(PatcherCallTest, AFailedMultiplayerCallStillRestoresTheCampaignsKeys) {
    patcher.answer = "Session lost";
    EXPECT_FALSE(PatcherCall(t.context, PatcherLaunch::MultiPlayer).flew);
    // The two keys that multiplayer changes for its own flight are put back whatever the reply
    // was; otherwise the campaign would be left pointing at the multiplayer copy. saveOutcomesData
    // is not restored and keeps its 0.
    EXPECT_EQ(patch("fileToPatch"), "/games/Qel/CFS3.exe");
    EXPECT_EQ(patch("totalDamageEndsMission"), "1");
    EXPECT_EQ(patch("saveOutcomesData"), "0");
}

TEST_F(PatcherCallTest, ALibraryThatWillNotLoadEndsTheLaunchAsAFailureReplyDoes) {
    patcher.loads = false;
    const PatcherCallResult result = PatcherCall(t.context, PatcherLaunch::Campaign);
    EXPECT_FALSE(result.flew);
    // The load problem takes the place of the reply, so the caller has one kind of failure to
    // handle.
    EXPECT_EQ(result.reply, "QEL.dll could not be loaded (error 126)");
    ASSERT_EQ(t.ui.calls.size(), 1u);
    EXPECT_NE(t.ui.calls[0].text.find("Patch DLL Error: QEL.dll could not be loaded"), std::string::npos);
    EXPECT_FALSE(t.state.GPatcherRunning);

    // With no library set on the context, the call must end in one box and not follow an empty
    // pointer.
    test::TestContext none;  // no library at all
    EXPECT_FALSE(PatcherCall(none.context, PatcherLaunch::Campaign).flew);
    EXPECT_EQ(none.ui.calls.size(), 1u);
}

TEST_F(PatcherCallTest, NoFlightStartsOnValuesTheStoreRefused) {
    // The library would read the patch file from the settings, so a refused write has to stop the
    // launch before the call. The counter of 0 proves that the library was not reached.
    t.settings.refuseKey("fileToPatch");
    EXPECT_FALSE(PatcherCall(t.context, PatcherLaunch::Campaign).flew);
    EXPECT_EQ(patcher.calls, 0);
    EXPECT_EQ(t.ui.calls.size(), 1u);
    EXPECT_FALSE(t.state.GPatcherRunning);
}

} // namespace
} // namespace qel
