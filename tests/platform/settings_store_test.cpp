/*
 * Checks the contract of the settings stores, then what the ini file store does to its file.
 * Values are addressed by application, section and key, which the file holds as "[QELManager]" and
 * "Settings\GDay=3". Parameterised tests run against both the memory store and the file store. The
 * later ones write a file by hand, open a store on it, and compare the values, the problem
 * reported at loading or the exact bytes left after a save. A second store on the same path is the
 * usual proof that a value reached the disk, since the first could answer from memory.
 */
#include "platform/ini_settings_store.h"

#include "support/posix_only.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include <sys/stat.h>

namespace qel {
namespace {

using test::TempDir;

// Both stores must behave alike; the memory one stands in for the file in logic tests.
class SettingsStoreTest : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<SettingsStore> makeStore() {
        // The parameter true selects the memory store and false the file store, whose file does
        // not exist yet.
        if (GetParam()) return std::make_unique<MemorySettingsStore>();
        return std::make_unique<IniSettingsStore>(dir.path() / "settings.ini");
    }
    // googletest builds a new fixture for each test, so each one starts with its own folder.
    TempDir dir;
};

TEST_P(SettingsStoreTest, ReadingAnAbsentKeyGivesTheDefault) {
    auto store = makeStore();
    EXPECT_EQ(store->get("QELManager", "Settings", "GMenuMusic", "1"), "1");
    // Asking with a default must not create the section as a side effect.
    EXPECT_FALSE(store->hasSection("QELManager", "Settings"));
}

TEST_P(SettingsStoreTest, KeysAndSectionsAreFoundRegardlessOfCase) {
    auto store = makeStore();
    ASSERT_TRUE(store->set("QELManager", "Settings", "GCampaignPilotID", "3"));
    EXPECT_EQ(store->get("qelmanager", "SETTINGS", "gcampaignpilotid", "0"), "3");
    // Writing under another spelling replaces the value instead of adding a key.
    ASSERT_TRUE(store->set("QELManager", "settings", "GCAMPAIGNPILOTID", "4"));
    EXPECT_EQ(store->get("QELManager", "Settings", "GCampaignPilotID", "0"), "4");
}

TEST_P(SettingsStoreTest, DeletingAnAbsentSectionIsAnError) {
    auto store = makeStore();
    // With nothing to delete the result is false; further down, "patch" matches "Patch" and the
    // neighbouring Settings section keeps its value.
    EXPECT_FALSE(store->deleteSection("QELManager", "Patch"));
    ASSERT_TRUE(store->set("QELManager", "Patch", "fileToPatch", "C:\\CFS3\\CFS3.exe"));
    ASSERT_TRUE(store->set("QELManager", "Settings", "GDay", "1"));
    EXPECT_TRUE(store->deleteSection("QELManager", "patch"));
    EXPECT_EQ(store->get("QELManager", "Patch", "fileToPatch", "none"), "none");
    EXPECT_EQ(store->get("QELManager", "Settings", "GDay", "0"), "1");
}

TEST_P(SettingsStoreTest, ValuesKeepTheirBytes) {
    auto store = makeStore();
    // Semicolon, quotes, "=" and the comma have a meaning in an ini file, and the two high bytes
    // are not valid UTF-8 by themselves, so the file store has to encode them and undo it on
    // reading.
    const std::string value = "Ltn. M\xFCller, 5 \x80; \"quoted\" = x";
    ASSERT_TRUE(store->set("QELManager", "Settings", "GPlayerLastName", value));
    EXPECT_EQ(store->get("QELManager", "Settings", "GPlayerLastName", ""), value);
}

// The lambda names the runs "IniFile" and "Memory" instead of 0 and 1, so a failure shows which
// store it came from.
INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Memory" : "IniFile"; });

TEST(IniSettingsStore, ValuesSurviveANewStoreOnTheSameFile) {
    TempDir dir;
    const auto file = dir.path() / "settings.ini";
    {
        IniSettingsStore store(file);
        ASSERT_TRUE(store.set("QELManager", "Settings", "GAspect1610", "True"));
    }
    IniSettingsStore again(file);
    EXPECT_EQ(again.get("QELManager", "Settings", "gaspect1610", "False"), "True");
}

TEST(IniSettingsStore, ALineItCannotParseDoesNotMakeEveryLaterWriteFail) {
    TempDir dir;
    // "novalue" has no "=". The line after it must still be read, and the later set must still
    // succeed.
    auto file = dir.write("settings.ini", "[QELManager]\nnovalue\nSettings\\GDay=3\n");
    IniSettingsStore store(file);
    EXPECT_EQ(store.get("QELManager", "Settings", "GDay", "0"), "3");
    EXPECT_TRUE(store.set("QELManager", "Settings", "GMonth", "4"));
    EXPECT_EQ(IniSettingsStore(file).get("QELManager", "Settings", "GMonth", "0"), "4");
}

TEST(IniSettingsStore, ABatchIsStoredWhenItEnds) {
    TempDir dir;
    const auto file = dir.path() / "settings.ini";
    IniSettingsStore store(file);
    store.beginBatch();
    // Inside a batch, true means the value was accepted, not that it is on disk. Saving waits for
    // endBatch, whose result therefore has to be checked.
    ASSERT_TRUE(store.set("QELManager", "Settings", "GDay", "9"));
    ASSERT_TRUE(store.set("QELManager", "Patch", "fileToPatch", "CFS3.exe"));
    // Readable from the store while the batch is open.
    EXPECT_EQ(store.get("QELManager", "Settings", "GDay", "0"), "9");
    EXPECT_TRUE(store.endBatch());
    EXPECT_EQ(IniSettingsStore(file).get("QELManager", "Patch", "filetopatch", ""), "CFS3.exe");

    TempDir other;
    other.write("blocker", "");
    // "blocker" is a plain file used as a folder, so the save must fail, and that shows at
    // endBatch and not at set.
    IniSettingsStore blocked(other.path() / "blocker" / "settings.ini");
    blocked.beginBatch();
    EXPECT_TRUE(blocked.set("QELManager", "Settings", "GDay", "1"));  // held by the batch
    EXPECT_FALSE(blocked.endBatch());
}

TEST(IniSettingsStore, EveryWindows1252ValueRoundTripsByteForByte) {
    std::string everyByte;
    // The counter is an int because a char could not count to 256. The string includes NUL, CR and
    // LF, which would break a line if written unescaped.
    for (int c = 0; c < 256; ++c) everyByte += static_cast<char>(c);
    // The "\x01" and "1" literals are split because C++ would otherwise read the 1 as part of the
    // hex escape. The file format has the same trap: an escape followed by a hex digit must not be
    // read back as one longer escape.
    const std::string values[] = {
        "D\xE4y Lock Off",  // the letters a Windows-1252 name holds
        everyByte,
        " blanks at both ends ",
        "@at the start",
        "@@",
        "C:\\Games\\Ostrevel Qelvane\\",
        "list, of; things = \"quoted\"",
        "\x01" "1 after an escape",
        "",
    };
    TempDir dir;
    const auto file = dir.path() / "settings.ini";
    {
        IniSettingsStore store(file);
        // The empty string is among the values, so the reading loop below uses "absent" as its
        // default to tell an empty value from a lost key.
        for (size_t i = 0; i < std::size(values); ++i)
            ASSERT_TRUE(store.set("QELManager", "Settings", "Key" + std::to_string(i), values[i]));
    }
    IniSettingsStore again(file);
    EXPECT_EQ(again.loadProblem(), "");
    for (size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(again.get("QELManager", "Settings", "Key" + std::to_string(i), "absent"), values[i]);
    }
    // The file is UTF-8, as the files of earlier versions were.
    EXPECT_NE(dir.read("settings.ini").find("Settings\\Key0=D\xC3\xA4y Lock Off"), std::string::npos);
}

TEST(IniSettingsStore, ReadsTheFilesEarlierVersionsWrote) {
    TempDir dir;
    // As Qt's settings class wrote them: UTF-8, escapes, quotes, a doubled "@".
    auto file = dir.write("settings.ini",
                          "[QELManager]\n"
                          "Patch\\fileToPatch=C:\\\\CFS3\\\\CFS3.exe\n"
                          "Settings\\A=D\xC3\xA4y Lock Off\n"
                          "Settings\\B=5 \xC2\x80\xC2\x81 x\n"
                          "Settings\\C=\"x; y, z = \\\"q\\\" \xC3\xA9\"\n"
                          "Settings\\D=\" lead\"\n"
                          "Settings\\E=@@at\n"
                          "Settings\\F=tab\\there\\x1\\x31\n"
                          "Settings\\G=\n"
                          "Settings\\H=a, b ; a comment\n"
                          "Settings\\My%20Key=spaced\n");
    IniSettingsStore store(file);
    EXPECT_EQ(store.loadProblem(), "");
    // B holds U+0080 and U+0081 as UTF-8, which come back as the bytes 80 and 81. In F, \x1 ends
    // at the next backslash and \x31 is the digit 1, giving byte 01 followed by "1". H is
    // unquoted, so ";" starts a comment and the blank before it goes too, while the quoted C keeps
    // its semicolon. D keeps its leading blank thanks to the quotes, and %20 in a key name is a
    // space.
    struct Case {
        std::string_view key;
        std::string_view value;
    } cases[] = {
        {"A", "D\xE4y Lock Off"}, {"B", "5 \x80\x81 x"},       {"C", "x; y, z = \"q\" \xE9"}, {"D", " lead"},
        {"E", "@at"},             {"F", "tab\there\x01" "1"}, {"G", ""},                     {"H", "a, b"},
        {"My Key", "spaced"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.get("QELManager", "Settings", c.key, "absent"), c.value);
    }
    EXPECT_EQ(store.get("QELManager", "Patch", "FILETOPATCH", ""), "C:\\CFS3\\CFS3.exe");
}

TEST(IniSettingsStore, ASaveChangesOnlyTheLinesOfTheKeysWritten) {
    TempDir dir;
    // A comment, a section of another program with bytes that are not UTF-8,
    // mixed line ends and no line end at the close.
    auto file = dir.write("settings.ini", "; kept by hand\r\n"
                                          "[Other]\r\n"
                                          "Sub\\Name=M\xFCller \xFF\xFE\r\n"
                                          "\r\n"
                                          "[QELManager]\n"
                                          "Settings\\GDay=3\n"
                                          "# a note\n"
                                          "Settings\\GMonth=4");
    {
        IniSettingsStore store(file);
        // Bytes that are not UTF-8 are a hand-edited Windows-1252 file: taken as they are.
        EXPECT_EQ(store.get("Other", "sub", "NAME", ""), "M\xFCller \xFF\xFE");
        // The key is found as "GDay" and just its value changes; the spelling in the file stays.
        ASSERT_TRUE(store.set("QELManager", "Settings", "gday", "5"));
        // The new key goes to the end of its application's section. The last line had no line end,
        // so GMonth gains one and the new last line goes without.
        ASSERT_TRUE(store.set("QELManager", "Patch", "fileToPatch", "x"));
    }
    const std::string saved = "; kept by hand\r\n"
                              "[Other]\r\n"
                              "Sub\\Name=M\xFCller \xFF\xFE\r\n"
                              "\r\n"
                              "[QELManager]\n"
                              "Settings\\GDay=5\n"
                              "# a note\n"
                              "Settings\\GMonth=4\n";
    EXPECT_EQ(dir.read("settings.ini"), saved + "Patch\\fileToPatch=x");
    // Deleting a section removes its keys and nothing else.
    {
        IniSettingsStore store(file);
        ASSERT_TRUE(store.deleteSection("qelmanager", "patch"));
        EXPECT_FALSE(store.hasSection("QELManager", "Patch"));
        EXPECT_TRUE(store.hasSection("QELManager", "Settings"));
    }
    // The line end added after GMonth stays, so this is the saved text and not the original file.
    EXPECT_EQ(dir.read("settings.ini"), saved);
}

TEST(IniSettingsStore, DeletingASectionRemovesAKeyTheFileHoldsTwice) {
    TempDir dir;
    auto file = dir.write("settings.ini",
                          "[QELManager]\nPatch\\warp=1\nSettings\\GDay=3\npatch\\WARP=0\n");
    {
        IniSettingsStore store(file);
        EXPECT_EQ(store.get("QELManager", "Patch", "warp", ""), "0");  // the later line holds
        // Both lines have to go, whatever their spelling. Removing just the later one would bring
        // the earlier warp=1 back to life.
        ASSERT_TRUE(store.deleteSection("QELManager", "Patch"));
    }
    IniSettingsStore reread(file);
    EXPECT_FALSE(reread.hasSection("QELManager", "Patch"));
    EXPECT_EQ(dir.read("settings.ini"), "[QELManager]\nSettings\\GDay=3\n");
}

TEST(IniSettingsStore, ASaveThatChangesNothingLeavesTheFileAlone) {
    TempDir dir;
    auto file = dir.write("settings.ini", "[QELManager]\nSettings\\GDay=3\nPatch\\gunJamPlayer=1\n");
    QEL_POSIX_ONLY("tells a file left alone from a replaced one by its inode number");
#ifndef _WIN32
    struct stat before {};
    ASSERT_EQ(::stat(file.c_str(), &before), 0);
    IniSettingsStore store(file);
    // Within the batch the content does change: Patch is deleted and then set again to the same
    // value. What counts is the result at endBatch, which equals the file.
    store.beginBatch();
    ASSERT_TRUE(store.deleteSection("QELManager", "Patch"));
    ASSERT_TRUE(store.set("QELManager", "Settings", "GDay", "3"));
    ASSERT_TRUE(store.set("QELManager", "Patch", "gunJamPlayer", "1"));
    ASSERT_TRUE(store.endBatch());
    struct stat after {};
    ASSERT_EQ(::stat(file.c_str(), &after), 0);
    // Putting a new file in place of the old one would normally show as another inode number.
    EXPECT_EQ(after.st_ino, before.st_ino);  // not replaced
#endif
}

// A damaged file is used as far as it reads, copied aside first, and said so;
// the next save leaves a whole file.
TEST(IniSettingsStore, ADamagedFileIsKeptBesideItselfAndReadAsFarAsItGoes) {
    // The binary case passes its length because a string built from the bare literal would stop at
    // the leading NUL. The 12 bytes are the 11 written ones and the literal's own terminator.
    struct Case {
        const char* name;
        std::string content;
        std::vector<std::pair<std::string, std::string>> readable;  // Settings keys and their values
        bool damaged;
    } cases[] = {
        {"a stray [ line", "[QELManager]\nSettings\\GDay=3\n[\nSettings\\GMonth=4\n", {{"GDay", "3"}, {"GMonth", "4"}},
         true},
        {"a line without a value", "[QELManager]\nnovalue\nSettings\\GDay=3\n", {{"GDay", "3"}}, true},
        {"binary junk", std::string("\x00\x13\xFF\xFE\x02junk\x00\x7F", 12), {}, true},
        {"a key without a name", "[QELManager]\n=3\nSettings\\GDay=3\n", {{"GDay", "3"}}, true},
        {"whole, with comments", "; hand\n[QELManager]\n# note\nSettings\\GDay=3\n", {{"GDay", "3"}}, false},
        {"empty", "", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        auto file = dir.write("settings.ini", c.content);
        IniSettingsStore store(file);
        for (const auto& [key, value] : c.readable) EXPECT_EQ(store.get("QELManager", "Settings", key, ""), value);

        std::vector<std::filesystem::path> copies;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
            if (entry.path().filename().string().rfind("settings.ini.damaged-", 0) == 0) copies.push_back(entry.path());
        if (!c.damaged) {
            EXPECT_EQ(store.loadProblem(), "");
            EXPECT_TRUE(copies.empty());
            continue;
        }
        // Fatal on failure, because copies[0] is used right below.
        ASSERT_EQ(copies.size(), 1u);
        EXPECT_EQ(dir.read(copies[0].filename().string()), c.content);
        EXPECT_NE(store.loadProblem().find(copies[0].string()), std::string::npos) << store.loadProblem();

        // The first save after damage must write a file that loads without a problem and still
        // holds each value that could be read.
        ASSERT_TRUE(store.set("QELManager", "Settings", "GYear", "1917"));
        IniSettingsStore again(file);
        EXPECT_EQ(again.loadProblem(), "");
        EXPECT_EQ(again.get("QELManager", "Settings", "GYear", ""), "1917");
        for (const auto& [key, value] : c.readable) EXPECT_EQ(again.get("QELManager", "Settings", key, ""), value);
    }
}

TEST(IniSettingsStore, AFileThatCannotBeReadIsNeverOverwritten) {
    TempDir dir;
    // A folder under the file's name exists but cannot be read as a file, which differs from a
    // file that is absent and simply starts empty.
    std::filesystem::create_directory(dir.path() / "settings.ini");
    IniSettingsStore store(dir.path() / "settings.ini");
    EXPECT_NE(store.loadProblem().find("cannot be read"), std::string::npos);
    EXPECT_EQ(store.get("QELManager", "Settings", "GDay", "1"), "1");
    // Refused because a save would replace content the store never got to see; reading still works
    // and gives defaults.
    EXPECT_FALSE(store.set("QELManager", "Settings", "GDay", "2"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "settings.ini"));
}

TEST(IniSettingsStore, AWriteThatCannotBeSavedFails) {
    TempDir dir;
    // A plain file where the folder should be: no user, root included, can write there.
    dir.write("blocker", "");
    IniSettingsStore store(dir.path() / "blocker" / "settings.ini");
    // Without a batch, set saves at once, so the failure shows in its own result.
    EXPECT_FALSE(store.set("QELManager", "Settings", "GDay", "1"));
}

} // namespace
} // namespace qel
