/*
 * Checks how Windows-style path texts are turned into real paths, and how files are listed,
 * matched, copied and removed through them. Names may come with backslashes and in any spelling of
 * case, while the disk may tell spellings apart, so lookups take the spelling found on disk and
 * keep the caller's only for parts that do not exist. The three copying functions are run through
 * the same cases, because they share one promise: a target is replaced whole or keeps its old
 * contents. The tests build their own small folder trees and compare contents, names and results
 * afterwards.
 */
#include "platform/win_path.h"

#include "support/disk_full.h"
#include "support/posix_only.h"
#include "support/same_path.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace qel {
namespace {

namespace fs = std::filesystem;
using test::TempDir;

TEST(WinPath, ResolvesEveryComponentRegardlessOfCase) {
    TempDir dir;
    dir.write("Campaigns/CampaignData/Nations.txt", "x");
    // No part is spelled as on the disk, and the separators are backslashes. On a case-sensitive
    // file system each part therefore has to be matched against what its folder really holds.
    auto found = WinPath::resolve(dir.path(), "campaigns\\CAMPAIGNDATA\\nations.TXT");
    ASSERT_TRUE(found);
    EXPECT_PRED2(test::samePath, *found, dir.path() / "Campaigns" / "CampaignData" / "Nations.txt");
    EXPECT_TRUE(fs::exists(*found));
}

TEST(WinPath, KeepsTheSpellingOfPartsThatDoNotExistYet) {
    TempDir dir;
    dir.write("Pilots/keep.txt", "");
    // The folder exists and takes its spelling from the disk, Pilots; the file does not, so it
    // keeps the spelling asked for. This way a path can be formed for a file that is yet to be
    // created.
    auto found = WinPath::resolve(dir.path(), "PILOTS\\Pilot3Dossier.txt");
    ASSERT_TRUE(found);
    EXPECT_PRED2(test::samePath, *found, dir.path() / "Pilots" / "Pilot3Dossier.txt");
    EXPECT_EQ(found->filename(), "Pilot3Dossier.txt");
}

TEST(WinPath, RefusesNamesThatLeaveTheBase) {
    TempDir dir;
    // What counts is where the parent steps lead: a\..\..\b goes down one folder and up two, so it
    // ends outside the base. Rooted names and drive prefixes are refused as well, even c:relative,
    // which has no separator, and whatever the platform.
    for (std::string_view escape : {"..\\secret.txt", "a\\..\\..\\b", "\\etc\\passwd", "/etc/passwd",
                                     "C:\\Windows\\win.ini", "c:relative", "Pilots/../../x"}) {
        SCOPED_TRACE(std::string(escape));
        EXPECT_FALSE(WinPath::resolve(dir.path(), escape));
    }
    // Two dots inside a component are ordinary characters; only a component that is exactly ..
    // climbs.
    EXPECT_TRUE(WinPath::resolve(dir.path(), "a..b\\c.txt"));
}

// A name from the data files is joined to its folder only when it names an
// entry there; dots inside a name (a pilot "Jr.") are no way out.
TEST(WinPath, ABareNameNamesOnlyAnEntryOfItsFolder) {
    struct Case {
        const char* name;
        bool bare;
    };
    // Two dots before dds do no harm because the name has other characters, while a name of
    // nothing but dots is refused, even with three of them. A separator or a drive colon would
    // make the name point beyond one folder.
    const Case cases[] = {{"QEL_SE5_56Sqn 1917.dds", true}, {"Qel_SE5_Ace_56Sqn 1917_John_Smith_Jr..dds", true},
                          {"...", false}, {"", false}, {".", false}, {"..", false}, {"..\\x.dds", false},
                          {"a/b.dds", false}, {"C:x.dds", false}};
    for (const Case& c : cases) EXPECT_EQ(WinPath::isBareName(c.name), c.bare) << c.name;
}

TEST(WinPath, NativeResolvesAWholePathTextWithMixedSeparators) {
    TempDir dir;
    dir.write("Ostrevel Qelvane/Campaigns/CampaignData/QELINI.txt", "1");
    // The slashes of the temporary path are mixed with backslashes and lower-case names, so
    // separators and case both have to be dealt with in one text.
    std::string text = dir.path().string() + "/Ostrevel Qelvane\\campaigns\\campaigndata\\qelini.txt";
#ifdef _WIN32
    // Windows finds any spelling itself: the text is taken as it stands.
    EXPECT_EQ(WinPath::native(text).string(), text);
    EXPECT_TRUE(fs::equivalent(WinPath::native(text), dir.path() / "Ostrevel Qelvane/Campaigns/CampaignData/QELINI.txt"));
#else
    // Here a backslash is an ordinary file name character, so native has to split at it as well as
    // find the spelling of each part.
    EXPECT_EQ(WinPath::native(text), dir.path() / "Ostrevel Qelvane" / "Campaigns" / "CampaignData" / "QELINI.txt");
#endif
}

// The result depends on the text alone, so a link on the disk does not change what a parent step
// removes. In the second case three steps take away Ostrevel Qelvane, Games and demo, which leaves
// /tmp/elsewhere. In the first only two folders stand below C:\, and the third step stops at the
// root. A relative path has no root to stop at, so the surplus step is kept: a/../../b becomes
// ../b.
TEST(WinPath, NormalisesAPathTextByItsLettersAlone) {
    struct Case {
        std::string_view text;
        std::string_view normal;
    } cases[] = {
        {"C:\\Games\\Ostrevel Qelvane\\..\\..\\..\\elsewhere", "C:\\elsewhere"},
        {"/tmp/demo/Games/Ostrevel Qelvane/../../../elsewhere", "/tmp/elsewhere"},
        {"C:\\A\\.\\B\\\\C\\", "C:\\A\\B\\C"},
        {"/home/me/Games/Ostrevel Qelvane", "/home/me/Games/Ostrevel Qelvane"},
        {"/../x", "/x"},
        {"C:\\..", "C:\\"},
        {"a/../../b", "../b"},
        {"\\\\server\\share\\.\\x", "\\\\server\\share\\x"},
        {"/", "/"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WinPath::normalise(c.text), c.normal);
    }
}

// The first separator in the text decides for the rest: after /home the later backslashes become
// slashes, and in C:\Games\Qelvane/assets the slash becomes a backslash. Unlike normalise, this
// keeps a trailing separator.
TEST(WinPath, AWrittenPathKeepsTheSeparatorItStartsWith) {
    struct Case {
        const char* text;
        const char* written;
    };
    for (const Case& c : {Case{"/home/ann/Games/Qelvane\\Campaigns\\CampaignData\\", "/home/ann/Games/Qelvane/Campaigns/CampaignData/"},
                          Case{"C:\\Games\\Qelvane/assets", "C:\\Games\\Qelvane\\assets"},
                          Case{"\\\\server\\share/QEL", "\\\\server\\share\\QEL"},
                          Case{"CFS3.exe", "CFS3.exe"}, Case{"", ""}}) {
        EXPECT_EQ(WinPath::uniform(c.text), c.written) << c.text;
    }
}

TEST(WinPath, ListingsAreSortedWithoutRegardToCase) {
    TempDir dir;
    for (auto name : {"b.txt", "A.txt", "c.TXT", "B2.txt"}) dir.write(name, "");
    fs::create_directory(dir.path() / "Zeta");
    fs::create_directory(dir.path() / "alpha");
    // Plain byte order would put B2.txt before b.txt, since capitals come first. With case ignored
    // the two differ at the second character, where the dot sorts before the 2.
    EXPECT_EQ(WinPath::listFiles(dir.path()), (std::vector<std::string>{"A.txt", "b.txt", "B2.txt", "c.TXT"}));
    EXPECT_EQ(WinPath::listFolders(dir.path()), (std::vector<std::string>{"alpha", "Zeta"}));
    // A folder that is not there lists as empty instead of throwing.
    EXPECT_TRUE(WinPath::listFiles(dir.path() / "missing").empty());
}

TEST(WinPath, CopyOverMakesOrReplacesTheTarget) {
    TempDir dir;
    auto from = dir.write("skin.dds", "new");
    auto old = dir.write("texture_t.dds", "old");
    EXPECT_TRUE(WinPath::copyOver(from, old));
    EXPECT_EQ(dir.read("texture_t.dds"), "new");
    EXPECT_TRUE(WinPath::copyOver(from, dir.path() / "fresh.dds"));
    EXPECT_EQ(dir.read("fresh.dds"), "new");
    // A missing source is a failure, and the target must come through it with its contents intact.
    EXPECT_FALSE(WinPath::copyOver(dir.path() / "absent.dds", old));
    EXPECT_EQ(dir.read("texture_t.dds"), "new");
}

TEST(WinPath, EveryReplacingCopyRefusesAReadOnlyTargetAndSaysSo) {
    struct Case {
        const char* name;
        // Passes on the result of the copying function and lets it put its reason into the string.
        std::function<bool(const TempDir&, std::string*)> copy;
    };
    // One tree serves all three functions: the first is given the file, the second the folder that
    // holds it, the third the folder above that.
    const Case cases[] = {
        {"one file", [](const TempDir& d, std::string* why) {
             return WinPath::copyOver(d.path() / "from/set/a.xdp", d.path() / "to/set/a.xdp", why);
         }},
        {"by pattern", [](const TempDir& d, std::string* why) {
             return WinPath::copyMatching(d.path() / "from/set", "*.xdp", d.path() / "to/set", why);
         }},
        {"folders", [](const TempDir& d, std::string* why) {
             return WinPath::copyFoldersMatching(d.path() / "from", "*.*", d.path() / "to", why);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("from/set/a.xdp", "new a");
        const auto locked = dir.write("to/set/a.xdp", "old a");
        // Only the write bits are taken away, so the file can still be read for the check below.
        fs::permissions(locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        std::string why;
        EXPECT_FALSE(c.copy(dir, &why));
        EXPECT_EQ(dir.read("to/set/a.xdp"), "old a");
        // The reason has to name the file, which matters most for the two functions that may copy
        // many.
        EXPECT_NE(why.find("a.xdp: is read-only"), std::string::npos) << why;
        // A copy that cleared the mark before giving up would be caught here.
        EXPECT_TRUE(WinPath::isReadOnly(locked));
    }
}

// A disk that fills up half-way through a copy leaves the old file as it
// was, byte for byte, and no temporary file behind.
TEST(WinPath, EveryReplacingCopyKeepsTheOldFileWholeWhenTheDiskIsFull) {
    QEL_POSIX_ONLY("the full disk is the process's file size limit");
#ifndef _WIN32
    struct Case {
        const char* name;
        std::function<bool(const TempDir&)> copy;
    };
    const Case cases[] = {
        {"one file", [](const TempDir& d) { return WinPath::copyOver(d.path() / "from/set/a.xdp", d.path() / "to/set/a.xdp"); }},
        {"by pattern", [](const TempDir& d) { return WinPath::copyMatching(d.path() / "from/set", "*.xdp", d.path() / "to/set"); }},
        {"folders", [](const TempDir& d) { return WinPath::copyFoldersMatching(d.path() / "from", "*.*", d.path() / "to"); }},
    };
    // 4096 bytes run into the limit of 100 set below, so the copy breaks off part of the way.
    const std::string bigger(4096, 'n');
    const std::string old = "old a, whole";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        dir.write("from/set/a.xdp", bigger);
        dir.write("to/set/a.xdp", old);
        // Starts as true, so the false expected later can only come from the copy.
        bool copied = true;
        {
            // The limit lasts for this block only; it has to be lifted before the second copy,
            // which must succeed.
            test::DiskFullAfter full(100);
            copied = c.copy(dir);
        }
        EXPECT_FALSE(copied);
        EXPECT_EQ(dir.read("to/set/a.xdp"), old);
        // A half-written temporary would show up here as a second name.
        EXPECT_EQ(WinPath::listFiles(dir.path() / "to/set"), (std::vector<std::string>{"a.xdp"}));
        // With room again the same copy goes through.
        EXPECT_TRUE(c.copy(dir));
        EXPECT_EQ(dir.read("to/set/a.xdp"), bigger);
    }
#endif
}

TEST(WinPath, MatchesShellWildCards) {
    struct Case {
        std::string_view name, pattern;
        bool matches;
    };
    // The pattern has to cover the whole name, so *.txt does not match x.txt.bak. A question mark
    // stands for exactly one character: a?.wav takes a1.wav but not a12.wav. As in the Windows
    // shell, *.* also matches a name without a dot.
    for (const auto& c : std::initializer_list<Case>{{"Frontlines.txt", "*.txt", true},
                                                     {"Frontlines.TXT", "*.txt", true},
                                                     {"readme", "*.*", true},
                                                     {"skin_t.dds", "*_t.dds", true},
                                                     {"skin.dds", "*_t.dds", false},
                                                     {"a1.wav", "a?.wav", true},
                                                     {"a12.wav", "a?.wav", false},
                                                     {"x.txt.bak", "*.txt", false}}) {
        SCOPED_TRACE(std::string(c.name) + " ~ " + std::string(c.pattern));
        EXPECT_EQ(WinPath::matchesPattern(c.name, c.pattern), c.matches);
    }
}

TEST(WinPath, CopyByPatternFailsWhenNothingMatches) {
    TempDir dir;
    dir.write("from/a.txt", "new a");
    dir.write("from/b.dat", "b");
    dir.write("to/A.TXT", "old a");
    EXPECT_TRUE(WinPath::copyMatching(dir.path() / "from", "*.txt", dir.path() / "to"));
    // The existing file is replaced under its own spelling, not doubled.
    EXPECT_EQ(dir.read("to/A.TXT"), "new a");
    EXPECT_FALSE(fs::exists(dir.path() / "to" / "b.dat"));
    // Copying nothing counts as a failure, so a pattern that fits no file does not pass for a
    // finished copy.
    EXPECT_FALSE(WinPath::copyMatching(dir.path() / "from", "*.xml", dir.path() / "to"));
}

TEST(WinPath, FolderCopyByPatternMergesIntoFoldersOfAnySpelling) {
    TempDir dir;
    dir.write("from/bullets1/a.xdp", "new a");
    dir.write("from/bullets1/deep/b.txt", "new b");
    dir.write("from/shells/c.xdp", "c");
    dir.write("from/loose.txt", "not a folder");
    dir.write("to/BULLETS1/A.XDP", "old a");
    dir.write("to/BULLETS1/kept.txt", "kept");

    EXPECT_TRUE(WinPath::copyFoldersMatching(dir.path() / "from", "bullet*", dir.path() / "to"));
    EXPECT_EQ(dir.read("to/BULLETS1/A.XDP"), "new a");     // replaced under its own spelling
    EXPECT_EQ(dir.read("to/BULLETS1/kept.txt"), "kept");   // a merge, not a replacement of the folder
    EXPECT_EQ(dir.read("to/BULLETS1/deep/b.txt"), "new b");
    // shells does not match bullet*, so it must not have appeared, nor may a second bullets1 stand
    // beside BULLETS1.
    EXPECT_EQ(WinPath::listFolders(dir.path() / "to"), (std::vector<std::string>{"BULLETS1"}));

    // "*.*" takes every folder, dotted or not, and never the loose files.
    EXPECT_TRUE(WinPath::copyFoldersMatching(dir.path() / "from", "*.*", dir.path() / "to"));
    EXPECT_EQ(WinPath::listFolders(dir.path() / "to"), (std::vector<std::string>{"BULLETS1", "shells"}));
    EXPECT_FALSE(fs::exists(dir.path() / "to" / "loose.txt"));

    // Nothing matching, no source, or no destination folder: a failure.
    EXPECT_FALSE(WinPath::copyFoldersMatching(dir.path() / "from", "guns*", dir.path() / "to"));
    EXPECT_FALSE(WinPath::copyFoldersMatching(dir.path() / "nowhere", "*.*", dir.path() / "to"));
    EXPECT_FALSE(WinPath::copyFoldersMatching(dir.path() / "from", "*.*", dir.path() / "absent"));
    // The destination itself has to exist beforehand and is not made by a failed call; folders
    // below it are made as needed, like deep above.
    EXPECT_FALSE(fs::exists(dir.path() / "absent"));
}

TEST(WinPath, DeleteByPatternRemovesReadOnlyFiles) {
    TempDir dir;
    auto locked = dir.write("d/locked.xml", "x");
    dir.write("d/other.xml", "y");
    dir.write("d/keep.txt", "z");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Windows does not delete a file that carries the read-only attribute until it is cleared; on
    // POSIX the permissions of the folder decide.
    EXPECT_TRUE(WinPath::deleteMatching(dir.path() / "d", "*.xml"));
    EXPECT_EQ(WinPath::listFiles(dir.path() / "d"), (std::vector<std::string>{"keep.txt"}));
    // Both files are gone, so nothing matches any more and the call reports failure. removeIfThere
    // differs: it succeeds when the file is already absent.
    EXPECT_FALSE(WinPath::deleteMatching(dir.path() / "d", "*.xml"));
}

// The one file test and the one single-file removal every caller uses.
TEST(WinPath, AFileIsThereOnlyAsAFileAndItsRemovalLeavesNothingThere) {
    TempDir dir;
    const auto file = dir.write("d/file.txt", "x");
    const auto locked = dir.write("d/locked.txt", "x");
    fs::permissions(locked, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto absent = dir.path() / "d" / "absent.txt";
    EXPECT_TRUE(WinPath::isFile(file));
    // Existing is not enough: a folder is there but is no file.
    EXPECT_FALSE(WinPath::isFile(dir.path() / "d"));
    EXPECT_FALSE(WinPath::isFile(absent));
    // The result says whether the path is free afterwards, not whether something was deleted, so
    // absent.txt has to succeed as well.
    for (const fs::path& path : {file, locked, absent}) {
        SCOPED_TRACE(path.filename().string());
        EXPECT_TRUE(WinPath::removeIfThere(path));
        EXPECT_FALSE(fs::exists(fs::symlink_status(path)));
    }
}

TEST(WinPath, RemovingAFileAlsoRemovesALinkThatLeadsNowhere) {
    QEL_POSIX_ONLY("links");
    TempDir dir;
    const auto link = dir.path() / "dangling.txt";
    fs::create_symlink(dir.path() / "gone.txt", link);
    // isFile follows the link and finds nothing, so a removal that asked it first would leave the
    // link behind.
    EXPECT_FALSE(WinPath::isFile(link));
    EXPECT_TRUE(WinPath::removeIfThere(link));
    // Calling exists on the path would follow the link and say false even if it were still there;
    // symlink_status looks at the link itself.
    EXPECT_FALSE(fs::exists(fs::symlink_status(link)));
}

} // namespace
} // namespace qel
