/*
 * Covers how a command line is split into words and how ShellAndWait hands it to a process runner,
 * without starting a real process. The first word becomes the program and the rest its arguments;
 * the window style and the time-out go along, and the runner's answer comes back as the result.
 * Tests set an answer where it matters, make the call and then read the fields the runner
 * recorded.
 */
#include "shell/shell_and_wait.h"

#include "platform/process.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace qel {
namespace {

// Records the one start it is asked for and answers with a scripted code.
class RecordingRunner : public ProcessRunner {
public:
    bool startDetached(const std::string&, const std::vector<std::string>&, WindowShow) override { return false; }
    SimulatorStart startSimulatorProgram(const std::string&, const std::vector<std::string>&, const std::string&,
                                         WindowShow) override {
        return SimulatorStart::Failed;
    }
    // A later call overwrites the fields of an earlier one; only starts adds up.
    int runAndWait(const std::string& p, const std::vector<std::string>& a, WindowShow s, int t) override {
        ++starts;
        program = p;
        args = a;
        show = s;
        timeoutMs = t;
        return answer;
    }

    int answer = WAIT_ENDED;
    int starts = 0;
    std::string program;
    std::vector<std::string> args;
    WindowShow show = WindowShow::Normal;
    // Differs from the -1 and 0 the tests expect, so a time-out that was not passed on cannot
    // match by chance.
    int timeoutMs = 12345;
};

TEST(SplitCommandLine, FollowsTheWindowsQuotingRules) {
    struct Case {
        const char* line;
        std::vector<std::string> words;
    };
    // Two backslashes before a quote give one backslash and the quote still opens a quoted part,
    // while a single one makes the quote literal. Backslashes elsewhere stay as they are. Inside
    // quotes a doubled quote gives one quote, and an empty pair on its own gives an empty word.
    const Case cases[] = {
        {"", {}},
        {"   ", {}},
        {"prog", {"prog"}},
        {"  prog  a\tb  ", {"prog", "a", "b"}},
        {R"("C:\Games\Ostrevel Qelvane\x.bat" /s)", {R"(C:\Games\Ostrevel Qelvane\x.bat)", "/s"}},
        {R"(a "b c"d e)", {"a", "b cd", "e"}},
        {R"(a "")", {"a", ""}},
        {R"(a \\server\share)", {"a", R"(\\server\share)"}},
        {R"(a \"b\" c)", {"a", R"("b")", "c"}},
        {R"(a \\"b c" d)", {"a", R"(\b c)", "d"}},
        {R"(a "say ""hi""")", {"a", R"(say "hi")"}},
        {"a;b|c>d", {"a;b|c>d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(splitCommandLine(c.line), c.words);
    }
}

TEST(ShellAndWait, StartsHiddenAndWaitsWithoutLimitByDefault) {
    RecordingRunner runner;
    EXPECT_EQ(ShellAndWait(runner, "tool --quiet \"two words\""), 0);
    EXPECT_EQ(runner.program, "tool");
    EXPECT_EQ(runner.args, (std::vector<std::string>{"--quiet", "two words"}));
    EXPECT_EQ(runner.show, WindowShow::Hidden);
    EXPECT_EQ(runner.timeoutMs, -1);
}

TEST(ShellAndWait, PassesTheWindowStyleAndTheTimeOutAndReturnsTheWaitResult) {
    struct Case {
        std::int32_t execMode;
        WindowShow show;
    };
    // Focus makes no difference to the style passed on, and maximised starts as Normal.
    const Case cases[] = {{execmode::HIDE, WindowShow::Hidden},
                          {execmode::NORMAL_FOCUS, WindowShow::Normal},
                          {execmode::MINIMIZED_FOCUS, WindowShow::Minimised},
                          {execmode::MAXIMIZED_FOCUS, WindowShow::Normal},
                          {execmode::NORMAL_NO_FOCUS, WindowShow::Normal},
                          {execmode::MINIMIZED_NO_FOCUS, WindowShow::Minimised}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.execMode);
        RecordingRunner runner;
        runner.answer = ProcessRunner::WAIT_TIMEOUT;
        EXPECT_EQ(ShellAndWait(runner, "tool", c.execMode, 0), 258);
        EXPECT_EQ(runner.show, c.show);
        EXPECT_EQ(runner.timeoutMs, 0);
    }
}

TEST(ShellAndWait, FindsAProgramGivenWithBackslashesBlanksAndWrongCase) {
    test::TempDir dir;
    auto script = dir.write("Ostrevel Qelvane/SilentConfig.bat", "@echo off\r\n");
    std::string root = dir.path().string();

    RecordingRunner runner;
    // The path is unquoted and contains a blank, so plain splitting would end the program at
    // "ostrevel". The longer name has to be matched against the disk instead, and it reaches the
    // runner in the disk's spelling.
    ShellAndWait(runner, root + "\\ostrevel qelvane\\SILENTCONFIG.BAT /q");
    EXPECT_EQ(runner.program, script.string());
    EXPECT_EQ(runner.args, std::vector<std::string>{"/q"});

    ShellAndWait(runner, "\"" + root + "\\Ostrevel Qelvane\\SilentConfig.bat\"");
    EXPECT_EQ(runner.program, script.string());
    EXPECT_TRUE(runner.args.empty());
}

TEST(ShellAndWait, AnEmptyCommandLineStartsNothing) {
    RecordingRunner runner;
    EXPECT_EQ(ShellAndWait(runner, "   "), ProcessRunner::START_FAILED_BASE + ENOENT);
    // This line does have words, but the first is empty, so there is still no program to start.
    EXPECT_LT(ShellAndWait(runner, "\"\" x"), 0);
    EXPECT_EQ(runner.starts, 0);
}

} // namespace
} // namespace qel
