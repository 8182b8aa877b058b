/*
 * Checks how the demo's source tree is copied into an install folder, and which files a repeated
 * copy must leave alone. copyTree converts text files, copies others byte for byte and returns how
 * many files it wrote. An optional callback receives each relative path and whether the target
 * exists, and can hold a file back. The rebuild test joins that callback to leftAsTheUserHasIt and
 * hasPilotDossier, as a builder would.
 */
#include "demo_tree.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(DemoTree, TextFilesBecomeWindows1252WithCrlfAndOthersStayAsTheyAre) {
    test::TempDir dir;
    dir.write("src/Campaigns/CampaignData/Aces.txt", "Müller\nGuynemer\n");
    // The bare line feed and the 0xFC byte would both show up if a sound file were put through the
    // text conversion.
    dir.write("src/ShellMusic/click.wav", "RIFF\n\xFC\n");
    // The .keep file is not among the 2 files counted below, yet its otherwise empty folder must
    // still be created.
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
    // The readme the Workshops screen's footer sends the player to.
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "install" / "Qelvane Readme.txt"));
}

TEST(DemoTree, TheUsersCareersAndOverridesAreLeftAsHisPlayLeftThem) {
    struct Case {
        const char* relative;
        // Whether the target file is already there; pilots says whether the install holds any
        // pilot dossier, and left is the expected answer.
        bool exists;
        bool pilots;
        bool left;
    };
    // Numbered pilot files and UnlimitedPilots.xml depend on pilots, while ConfigOverrides.xml
    // depends only on exists. Sitting in the Pilots folder is not enough: BritainRanks.txt and the
    // unnumbered PilotXDossier.txt are still replaced.
    const Case cases[] = {
        {"Campaigns/CampaignData/Pilots/Pilot1Dossier.txt", true, true, true},
        {"Campaigns/CampaignData/Pilots/Pilot12Log.txt", false, true, true},  // a retired career stays gone
        {"Campaigns/CampaignData/Pilots/Pilot2Claims.txt", true, false, false},
        {"UnlimitedPilots.xml", true, true, true},
        {"uisel.xml", true, false, false},
        {"Campaigns/CampaignData/Pilots/BritainRanks.txt", true, true, false},
        {"Campaigns/CampaignData/Pilots/PilotXDossier.txt", true, true, false},
        {"ConfigOverrides.xml", true, false, true},
        {"ConfigOverrides.xml", false, true, false},
        {"Campaigns/CampaignData/QELINI.txt", true, true, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(demo::leftAsTheUserHasIt(c.relative, c.exists, c.pilots), c.left)
            << c.relative << " " << c.exists << " " << c.pilots;
}

// A second build over a played demo keeps his pilots whole; once the
// installation has cleared them, the demo's come back.
TEST(DemoTree, ARebuildKeepsThePilotsTheUserMade) {
    test::TempDir dir;
    dir.write("src/Pilots/Pilot1Dossier.txt", "demo 1\n");
    dir.write("src/Pilots/Pilot2Dossier.txt", "demo 2\n");
    dir.write("src/UnlimitedPilots.xml", "demo list\n");
    const auto build = [&] {
        std::string error;
        // Asked once before copying and captured by value. Asked during the copy, it could see a
        // dossier the copy had just written and hold back the rest of the demo's pilots.
        const bool pilots = demo::hasPilotDossier(dir.path() / "out" / "Pilots");
        return demo::copyTree(dir.path() / "src", dir.path() / "out", error,
                              [pilots](const std::filesystem::path& relative, bool exists) {
                                  return demo::leftAsTheUserHasIt(relative, exists, pilots);
                              });
    };
    ASSERT_EQ(build(), 3);
    dir.write("out/Pilots/Pilot1Dossier.txt", "played\r\n");
    std::filesystem::remove(dir.path() / "out" / "Pilots" / "Pilot2Dossier.txt");
    dir.write("out/UnlimitedPilots.xml", "his list\r\n");
    // Nothing is written: Pilot1 was played, the deleted Pilot2 counts as retired, and the list
    // goes with the pilots.
    EXPECT_EQ(build(), 0);
    EXPECT_EQ(dir.read("out/Pilots/Pilot1Dossier.txt"), "played\r\n");
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out" / "Pilots" / "Pilot2Dossier.txt"));
    EXPECT_EQ(dir.read("out/UnlimitedPilots.xml"), "his list\r\n");

    // This was the last dossier left, so pilots turns false and all three files are copied again,
    // even over the existing list.
    std::filesystem::remove(dir.path() / "out" / "Pilots" / "Pilot1Dossier.txt");
    EXPECT_EQ(build(), 3);
    EXPECT_EQ(dir.read("out/Pilots/Pilot2Dossier.txt"), "demo 2\r\n");
    EXPECT_EQ(dir.read("out/UnlimitedPilots.xml"), "demo list\r\n");
}

} // namespace
} // namespace qel
