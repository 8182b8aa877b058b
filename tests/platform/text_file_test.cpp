/*
 * Checks line and field splitting, the Windows-1252 conversions, whole-file reads and atomic
 * writes, the file work being done on real files in temporary folders. Text keeps its Windows-1252
 * bytes from reading through to writing and is converted only where a test asks for it. The read
 * tests hold three readers to the same verdict on each kind of path. The write tests compare the
 * folder before and after, since a write has to replace the target completely or leave it alone,
 * with no temporary of its own left over.
 */
#include "platform/codepage.h"
#include "platform/text_file.h"

#include "support/posix_only.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace qel {
namespace {

using test::TempDir;

TEST(TextFile, SplitsOnEveryKindOfLineEnd) {
    // A lone \r ends a line just as \n and \r\n do, so three different ends give four lines.
    EXPECT_EQ(splitLines("a\r\nb\nc\rd"), (std::vector<std::string>{"a", "b", "c", "d"}));
    // A line end closes a line rather than opening another: the blank line in the middle is kept,
    // but the final \r\n adds no fourth, empty entry.
    EXPECT_EQ(splitLines("a\r\n\r\nb\r\n"), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_TRUE(splitLines("").empty());
}

TEST(TextFile, FieldsAreWhatStandsBetweenTheSeparators) {
    using Fields = std::vector<std::string>;
    struct Case {
        std::string_view line;
        Fields fields;
    };
    // Two separators in a row and a trailing one both yield an empty field, and blanks are not
    // trimmed. An empty line is still one empty field, whereas splitLines gives no lines at all
    // for empty text.
    for (const Case& c : {Case{"a;b", {"a", "b"}}, Case{"a;;b ", {"a", "", "b "}}, Case{"a;", {"a", ""}},
                          Case{"", {""}}, Case{" one ", {" one "}}}) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(splitFields(c.line), c.fields);
    }
    // Without a second argument the split is at semicolons, as in the cases above; here a comma is
    // passed instead.
    EXPECT_EQ(splitFields("x,y", ','), (Fields{"x", "y"}));
}

TEST(TextFile, Windows1252FileRoundTripsByteForByte) {
    TempDir dir;
    // "Müller" and "5 €" as Windows-1252: 0xFC and 0x80.
    const std::string original = "M\xFCller\r\n5 \x80\r\n";
    auto file = dir.write("names.txt", original);
    auto lines = readTextLines(file);
    ASSERT_TRUE(lines);
    // The lines carry the raw bytes. Were they turned into UTF-8 here, the write below would put
    // two and three bytes where one stood.
    EXPECT_EQ(*lines, (std::vector<std::string>{"M\xFCller", "5 \x80"}));
    ASSERT_TRUE(writeTextLines(file, *lines));
    // The bytes agree because the writer ends each line, the last included, with \r\n; a file with
    // bare \n ends would not come back identical.
    EXPECT_EQ(dir.read("names.txt"), original);
    EXPECT_EQ(win1252ToUtf8("M\xFCller 5 \x80"), "Müller 5 €");
    EXPECT_EQ(utf8ToWin1252("Müller 5 €"), "M\xFCller 5 \x80");
}

TEST(TextFile, RewriteReplacesTheOldFileAndLeavesNoTemporary) {
    TempDir dir;
    auto file = dir.write("dossier.txt", "old\n");
    ASSERT_TRUE(writeTextLines(file, {"new", "lines"}));
    EXPECT_EQ(dir.read("dossier.txt"), "new\r\nlines\r\n");
    // Counting the entries catches a leftover temporary whatever its name; the {} is the end
    // iterator.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
}

TEST(TextFile, MissingFileIsReportedNotEmpty) {
    TempDir dir;
    // A missing file has to differ from an empty one, which is read successfully in the next test.
    EXPECT_FALSE(readTextLines(dir.path() / "absent.txt"));
    // The writer does not make the missing parent folder; it reports failure.
    EXPECT_FALSE(writeTextLines(dir.path() / "no-such-folder" / "x.txt", {"a"}));
}

// Every kind of name a reader may be given by a setting or a data file; none
// may throw, block or read something that is not a file.
TEST(TextFile, ReadRefusesWhatIsNotAReadableFile) {
    TempDir dir;
    dir.write("plain.txt", "one\r\ntwo\r\n");
    dir.write("empty.txt", "");
    std::filesystem::create_directory(dir.path() / "folder");

    struct Case {
        std::filesystem::path file;
        std::optional<std::string> bytes;  // nothing: refused
        std::string_view reason;           // part of the error text
    };
    std::vector<Case> cases = {
        {dir.path() / "plain.txt", "one\r\ntwo\r\n", ""},
        {dir.path() / "empty.txt", "", ""},
        {dir.path() / "absent.txt", std::nullopt, "No such file"},
        {dir.path() / "folder", std::nullopt, "folder"},
    };
#ifndef _WIN32
    // Links, pipes and device files of the file system are POSIX's.
    ASSERT_EQ(::mkfifo((dir.path() / "pipe").c_str(), 0600), 0);
    std::filesystem::create_symlink(dir.path() / "plain.txt", dir.path() / "link.txt");
    // The link is followed, so it reads as the file it points to.
    cases.push_back({dir.path() / "link.txt", "one\r\ntwo\r\n", ""});
    // Opening a pipe for reading normally waits for a writer, and none ever comes here, so a
    // reader that opened it the ordinary way would hang the test instead of failing it.
    cases.push_back({dir.path() / "pipe", std::nullopt, "pipe"});
    // /dev/null would read as zero bytes, just like empty.txt, so it has to be refused by its kind
    // and not by its contents.
    cases.push_back({"/dev/null", std::nullopt, "device"});
#endif
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.string());
        auto read = readFileContents(c.file);
        // This is an ASSERT because the branches below use both the result and the expected bytes,
        // which must first agree on success. The message is asked for only when there is an error.
        ASSERT_EQ(read.ok(), c.bytes.has_value()) << (read ? "" : read.error().message);
        if (read) {
            EXPECT_EQ(*read, *c.bytes);
        } else {
            EXPECT_NE(read.error().message.find(c.reason), std::string::npos) << read.error().message;
            EXPECT_EQ(read.error().file, c.file.string());
        }
        // The other two readers have to accept and refuse exactly the same paths.
        EXPECT_EQ(readFileBytes(c.file).has_value(), c.bytes.has_value());
        EXPECT_EQ(readTextLines(c.file).has_value(), c.bytes.has_value());
    }
}

