/*
 * Exercises the two users of a nation's rank file: AddPilotForm::Rank, which fills the rank list,
 * and LookUpRankLevel, which turns the chosen title into a level. The nation and squadron in the
 * shared state select the file, which each test writes beforehand or leaves out on purpose.
 * Results are read from the recording view, the message boxes, the log and the shared state.
 */
#include "enlist/rank_file.h"

#include "enlist/add_pilot_form.h"
#include "enlist_fixture.h"

namespace qel {
namespace {

using C = AddPilotControl;

TEST(RankFile, LevelCountsLinesNotRecords) {
    EXPECT_EQ(rankLevelOfLine(1), 8);
    EXPECT_EQ(rankLevelOfLine(4), 5);
    EXPECT_EQ(rankLevelOfLine(7), 2);
    EXPECT_EQ(rankLevelOfLine(10), 1);
    EXPECT_EQ(rankLevelOfLine(13), 1);
}

class RankFileTest : public test::EnlistTest {
protected:
    void SetUp() override {
        EnlistTest::SetUp();
        t.state.GPlayerNation = "Britain";
        t.state.GPlayerSquadron = "56Sqn";
    }
    // A three-line rank file of these titles.
    void writeRanks(const std::vector<std::string>& titles, const std::string& name = "BritainRanks.txt") {
        std::vector<test::Record> records;
        // Only the title matters to these tests; the second line is filler and the third closes
        // the record.
        for (const std::string& title : titles) records.push_back({title, "-", "EOR"});
        writePlain("Pilots/" + name, test::recordFileText(records));
    }
    // Built before SetUp runs, and so before the nation and squadron are set.
    AddPilotForm form{t.context, view, neighbours};
};

TEST_F(RankFileTest, RankFillsAndEnablesTheListFromTheSquadronsSet) {
    writeRanks({"2nd Lieutenant", "Lieutenant", "Captain"});
    writeRanks({"Flight Sub-Lieutenant", "Flight Lieutenant"}, "BritainNavalRanks.txt");
    // Both rank files exist, so choosing the wrong one would show up as army titles in the list.
    t.state.GPlayerSquadron = "3 Sqn RNAS";
    // A rank left from an earlier choice, which Rank must clear.
    view.setText(C::PlayerRank, "Major");
    form.Rank();
    EXPECT_EQ(view.items(C::RankList), (std::vector<std::string>{"Flight Sub-Lieutenant", "Flight Lieutenant"}));
    EXPECT_EQ(view.lists[C::RankList].text, "Select");
    EXPECT_EQ(view.text(C::PlayerRank), "");
    EXPECT_TRUE(view.enabled[C::RankList]);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(RankFileTest, SixtyFourTitlesFitAndASixtyFifthFails) {
    std::vector<std::string> titles;
    for (int i = 1; i <= 64; ++i) titles.push_back("Rank" + std::to_string(i));
    writeRanks(titles);
    form.Rank();
    EXPECT_EQ(view.items(C::RankList).size(), 64u);
    EXPECT_TRUE(view.enabled[C::RankList]);

    titles.push_back("Rank65");
    writeRanks(titles);
    // Forgets the enabling done by the first call; otherwise the check below would see the old
    // entry.
    view.enabled.clear();
    form.Rank();
    // The 65th title is not added, while the 64 before it stay in the list.
    EXPECT_EQ(view.items(C::RankList).size(), 64u);
    EXPECT_FALSE(view.enabled.count(C::RankList));
    ASSERT_EQ(boxes().size(), 2u);
    // The marker shown is a correct "EOR": record 65 fails for its number and not for the way it
    // is closed.
    EXPECT_EQ(boxes()[0], "Rank File Error EOR Check = EOR Record Number 65");
    EXPECT_EQ(boxes()[1], path("Pilots\\BritainRanks.txt") + " Total Records: 65 Lines Per Record: 3");
}

TEST_F(RankFileTest, ARecordClosedWronglyKeepsItsTitleAndLeavesTheListDisabled) {
    // The second record ends in "EOF" instead of "EOR". Its title is already in the list by the
    // time the marker is checked, and "Major" after it is never added.
    writePlain("Pilots/BritainRanks.txt",
               test::recordFileText({{"Lieutenant", "-", "EOR"}, {"Captain", "-", "EOF"}, {"Major", "-", "EOR"}}));
    form.Rank();
    EXPECT_EQ(view.items(C::RankList), (std::vector<std::string>{"Lieutenant", "Captain"}));
    EXPECT_FALSE(view.enabled.count(C::RankList));
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0], "Rank File Error EOR Check = EOF Record Number 2");
    EXPECT_EQ(t.state.QELAddPilotMembers.EorCheckLine, "EOF");
}

TEST_F(RankFileTest, AMissingFileShowsTheTwoBoxes) {
    form.Rank();
    EXPECT_TRUE(view.items(C::RankList).empty());
    EXPECT_FALSE(view.enabled.count(C::RankList));
    EXPECT_EQ(boxes().size(), 2u);
}

TEST_F(RankFileTest, RankChoiceTakesTheTitleAndRebuildsTheBiography) {
    view.setText(C::RankList, "Captain");
    form.RankList_Click();
    EXPECT_EQ(view.text(C::PlayerRank), "Captain");
    EXPECT_EQ(t.state.GPlayerRank, "Captain");
    // rfind with position 0 can match only at the start, so this asks whether the biography begins
    // with the new rank.
    EXPECT_EQ(view.text(C::Biography).rfind("Captain ", 0), 0u);
}

TEST_F(RankFileTest, LookUpRankLevelGivesTheLevelOfTheTitlesLine) {
    writeRanks({"2nd Lieutenant", "Lieutenant", "Captain", "Major", "Lieutenant Colonel"});
    struct Case {
        std::string rank;
        int level;
    };
    for (const Case& c : {Case{"2nd Lieutenant", 8}, Case{"Lieutenant", 5}, Case{"Captain", 2},
                          Case{"Lieutenant Colonel", 1}}) {
        SCOPED_TRACE(c.rank);
        t.state.GPlayerRank = c.rank;
        // No case expects 0, so a level left over from the previous case cannot pass for a result.
        t.state.GRankLevel = 0;
        EXPECT_EQ(LookUpRankLevel(t.context), RankLevelLookup::Found);
        EXPECT_EQ(t.state.GRankLevel, c.level);
    }
}

TEST_F(RankFileTest, AnUnknownTitleStartsAtTheJuniorLevelWithAWarning) {
    writeRanks({"2nd Lieutenant", "Lieutenant"});
    t.state.GPlayerRank = "lieutenant";  // the case counts
    t.state.GRankLevel = 1;               // the last pilot loaded led his flight
    EXPECT_EQ(LookUpRankLevel(t.context), RankLevelLookup::Unknown);
    EXPECT_EQ(t.state.GRankLevel, JUNIOR_RANK_LEVEL);
    EXPECT_NE(logText().find("??Enlistment: the rank \"lieutenant\" is not in"), std::string::npos);
}

TEST_F(RankFileTest, AMissingOrShortFileIsUnreadable) {
    t.state.GPlayerRank = "Major";
    t.state.GRankLevel = 3;
    EXPECT_EQ(LookUpRankLevel(t.context), RankLevelLookup::Unreadable);
    // The header announces three records of three lines, but only one record follows. "Major" is
    // not in it, so the search runs into the missing part, and the level keeps its earlier value
    // of 3.
    writePlain("Pilots/BritainRanks.txt", "3\r\n3\r\nLieutenant\r\n-\r\nEOR\r\n");
    EXPECT_EQ(LookUpRankLevel(t.context), RankLevelLookup::Unreadable);
    EXPECT_EQ(t.state.GRankLevel, 3);
}

} // namespace
} // namespace qel
