#include "flight_install.h"
#include "launch/final_position.h"
#include "launch/patcher_call.h"
#include "launch/process_wait.h"
#include "platform/QtProcessRunner.h"
#include "platform/patcher_standin.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>

namespace qel {
namespace {

// The whole road of the call on this system: the patcher stand-in starts the
// real flight stand-in program and reads its reply.
struct StandInFlight : ::testing::Test {
    StandInFlight() {
        t.state.GFileToPatch = (install.root / "CFS3.exe").string();
        t.state.GUserDataDir = install.user.string();
        t.context.patcher = &standIn;
    }
    // The environment belongs to the whole process, so an outcome left set here would reach the
    // next test's flight.
    ~StandInFlight() override { unsetenv("QELVANE_FLIGHT_OUTCOME"); }
    test::FlightInstall install;
    test::TestContext t;
    // Declared before standIn, which is built with it: members are constructed in declaration
    // order and destroyed in reverse.
    QtProcessRunner runner;
    PatcherStandIn standIn{runner, QELFLIGHT_PROGRAM,
                           [this] { return FlightStandInPlaces{install.settingsFile, install.user.string()}; }};
};

TEST_F(StandInFlight, AFlightLeavesItsOutcomeFiles) {
    setenv("QELVANE_FLIGHT_OUTCOME", "success", 1);
    const PatcherCallResult result = PatcherCall(t.context, PatcherLaunch::Campaign);
    EXPECT_TRUE(result.flew) << result.reply;
    GetFlightTimeAndFinalLocation(t.context);
    EXPECT_GT(t.state.GFlightMinutes, 0);
    EXPECT_FALSE(t.state.GFinalLatitude.empty());
    EXPECT_TRUE(std::filesystem::exists(install.user / "qelData.dat"));
}

TEST_F(StandInFlight, TheUserFolderIsFoundAsTheProgramSpellsIt) {
    // The start-up appends CFS3's folder of the add-on with "\" parts.
    PatcherStandIn spelled{runner, QELFLIGHT_PROGRAM, [this] {
                               return FlightStandInPlaces{install.settingsFile, install.dir.path().string() + "\\user"};
                           }};
    t.context.patcher = &spelled;
    setenv("QELVANE_FLIGHT_OUTCOME", "success", 1);
    const PatcherCallResult result = PatcherCall(t.context, PatcherLaunch::Campaign);
    EXPECT_TRUE(result.flew) << result.reply;
}

TEST_F(StandInFlight, ItsFailureIsTheLibrarysFailureReply) {
    setenv("QELVANE_FLIGHT_OUTCOME", "failure", 1);
    const PatcherCallResult result = PatcherCall(t.context, PatcherLaunch::Campaign);
    EXPECT_FALSE(result.flew);
    EXPECT_NE(result.reply.find("could not be started"), std::string::npos);
    EXPECT_EQ(t.ui.texts("messageBox").size(), 1u);
}

TEST_F(StandInFlight, AMissingStandInIsALibraryThatWillNotLoad) {
    // No outcome is set, since the program's folder does not exist and no flight can start.
    PatcherStandIn missing{runner, install.dir.path() / "nowhere" / "qelflight", [this] {
                               return FlightStandInPlaces{install.settingsFile, install.user.string()};
                           }};
    t.context.patcher = &missing;
    const PatcherCallResult result = PatcherCall(t.context, PatcherLaunch::Campaign);
    EXPECT_FALSE(result.flew);
    EXPECT_NE(result.reply.find("was not found"), std::string::npos);
}

TEST(ScreenProcessWaits, WaitForTheirProgramOrSayItCouldNotStart) {
    QtProcessRunner runner;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(ScreenShellAndWait(runner, "/bin/sleep 1"), 0);  // no time-out: waits for the end
    // The limit is 100 ms below the one-second sleep, which leaves room for timer slack but still
    // fails if the call returns without waiting.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));

    test::TestContext t;
    RunAndWait(runner, t.ui, t.clock, "no-such-task-anywhere /q", 1);
    ASSERT_EQ(t.ui.calls.size(), 1u);
    // The box quotes the whole command line, arguments included, and puts the system's reason on a
    // second line.
    EXPECT_EQ(t.ui.calls[0].text, "Error starting task no-such-task-anywhere /q\r\nNo such file or directory");
    EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Exclamation);
    t.ui.calls.clear();
    RunAndWait(runner, t.ui, t.clock, "/bin/true", 1);
    EXPECT_TRUE(t.ui.calls.empty());
}

} // namespace
} // namespace qel