TEST(TextFile, ReadsAFileLargerThanOneBuffer) {
    TempDir dir;
    // An odd size is no multiple of an even buffer size, so the last piece read is a short one.
    std::string big(3'000'001, 'x');
    // Varying marks among the x's show up a block that is dropped, repeated or out of place: index
    // 997 gets 244, index 1994 gets 237.
    for (size_t i = 0; i < big.size(); i += 997) big[i] = static_cast<char>(i % 251);
    auto read = readFileContents(dir.write("big.bin", big));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, big);
}

TEST(TextFile, AnUnreadableFileIsAnErrorWithItsReason) {
    QEL_POSIX_ONLY("a file made unreadable by its mode");
#ifndef _WIN32
    // Permission bits do not hold root back, so the read would succeed and prove nothing.
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every file";
#endif
    TempDir dir;
    auto file = dir.write("locked.txt", "secret");
    std::filesystem::permissions(file, std::filesystem::perms::none);
    auto read = readFileContents(file);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().message.find("Permission denied"), std::string::npos);
}

// What the folder holds after each write: the target's bytes and mode, and
// nothing else beside it.
TEST(TextFile, AtomicWriteKeepsWhatItMustAndLeavesNoTemporary) {
    namespace fs = std::filesystem;
    using fs::perms;
    // One target for writeFileAtomic: make prepares it in an empty folder and returns its path,
    // written says whether the write must succeed, and reason is a part of the text expected on
    // refusal.
    struct Case {
        std::string_view name;
        std::function<fs::path(const TempDir&)> make;  // the target, prepared
        bool written;
        std::string_view reason;
    } cases[] = {
        {"new file", [](const TempDir& d) { return d.path() / "new.txt"; }, true, ""},
        {"read-only file keeps its mode",
         [](const TempDir& d) {
             auto f = d.write("ro.txt", "old");
             // The write has to succeed although the file has no write bits, and the result must
             // still have mode 0444.
             fs::permissions(f, perms::owner_read | perms::group_read | perms::others_read);
             return f;
         },
         true, ""},
        {"executable file keeps its mode",
         [](const TempDir& d) {
             auto f = d.write("run.sh", "old");
             // A newly created file normally has no execute bits, so mode 0750 survives only if
             // the writer carries it over.
             fs::permissions(f, perms::owner_all | perms::group_read | perms::group_exec);
             return f;
         },
         true, ""},
        {"folder",
         [](const TempDir& d) {
             fs::create_directory(d.path() / "dir");
             fs::permissions(d.path() / "dir", perms::owner_read | perms::owner_exec | perms::group_read |
                                                   perms::group_exec | perms::others_read | perms::others_exec);
             return d.path() / "dir";
         },
         false, "folder"},
#ifndef _WIN32  // pipes and links in the file system are POSIX's
        {"pipe",
         [](const TempDir& d) {
             ::mkfifo((d.path() / "pipe").c_str(), 0640);
             return d.path() / "pipe";
         },
         false, "pipe"},
        {"missing folder", [](const TempDir& d) { return d.path() / "absent" / "x.txt"; }, false,
         "No such file"},
        {"dangling link",
         [](const TempDir& d) {
             // The link exists but what it points to does not. The write is refused rather than
             // creating nowhere.txt or putting a file in the link's place.
             fs::create_symlink(d.path() / "nowhere.txt", d.path() / "dangling.txt");
             return d.path() / "dangling.txt";
         },
         false, "link"},
#endif
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path target = c.make(dir);
        std::error_code ec;
        // symlink_status looks at the entry itself, so the dangling link counts as a link and not
        // as something missing.
        const auto before = fs::symlink_status(target, ec);
        std::vector<fs::path> entriesBefore;
        for (const auto& e : fs::directory_iterator(dir.path())) entriesBefore.push_back(e.path());

        WriteResult result = writeFileAtomic(target, "new\r\n");
        EXPECT_EQ(result.ok(), c.written) << result.reason();
        // An empty expected reason is found in any text, so for successful writes this check
        // passes by itself.
        EXPECT_NE(result.reason().find(c.reason), std::string::npos) << result.reason();

        std::vector<fs::path> entriesAfter;
        for (const auto& e : fs::directory_iterator(dir.path())) entriesAfter.push_back(e.path());
        // Only the new-file case is both written and started from an empty folder; there the
        // target is the one entry allowed to appear. Otherwise the listing must be unchanged.
        if (c.written && entriesBefore.empty()) entriesBefore.push_back(target);
        // directory_iterator promises no order, so both lists are sorted before they are compared.
        std::sort(entriesBefore.begin(), entriesBefore.end());
        std::sort(entriesAfter.begin(), entriesAfter.end());
        EXPECT_EQ(entriesAfter, entriesBefore);

        const auto after = fs::symlink_status(target, ec);
        if (c.written) {
            EXPECT_EQ(dir.read(target.filename().string()), "new\r\n");
            // A new file has no earlier mode to keep.
            if (fs::exists(before)) {
                EXPECT_EQ(after.permissions(), before.permissions());
            }
        } else {
            // After a refusal a pipe is still a pipe and a link still a link; for a target in a
            // missing folder both statuses say not found.
            EXPECT_EQ(after.type(), before.type());
            EXPECT_EQ(after.permissions(), before.permissions());
        }
    }
}

