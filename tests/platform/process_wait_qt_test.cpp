/*
 * Runs real POSIX programs through ShellAndWait on a QtProcessRunner and checks the number that
 * comes back: 0 once the program has ended, 258 when the limit ran out first, or a negative code
 * carrying errno when nothing started.
 */
#include "platform/QtProcessRunner.h"
#include "shell/shell_and_wait.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

namespace qel {
namespace {

TEST(ShellAndWaitOnQProcess, ReturnsTheWaitResultOrTheStartFailure) {
    QtProcessRunner runner;
    // The program's own exit code 3 is not passed on: having ended is enough for 0.
    EXPECT_EQ(ShellAndWait(runner, "/bin/sh -c \"exit 3\"", execmode::HIDE, 10000), 0);
    EXPECT_EQ(ShellAndWait(runner, "/bin/sh -c \"exit 0\""), 0);  // no limit
    EXPECT_EQ(ShellAndWait(runner, "/bin/sleep 1", execmode::HIDE, 50), 258);
    // A limit of 0 gives up at once; waiting without limit means leaving the argument out.
    EXPECT_EQ(ShellAndWait(runner, "/bin/sleep 1", execmode::HIDE, 0), 258);
    EXPECT_EQ(ShellAndWait(runner, "/no/such/program.exe /q"), static_cast<std::int32_t>(0x80040000u) + ENOENT);
    EXPECT_EQ(ShellAndWait(runner, "no-such-program-anywhere"), static_cast<std::int32_t>(0x80040000u) + ENOENT);
}

TEST(ShellAndWaitOnQProcess, AFileThatCannotRunStartsNothing) {
    test::TempDir dir;
    auto batch = dir.write("SilentConfig.bat", "CFS3Config.exe /silent\r\n");
    // The file exists but has no execute permission, hence EACCES and not ENOENT.
    std::filesystem::permissions(batch, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    QtProcessRunner runner;
    EXPECT_EQ(ShellAndWait(runner, batch.string()), static_cast<std::int32_t>(0x80040000u) + EACCES);
}

TEST(ShellAndWaitOnQProcess, NoShellReadsTheCommandLine) {
    test::TempDir dir;
    auto marker = dir.path() / "made";
    QtProcessRunner runner;
    // Through a shell this would create the marker; here the words go to echo.
    EXPECT_EQ(ShellAndWait(runner, "/bin/echo x; touch " + marker.string(), execmode::HIDE, 10000), 0);
    EXPECT_FALSE(std::filesystem::exists(marker));
}

} // namespace
} // namespace qel
