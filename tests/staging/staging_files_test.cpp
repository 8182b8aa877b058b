// The staging's replacing copy: the old file is kept whole through a kill,
// a full disk and a read-only target.

#include "staging/staging_files.h"

#include "platform/win_path.h"
#include "support/disk_full.h"
#include "support/kill_while_writing.h"
#include "support/posix_only.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

struct Files {
    TempDir dir;
    std::string text(const char* name) const { return (dir.path() / name).string(); }
};

TEST(ReplaceFile, ReplacesAWritableFileAndRefusesAReadOnlyOne) {
    Files f;
    f.dir.write("Default/UnlimitedPilots.xml", "default");
    f.dir.write("UserData/UnlimitedPilots.xml", "mine");
    EXPECT_TRUE(replaceFile(f.text("Default/UnlimitedPilots.xml"), f.text("UserData/UnlimitedPilots.xml")));
    EXPECT_EQ(f.dir.read("UserData/UnlimitedPilots.xml"), "default");

    const auto locked = f.dir.write("facilities/ground_smoke_1.xml", "kept");
    // Taking away only the write permissions leaves the file readable for the check below. On
    // POSIX a rename is governed by the folder's permissions, so a rename alone would not refuse
    // this target.
    fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    EXPECT_FALSE(replaceFile(f.text("Default/UnlimitedPilots.xml"), f.text("facilities/ground_smoke_1.xml")));
    EXPECT_EQ(f.dir.read("facilities/ground_smoke_1.xml"), "kept");
}

// Seen: 300 kills of "Delete All Pilots" left the pilot file missing 32 times
// and torn 22 times.
TEST(ReplaceFile, AKilledCopyLeavesTheOldFileOrTheNewOne) {
    QEL_POSIX_ONLY("the writer is a child process killed by a signal");
#ifndef _WIN32
    Files f;
    // The two texts differ in letter and length, so a cut file, such as 12000 letters b, or a
    // mixture of both equals neither.
    const std::string a(20000, 'a'), b(30000, 'b');
    f.dir.write("a.xml", a);
    f.dir.write("b.xml", b);
    f.dir.write("UserData/UnlimitedPilots.xml", a);
    bool useB = false;
    test::killWhileWriting(
        test::KILL_ROUNDS,
        [&] {
            // Flipping before the copy makes successive calls in one process write different
            // contents, so a torn replacement cannot pass for an unchanged file.
            useB = !useB;
            (void)replaceFile(f.text(useB ? "b.xml" : "a.xml"), f.text("UserData/UnlimitedPilots.xml"));
        },
        [&](int round) {
            SCOPED_TRACE(round);
            const std::string now = f.dir.read("UserData/UnlimitedPilots.xml");
            // Either content is right, since the kill may come before or after the replacement. A
            // failure prints the size, which tells a cut file from a whole one.
            EXPECT_TRUE(now == a || now == b) << now.size();
        });
#endif
}

// Seen: with the disk full, "Restore QEL  Default" left a cut Camel_SQ1.xdp.
TEST(ReplaceFile, AFullDiskLeavesTheOldFileByteForByte) {
    QEL_POSIX_ONLY("the full disk is the process's file size limit");
#ifndef _WIN32
    Files f;
    f.dir.write("Stores/Camel_SQ1.xdp", std::string(5000, 'n'));
    const std::string old = "old configuration\r\n";
    f.dir.write("Aircraft/Camel_SQ1.xdp", old);
    bool copied = true;
    {
        // The source has 5000 bytes and the limit is 1000, so the copy cannot finish. The limit
        // starts here because the set-up above has to write the source in full.
        test::DiskFullAfter full(1000);
        copied = replaceFile(f.text("Stores/Camel_SQ1.xdp"), f.text("Aircraft/Camel_SQ1.xdp"));
        EXPECT_FALSE(copyFiles(f.text("Stores"), "*.xdp", f.text("Aircraft")));
    }
    EXPECT_FALSE(copied);
    EXPECT_EQ(f.dir.read("Aircraft/Camel_SQ1.xdp"), old);
    // A single name in the folder means that the failed copies left no partial or temporary file
    // beside the old one.
    EXPECT_EQ(WinPath::listFiles(f.dir.path() / "Aircraft"), std::vector<std::string>{"Camel_SQ1.xdp"});
#endif
}

} // namespace
} // namespace qel