TEST(TextFile, AtomicWriteThroughALinkKeepsTheLink) {
    QEL_POSIX_ONLY("symbolic links");
    TempDir dir;
    auto real = dir.write("real/settings.ini", "old");
    const auto link = dir.path() / "settings.ini";
    std::filesystem::create_symlink(real, link);
    ASSERT_TRUE(writeFileAtomic(link, "new"));
    // Renaming a new file onto the link's own name would turn the link into a plain file and leave
    // the real settings old, so the write has to reach the file behind it.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(dir.read("real/settings.ini"), "new");
}

TEST(TextFile, AtomicWriteNeverFollowsALinkPlantedBesideTheTarget) {
    QEL_POSIX_ONLY("symbolic links");
    TempDir dir;
    auto victim = dir.write("victim.txt", "keep me");
    auto target = dir.write("dossier.txt", "old");
    // Where a fixed temporary name would have been.
    std::filesystem::create_symlink(victim, dir.path() / "dossier.txt.qeltmp");
    ASSERT_TRUE(writeFileAtomic(target, "new"));
    // A writer that opened that fixed name would go through the link and overwrite the victim.
    EXPECT_EQ(dir.read("victim.txt"), "keep me");
    EXPECT_EQ(dir.read("dossier.txt"), "new");
}

TEST(TextFile, ATemporaryFileLeftByAKilledWriterIsRemovedByTheNextWrite) {
    QEL_POSIX_ONLY("the dead writer is a forked process");
#ifndef _WIN32
    TempDir dir;
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // _exit ends the child at once, without running the exit handlers or flushing the buffers it
    // inherited from the test program.
    if (child == 0) ::_exit(0);
    ::waitpid(child, nullptr, 0);
    // The name is made of the target's name, the writer's process id and sixteen more characters.
    // The child has been waited for, so its id no longer stands for a process, while getpid()
    // names one that is surely running.
    const std::string dead = "log.txt.qeltmp-" + std::to_string(child) + "-0123456789abcdef";
    const std::string alive = "log.txt.qeltmp-" + std::to_string(::getpid()) + "-0123456789abcdef";
    dir.write(dead, "half");
    dir.write(alive, "being written");
    // The same dead process but another target: cleaning up for log.txt must not touch it.
    dir.write("other.txt.qeltmp-" + std::to_string(child) + "-0123456789abcdef", "not ours");
    ASSERT_TRUE(writeFileAtomic(dir.path() / "log.txt", "whole"));
    EXPECT_FALSE(std::filesystem::exists(dir.path() / dead));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / alive));
    // What remains is log.txt, the live writer's temporary and the one of other.txt.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 3);
#endif
}

} // namespace
} // namespace qel
