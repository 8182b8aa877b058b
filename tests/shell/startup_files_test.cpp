/*
 * Checks two start-up inputs: the tuning text file and the install path from the registry.
 * readIniTuning turns thirteen lines into a record, or into an error naming the file and line, and
 * applyIniTuning carries the record into StartupState; on the way values are rounded, clamped and
 * scaled. Read_Install_Path tidies the registry value, and scenerySourceFolder derives the
 * neighbouring folder from it or returns nothing.
 */
#include "shell/ini_tuning.h"
#include "shell/registry_paths.h"

#include "platform/registry.h"
#include "state/startup_state.h"

#include <gtest/gtest.h>

#include <sstream>

namespace qel {
namespace {

Result<IniTuning> readIni(const std::string& text) {
    std::istringstream in(text);
    return readIniTuning(in, "QELINI.txt");
}

TEST(IniTuning, ReadsThirteenLinesWithClampsAndCircuitRules) {
    auto t = readIni("7.5\r\n6.5\r\n-10\r\n2000\r\n0\r\n15\r\n-3\r\n1\r\n2\r\n0\r\n0\r\n300\r\n600\r\nignored\r\n");
    ASSERT_TRUE(t) << t.error().message;
    StartupState s;
    applyIniTuning(*t, s);
    // Halves round to the even neighbour: 7.5 becomes 8 and 6.5 becomes 6.
    EXPECT_EQ(s.GSpeedAdjust1, 8);
    EXPECT_EQ(s.GSpeedAdjust2, 6);
    EXPECT_EQ(s.GSpeedAdjust3, -10);
    EXPECT_EQ(s.GPromotionThreshold, 2000);
    // The three activity levels are clamped to 1 through 10, so 0, 15 and -3 become 1, 10 and 1.
    EXPECT_EQ(s.GAirActivityLight, 1);
    EXPECT_EQ(s.GAirActivityMedium, 10);
    EXPECT_EQ(s.GAirActivityHeavy, 1);
    EXPECT_EQ(s.GFormUpCircuitSize, 0.0);
    // A form-up size of 0 counts as not set, whereas a home size of 0 is replaced by 0.08.
    EXPECT_FALSE(s.GCircuitSizeSet);
    EXPECT_DOUBLE_EQ(s.GHomeCircuitSize, 0.08);
    EXPECT_EQ(s.GAIGunRangeBase, 300);
    EXPECT_EQ(s.GAIGunRangeA2SBase, 600);
}

TEST(IniTuning, CircuitSizesAreHundredthsOfADegree) {
    auto t = readIni("0\n0\n0\n0\n3\n5\n8\n0\n0\n5\n12.5\n300\n600\n");
    ASSERT_TRUE(t);
    StartupState s;
    applyIniTuning(*t, s);
    EXPECT_DOUBLE_EQ(s.GFormUpCircuitSize, 0.05);
    EXPECT_TRUE(s.GCircuitSizeSet);
    EXPECT_DOUBLE_EQ(s.GHomeCircuitSize, 0.125);
}

TEST(IniTuning, ReadsEveryLineEndTheDataFilesUse) {
    for (std::string_view end : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(testing::PrintToString(std::string(end)));
        std::string text;
        for (std::string_view value : {"1", "2", "3", "4", "3", "5", "8", "0", "0", "5", "8", "300", "600"})
            text.append(value).append(end);
        auto t = readIni(text);
        ASSERT_TRUE(t) << t.error().message;
        // Checking the first and the last value shows that no line was lost or split; taking a
        // carriage return and line feed as two ends would shift the values after the first.
        EXPECT_EQ(t->speedAdjust[0], 1);
        EXPECT_EQ(t->gunRangeA2S, 600);
    }
}

TEST(IniTuning, ADamagedFileNamesTheLineAtFault) {
    const std::string longLine(300'000, '7');
    struct Case {
        std::string text;
        int line;
    };
    // A file that ends early names the first missing line: twelve lines report 13 and an empty
    // text reports 1.
    for (const auto& c : std::initializer_list<Case>{
             {"0\n0\n0\n0\n3\n5\n8\n0\n0\n5\n8\n300\n", 13},      // twelve lines
             {"0\n0\n0\nfour\n3\n5\n8\n0\n0\n5\n8\n300\n600\n", 4},  // letters
             {"40000\n0\n0\n0\n3\n5\n8\n0\n0\n5\n8\n300\n600\n", 1}, // out of range
             {"0\n0\n0\n0\n3\n5\n8\n0\n0\nx\n8\n300\n600\n", 10},
             {"0\n0\n0\n0\n3\n5\n8\n0\n0\n1e308\n8\n300\n600\n", 10},  // no circuit is that large
             {"0\n0\n0\n0\n3\n5\n8\n0\n0\n5\n-40000\n300\n600\n", 11},
             {"0\n0\n" + longLine + "\n0\n3\n5\n8\n0\n0\n5\n8\n300\n600\n", 3},
             {"", 1}}) {
        SCOPED_TRACE(c.text.substr(0, 60));
        auto t = readIni(c.text);
        ASSERT_FALSE(t);
        EXPECT_EQ(t.error().line, c.line);
        EXPECT_EQ(t.error().file, "QELINI.txt");
        // The message goes into a message box: a damaged line is quoted, not pasted whole.
        EXPECT_LT(t.error().message.size(), 120u) << t.error().message.substr(0, 200);
    }
}

TEST(RegistryPaths, SourceFolderSitsBesideTheInstallFolder) {
    EXPECT_EQ(scenerySourceFolder("C:\\Games\\Ostrevel Qelvane\\"), "C:\\Games\\ZU1Rezirav");
    EXPECT_EQ(scenerySourceFolder("/home/me/Games/Ostrevel Qelvane\\"), "/home/me/Games\\ZU1Rezirav");
    // The cut is made at the first match of the folder name, so the deeper match goes with
    // everything after it.
    EXPECT_EQ(scenerySourceFolder("C:\\A\\Ostrevel Qelvane\\B\\Ostrevel Qelvane\\"), "C:\\A\\ZU1Rezirav");
    EXPECT_FALSE(scenerySourceFolder("C:\\Games\\CFS3\\"));
    // The folder name is matched with exact case.
    EXPECT_FALSE(scenerySourceFolder("C:\\Games\\ostrevel qelvane\\"));
    EXPECT_FALSE(scenerySourceFolder("Ostrevel Qelvane\\"));
}

TEST(RegistryPaths, AnInstallRootThatClimbsOutOfItsFolderFailsTheFolderRule) {
    IniRegistry registry;
    const std::string_view key = "Software\\Vorn Software\\Qelvane";
    registry.setString(RegistryHive::CurrentUser, key, "QELPath", "/srv/Games/Ostrevel Qelvane/../../../elsewhere");
    // The three parent steps use up Ostrevel Qelvane, Games and srv. Because they are resolved on
    // reading, the folder name is gone from the path and the folder rule rejects it.
    EXPECT_EQ(Read_Install_Path(registry), "/elsewhere");
    EXPECT_FALSE(scenerySourceFolder(Read_Install_Path(registry) + "\\"));
    registry.setString(RegistryHive::CurrentUser, key, "QELPath", "C:\\Games\\.\\Ostrevel Qelvane\\");
    // The trailing backslash is removed on reading, which is why one is added before asking for
    // the source folder.
    EXPECT_EQ(Read_Install_Path(registry), "C:\\Games\\Ostrevel Qelvane");
    EXPECT_EQ(scenerySourceFolder(Read_Install_Path(registry) + "\\"), "C:\\Games\\ZU1Rezirav");
}

TEST(RegistryPaths, ValuesTooLongForTheBufferReadAsEmpty) {
    IniRegistry registry;
    registry.setString(RegistryHive::CurrentUser, "Software\\Vorn Software\\Qelvane", "QELPath",
                       "C:\\Games\\Ostrevel Qelvane");
    EXPECT_EQ(Read_Install_Path(registry), "C:\\Games\\Ostrevel Qelvane");
    // Nothing was stored for this folder, and a missing value reads as empty just as an overlong
    // one does.
    EXPECT_EQ(Read_AppData_Folder(registry), "");
    registry.setString(RegistryHive::CurrentUser, "Software\\Vorn Software\\Qelvane", "QELPath",
                       std::string(256, 'x'));
    EXPECT_EQ(Read_Install_Path(registry), "");
}

} // namespace
} // namespace qel
