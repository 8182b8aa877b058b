/*
 * Exercises UpdateUISELMPSettings, which carries the multiplayer block of the user's live
 * selections file into the master copy and lists its lines in MPSettings.txt. MultiplayerInstall
 * lays out both folders with a default master; a test writes the live copy, runs the update and
 * compares whole files. The limits are tested on both sides: 100 carried lines, 150 lines to the
 * end of the old block. A failure must leave the master as it was, raise GCFS3FileError and show
 * one message box.
 */
#include "staging/multiplayer_block.h"

#include "platform/text_file.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using Strings = std::vector<std::string>;

// The letter case of the two names differs, and the option entries' tests spell them the other way
// round, so finding the files may not depend on the spelling.
constexpr const char* MASTER = "install/Campaigns/CampaignData/Default/uisel.xml";
constexpr const char* LIVE = "user/UISEL.xml";
constexpr const char* MP_SETTINGS = "install/Campaigns/CampaignData/Default/MPSettings.txt";
constexpr const char* FAILURE = "Error updating Uisel file for MP settings - try resetting CFS3 in the workshops";
constexpr const char* EXCEEDS = "Uisel File exceeds expected length...aborting - Goto Workshops and Reset CFS3!!";

// A user selections file with a multiplayer block of `entries` lines
// between its opening and closing lines.
Strings selections(size_t entries, const std::string& tag) {
    // Three lines come before the entries and three after, so selections(2, ...) has 8 lines and
    // its "<Multiplayer>" line is at index 2.
    Strings lines{"<UserSelections>", "  <Pilot type=\"uint\" val=\"1\"/>", "  <Multiplayer>"};
    for (size_t i = 0; i < entries; ++i)
        lines.push_back("    <MP" + std::to_string(i + 1) + " type=\"string\" val=\"" + tag + "\"/>");
    lines.push_back("  </Multiplayer>");
    lines.push_back("  <Respawn type=\"bool\" val=\"n\"/>");
    lines.push_back("</UserSelections>");
    return lines;
}

struct MultiplayerInstall {
    MultiplayerInstall() {
        // The install folder ends in a separator and the user folder does not, the form in which
        // the installation leaves them.
        t.state.GInstallDir = (dir.path() / "install").string() + "\\";
        t.state.GUserDataDir = (dir.path() / "user").string();
        t.state.GCFS3FileError = true;  // left from an earlier failure: cleared on entry
        // No live copy is written here, so a test that needs one must call live() before run().
        master(selections(2, "old"));
    }
    void master(const Strings& lines) { dir.write(MASTER, joinCrlf(lines)); }
    void live(const Strings& lines) { dir.write(LIVE, joinCrlf(lines)); }
    void run() { UpdateUISELMPSettings(t.context); }
    Strings lines(const char* file) const { return splitLines(dir.read(file)); }

    // Declared before the context and therefore destroyed after it, so the folder outlives what
    // works inside it.
    test::TempDir dir;
    test::TestContext t;
};

TEST(MultiplayerBlock, TheLiveBlockReplacesTheMastersWhateverTheirLengths) {
    // The master's block has 2 entries, so these lengths make it shrink, grow and reach the
    // longest block that is carried.
    for (size_t entries : {size_t{0}, size_t{1}, size_t{5}, size_t{99}}) {
        SCOPED_TRACE(entries);
        MultiplayerInstall f;
        Strings live = selections(entries, "new");
        live.insert(live.begin() + 1, "  <LiveOnly/>");  // the rest of the live copy stays its own
        f.live(live);
        f.run();
        EXPECT_FALSE(f.t.state.GCFS3FileError);
        EXPECT_TRUE(f.t.ui.calls.empty());
        // "<LiveOnly/>" is absent from the expected master: the block alone is taken over.
        EXPECT_EQ(f.lines(MASTER), selections(entries, "new"));
        // The extra line moves the opening line to index 3. With 5 entries the range covers
        // indexes 3 to 8, the opening line and the entries, without the closing line.
        const Strings block(live.begin() + 3, live.begin() + 4 + static_cast<long>(entries));
        EXPECT_EQ(f.lines(MP_SETTINGS), block);
    }
}

