/*
 * Checks how GetOOB picks the record for the current date out of an enciphered text file and moves
 * its values into the shared state. The fixture turns a list of periods into plain CRLF text,
 * enciphers it with the key base it also puts in the state, and writes it to the data folder. A
 * test then sets the date, calls GetOOB and compares the state and the message boxes. Values that
 * a call does not set stay from the call before, so the order of calls within a test matters.
 */
#include "data/order_of_battle.h"

#include "data_fixture.h"
#include "record_file_crypt.h"

#include "state/shared_state.h"

namespace qel {
namespace {

using test::crlfLines;

// Used both to encipher the file and as the state's GKeyBase; the two must agree for GetOOB to
// read what the fixture writes.
constexpr std::string_view BASE = "Abc123Def456Ghi789Jkl";

// The WAR rows fill these members by position, so a member added in the middle would shift the
// values after it. Numbers are held as text so that a test can write one that does not parse, such
// as the month "July".
struct Period {
    std::string day, month, year;             // the record holds until this date
    // Pairs by sector: index 0 is Allied Flanders, 1 German Flanders, 2 Allied Marne, and so on up
    // to 7, German Alsace.
    std::array<std::string, 8> activity;      // Allied/German: Flanders, Marne, Verdun, Alsace
    std::string airWar, battle, battleKey, region, attacker;
    std::string upperHand = "1", gas = "0";
    std::string alliedAttitude = "5", germanAttitude = "5";
    std::string end = "EOR";
};

// Builds one record of 30 lines: 7 before the activities, the 8 activities, then 15 more. The
// total must stay equal to the "30" that oobPlain writes in the header. A value is known by its
// position, so the filler lines such as "-" cannot be dropped.
std::vector<std::string> oobRecord(const Period& p) {
    std::vector<std::string> lines{"1", "2", "3", p.day, p.month, p.year, "-"};
    lines.insert(lines.end(), p.activity.begin(), p.activity.end());
    std::vector<std::string> rest{p.airWar,       p.battle,  p.battleKey,        p.region,
                                  p.attacker,     "0",       p.battle + " Allies", p.battle + " Central",
                                  p.battle + ".", p.upperHand, p.gas,            "-",
                                  p.alliedAttitude, p.germanAttitude, p.end};
    lines.insert(lines.end(), rest.begin(), rest.end());
    return lines;
}

// The header is the record count and then the lines per record. Four periods give 2 + 4 * 30 = 122
// lines.
std::string oobPlain(const std::vector<Period>& periods) {
    std::vector<std::string> lines{std::to_string(periods.size()), "30"};
    for (const Period& p : periods) {
        auto record = oobRecord(p);
        lines.insert(lines.end(), record.begin(), record.end());
    }
    return crlfLines(lines);
}

// Dates rise from row to row, and each is the first day on which its row no longer holds. The
// third row has no battle and leaves upper hand and gas empty, so it loads only because those two
// are not parsed as numbers then.
const std::vector<Period> WAR = {
    {"1", "7", "1916", {"4", "6", "2", "2", "8", "9", "1", "1"}, "Fokker Scourge", "Verdun", "Verdun1916", "Verdun",
     "German", "2", "1", "4", "8"},
    {"18", "11", "1916", {"7", "5", "3", "3", "6", "6", "1", "2"}, "none", "Somme", "Somme1916", "Somme", "Allied",
     "1", "0", "8", "5"},
    {"9", "4", "1917", {"5", "5", "2", "2", "3", "3", "1", "1"}, "Winter lull - NONE", "-", "None", "", "", "", "",
     "4", "4"},
    {"16", "5", "1917", {"9", "7", "3", "4", "3", "3", "1", "0"}, "Bloody April", "Arras", "Arras1917", "Artois",
     "Allied", "2", "0", "9", "7"},
};

class OrderOfBattle : public test::DataFolderTest {
protected:
    // A density of 10 leaves activities unscaled, so 7 stays 7, and Flanders selects the first
    // activity pair.
    void SetUp() override {
        DataFolderTest::SetUp();
        t.state.GKeyBase = BASE;
        t.state.GPlayerNation = "Britain";
        t.state.GSquadronRegion = "Flanders";
        t.state.GFlightDensity = 10;
        writeOob(WAR);
    }

    // Another seed enciphers the text as if for a different file while it is still stored under
    // the usual name. ASSERT_TRUE returns before the dereference if enciphering failed, and it
    // needs this helper to return void.
    void writeOob(const std::vector<Period>& periods, std::string_view seed = ORDER_OF_BATTLE_SEED) {
        auto bytes = crypt::encipherRecordFile(oobPlain(periods), BASE, seed, "fixture");
        ASSERT_TRUE(bytes.ok());
        writeData(ORDER_OF_BATTLE_FILE, *bytes);
    }

