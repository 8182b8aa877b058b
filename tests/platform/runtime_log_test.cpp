#include "platform/runtime_log.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(RuntimeLog, WritesBeforeOpenAndAfterCloseAreIgnored) {
    test::TempDir dir;
    RuntimeLog log;
    log.info("too early");
    ASSERT_TRUE(log.open(dir.path() / "QELLog.txt"));
    log.write("--QEL Runtime Log Started 09/04/1917 06:00:00");
    log.info("File To Patch: C:\\CFS3.exe");
    log.success("copied");
    log.warning("fallback");
    log.error("Opening Movie Does Not Exist!!");
    log.close();
    log.error("too late");
    EXPECT_EQ(dir.read("QELLog.txt"),
              "--QEL Runtime Log Started 09/04/1917 06:00:00\r\n"
              "--File To Patch: C:\\CFS3.exe\r\n"
              "**copied\r\n"
              "??fallback\r\n"
              "!!Opening Movie Does Not Exist!!\r\n");
}

TEST(RuntimeLog, LinesBeforeTheFirstOpenAreHeldForTheOpener) {
    test::TempDir dir;
    RuntimeLog log;
    log.warning("Settings: Settings\\Aspect43 holds \"x\"");
    log.warning("Settings: Settings\\Aspect43 holds \"x\"");  // read twice, held once
    log.error("early failure");
    ASSERT_TRUE(log.open(dir.path() / "QELLog.txt"));
    log.write("--QEL Runtime Log Started 09/04/1917 06:00:00");
    // Called after the header is written, so the held lines follow it, in the order they were
    // logged.
    log.writeHeld();
    log.writeHeld();  // nothing left to write
    log.close();
    log.error("too late");
    EXPECT_EQ(dir.read("QELLog.txt"), "--QEL Runtime Log Started 09/04/1917 06:00:00\r\n"
                                      "??Settings: Settings\\Aspect43 holds \"x\"\r\n"
                                      "!!early failure\r\n");
}

TEST(RuntimeLog, OpeningReplacesAnOldReadOnlyLog) {
    test::TempDir dir;
    auto file = dir.write("QELLog.txt", "old run\r\n");
    // A read-only file normally refuses to be opened for writing, so open has to get past the old
    // permissions as well as the old content.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    RuntimeLog log;
    ASSERT_TRUE(log.open(file));
    log.info("new run");
    log.close();
    EXPECT_EQ(dir.read("QELLog.txt"), "--new run\r\n");
}

TEST(RuntimeLog, OpenFailsWhereNoFileCanBeMade) {
    test::TempDir dir;
    RuntimeLog log;
    // open does not create the missing parent folder.
    EXPECT_FALSE(log.open(dir.path() / "missing" / "QELLog.txt"));
    EXPECT_FALSE(log.isOpen());
}

} // namespace
} // namespace qel
