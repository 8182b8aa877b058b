/*
 * Checks how the current pilot's number gets into uisel.xml. Most cases put a master file in the
 * fixture's install folder, run the writer and then look at the file text, the shared error flag
 * and the message boxes together. A refused edit has to leave the file as it was and raise the
 * flag, so that the caller can stop. The last test calls the line edit directly, without files, to
 * pin down its length limit.
 */
#include "pilots/uisel_pilot.h"

#include "pilot_fixture.h"

namespace qel {
namespace {

std::vector<std::string> master(bool withMissionPilot) {
    std::vector<std::string> lines{"<UserSelections>",
                                   "  <Pilot type=\"uint\" val=\"12\"/>",
                                   "  <MissionEnemyGroundSkill type=\"uint\" val=\"2\"/>",
                                   "  <MultiPlayer>",
                                   "    <MPName type=\"string\" val=\"Guest\"/>",
                                   "  </MultiPlayer>",
                                   "</UserSelections>"};
    // Index 3 is the place right after the skill line, where the writer puts a line it has to add.
    // So master(true) also serves as the expected result for a file that had no such line.
    if (withMissionPilot) lines.insert(lines.begin() + 3, "  <MissionPilot type=\"uint\" val=\"12\"/>");
    return lines;
}

class UiselPilot : public test::PilotFolderTest {
protected:
    void writeMaster(const std::vector<std::string>& lines) {
        dir.write("Install/Campaigns/CampaignData/Default/uisel.xml", joinCrlf(lines));
    }
    std::string readMaster() const { return readData("Default/uisel.xml"); }
    void write(int pilot) { WriteUiselToCurrentPilot(t.context, neighbours, pilot); }
};

TEST_F(UiselPilot, NamesThePilotInThePilotAndMissionPilotLinesOnly) {
    writeMaster(master(true));
    write(3);
    auto expected = master(true);
    // The two rewritten lines come out without the indent they had; the other lines keep theirs.
    expected[1] = "<Pilot type=\"uint\" val=\"3\"/>";
    expected[3] = "<MissionPilot type=\"uint\" val=\"3\"/>";
    EXPECT_EQ(readMaster(), joinCrlf(expected));
    EXPECT_EQ(neighbours.uiselUpdates, 1);
    EXPECT_FALSE(t.state.GCFS3FileError);
    EXPECT_TRUE(t.ui.calls.empty());
}

// The first write adds the line and drops the text after the closing line. The second must find
// the added line and change its 3 to 4 instead of adding another.
TEST_F(UiselPilot, AMissingMissionPilotLineIsAddedOnceAfterTheSkillLine) {
    auto lines = master(false);
    lines.emplace_back("after the closing line");
    writeMaster(lines);
    write(3);
    write(4);
    auto expected = master(true);
    expected[1] = "<Pilot type=\"uint\" val=\"4\"/>";
    expected[3] = "<MissionPilot type=\"uint\" val=\"4\"/>";
    EXPECT_EQ(readMaster(), joinCrlf(expected));
}

// Without a Pilot line the edit is refused as a whole: even the mission pilot line, which could be
// changed, keeps its 12.
TEST_F(UiselPilot, AMissionPilotLineIsNoPilotLine) {
    auto lines = master(true);
    lines.erase(lines.begin() + 1);
    writeMaster(lines);
    write(3);
    EXPECT_EQ(readMaster(), joinCrlf(lines));
    EXPECT_TRUE(t.state.GCFS3FileError);
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{"UISEL.xml file error"});
}

// A master the writer cannot edit soundly stays as it is, and no flight goes on.
TEST_F(UiselPilot, RefusesAMasterItCannotEdit) {
    auto indented = master(true);
    indented.back() = " </UserSelections>";
    auto tooLong = master(true);
    // The 8 lines of the master and 49994 fillers put the closing line at 50002, past the limit.
    tooLong.insert(tooLong.begin() + 1, 49994, "  <Filler/>");
    struct Case {
        std::vector<std::string> lines;
        const char* message;
    };
    for (const Case& c : {Case{indented, "UISEL.xml file error"},
                          Case{tooLong, UISEL_EXCEEDS_MESSAGE.data()}}) {
        // The cases share one context, so a box or flag left by the first would make the second
        // pass for nothing.
        t.ui.calls.clear();
        t.state.GCFS3FileError = false;
        writeMaster(c.lines);
        write(3);
        EXPECT_EQ(readMaster(), joinCrlf(c.lines));
        EXPECT_TRUE(t.state.GCFS3FileError);
        EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{c.message});
    }
    t.state.GCFS3FileError = false;
    std::filesystem::remove(dir.path() / "Install/Campaigns/CampaignData/Default/uisel.xml");
    write(3);
    EXPECT_TRUE(t.state.GCFS3FileError);
}

TEST_F(UiselPilot, KeepsTheMultiplayerUpdatesFailure) {
    writeMaster(master(true));
    neighbours.onUpdateUisel = [this] { t.state.GCFS3FileError = true; };
    write(3);
    EXPECT_TRUE(t.state.GCFS3FileError);
    EXPECT_NE(readMaster().find("val=\"3\""), std::string::npos);
}

TEST(UiselEdit, TheClosingLineMustLieWithinFiftyThousandLines) {
    // 49997 fillers, the two lines put in front and the closing line make exactly 50000. One more
    // filler moves the closing line to 50001.
    std::vector<std::string> lines(UISEL_MASTER_LIMIT - 3, "<Filler/>");
    lines.insert(lines.begin(), {"<Pilot type=\"uint\" val=\"1\"/>", "<MissionEnemyGroundSkill type=\"uint\" val=\"2\"/>"});
    lines.emplace_back(UISEL_CLOSING_LINE);  // line 50000
    // The edit changes its argument, so it gets a copy and the untouched lines serve for the
    // second half.
    auto edited = lines;
    EXPECT_EQ(selectPilotInUisel(edited, 2), UiselEdit::Done);
    lines.insert(lines.begin() + 2, "<Filler/>");
    EXPECT_EQ(selectPilotInUisel(lines, 2), UiselEdit::TooLong);
}

} // namespace
} // namespace qel
