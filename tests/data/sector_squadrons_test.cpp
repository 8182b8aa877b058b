/*
 * Exercises the resolvers that collect the squadrons flying in the player's sector. A test writes
 * name lists and enciphered squadron histories, sets the date, sector and player in the shared
 * state, and calls a resolver. It then checks the squadron arrays, their counts, the error flag
 * and the message boxes. Everything a resolver reads has to be in place before the call, and the
 * state and the recorded boxes carry over from one call to the next within a test.
 */
#include "data/sector_squadrons.h"

#include "mission_data_fixture.h"

#include <filesystem>
#include <functional>

namespace qel {
namespace {

struct Day {
    int day;
    int month;
    int year;
};

struct Period {
    Day first;
    Day last;
    std::string region;
};

// Records are built at this full length first, so the fixed indexes up to 49 exist whatever length
// the caller asks for.
constexpr int PERIOD_LINES = 57;

// A squadron period file with the dates in lines 6 to 11 and the region in line 50.
std::string periodFile(const std::vector<Period>& periods, std::string_view lastLine = "EOR",
                       int linesPerRecord = PERIOD_LINES) {
    std::vector<std::string> lines;
    for (const Period& p : periods) {
        std::vector<std::string> record(PERIOD_LINES, "x");
        record[5] = std::to_string(p.first.day);
        record[6] = std::to_string(p.first.month);
        record[7] = std::to_string(p.first.year);
        record[8] = std::to_string(p.last.day);
        record[9] = std::to_string(p.last.month);
        record[10] = std::to_string(p.last.year);
        record[49] = p.region;
        // Cutting comes after the fields are filled, and the closing line then replaces whatever
        // is last. With 51 lines the region survives and the closing line sits behind it; with 50
        // the closing line overwrites the region. The length must be at least 1, since back()
        // needs an element.
        record.resize(static_cast<size_t>(linesPerRecord));
        record.back() = std::string(lastLine);
        lines.insert(lines.end(), record.begin(), record.end());
    }
    return test::plainRecordFile(static_cast<int>(periods.size()), linesPerRecord, lines);
}

// The leading count comes from the vector, so it agrees with the names. An empty name still counts
// and takes a line: {"56Sqn", "", "40Sqn"} gives 3 and then three lines, while an empty vector
// gives just 0.
std::string listFile(const std::vector<std::string>& names) {
    std::vector<std::string> lines{std::to_string(names.size())};
    lines.insert(lines.end(), names.begin(), names.end());
    return test::crlfLines(lines);
}

// Covers the date and matches the sector that SetUp chooses, so a squadron with this history is
// listed unless the test's own subject keeps it out.
const Period ALL_WAR_FLANDERS{{1, 1, 1915}, {11, 11, 1918}, "Flanders"};

// The helpers are public because the damage functions in the failure test reach them through a
// SectorSquadrons reference, which protected access would not allow from a derived test class.
class SectorSquadrons : public test::MissionDataTest {
public:
    void SetUp() override {
        MissionDataTest::SetUp();
        s().GDay = 10;
        s().GMonth = 4;
        s().GYear = 1917;
        s().GPlayerNation = "Britain";
        s().GPlayerSquadron = "56Sqn";
        s().GEnemyCountry = "Germany";
        s().GSquadronRegion = "Flanders";
        // A resolver walks several nations and treats a missing list as an error, so each nation
        // and role starts with an empty list and a test replaces just those it needs.
        for (std::string nation : {"Britain", "France", "USA", "Germany"})
            for (std::string role : {"Fighter", "Bomber"}) lists(nation + role, {});
    }

    SharedState& s() { return t.state; }

