#include "demo_tree.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(DemoTree, TextFilesBecomeWindows1252WithCrlfAndOthersStayAsTheyAre) {
    test::TempDir dir;
    dir.write("src/Campaigns/CampaignData/Aces.txt", "Müller\nGuynemer\n");
    dir.write("src/ShellMusic/click.wav", "RIFF\n\xFC\n");
    dir.write("src/Pilots/.keep", "");
    std::string error;
    ASSERT_EQ(demo::copyTree(dir.path() / "src", dir.path() / "out", error), 2) << error;
    EXPECT_EQ(dir.read("out/Campaigns/CampaignData/Aces.txt"), "M\xFCller\r\nGuynemer\r\n");
    EXPECT_EQ(dir.read("out/ShellMusic/click.wav"), "RIFF\n\xFC\n");
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "out" / "Pilots"));
}

TEST(DemoTree, TheBundledDemoSourcesCopyWithoutError) {
    test::TempDir dir;
    std::string error;
    EXPECT_GT(demo::copyTree(QEL_DEMO_SOURCES "/install", dir.path() / "install", error), 0) << error;
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "install" / "Campaigns" / "CampaignData" / "QELINI.txt"));
}

} // namespace
} // namespace qel
