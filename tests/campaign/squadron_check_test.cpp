/*
 * Runs SquadronCheck on a small data tree and compares what it leaves behind: the transfer flags,
 * the brief, the page shown, the message boxes and the copied layer files. The fixture writes one
 * folder per war period and puts the folder's name into field names and layer files, so a result
 * shows which period it was read from. A test then writes an enciphered posting history, sets the
 * date and home field, and makes the call; the expected move is to the next posting that ends
 * after that date. The two table tests at the end check the choice of period by date, without the
 * fixture.
 */
#include "campaign/posting_period_table.h"
#include "campaign/squadron_check.h"

#include "data/mission_brief_state.h"
#include "data/squadron_data_fixture.h"
#include "data/war_period.h"

#include <optional>

namespace qel {
namespace {

using test::Record;

// One line of a squadron's history in the form the tests need. The last day is what the cases
// vary; the start is 1 January 1916 unless firstDay says otherwise, and firstDay is text so that a
// test can store something that is not a number.
struct Posting {
    std::string field;
    std::string key;
    std::string region;
    int lastDay, lastMonth, lastYear;
    std::string firstDay = "1";
};

// Builds a full history record of 58 fields, with "x" in those the tests give no value. Field 4
// holds the name shown on the page, 5 the key, 6 to 8 the first date, 9 to 11 the last date and 50
// the region.
Record postingRecord(const Posting& p) {
    Record r(58, "x");
    // Takes field numbers counted from 1 and subtracts one for the vector, so set(50, ...) writes
    // r[49].
    auto set = [&](int k, std::string v) { r[static_cast<size_t>(k - 1)] = std::move(v); };
    set(4, p.field);
    set(5, p.key);
    set(6, p.firstDay), set(7, "1"), set(8, "1916");
    set(9, std::to_string(p.lastDay)), set(10, std::to_string(p.lastMonth)), set(11, std::to_string(p.lastYear));
    set(50, p.region);
    // Field 58, the last, carries the end mark. A test that shortens a record cuts this mark off
    // with the tail and has to append a new one.
    r.back() = "EOR";
    return r;
}

// Fields every period's airfields files know; the name tells which period's file was read.
const std::vector<std::string> FIELD_KEYS = {"VertGalant", "EstreeBlanche", "Bekesbourne", "Roucourt", "Cappy"};

class SquadronCheckTest : public test::SquadronDataTest {
protected:
    // The base class goes first, then the directories are set, because writePeriod fills the tree
    // they point to. The defaults describe a British pilot of 56Sqn at VertGalant; tests override
    // them afterwards.
    void SetUp() override {
        SquadronDataTest::SetUp();
        t.state.GScenerySourceDir = dir.path().string() + "\\ZU1Rezirav";
        t.state.GInstallDir = dir.path().string() + "\\Games\\";
        dir.write("Games/global_layer/stock.txt", "stock");
        for (const WarPeriodRow& period : WAR_PERIODS) writePeriod(std::string(period.folder));
        setPilot("Britain", "Britain");
        t.state.GHomeFieldKey = "VertGalant";
        t.state.GFlightsPossible = true;
    }
    // The squadron name is fixed to 56Sqn because writeHistory stores its file under that name.
    // Calling this again also undoes a squadron name changed by an earlier case.
    void setPilot(const std::string& nation, const std::string& side) {
        t.state.GPlayerSquadron = "56Sqn";
        t.state.GPlayerNation = nation;
        t.state.GPlayerSide = side;
    }
    // Gives one period its airfields files and its global layer. The same fields go into all three
    // airfields files, with the folder appended to the name: key VertGalant in folder 1917+6 is
    // named "VertGalant 1917+6". The six points are the same in all periods.
    void writePeriod(const std::string& folder) {
        std::vector<Record> fields;
        for (const std::string& key : FIELD_KEYS)
            fields.push_back({key + " " + folder, key, "N50*1'0", "E2*1'0", "N50*2'0", "E2*2'0", "N50*3'0",
                              "E2*3'0", "EOR"});
        for (const char* file : {"BritainAirfieldsFlanders.txt", "BritainAirfieldsEngland.txt",
                                 "GermanyAirfieldsFlanders.txt"})
            dir.write("ZU1Rezirav/Period/" + folder + "/targets/" + file, test::recordFileText(fields));
        // The .dds file is there as a decoy: copiedLayer expects the other three extensions to
        // arrive and this one to stay behind.
        for (const char* ext : {"txt", "lib", "csv", "dds"})
            dir.write("ZU1Rezirav/Period/" + folder + "/global_layer/layer." + std::string(ext), folder);
    }
    // Replaces the squadron's history. The enciphering is given the squadron name as well, so file
    // name, that argument and GPlayerSquadron have to agree for the history to be readable.
    void writeHistory(const std::vector<Posting>& postings) {
        std::vector<Record> records;
        for (const Posting& p : postings) records.push_back(postingRecord(p));
        writeEnciphered("ScratchPad/56Sqn.txt", test::recordFileText(records), "56Sqn");
    }
    void setDate(int day, int month, int year) {
        t.state.GDay = day;
        t.state.GMonth = month;
        t.state.GYear = year;
    }
    // The folder whose global layer was copied, if any; never a file of another extension.
    std::optional<std::string> copiedLayer() {
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "Games/global_layer/layer.dds"));
        // A missing .txt means that no layer was copied. When it exists, its content is the source
        // folder's name, and .lib and .csv must hold the same text, which rules out a mixture of
        // two periods.
        if (!std::filesystem::exists(dir.path() / "Games/global_layer/layer.txt")) return std::nullopt;
        const std::string folder = dir.read("Games/global_layer/layer.txt");
        EXPECT_EQ(dir.read("Games/global_layer/layer.lib"), folder);
        EXPECT_EQ(dir.read("Games/global_layer/layer.csv"), folder);
        return folder;
    }