    void setDate(int day, int month, int year) {
        t.state.GDay = day;
        t.state.GMonth = month;
        t.state.GYear = year;
    }
};

// Tries both sides of a border: 30 June 1916 is still Verdun, 1 July is already the Somme. 17
// November and 15 May are the last days of their rows.
TEST_F(OrderOfBattle, ARecordHoldsUntilTheDayBeforeItsDate) {
    struct Case {
        int day, month, year;
        const char* battle;
    };
    for (const Case& c : {Case{30, 6, 1916, "Verdun"}, Case{1, 7, 1916, "Somme"}, Case{17, 11, 1916, "Somme"},
                          Case{15, 5, 1917, "Arras"}}) {
        SCOPED_TRACE(c.battle);
        setDate(c.day, c.month, c.year);
        GetOOB(t.context);
        EXPECT_EQ(t.state.GBattleName, c.battle);
    }
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(OrderOfBattle, TakesTheBattleTheAirWarAndTheAttitudes) {
    setDate(1, 7, 1916);
    GetOOB(t.context);
    const SharedState& s = t.state;
    EXPECT_TRUE(s.GBattleOn);
    EXPECT_EQ(s.GBattleKey, "Somme1916");
    EXPECT_EQ(s.GBattleRegion, "Somme");
    EXPECT_EQ(s.GBattleAttacker, "Allied");
    EXPECT_EQ(s.GBattleAlliedForces, "Somme Allies");
    EXPECT_EQ(s.GBattleCentralForces, "Somme Central");
    EXPECT_EQ(s.GBattleSummary, "Somme.");
    EXPECT_EQ(s.GBattleUpperHand, 1);
    EXPECT_EQ(s.GBattleGas, 0);
    EXPECT_FALSE(s.GAirWarOn);  // "none"
    EXPECT_EQ(s.GAirWarName, "none");
    EXPECT_EQ(s.GAlliedAttitude, 8);
    EXPECT_EQ(s.GGermanAttitude, 5);
    // Britain in Flanders takes the second row's pair 7 and 5 in that order.
    EXPECT_EQ(s.GFriendlyAirActivity, 7);
    EXPECT_EQ(s.GEnemyAirActivity, 5);
    EXPECT_FALSE(s.GDataFileError);
}

// The first call runs on a fresh state, so region and gas show its defaults. The second half loads
// the Somme first, so that a value left alone can be told from one that was cleared.
TEST_F(OrderOfBattle, NoneAnywhereInTheKeyMeansNoBattleAndTheLastBattleStays) {
    setDate(1, 12, 1916);
    GetOOB(t.context);
    const SharedState& s = t.state;
    EXPECT_FALSE(s.GBattleOn);
    EXPECT_EQ(s.GBattleKey, "None");
    // Key and name are taken even without a battle, unlike the region and the summary.
    EXPECT_EQ(s.GBattleName, "-");
    EXPECT_FALSE(s.GAirWarOn);  // "Winter lull - NONE"
    // Nothing read them this time: they are what the state held before.
    EXPECT_EQ(s.GBattleRegion, "");
    EXPECT_EQ(s.GBattleGas, 0);

    setDate(1, 7, 1916);
    GetOOB(t.context);
    setDate(1, 12, 1916);
    GetOOB(t.context);
    EXPECT_FALSE(s.GBattleOn);
    EXPECT_EQ(s.GBattleRegion, "Somme");
    EXPECT_EQ(s.GBattleSummary, "Somme.");
}

// The second row gives Flanders 7/5, Marne 3/3, Verdun 6/6 and Alsace 1/2. A German player reads
// the pair reversed, so Flanders gives friendly 5 and enemy 7.
TEST_F(OrderOfBattle, TheSectorsActivitiesAreSeenFromThePlayersSide) {
    struct Case {
        const char* nation;
        const char* region;
        int friendly, enemy;
    };
    const Case cases[] = {
        {"Germany", "Flanders", 5, 7},
        {"France", "Flanders", 7, 5},
        {"USA", "Marne", 3, 3},
        {"Britain", "North", 7, 5},  // North is Flanders
        {"Germany", "Verdun", 6, 6},
        {"France", "Alsace", 1, 2},
    };
    setDate(1, 7, 1916);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nation) + " " + c.region);
        t.state.GPlayerNation = c.nation;
        t.state.GSquadronRegion = c.region;
        GetOOB(t.context);
        EXPECT_EQ(t.state.GFriendlyAirActivity, c.friendly);
        EXPECT_EQ(t.state.GEnemyAirActivity, c.enemy);
    }
}