    void lists(const std::string& nationRole, const std::vector<std::string>& names) {
        writeData(nationRole + "Squadrons.txt", listFile(names));
    }
    void removeData(const std::string& name) {
        std::filesystem::remove(dir.path() / "Campaigns" / "CampaignData" / name);
    }
    // The name serves as both file name and cipher seed. The resolver expects the two to agree: a
    // file enciphered with another seed gives a "Decrypt error" box.
    void squadron(const std::string& name, const std::vector<Period>& periods) {
        writeEnciphered("ScratchPad\\" + name + ".txt", periodFile(periods), name);
    }
    // The array is filled from slot 1, so slot 0 is skipped and the count sets the end. A count of
    // 2 returns slots 1 and 2, and leftovers beyond them are not compared.
    std::vector<std::string> friendlyFighters() {
        return {s().GFriendlyFighterSquads.begin() + 1,
                s().GFriendlyFighterSquads.begin() + 1 + s().GFriendlyFighterSquadCount};
    }
};

TEST_F(SectorSquadrons, TheCurrentPeriodDecidesWhetherASquadronIsListed) {
    struct Case {
        const char* what;
        std::vector<Period> periods;
        Day today;
        std::string sector;
        bool listed;
    };
    // The last day is exclusive here: on 10 April this period is already over and fromApril
    // counts. ReadSquadronPeriodData treats the same day as still inside the period, so the two
    // date rules must not be merged.
    const Period toApril{{1, 1, 1917}, {10, 4, 1917}, "Flanders"};
    const Period fromApril{{11, 4, 1917}, {11, 11, 1918}, "Marne"};
    // A first day that lies ahead matters in one case and not in the other. A squadron whose first
    // period has not begun is left out, but once an earlier period has ended, the next one counts
    // even before its first day.
    const std::vector<Case> cases{
        {"a period ending today is over: the next one counts", {toApril, fromApril}, {10, 4, 1917}, "Marne", true},
        {"the ending period no longer counts", {toApril, fromApril}, {10, 4, 1917}, "Flanders", false},
        {"the day before, the first period counts", {toApril, fromApril}, {9, 4, 1917}, "Flanders", true},
        {"a squadron not yet formed", {{{1, 6, 1917}, {11, 11, 1918}, "Flanders"}}, {10, 4, 1917}, "Flanders", false},
        {"in a gap the next period counts",
         {{{1, 1, 1917}, {1, 3, 1917}, "Marne"}, {{1, 6, 1917}, {11, 11, 1918}, "Flanders"}},
         {10, 4, 1917},
         "Flanders",
         true},
        {"a later period in the sector does not count",
         {{{1, 1, 1917}, {10, 4, 1917}, "Marne"}, {{11, 4, 1917}, {11, 11, 1918}, "Flanders"}},
         {1, 2, 1917},
         "Flanders",
         false},
        {"a history that has ended", {toApril}, {1, 5, 1917}, "Flanders", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same history and list are overwritten for each case. An empty result after a listed
        // one also shows that the resolver resets the count itself.
        squadron("40Sqn", c.periods);
        lists("BritainFighter", {"40Sqn"});
        s().GDay = c.today.day;
        s().GMonth = c.today.month;
        s().GYear = c.today.year;
        s().GSquadronRegion = c.sector;
        ResolveFriendlyFighters(t.context);
        EXPECT_EQ(friendlyFighters(), c.listed ? std::vector<std::string>{"40Sqn"} : std::vector<std::string>{});
        EXPECT_FALSE(s().GSquadResolveError);
    }
    // A squadron that is not formed, is elsewhere or has ended is skipped silently, not reported.
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(SectorSquadrons, SkipsThePlayersOwnSquadronAndEmptyNamesAndSearchesTheAlliedNationsInOrder) {
    // 56Sqn gets a valid history in the right sector, so its being the player's own squadron is
    // the one thing that can keep it out.
    for (std::string name : {"56Sqn", "40Sqn", "SPA3", "94thAero"}) squadron(name, {ALL_WAR_FLANDERS});
    lists("BritainFighter", {"56Sqn", "", "40Sqn"});
    lists("FranceFighter", {"SPA3"});
    lists("USAFighter", {"94thAero"});
    ResolveFriendlyFighters(t.context);
    EXPECT_EQ(friendlyFighters(), (std::vector<std::string>{"40Sqn", "SPA3", "94thAero"}));
    // The single name holds the squadron added last, here from the USA list, which is searched
    // after Britain and France.
    EXPECT_EQ(s().GFriendlySquadron, "94thAero");
    EXPECT_EQ(s().GFlightRegion, "Flanders");
    // Three squadrons fill slots 1 to 3, and the slot behind them has to be empty.
    EXPECT_EQ(s().GFriendlyFighterSquads[4], "");
}

TEST_F(SectorSquadrons, NorthMeansFlandersAndARegionLineNorthNeverMatches) {
    squadron("40Sqn", {ALL_WAR_FLANDERS});
    // The player's sector "North" becomes "Flanders" before the comparison, but the region in a
    // history is compared as written. This squadron therefore fails to match even when the
    // player's sector is also "North".
    squadron("22Sqn", {{{1, 1, 1915}, {11, 11, 1918}, "North"}});
    lists("BritainFighter", {"40Sqn", "22Sqn"});
    s().GSquadronRegion = "North";
    ResolveFriendlyFighters(t.context);
    EXPECT_EQ(friendlyFighters(), (std::vector<std::string>{"40Sqn"}));
}

TEST_F(SectorSquadrons, AThinSectorBorrowsOnceFromTheNextSectorAlongTheChain) {
    struct Case {
        const char* what;
        std::string sector;
        std::vector<std::string> britishFighters;
        std::vector<std::string> expected;
    };
    // Fewer than four finds start a second pass. A1 to A3 make three, so V1 is added; with A4
    // there are four and V1 stays out. M1 is left out of the first case because one further sector
    // is searched, not the rest of the chain. A repeated search of England would list E1 twice.
    const std::vector<Case> cases{
        {"three in Alsace: Verdun is appended", "Alsace", {"A1", "A2", "A3", "V1", "M1"}, {"A1", "A2", "A3", "V1"}},
        {"four in Alsace: no second pass", "Alsace", {"A1", "A2", "A3", "A4", "V1"}, {"A1", "A2", "A3", "A4"}},
        {"Marne borrows from Flanders", "Marne", {"M1", "F1"}, {"M1", "F1"}},
        {"Flanders ends the chain", "Flanders", {"A1", "V1"}, {}},
        {"a sector outside the chain is not searched twice", "England", {"E1", "F1"}, {"E1"}},
    };
    // The first letter of each name stands for its sector. The histories stay the same for all
    // cases; the list and the player's sector decide what is found.
    for (std::string name : {"A1", "A2", "A3", "A4"}) squadron(name, {{{1, 1, 1915}, {11, 11, 1918}, "Alsace"}});
    squadron("V1", {{{1, 1, 1915}, {11, 11, 1918}, "Verdun"}});
    squadron("M1", {{{1, 1, 1915}, {11, 11, 1918}, "Marne"}});
    squadron("F1", {ALL_WAR_FLANDERS});
    squadron("E1", {{{1, 1, 1915}, {11, 11, 1918}, "England"}});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lists("BritainFighter", c.britishFighters);
        s().GSquadronRegion = c.sector;
        ResolveFriendlyFighters(t.context);
        EXPECT_EQ(friendlyFighters(), c.expected);
    }
}

TEST_F(SectorSquadrons, EachSideReadsItsOwnNationsLists) {
    squadron("Jasta11", {ALL_WAR_FLANDERS});
    squadron("Bogohl3", {ALL_WAR_FLANDERS});
    squadron("40Sqn", {ALL_WAR_FLANDERS});
    squadron("100Sqn", {ALL_WAR_FLANDERS});
    squadron("SPA124", {ALL_WAR_FLANDERS});
    lists("GermanyFighter", {"Jasta11"});
    lists("GermanyBomber", {"Bogohl3"});
    lists("BritainFighter", {"40Sqn"});
    lists("BritainBomber", {"100Sqn"});
    lists("FranceFighter", {"SPA124"});

    // A German pilot: his friends are German, his enemies the whole Allied side.
    s().GPlayerNation = "Germany";
    s().GPlayerSquadron = "Jasta2";
    // The enemy country is Britain, yet the French SPA124 is expected too: for a German player the
    // enemy search covers the Allied lists, not one nation's.
    s().GEnemyCountry = "Britain";
    ResolveFriendlyFighters(t.context);
    ResolveFriendlyBombers(t.context);
    ResolveEnemyFighters(t.context);
    ResolveEnemyBombers(t.context);
    EXPECT_EQ(friendlyFighters(), (std::vector<std::string>{"Jasta11"}));
    EXPECT_EQ(s().GFriendlyBomberSquadCount, 1);
    EXPECT_EQ(s().GFriendlyBomberSquads[1], "Bogohl3");
    EXPECT_EQ(s().GEnemyFighterSquadCount, 2);
    EXPECT_EQ(s().GEnemyFighterSquads[1], "40Sqn");
    EXPECT_EQ(s().GEnemyFighterSquads[2], "SPA124");
    EXPECT_EQ(s().GEnemyBomberSquads[1], "100Sqn");
    // The enemy bombers were resolved last, so the single name comes from their list and not from
    // the fighters'.
    EXPECT_EQ(s().GEnemySquadron, "100Sqn");

    // An American pilot's enemy is "Germany"; the enemy list is never filtered by the player's squadron.
    s().GPlayerNation = "USA";
    // The player's squadron is deliberately one from the enemy list, which would drop out if the
    // friendly side's filter applied here.
    s().GPlayerSquadron = "Jasta11";
    s().GEnemyCountry = "Germany";
    ResolveEnemyFighters(t.context);
    // The previous enemy fighter search left two entries, so a count of 1 also shows that each
    // call starts afresh.
    EXPECT_EQ(s().GEnemyFighterSquadCount, 1);
    EXPECT_EQ(s().GEnemyFighterSquads[1], "Jasta11");
    EXPECT_FALSE(s().GSquadResolveError);
}

TEST_F(SectorSquadrons, AFailureReportsTheLastSquadronFileAndStopsTheSearch) {
    std::string badDate = periodFile({ALL_WAR_FLANDERS});
    // The line breaks are part of the search text, so a whole line is matched: the first one
    // holding 1915, the year of the first day. The length 8 is four digits plus two CRLF pairs.
    // This has to happen on the plain text, before enciphering.
    badDate.replace(badDate.find("\r\n1915\r\n"), 8, "\r\nMCMXV\r\n");
    struct Case {
        const char* what;
        std::function<void(SectorSquadrons&)> damage;
        std::vector<std::string> boxesBeforeReport;
        std::vector<std::string> listedBefore;
    };
    // The report names the squadron file opened last, not the file at fault. With the USA list
    // missing it still names SPA3.txt. A list that promises three names but holds one fails after
    // SPA3 has been added, so SPA3 stays in the result.
    const std::vector<Case> cases{
        {"a missing USA list", [](SectorSquadrons& f) { f.removeData("USAFighterSquadrons.txt"); }, {},
         {"40Sqn", "SPA3"}},
        {"a list with fewer names than its count",
         [](SectorSquadrons& f) { f.writeData("FranceFighterSquadrons.txt", "3\r\nSPA3\r\n"); }, {},
         {"40Sqn", "SPA3"}},
        {"a record without EOR",
         [](SectorSquadrons& f) {
             f.writeEnciphered("ScratchPad\\SPA3.txt", periodFile({ALL_WAR_FLANDERS}, "eor"), "SPA3");
         },
         {"EOR error"}, {"40Sqn"}},
        {"a file enciphered for another squadron",
         [](SectorSquadrons& f) {
             f.writeEnciphered("ScratchPad\\SPA3.txt", periodFile({ALL_WAR_FLANDERS}), "SPA124");
         },
         {"Decrypt error"}, {"40Sqn"}},
        {"a date that is not a number",
         [&](SectorSquadrons& f) { f.writeEnciphered("ScratchPad\\SPA3.txt", badDate, "SPA3"); }, {}, {"40Sqn"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        t.ui.calls.clear();
        // Cleared before each case, so that a flag left by the previous one cannot pass for this
        // one's error.
        s().GSquadResolveError = false;
        // Earlier damage stays on disk, so the intact files are all written again, including the
        // USA list that the first case deletes. The damage must come after these writes or it
        // would be undone.
        squadron("40Sqn", {ALL_WAR_FLANDERS});
        squadron("SPA3", {ALL_WAR_FLANDERS});
        lists("BritainFighter", {"40Sqn"});
        lists("FranceFighter", {"SPA3"});
        lists("USAFighter", {});
        c.damage(*this);

        ResolveFriendlyFighters(t.context);
        std::vector<std::string> expected = c.boxesBeforeReport;
        // Boxes from reading the file come first and the resolver's own report closes the
        // sequence.
        expected.push_back("Error resolving Friendly Squads in Player Region: " + dataPath("ScratchPad\\SPA3.txt"));
        EXPECT_EQ(boxes(), expected);
        EXPECT_TRUE(s().GSquadResolveError);
        EXPECT_EQ(friendlyFighters(), c.listedBefore);
    }
}

TEST_F(SectorSquadrons, RecordsThatEndAfterTheRegionServeAndShorterOnesAreAnError) {
    for (const int linesPerRecord : {51, 50}) {
        SCOPED_TRACE(linesPerRecord);
        const bool serves = linesPerRecord == 51;
        t.ui.calls.clear();
        s().GSquadResolveError = false;
        writeEnciphered("ScratchPad\\40Sqn.txt", periodFile({ALL_WAR_FLANDERS}, "EOR", linesPerRecord), "40Sqn");
        lists("BritainFighter", {"40Sqn"});
        ResolveFriendlyFighters(t.context);
        EXPECT_EQ(friendlyFighters(), serves ? std::vector<std::string>{"40Sqn"} : std::vector<std::string>{});
        EXPECT_EQ(s().GSquadResolveError, !serves);
    }
}

TEST_F(SectorSquadrons, TheReportNamesNoFileWhenNoneWasOpenedAndTheEnemyTextForEnemies) {
    // The German bomber list is the first file this search needs, so it fails before a squadron
    // file is opened and the report ends after the colon. The log entry does carry the path of the
    // list.
    removeData("GermanyBomberSquadrons.txt");
    ResolveEnemyBombers(t.context);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Error resolving Enemy Squads in Player Region: "}));
    EXPECT_TRUE(s().GSquadResolveError);
    EXPECT_NE(logText().find("!!Error resolving Enemy Squads in Player Region: " + dataPath("GermanyBomberSquadrons.txt")),
              std::string::npos);
}

TEST_F(SectorSquadrons, AHundredAndFirstSquadronIsAnErrorWithTheFirstHundredKept) {
    std::vector<std::string> names;
    for (int i = 1; i <= 101; ++i) names.push_back("Sqn" + std::to_string(i));
    // All 101 histories are valid, so the limit alone can stop the search.
    for (const std::string& name : names) squadron(name, {ALL_WAR_FLANDERS});
    lists("BritainFighter", names);
    ResolveFriendlyFighters(t.context);
    EXPECT_EQ(s().GFriendlyFighterSquadCount, 100);
    EXPECT_EQ(s().GFriendlyFighterSquads[100], "Sqn100");
    EXPECT_TRUE(s().GSquadResolveError);
    // The report names Sqn101, so its history was opened before the full array stopped the search.
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Error resolving Friendly Squads in Player Region: " +
                                                 dataPath("ScratchPad\\Sqn101.txt")}));
}

TEST_F(SectorSquadrons, ASquadronNameCannotReachOutsideTheCampaignFolder) {
    // Three steps up from ScratchPad pass CampaignData and Campaigns and reach this file, so the
    // name in the list points at something that exists. It must still end in an error with nothing
    // listed.
    dir.write("Secret.txt", periodFile({ALL_WAR_FLANDERS}));
    lists("BritainFighter", {"..\\..\\..\\Secret"});
    ResolveFriendlyFighters(t.context);
    EXPECT_TRUE(s().GSquadResolveError);
    EXPECT_EQ(s().GFriendlyFighterSquadCount, 0);
}

} // namespace
} // namespace qel
