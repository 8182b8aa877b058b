/*
 * Checks the two ways of picking a squadron name for the player's side or the enemy's: from the
 * sector lists held in shared state, and from a text file named after nation and role. Each test
 * fills the lists or files, scripts the random draw, calls a picker and reads the result back from
 * GFriendlySquadron or GEnemySquadron. An empty source gives an empty name quietly, a wrong role
 * empties the name and reports it, and a file error reports but keeps the earlier name.
 */
#include "data/squadron_pickers.h"

#include "mission_data_fixture.h"

namespace qel {
namespace {

class SquadronPickers : public test::MissionDataTest {
public:
    // The base fixture is set up first, then the nations, because the file pickers build the file
    // name from nation and role: "France" with "Fighter" reads FranceFighterSquadrons.txt.
    void SetUp() override {
        MissionDataTest::SetUp();
        t.state.GPlayerNation = "France";
        t.state.GEnemyCountry = "Germany";
    }
    // Writes the format the file pickers read: the number of names on the first line, then one
    // name per line. An empty vector gives a file holding only "0".
    void listFile(const std::string& name, const std::vector<std::string>& names) {
        std::vector<std::string> lines{std::to_string(names.size())};
        lines.insert(lines.end(), names.begin(), names.end());
        writeData(name, test::crlfLines(lines));
    }
};

TEST_F(SquadronPickers, ASectorListPickGivesEachEntryOfTheListAndNeverOneAfterIt) {
    SharedState& s = t.state;
    s.GFriendlyFighterSquads[1] = "SPA3";
    s.GFriendlyFighterSquads[2] = "SPA124";
    s.GFriendlyFighterSquads[3] = "94thAero";
    // Slot 4 lies past the count of 3, so a pick that overran the list would show up as "stale".
    s.GFriendlyFighterSquads[4] = "stale";
    s.GFriendlyFighterSquadCount = 3;
    struct Case {
        float rnd;
        std::string expected;
    };
    // Three entries split the draw into thirds: 0.33 * 3 = 0.99 stays in the first, 0.34 * 3 =
    // 1.02 reaches the second. 0.99999994 is the largest float below 1 and must still land on the
    // third, not on slot 4.
    for (const Case& c : std::vector<Case>{{0.0f, "SPA3"}, {0.33f, "SPA3"}, {0.34f, "SPA124"}, {0.99999994f, "94thAero"}}) {
        SCOPED_TRACE(c.rnd);
        t.random.script({c.rnd});
        PickFriendlySquadron(t.context, "Fighter");
        EXPECT_EQ(s.GFriendlySquadron, c.expected);
    }
    s.GEnemyBomberSquads[1] = "Bogohl3";
    s.GEnemyBomberSquadCount = 1;
    // With a single entry, whatever is drawn must land on it, so no new draw is scripted.
    PickEnemySquadron(t.context, "Bomber");
    EXPECT_EQ(s.GEnemySquadron, "Bogohl3");
    EXPECT_EQ(t.random.reseeds(), 0);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(SquadronPickers, AnEmptySectorListGivesAnEmptyNameWithoutAMessage) {
    // An old name is put in place first, so the test can tell a result that was emptied from one
    // that was never written.
    t.state.GEnemySquadron = "Jasta5";
    PickEnemySquadron(t.context, "Fighter");
    EXPECT_EQ(t.state.GEnemySquadron, "");
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(SquadronPickers, ARoleOtherThanFighterOrBomberEmptiesTheResultAndReports) {
    struct Case {
        std::string role;
        bool friendly;
        std::string text;
    };
    // The lower-case "fighter" shows that the role is matched by exact case. Each side has its own
    // message text.
    const std::vector<Case> cases{
        {"HomeDefence", true, "Campaign Manager : Error Selecting Friendly Squadron"},
        {"fighter", false, "Campaign Manager : Error Selecting Enemy Squadron"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.role);
        // The recorder keeps adding calls, so it is emptied for each case; otherwise the count of
        // one box would fail on the second case.
        t.ui.calls.clear();
        t.state.GFriendlySquadron = t.state.GEnemySquadron = "40Sqn";
        c.friendly ? PickFriendlySquadron(t.context, c.role) : PickEnemySquadron(t.context, c.role);
        EXPECT_EQ(c.friendly ? t.state.GFriendlySquadron : t.state.GEnemySquadron, "");
        ASSERT_EQ(t.ui.calls.size(), 1u);
        EXPECT_EQ(t.ui.calls[0].text, c.text);
        EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
    }
    const std::string log = logText();
    EXPECT_NE(log.find("??Campaign Manager : Error Selecting Friendly Squadron\r\n"), std::string::npos);
    EXPECT_NE(log.find("??Campaign Manager : Error Selecting Enemy Squadron\r\n"), std::string::npos);
}

TEST_F(SquadronPickers, AFilePickDrawsFromTheWholeListOfTheNationAndRole) {
    listFile("FranceFighterSquadrons.txt", {"SPA3", "", "SPA124"});
    listFile("GermanyBomberSquadrons.txt", {"Bogohl3"});
    // 0.5 * 3 = 1.5 falls on the second of the three names, the blank one; 0.9 * 3 = 2.7 below
    // falls on the third.
    t.random.script({0.5f});
    PickFriendlySquadronFromFile(t.context, "Fighter");
    EXPECT_EQ(t.state.GFriendlySquadron, "");  // an empty name is drawn like any other
    t.random.script({0.9f});
    PickFriendlySquadronFromFile(t.context, "Fighter");
    EXPECT_EQ(t.state.GFriendlySquadron, "SPA124");
    PickEnemySquadronFromFile(t.context, "Bomber");
    EXPECT_EQ(t.state.GEnemySquadron, "Bogohl3");
    // The German file holds one name and overwrites only slot 1, so slot 3 still has the last
    // French name. The pick must therefore go by the count just read, not by what the buffer
    // holds.
    EXPECT_EQ(t.state.GSquadronListBuffer[3], "SPA124");  // not cleared between calls
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(SquadronPickers, AFileWithNoNamesGivesAnEmptyNameNotOneLeftByAnEarlierFile) {
    listFile("FranceFighterSquadrons.txt", {"SPA3"});
    listFile("FranceBomberSquadrons.txt", {});
    PickFriendlySquadronFromFile(t.context, "Fighter");
    EXPECT_EQ(t.state.GFriendlySquadron, "SPA3");
    // The fighter pick has left "SPA3" in the buffer. Only the count of 0 keeps the bomber pick
    // from returning it.
    PickFriendlySquadronFromFile(t.context, "Bomber");
    EXPECT_EQ(t.state.GFriendlySquadron, "");
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(SquadronPickers, TwoHundredNamesFitAndTheTwoHundredAndFirstIsAnError) {
    std::vector<std::string> names;
    for (int i = 1; i <= 200; ++i) names.push_back("Sqn" + std::to_string(i));
    listFile("GermanyFighterSquadrons.txt", names);
    // The highest possible draw times 200 is just under 200, so the last slot is reached but not
    // passed.
    t.random.script({0.99999994f});
    PickEnemySquadronFromFile(t.context, "Fighter");
    EXPECT_EQ(t.state.GEnemySquadron, "Sqn200");

    names.push_back("Sqn201");
    listFile("GermanyFighterSquadrons.txt", names);
    // The record that does not fit is reported by its number, and the pick is given up before a
    // name is chosen, so the result of the earlier call stays.
    PickEnemySquadronFromFile(t.context, "Fighter");
    EXPECT_EQ(t.state.GEnemySquadron, "Sqn200");  // unchanged
    ASSERT_EQ(t.ui.calls.size(), 2u);
    EXPECT_EQ(t.ui.calls[0].text, "Campaign Manager : Squadrons File Error Record Number 201");
    EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
    EXPECT_EQ(t.ui.calls[1].text, dataPath("GermanyFighterSquadrons.txt") + " Total Records: 201");
}

TEST_F(SquadronPickers, AFileThatCannotBeReadLeavesTheResultAndNamesTheRecord) {
    struct Case {
        const char* what;
        std::optional<std::string> bytes;  // nothing: no file
        std::vector<std::string> boxes;
    };
    const std::string path = "FranceFighterSquadrons.txt";
    // The record number tells how far the reading got: 0 while the count is read, then the number
    // of the name. A count of 3 with one name after it fails at record 2. "Total Records" repeats
    // the count line as text, even "two", and is blank when there was no file to read.
    const std::vector<Case> cases{
        {"missing", std::nullopt,
         {"Campaign Manager : Squadrons File Error Record Number 0", dataPath(path) + " Total Records: "}},
        {"count not a number", "two\r\nSPA3\r\n",
         {"Campaign Manager : Squadrons File Error Record Number 0", dataPath(path) + " Total Records: two"}},
        {"fewer names than the count", "3\r\nSPA3\r\n",
         {"Campaign Manager : Squadrons File Error Record Number 2", dataPath(path) + " Total Records: 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removing the file first keeps the cases independent of their order; remove does not fail
        // when the file does not exist.
        std::filesystem::remove(dir.path() / "Campaigns" / "CampaignData" / path);
        if (c.bytes) writeData(path, *c.bytes);
        t.ui.calls.clear();
        t.state.GFriendlySquadron = "SPA124";
        PickFriendlySquadronFromFile(t.context, "Fighter");
        EXPECT_EQ(t.state.GFriendlySquadron, "SPA124");
        EXPECT_EQ(boxes(), c.boxes);
    }
}

} // namespace
} // namespace qel