// The result is activity * density / 10, with halves rounded to the even number and a floor of 1:
// 5 * 5 / 10 = 2.5 gives 2, 5 * 7 / 10 = 3.5 gives 4, and 1 * 3 / 10 = 0.3 gives 1.
TEST_F(OrderOfBattle, ActivitiesAreScaledByTheAirActivityLevelAtLeastToOne) {
    struct Case {
        const char* activity;
        int density;
        int scaled;
    };
    const Case cases[] = {{"5", 5, 2}, {"5", 7, 4}, {"1", 3, 1}, {"0", 10, 1}, {"9", 10, 9}, {"15", 5, 8}};
    // This date falls in the first row, the one changed below.
    setDate(1, 1, 1916);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.activity) + " at " + std::to_string(c.density));
        std::vector<Period> war = WAR;
        war[0].activity[0] = c.activity;
        war[0].activity[1] = c.activity;
        writeOob(war);
        t.state.GFlightDensity = c.density;
        GetOOB(t.context);
        EXPECT_EQ(t.state.GFriendlyAirActivity, c.scaled);
        EXPECT_EQ(t.state.GEnemyAirActivity, c.scaled);
    }
}

// Scaling the rounded 4 and 2 again at density 5 would give 2 and 1, so the repeated calls show
// that a result is not scaled twice.
TEST_F(OrderOfBattle, ASquadronOutsideTheSectorsKeepsTheLastActivitiesScaledOnce) {
    t.state.GFlightDensity = 5;
    setDate(1, 7, 1916);
    GetOOB(t.context);  // Flanders: 7 and 5
    t.state.GSquadronRegion = "England";
    for (int call = 1; call <= 3; ++call) {
        SCOPED_TRACE(call);
        GetOOB(t.context);
        EXPECT_EQ(t.state.GFriendlyAirActivity, 4);  // 3.5
        EXPECT_EQ(t.state.GEnemyAirActivity, 2);     // 2.5
    }
}

// 16 May 1917 is the last row's own date, so no row holds. The search runs past all four records,
// hence the 5 in the box.
TEST_F(OrderOfBattle, FromTheLastRecordsDateOnThereIsNoData) {
    setDate(16, 5, 1917);
    t.state.GBattleName = "kept";
    GetOOB(t.context);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"NO OOB data! " + t.state.GCampaignDataDir + "QELWW1OOB.txt",
                                                 "OOB error!! Record num:5"}));
    EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
    EXPECT_EQ(t.state.GBattleName, "kept");
    // Still the default: the floor of 1 is not applied when no record was found.
    EXPECT_EQ(t.state.GFriendlyAirActivity, 0);
    EXPECT_FALSE(t.state.GDataFileError);
}

// The bad attitude stands after the battle's name in the record, so an empty GBattleName shows
// that nothing is stored before the whole record has parsed. A header failure reaches no record
// and shows no number.
TEST_F(OrderOfBattle, AFailureShowsTheRecordNumberAndChangesNothing) {
    std::vector<Period> badEnd = WAR;
    badEnd[1].end = "eor";
    std::vector<Period> badDate = WAR;
    badDate[0].month = "July";
    std::vector<Period> badField = WAR;
    badField[1].germanAttitude = "high";
    struct Case {
        const char* name;
        std::vector<Period> periods;
        std::string_view seed;
        const char* box;
    };
    const Case cases[] = {
        {"header of another file", WAR, "BritainAircraft", "OOB error!! Record num:"},
        {"record without EOR", badEnd, ORDER_OF_BATTLE_SEED, "OOB error!! Record num:2"},
        {"date not a number", badDate, ORDER_OF_BATTLE_SEED, "OOB error!! Record num:1"},
        {"attitude of today's record not a number", badField, ORDER_OF_BATTLE_SEED, "OOB error!! Record num:2"},
    };
    // Selects the second row. The bad month in the first row still fails, as its date has to be
    // read before the row can be passed by.
    setDate(1, 8, 1916);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeOob(c.periods, c.seed);
        t.ui.calls.clear();
        GetOOB(t.context);
        EXPECT_EQ(boxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(t.state.GBattleName, "");
        EXPECT_EQ(t.state.GGermanAttitude, 0);
        EXPECT_FALSE(t.state.GDataFileError);
    }
}

} // namespace
} // namespace qel