    MissionBriefState brief;
};

// Last days 30 May, 20 June and 5 July 1917; a test picks the current posting by setting a date
// against these. The literal with \xe9 is split in two because a hex escape takes in all hex
// digits that follow, and the next letter, e, is one.
const std::vector<Posting> HISTORY_1917 = {
    {"Vert Galant", "VertGalant", "Flanders", 30, 5, 1917},
    {"Estr\xe9" "e-Blanche", "EstreeBlanche", "Flanders", 20, 6, 1917},
    {"Bekesbourne", "Bekesbourne", "England", 5, 7, 1917},
};

// Ends the page text when the move falls on a look-ahead day, the same cases in which a layer is
// copied. The whole page text is compared, so spacing and spelling count.
const std::string MAPS_ENDING =
    " ! The Frontlines may be moving and you will be issued new maps as soon as they are avialable Good Luck!";
// Ends the page text when a British squadron goes to England. A French squadron making the same
// move gets the plain " !" and a transfer flight.
const std::string ENGLAND_ENDING =
    " ! You will not have to fly to England and your next mission will be based at your new field.....Good Luck!";

// Each case is a history, a date and a home key. Take 30 May 1917 at VertGalant: the first posting
// ends today and is passed over, EstreeBlanche is next, and the field is looked up in 1917+6
// although May belongs to 1917. On 15 May the first posting still holds, and its key equals the
// home key, so no page appears.
TEST_F(SquadronCheckTest, PostingsDecideTheMoveAndWhereTheNewFieldIsLookedUp) {
    struct Case {
        const char* name;
        std::vector<Posting> history;
        int day, month, year;
        std::string home;
        std::string nation = "Britain";
        // Expected.
        bool transfer;
        bool england;
        std::string pageText;   // empty: no page
        std::string fieldName;  // NewFieldName afterwards
        std::optional<std::string> layer;
    };
    // The 1917 situation moved one year on. 30 May 1918 does not look ahead, so the field comes
    // from 1918+4 and no layer is copied.
    const std::vector<Posting> history1918 = {{"Cappy", "Cappy", "Flanders", 30, 5, 1918},
                                              {"Vert Galant", "VertGalant", "Flanders", 30, 6, 1918}};
    const std::vector<Posting> history1916 = {{"Cappy", "Cappy", "Flanders", 31, 12, 1916},
                                              {"Vert Galant", "VertGalant", "Flanders", 30, 6, 1917}};
    const std::vector<Posting> frenchToEngland = {{"Cappy", "Cappy", "Flanders", 10, 7, 1917},
                                                  {"Bekesbourne", "Bekesbourne", "England", 30, 8, 1917}};
    // Differs from the history above in the case of the region alone. With a British pilot it must
    // still count as England, whereas field keys are compared with case.
    const std::vector<Posting> lowerCaseEngland = {{"Cappy", "Cappy", "Flanders", 10, 7, 1917},
                                                   {"Bekesbourne", "Bekesbourne", "england", 30, 8, 1917}};
    const std::string listen = "Listen Up Chaps, today the Squadron is transferring to: ";
    const std::vector<Case> cases = {
        {"the same field", HISTORY_1917, 15, 5, 1917, "VertGalant", "Britain", false, true, "", "(before)", {}},
        {"keys compared by case", HISTORY_1917, 15, 5, 1917, "vertgalant", "Britain", true, false,
         listen + "Vert Galant !", "VertGalant 1917", {}},
        {"a last day of today is passed over (30 May 1917 looks ahead)", HISTORY_1917, 30, 5, 1917, "VertGalant",
         "Britain", true, false, listen + "Estr\xe9" "e-Blanche" + MAPS_ENDING, "EstreeBlanche 1917+6", "1917+6"},
        {"30 May 1918 is no look-ahead day", history1918, 30, 5, 1918, "Cappy", "Britain", true, false,
         listen + "Vert Galant !", "VertGalant 1918+4", {}},
        {"31 December 1916 looks ahead", history1916, 31, 12, 1916, "Cappy", "Britain", true, false,
         listen + "Vert Galant" + MAPS_ENDING, "VertGalant 1917", "1917"},
        {"a British squadron moves to England", HISTORY_1917, 20, 6, 1917, "EstreeBlanche", "Britain", false, true,
         listen + "Bekesbourne" + ENGLAND_ENDING, "Bekesbourne 1917+6", {}},
        {"a British region in lower case", lowerCaseEngland, 10, 7, 1917, "Cappy", "Britain", false, true,
         listen + "Bekesbourne" + ENGLAND_ENDING, "Bekesbourne 1917+6", {}},
        {"a French squadron to England flies", frenchToEngland, 10, 7, 1917, "Cappy", "France", true, false,
         listen + "Bekesbourne !", "Bekesbourne 1917+6", {}},
        {"a German pilot", HISTORY_1917, 30, 5, 1917, "VertGalant", "Germany", true, false,
         "JagdFlieger!!, today the Jasta is transferring to: Estr\xe9" "e-Blanche" + MAPS_ENDING,
         "EstreeBlanche 1917+6", "1917+6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.ui = {};
        // Empties the install's layer folder so that a copy made by an earlier case is not taken
        // for this one's, then creates it again as the target of the next copy.
        std::filesystem::remove_all(dir.path() / "Games/global_layer");
        std::filesystem::create_directories(dir.path() / "Games/global_layer");
        writeHistory(c.history);
        setDate(c.day, c.month, c.year);
        // A French pilot gets the side Britain. The data holds airfields files for Britain and
        // Germany and none for France, so the new field can be found by side but not by nation.
        setPilot(c.nation, c.nation == "Germany" ? "Germany" : "Britain");
        t.state.GHomeFieldKey = c.home;
        // Both flags start as true so that an expected false proves a write. When the field stays
        // the same, the transfer flag is cleared while GMovedToEngland is expected to keep its
        // true.
        t.state.GTransferFlight = true;
        t.state.GMovedToEngland = true;
        t.state.GMissionCreationError = false;
        t.state.GPageClosed = true;
        brief = {};
        // A marker that must survive when there is no move, and must be replaced by the name from
        // the airfields file when there is one.
        brief.NewFieldName = "(before)";

        SquadronCheck(t.context, brief);

        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(boxes().empty()) << boxes().front();
        EXPECT_FALSE(t.state.GMissionCreationError);
        EXPECT_EQ(t.state.GTransferFlight, c.transfer);
        EXPECT_EQ(t.state.GMovedToEngland, c.england);
        EXPECT_EQ(brief.NewFieldName, c.fieldName);
        EXPECT_EQ(copiedLayer(), c.layer);
        // The brief's flag and the copied layer go together: a look-ahead day sets both, other
        // days neither.
        EXPECT_EQ(brief.NewPeriodImminent, c.layer.has_value());
        if (c.pageText.empty()) {
            EXPECT_TRUE(t.ui.pages.empty());
            continue;
        }
        // An assertion that ends the test, because the lines below index pages[0].
        ASSERT_EQ(t.ui.pages.size(), 1u);
        const bool german = c.nation == "Germany";
        EXPECT_EQ(t.ui.pages[0].heading, german ? "JAGDSTAFFEL UBERTRAGUNG" : "SQUADRON TRANSFER");
        EXPECT_EQ(t.state.GPageTitle, t.ui.pages[0].heading);
        EXPECT_EQ(t.ui.pages[0].picture, german ? "TransferG" : "Transfer");
        EXPECT_EQ(t.ui.pages[0].text1, c.pageText);
        EXPECT_TRUE(t.ui.pages[0].text2.empty());
        EXPECT_FALSE(t.state.GPageClosed);
    }
}

// On 30 May 1917 the next field is EstreeBlanche. Its airfields record has nine fields: name, key,
// three latitude and longitude pairs, and the end mark, which must arrive in RecordEndLine.
TEST_F(SquadronCheckTest, TheNewFieldsPointsComeFromItsRecord) {
    writeHistory(HISTORY_1917);
    setDate(30, 5, 1917);
    SquadronCheck(t.context, brief);
    EXPECT_EQ(brief.NewFieldKey, "EstreeBlanche");
    EXPECT_EQ(brief.NewFieldRegion, "Flanders");
    EXPECT_EQ((std::vector<std::string>{brief.NewFieldLat, brief.NewFieldLon, brief.NewFieldLat2, brief.NewFieldLon2,
                                        brief.NewFieldLat3, brief.NewFieldLon3}),
              (std::vector<std::string>{"N50*1'0", "E2*1'0", "N50*2'0", "E2*2'0", "N50*3'0", "E2*3'0"}));
    EXPECT_EQ(brief.RecordEndLine, "EOR");
}

// Field 50, the region, is the last one the check needs. With 50 fields plus the end mark the move
// is found; with 49 the mark sits where the region belongs, and the history is refused with the
// brief's key and region left empty.
TEST_F(SquadronCheckTest, AHistoryWhoseRecordsEndAfterTheRegionServesAndAShorterOneIsRefused) {
    for (const size_t fields : {50u, 49u}) {
        SCOPED_TRACE(fields);
        const bool serves = fields == 50;
        std::vector<Record> records;
        for (const Posting& p : HISTORY_1917) {
            Record r = postingRecord(p);
            r.resize(fields);
            r.push_back("EOR");
            records.push_back(r);
        }
        writeEnciphered("ScratchPad/56Sqn.txt", test::recordFileText(records), "56Sqn");
        t.ui = {};
        t.state.GMissionCreationError = false;
        brief = {};
        // The error text quotes RecordEndLine. Seeing "(stale)" in it shows that the refusal came
        // before any end mark was stored.
        brief.RecordEndLine = "(stale)";
        setDate(30, 5, 1917);

        SquadronCheck(t.context, brief);

        EXPECT_EQ(t.state.GMissionCreationError, !serves);
        EXPECT_EQ(brief.NewFieldKey, serves ? "EstreeBlanche" : "");
        EXPECT_EQ(brief.NewFieldRegion, serves ? "Flanders" : "");
        EXPECT_EQ(boxes(), serves ? std::vector<std::string>{}
                                  : std::vector<std::string>{"Squadron Data Check File Error EOR Check = (stale)"});
    }
}

// Each case breaks one thing and expects the exact boxes. The text after "EOR Check =" tells how
// far the check got: "(stale)" means no record end was taken over, EOR or EOF that one was.
// Failures in finding or loading the new field come after the transfer page, so those cases expect
// a page too.
TEST_F(SquadronCheckTest, FailuresAreReportedAndStopTheMission) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::vector<std::string> boxes;  // "<path>" stands for the history's path
        bool page;
    };
    const std::string checkError = "Squadron Data Check File Error EOR Check = EOR";
    std::vector<Posting> badStart = HISTORY_1917;
    // The first posting is the current one on 15 May 1917, so its start date is the one that gets
    // read.
    badStart[0].firstDay = "first";
    const std::vector<Case> cases = {
        {"no posting ends after today", [&] { writeHistory(HISTORY_1917); setDate(5, 7, 1917); },
         {"No location data for squad!! <path>", checkError}, false},
        {"a start date that is not a number", [&] { writeHistory(badStart); setDate(15, 5, 1917); },
         {checkError}, false},
        {"a missing history", [&] { std::filesystem::remove(dir.path() / "Campaigns/CampaignData/ScratchPad/56Sqn.txt"); },
         {"Squadron Data Check File Error EOR Check = (stale)"}, false},
        {"a history that is not enciphered",
         [&] {
             std::vector<Record> records;
             for (const Posting& p : HISTORY_1917) records.push_back(postingRecord(p));
             writePlain("ScratchPad/56Sqn.txt", test::recordFileText(records));
         },
         {"Squadron Data Check File Error EOR Check = (stale)"}, false},
        {"a squadron name that is a path", [&] { writeHistory(HISTORY_1917); t.state.GPlayerSquadron = "..\\56Sqn"; },
         {"Squadron Data Check File Error EOR Check = (stale)"}, false},
        {"a new field missing from the airfields file",
         [&] {
             std::vector<Posting> h = HISTORY_1917;
             // On 30 May the move goes to the second posting. Izel is in none of the airfields
             // files, but the page takes its name from the history and is shown before the lookup
             // fails.
             h[1].key = "Izel";
             writeHistory(h);
         },
         {"NewField Not Found! " + dir.path().string() + "\\ZU1Rezirav\\Period\\1917+6\\targets\\"
          "BritainAirfieldsFlanders.txt Izel"},
         true},
        {"a global layer without its .lib files",
         [&] { writeHistory(HISTORY_1917); std::filesystem::remove(dir.path() / "ZU1Rezirav/Period/1917+6/global_layer/layer.lib"); },
         {"NewFieldData File Error EOR Check = EOR"}, true},
        {"a new field's record without EOR",
         [&] {
             writeHistory(HISTORY_1917);
             // Overwrites the 1917+6 file with a record whose ninth field is EOF, which the
             // message must quote. Cases share one directory, so what one of them removes or
             // overwrites stays that way for those after it.
             std::vector<Record> fields = {{"Estree", "EstreeBlanche", "a", "b", "c", "d", "e", "f", "EOF"}};
             dir.write("ZU1Rezirav/Period/1917+6/targets/BritainAirfieldsFlanders.txt", test::recordFileText(fields));
         },
         {"NewFieldData File Error EOR Check = EOF"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        t.ui = {};
        setPilot("Britain", "Britain");
        setDate(30, 5, 1917);
        t.state.GHomeFieldKey = "VertGalant";
        t.state.GMissionCreationError = false;
        t.state.GTransferFlight = true;
        brief = {};
        brief.RecordEndLine = "(stale)";
        brief.NewFieldName = "(before)";
        // Runs after the defaults above, so that a case can replace the date or the squadron name.
        c.arrange();

        SquadronCheck(t.context, brief);

        std::vector<std::string> expected;
        for (std::string box : c.boxes) {
            // Cuts off the six characters of "<path>" and appends the real path of the history.
            if (box.ends_with("<path>")) box = box.substr(0, box.size() - 6) + path("ScratchPad\\56Sqn.txt");
            expected.push_back(box);
        }
        EXPECT_EQ(boxes(), expected);
        for (const auto& call : t.ui.calls)
            if (call.kind == "messageBox") EXPECT_EQ(call.icon, BoxIcon::Critical);
        EXPECT_TRUE(t.state.GMissionCreationError);
        EXPECT_EQ(t.ui.pages.size(), c.page ? 1u : 0u);
        // The flag starts as true, so a failure before the page must clear it, while one after the
        // page leaves the transfer standing.
        EXPECT_EQ(t.state.GTransferFlight, c.page);
        if (c.page) EXPECT_EQ(t.ui.pages[0].text1.substr(0, 15), "Listen Up Chaps");
    }
    // Checked after the loop, once the failing cases have had their chance to log: the fixture's
    // key base must not turn up in the log text.
    EXPECT_EQ(logText().find(std::string(test::FIXTURE_KEY_BASE)), std::string::npos);
}

// Ties the look-ahead table to the period table. For December 1916 the following month is January
// 1917, which must give the row's folder, and December itself must give another; a row inside a
// single period would fail.
TEST(PostingPeriodTable, RowsAreTheLastDaysBeforeTheirPeriod) {
    for (size_t i = 0; i < LOOK_AHEAD_DAYS.size(); ++i) {
        const LookAheadRow& row = LOOK_AHEAD_DAYS[i];
        SCOPED_TRACE(row.row);
        EXPECT_EQ(row.row, static_cast<int>(i) + 1);
        // The day after the last day of the row's month lies in the row's period.
        const int nextMonth = row.month == 12 ? 1 : row.month + 1;
        const int nextYear = row.month == 12 ? row.year + 1 : row.year;
        EXPECT_EQ(periodFolder(nextYear, nextMonth), row.folder);
        EXPECT_NE(periodFolder(row.year, row.month), row.folder);
        EXPECT_TRUE(row.fromDay == 30 || row.fromDay == 31);
    }
}

// Goes through the edges of the look-ahead days. 30 May 1916 already counts as 1916+6 while 29 May
// does not, but 30 March 1918 stays in 1918+2 and only the 31st moves on. Years before 1914 and
// after 1918 have no period.
TEST(PostingPeriodTable, DatesChooseTheirPeriod) {
    struct Case {
        int day, month, year;
        std::optional<std::string_view> folder;
        bool lookAhead;
    };
    for (const Case& c : std::vector<Case>{
             {30, 12, 1914, "1914", false}, {31, 12, 1914, "1915", true},  {29, 5, 1916, "1916", false},
             {30, 5, 1916, "1916+6", true}, {1, 6, 1916, "1916+6", false}, {31, 12, 1916, "1917", true},
             {31, 12, 1917, "1918", true},  {30, 1, 1918, "1918", false},  {31, 1, 1918, "1918+2", true},
             {30, 3, 1918, "1918+2", false}, {31, 3, 1918, "1918+4", true}, {30, 5, 1918, "1918+4", false},
             {31, 8, 1918, "1918+9", true}, {31, 10, 1918, "1918+11", true}, {11, 11, 1918, "1918+11", false},
             {1, 1, 1913, std::nullopt, false}, {1, 1, 1919, std::nullopt, false}}) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + std::to_string(c.year));
        auto period = postingPeriod(c.day, c.month, c.year);
        // Stops the test on a mismatch, because the folder is dereferenced below; the dates that
        // rightly have no period are skipped by the next line.
        ASSERT_EQ(period.has_value(), c.folder.has_value());
        if (!period) continue;
        EXPECT_EQ(period->folder, *c.folder);
        EXPECT_EQ(period->lookAhead, c.lookAhead);
    }
}

} // namespace
} // namespace qel
