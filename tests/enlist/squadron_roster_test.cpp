/*
 * Calls GenerateSquadronRoster on state and data files that the fixture has prepared, and checks
 * what it leaves in SharedState: the mate count, the semicolon-joined roster strings and the
 * parallel arrays of ranks and names. Mates are counted from slot 1, not 0. The success tests
 * split an entry with fields() or read the arrays directly. The last test damages one input at a
 * time and expects two message boxes, with the count and the roster untouched.
 */
#include "enlist/squadron_roster.h"

#include "roster_fixture.h"

#include "state/shared_state.h"

namespace qel {
namespace {

// The six fields of a roster entry.
std::vector<std::string> fields(const std::string& entry) {
    std::vector<std::string> out;
    size_t from = 0;
    // Empty fields are kept: in "A;;B" the find stops at 1 and at 2 and pushes "A" and "", and the
    // push after the loop adds "B". An entry without a semicolon, such as "N/A", comes back as one
    // field.
    for (size_t at; (at = entry.find(';', from)) != std::string::npos; from = at + 1)
        out.push_back(entry.substr(from, at - from));
    out.push_back(entry.substr(from));
    return out;
}

using SquadronRoster = test::RosterTest;

TEST_F(SquadronRoster, AnEliteSquadronHasSixteenMatesWithFallingScores) {
    ASSERT_TRUE(GenerateSquadronRoster(t.context));
    const SharedState& s = t.state;
    EXPECT_EQ(s.GSquadronPilotsNum, 16);
    // These are the first mate's own figures, so the falling check below also holds for i = 1,
    // where there is no mate before.
    int claims = 3, kills = 6;
    for (int i = 1; i <= 16; ++i) {
        SCOPED_TRACE(i);
        const auto f = fields(s.GSquadRoster[static_cast<size_t>(i)]);
        ASSERT_EQ(f.size(), 6u);
        EXPECT_EQ(f[0], s.GSquadRanks[static_cast<size_t>(i)]);
        EXPECT_NE(f[0], "Lieutenant Colonel");  // nobody holds the top rank
        EXPECT_EQ(f[2], s.GSquadLastNames[static_cast<size_t>(i)]);
        EXPECT_EQ(f[5], "In Service");
        const int c = std::stoi(f[3]), k = std::stoi(f[4]);
        if (i == 1) EXPECT_TRUE(c == 3 && k == 6);
        // The same or one fewer than the mate before, never below 0.
        EXPECT_TRUE(c >= 0 && (c == claims || c == claims - 1));
        EXPECT_TRUE(k >= 0 && (k == kills || k == kills - 1));
        claims = c, kills = k;
    }
    // Twenty surnames for sixteen mates: no mate shares one.
    std::set<std::string> surnames(s.GSquadLastNames.begin() + 1, s.GSquadLastNames.begin() + 17);
    // The iterator range is half open and covers slots 1 to 16; a repeated surname would collapse
    // in the set and lower its size.
    EXPECT_EQ(surnames.size(), 16u);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(SquadronRoster, APoorSquadronFillsTenSlotsAndKeepsTheLaterPilotsOfItsFile) {
    t.state.GSquadronClass = "Poor";
    writePlain("Rosters/56Sqn.txt", test::pilotsFileText(12));
    // The old text shows that slots 11 to 16 are really overwritten with "N/A" and were not just
    // empty before.
    t.state.GSquadRoster.fill("old");
    ASSERT_TRUE(GenerateSquadronRoster(t.context));
    EXPECT_EQ(t.state.GSquadronPilotsNum, 10);
    for (int i = 1; i <= 16; ++i) {
        const auto f = fields(t.state.GSquadRoster[static_cast<size_t>(i)]);
        if (i > 10) {
            EXPECT_EQ(t.state.GSquadRoster[static_cast<size_t>(i)], "N/A");
            continue;
        }
        EXPECT_TRUE(f[3] == "0" || f[3] == "1") << f[3];
        EXPECT_TRUE(f[4] == "0" || f[4] == "1") << f[4];
    }
    // Pilots 11 and 12 come from the file's twelve records. They have no roster entry, yet their
    // names must survive the filling of slots 1 to 10.
    EXPECT_EQ(t.state.GSquadFirstNames[11], "First11");
    EXPECT_EQ(t.state.GSquadLastNames[12], "Last12");
}

// j = round((R - 1) r + 1) + offset, and a j of R or more falls back to R - 2.
TEST_F(SquadronRoster, RanksAreDrawnWithTheQualitysOffsetBelowTheTop) {
    struct Case {
        const char* quality;
        float r;
        const char* rank;
    };
    // The draw 0.5 gives Major for Elite, Captain for Good and Lieutenant for Average, so the
    // offset alone separates them. Elite at 0.7 ends lower than at 0.5 because its j reaches R and
    // falls back.
    const Case cases[] = {
        {"Elite", 0.0f, "2nd Lieutenant"}, {"Elite", 0.5f, "Major"},  {"Elite", 0.7f, "Captain"},
        {"Good", 0.5f, "Captain"},         {"Poor", 0.0f, "Sergeant"}, {"Poor", 0.99f, "Captain"},
        {"Average", 0.5f, "Lieutenant"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.quality) + " " + std::to_string(c.r));
        t.state.GSquadronClass = c.quality;
        t.random.script({c.r});
        ASSERT_TRUE(GenerateSquadronRoster(t.context));
        EXPECT_EQ(t.state.GSquadRanks[1], c.rank);
    }
}

// A list of one name gives every mate that name; each mate after the first
// redraws his surname twenty times, keeps it and leaves one log line.
TEST_F(SquadronRoster, AListTooShortForTheSquadronGivesDuplicatesAfterTwentyRedraws) {
    t.state.GSquadronClass = "Average";
    writePlain("BritainFirstNames.txt", test::nameListText({"Cecil"}));
    writePlain("BritainLastNames.txt", test::nameListText({"Lewis"}));
    ASSERT_TRUE(GenerateSquadronRoster(t.context));
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(t.state.GSquadFirstNames[static_cast<size_t>(i)], "Cecil");
        EXPECT_EQ(t.state.GSquadLastNames[static_cast<size_t>(i)], "Lewis");
    }
    const std::string log = logText();
    size_t lines = 0;
    for (size_t at = 0; (at = log.find("!! 20 Squadron surnames in a row identical!!", at)) != std::string::npos; ++at)
        ++lines;
    // Average has twelve mates; the first has nobody to clash with, so 12 - 1 = 11 lines.
    EXPECT_EQ(lines, 11u);
}

// A roster that cannot be made leaves what was there and says why.
TEST_F(SquadronRoster, FailsWithThePilotsFilesBoxesAndChangesNothingShown) {
    struct Case {
        std::string name;
        std::function<void()> damage;
        std::string firstBox;
        std::string named = "";  // a text one of the boxes holds
    };
    // A wrong end mark is reported with its own record, here EOX in record 2. Faults in the
    // quality, names, ranks or nation come up after the pilots file has been read, so the box then
    // shows a good EOR and record 4.
    const std::vector<Case> cases{
        {"bad EOR", [&] { writePlain("Rosters/56Sqn.txt", test::recordFileText({{"Captain", "A", "B", "-", "EOR"},
                                                                                 {"Captain", "C", "D", "-", "EOX"}})); },
         "Pilots File Error EOR Check = EOX Record Number 2"},
        {"quality in small letters", [&] { t.state.GSquadronClass = "elite"; },
         "Pilots File Error EOR Check = EOR Record Number 4"},
        {"no first names", [&] { std::filesystem::remove(dir.path() / "Campaigns/CampaignData/BritainFirstNames.txt"); },
         "Pilots File Error EOR Check = EOR Record Number 4"},
        {"two ranks", [&] { writePlain("Pilots/BritainRanks.txt", test::rankFileText({"Sergeant", "Major"})); },
         "Pilots File Error EOR Check = EOR Record Number 4"},
        {"no pilots file", [&] { t.state.QELAddPilotMembers.SquadronPilotsFile = "Rosters\\Nobody"; },
         "Pilots File Error EOR Check =  Record Number 0"},
        // Never a seven-field roster line, never a read outside the campaign folder.
        {"a \";\" in a name list", [&] {
             writePlain("BritainLastNames.txt", test::nameListText({"Bowman", "Crowe;Major", "Maybery"}));
         },
         "Pilots File Error EOR Check = EOR Record Number 4", "entry 2 holds a \";\""},
        {"a rank title with a control character", [&] {
             writePlain("Pilots/BritainRanks.txt", test::rankFileText({"Sergeant", "Lieu\x01tenant", "Captain", "Major"}));
         },
         "Pilots File Error EOR Check = EOR Record Number 4", "control character"},
        {"a nation naming another folder", [&] {
             // Two levels up from Campaigns/CampaignData this name list does exist, so the case
             // fails on the nation's text and not on a missing file.
             t.state.GPlayerNation = "..\\..\\x";
             dir.write("x" "FirstNames.txt", test::nameListText({"Outside"}));
         },
         "Pilots File Error EOR Check = EOR Record Number 4", "cannot name a file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture object serves all the cases. Setting it up again restores the inputs that
        // the case before damaged, and the values to be kept are put in after it.
        SetUp();
        t.ui.calls.clear();
        t.state.GSquadronPilotsNum = 7;
        t.state.GSquadRoster[1] = "kept";
        c.damage();
        EXPECT_FALSE(GenerateSquadronRoster(t.context));
        const auto shown = boxes();
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0], c.firstBox);
        if (!c.named.empty()) {
            EXPECT_NE((shown[0] + shown[1]).find(c.named), std::string::npos) << shown[1];
        }
        EXPECT_EQ(t.state.GSquadronPilotsNum, 7);
        EXPECT_EQ(t.state.GSquadRoster[1], "kept");
    }
}

} // namespace
} // namespace qel