TEST(MultiplayerBlock, AHundredLinesAreCarriedAndAHundredAndOneFail) {
    MultiplayerInstall carried;
    carried.live(selections(99, "new"));  // the opening line and 99 entries
    carried.run();
    EXPECT_FALSE(carried.t.state.GCFS3FileError);
    EXPECT_EQ(carried.lines(MP_SETTINGS).size(), 100u);
    EXPECT_EQ(carried.lines(MASTER), selections(99, "new"));

    MultiplayerInstall failed;
    // One entry more makes 101 lines with the opening one, and the update fails instead of
    // carrying a shortened block.
    failed.live(selections(100, "new"));
    failed.run();
    EXPECT_TRUE(failed.t.state.GCFS3FileError);
    EXPECT_EQ(failed.t.ui.texts("messageBox"), Strings{FAILURE});
    EXPECT_EQ(failed.lines(MASTER), selections(2, "old"));
}

TEST(MultiplayerBlock, ALiveCopyWithoutABlockLeavesTheMasterAndAnEmptyList) {
    MultiplayerInstall f;
    f.live({"<UserSelections>", "  <Pilot type=\"uint\" val=\"1\"/>", "</UserSelections>"});
    const std::string before = f.dir.read(MASTER);
    f.run();
    EXPECT_EQ(f.dir.read(MASTER), before);
    EXPECT_EQ(f.dir.read(MP_SETTINGS), "");
    // The list is written even when there is nothing to carry, and the missing block is no error.
    EXPECT_TRUE(std::filesystem::exists(f.dir.path() / MP_SETTINGS));
    EXPECT_FALSE(f.t.state.GCFS3FileError);
}

TEST(MultiplayerBlock, FailuresLeaveTheMasterAndSetTheFlag) {
    struct Case {
        const char* what;
        std::function<void(MultiplayerInstall&)> setUp;
        const char* message;
    };
    const std::vector<Case> cases{
        {"an old block not closed within 150 lines",
         [](MultiplayerInstall& f) {
             f.live(selections(3, "new"));
             f.master(selections(150, "old"));  // its closing line is the 151st after the opening
         },
         FAILURE},
        {"a live copy without its closing line",
         [](MultiplayerInstall& f) {
             // Drops "</UserSelections>" alone. The multiplayer block is still complete, yet a
             // live copy that breaks off before its end is refused.
             Strings live = selections(3, "new");
             live.pop_back();
             f.live(live);
         },
         FAILURE},
        {"no live copy", [](MultiplayerInstall&) {}, FAILURE},
        {"a master beyond 5000 lines",
         [](MultiplayerInstall& f) {
             f.live(selections(3, "new"));
             Strings master = selections(2, "old");
             // 8 lines and 5000 fillers make 5008, which gives the message about the length
             // instead of the general one.
             master.insert(master.begin() + 1, 5000, "  <Filler/>");
             f.master(master);
         },
         EXCEEDS},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MultiplayerInstall f;
        c.setUp(f);
        const std::string before = f.dir.read(MASTER);
        f.run();
        EXPECT_EQ(f.dir.read(MASTER), before);
        EXPECT_TRUE(f.t.state.GCFS3FileError);
        EXPECT_EQ(f.t.ui.texts("messageBox"), Strings{c.message});
    }
}

TEST(MultiplayerBlock, AnOldBlockClosingOnItsHundredAndFiftiethLineIsReplaced) {
    MultiplayerInstall f;
    f.live(selections(3, "new"));
    // With 149 entries the closing line is the 150th after the opening one, the last place where
    // it is still found.
    f.master(selections(149, "old"));
    f.run();
    EXPECT_FALSE(f.t.state.GCFS3FileError);
    EXPECT_EQ(f.lines(MASTER), selections(3, "new"));
}

} // namespace
} // namespace qel
