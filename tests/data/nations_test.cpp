/*
 * Checks the readers of the nations and allegiance files against small record files written by
 * each test. ReadNationsData and ReadNationsList read the same Nations.txt but treat a wrongly
 * closed record differently: the first leaves its name out, the second keeps it. Both report
 * damage with two boxes, while Allegience shows one and sets GMissionCreationError. Values from
 * earlier readings can survive a call and appear in its results, so the tests preset them first.
 */
#include "data/nations.h"

#include "recording_list.h"
#include "squadron_data_fixture.h"

namespace qel {
namespace {

using test::Record;

Record nation(const std::string& name, const std::string& paper) {
    return {name, "pilot_" + name, "NULL", "", paper, "unused", "EOR"};
}

// Three lines: the name, the side as text, and the closing line. Side 1 is the Allied one and side
// 0 the German one.
Record country(const std::string& name, const std::string& side) { return {name, side, "EOR"}; }

// Sets up a French pilot, whose name and nation appear in the office headings, and offers writers
// for both files.
class Nations : public test::SquadronDataTest {
protected:
    void SetUp() override {
        SquadronDataTest::SetUp();
        t.state.GPlayerNation = "France";
        t.state.GPlayerRank = "Sous-Lieutenant";
        t.state.GPlayerFirstName = "Georges";
        t.state.GPlayerLastName = "Guynemer";
    }
    void writeNations(const std::vector<Record>& records) { writePlain("Nations.txt", test::recordFileText(records)); }
    void writeAllegiance(const std::vector<Record>& records) {
        writePlain("Allegience.txt", test::recordFileText(records));
    }
    // Mixes the sides in file order, so the two lists can be checked for sorting by side while
    // keeping that order. Side 2 is there for a nation that belongs to neither camp.
    void writeSides() {
        writeAllegiance({country("Britain", "1"), country("Germany", "0"), country("France", "1"),
                         country("USA", "1"), country("Austria", "0"), country("Neutralia", "2")});
    }
    OfficeNations nations;
    // Receives the enemy name from Allegience. The starting text makes it visible when a call
    // leaves it alone.
    std::string enemyLead = "unchanged";
};

TEST_F(Nations, ReadsTheListTheCountAndThePlayersNewspaper) {
    writeNations({nation("Britain", "The Times"), nation("Germany", "Berliner Tageblatt"),
                  nation("France", "Le Petit Journal"), nation("USA", "Stars and Stripes")});
    ReadNationsData(t.context, office, nations);
    EXPECT_EQ(nations.NationList, (std::vector<std::string>{"Britain", "Germany", "France", "USA"}));
    EXPECT_EQ(nations.NationCount, 4);
    EXPECT_EQ(t.state.GNewspaperName, "Le Petit Journal");
    // The last header line read stays here: the lines per record, not a line from the records.
    EXPECT_EQ(t.state.GReadLine, "7");
    EXPECT_EQ(office.controls["PlayerID"], "Sous-Lieutenant Georges Guynemer");
    EXPECT_EQ(office.controls["CurrentNationHeading"], "Flying for France");
    EXPECT_TRUE(t.ui.calls.empty());

    // Names match exactly: a nation written in another case is nobody's.
    t.state.GPlayerNation = "FRANCE";
    // No nation matches now, so the newspaper must keep this value, while the heading still
    // follows the player's nation as written.
    t.state.GNewspaperName = "previous pilot's";
    ReadNationsData(t.context, office, nations);
    EXPECT_EQ(t.state.GNewspaperName, "previous pilot's");
    EXPECT_EQ(office.controls["CurrentNationHeading"], "Flying for FRANCE");
}

TEST_F(Nations, ADamagedNationsFileShowsTwoBoxesAndSetsNoFlag) {
    const std::string file = path("Nations.txt");
    std::vector<Record> tooMany;
    // One more than the 64 names the list takes.
    for (int i = 0; i < 65; ++i) tooMany.push_back(nation("N" + std::to_string(i), "paper"));
    std::vector<Record> badEor{nation("Britain", "The Times"), nation("France", "Le Petit Journal")};
    badEor[1].back() = "EOR ";
    struct Case {
        const char* name;
        std::function<void()> write;
        std::string box1;
        std::string box2;
        size_t listed;
    };
    // The missing case must come first: it writes nothing and needs a folder without the file. It
    // also relies on GReadLine still being empty, which leaves both figures in the second box
    // blank.
    const Case cases[] = {
        {"missing", [] {}, "Nations File Error EOR Check =  Record Number 0", file + " Total Records:  Lines Per Record: ",
         0},
        {"EOR with a space", [&] { writeNations(badEor); }, "Nations File Error EOR Check = EOR  Record Number 2",
         file + " Total Records: 2 Lines Per Record: 7", 1},
        {"65 nations", [&] { writeNations(tooMany); }, "Nations File Error EOR Check = EOR Record Number 65",
         file + " Total Records: 65 Lines Per Record: 7", 64},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write();
        t.ui.calls.clear();
        // Emptied so that the heading checked below must come from this call; it is set even when
        // the file could not be read.
        office.controls.clear();
        ReadNationsData(t.context, office, nations);
        EXPECT_EQ(boxes(), (std::vector<std::string>{c.box1, c.box2}));
        EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
        EXPECT_FALSE(t.state.GDataFileError);
        EXPECT_FALSE(t.state.GMissionCreationError);
        // The wrongly closed second record is not listed, which leaves one name. With 65 records
        // the first 64 stay and the box names record 65.
        EXPECT_EQ(nations.NationList.size(), c.listed);
        // Whoever walks NationCount entries stays within the list.
        EXPECT_EQ(nations.NationCount, static_cast<int>(c.listed));
        EXPECT_EQ(office.controls["CurrentNationHeading"], "Flying for France");
    }
}

// Reads good files only. The word "Select" is the list's text and not one of its items, so it must
// not turn up among the names.
TEST_F(Nations, AScreensNationsListShowsSelectOverTheNamesInFileOrder) {
    writeNations({nation("Britain", "The Times"), nation("Germany", "Berliner Tageblatt"), nation("USA", "Stars")});
    test::RecordingList list;
    std::string eorCheckLine;
    // A second call gives the same list: it is cleared first.
    for (int call = 1; call <= 2; ++call) {
        ReadNationsList(t.context, list, eorCheckLine);
        EXPECT_EQ(list.items, (std::vector<std::string>{"Britain", "Germany", "USA"}));
        EXPECT_EQ(list.text, "Select");
    }
    // The first two operations fix the order: clear the list, then set the word. Clearing later
    // would lose names already added.
    EXPECT_EQ(list.ops.front(), "clear");
    EXPECT_EQ(list.ops.at(1), "text Select");
    EXPECT_EQ(eorCheckLine, "EOR");
    EXPECT_EQ(t.state.GReadLine, "7");

    // No nations, or a negative count: an empty list and no word.
    for (const char* count : {"0", "-3"}) {
        // The header is valid but promises no records, so the reading ends normally, without a
        // box.
        writePlain("Nations.txt", std::string(count) + "\r\n7\r\n");
        ReadNationsList(t.context, list, eorCheckLine);
        EXPECT_TRUE(list.items.empty()) << count;
        EXPECT_EQ(list.text, "Select");
    }
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(Nations, ADamagedFileEndsAScreensNationsListWithTwoBoxes) {
    const std::string file = path("Nations.txt");
    std::vector<Record> tooMany;
    for (int i = 1; i <= 65; ++i) tooMany.push_back(nation("N" + std::to_string(i), "paper"));
    std::vector<std::string> first64;
    for (int i = 1; i <= 64; ++i) first64.push_back("N" + std::to_string(i));
    // Gives three nations of which the second closes with the given text. France, after it, shows
    // whether reading stops there.
    auto closingOn = [](std::string closing) {
        std::vector<Record> records{nation("Britain", "-"), nation("Germany", "-"), nation("France", "-")};
        records[1].back() = std::move(closing);
        return records;
    };
    struct Case {
        const char* name;
        std::function<void()> write;
        std::vector<std::string> listed;
        std::string box1;
        std::string box2;
    };
    // Two kinds of broken second record end differently. One that closes wrongly has its name
    // listed, and the box shows the faulty closing line. One cut short after its name is not
    // listed, and the box still shows "EOR" from the first record.
    const Case cases[] = {
        // Nothing read: the check line is the screen's last, GReadLine the last reader's.
        {"missing", [] {}, {}, "Nations File Error EOR Check = earlier Record Number 0",
         file + " Total Records:  Lines Per Record: left by the last reader"},
        // The name of the record that closes wrongly is listed; the later ones are not read.
        {"lower-case eor", [&] { writeNations(closingOn("eor")); }, {"Britain", "Germany"},
         "Nations File Error EOR Check = eor Record Number 2", file + " Total Records: 3 Lines Per Record: 7"},
        {"EOR and a blank", [&] { writeNations(closingOn("EOR ")); }, {"Britain", "Germany"},
         "Nations File Error EOR Check = EOR  Record Number 2", file + " Total Records: 3 Lines Per Record: 7"},
        {"65 nations", [&] { writeNations(tooMany); }, first64, "Nations File Error EOR Check = EOR Record Number 65",
         file + " Total Records: 65 Lines Per Record: 7"},
        {"cut short in record 2", [&] { writePlain("Nations.txt", "2\r\n7\r\nBritain\r\na\r\nb\r\nc\r\nd\r\ne\r\nEOR\r\nUSA\r\n"); },
         {"Britain"}, "Nations File Error EOR Check = EOR Record Number 2", file + " Total Records: 2 Lines Per Record: 7"},
        {"count not a number", [&] { writePlain("Nations.txt", "four\r\n7\r\n"); }, {},
         "Nations File Error EOR Check = earlier Record Number 0", file + " Total Records: four Lines Per Record: left by the last reader"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the previous case wrote, so that each case starts without a nations file.
        std::filesystem::remove_all(dir.path() / "Campaigns");
        c.write();
        t.ui.calls.clear();
        // Marks the value so that the second box shows whether the lines per record were read.
        // With the count "four" the reading stops before that line, so this text appears next to
        // the raw count.
        t.state.GReadLine = "left by the last reader";
        std::string eorCheckLine = "earlier";
        test::RecordingList list;
        ReadNationsList(t.context, list, eorCheckLine);
        EXPECT_EQ(list.items, c.listed);
        EXPECT_EQ(list.text, "Select");
        EXPECT_EQ(boxes(), (std::vector<std::string>{c.box1, c.box2}));
        EXPECT_EQ(t.ui.calls.at(0).icon, BoxIcon::Critical);
        // Only the first box carries the critical icon; the one with the file path and figures has
        // none.
        EXPECT_EQ(t.ui.calls.at(1).icon, BoxIcon::None);
        EXPECT_FALSE(t.state.GDataFileError);
    }
    // The list's failures stay out of the runtime log.
    EXPECT_EQ(logText().find("!!"), std::string::npos);
}

TEST_F(Nations, AllegianceDecidesTheEnemyBySide) {
    writeSides();
    struct Case {
        const char* nation;
        int previousSide;
        int side;
        const char* enemy;
        const char* lead;
    };
    // In the first four cases the previous side differs from the one in the file, so the result
    // must come from the reading. Ruritania is not in the file, and its previous side 1 makes
    // Germany the enemy.
    const Case cases[] = {
        {"France", 0, 1, "Germany", "Germany"},    // every Allied nation fights Germany
        {"USA", 0, 1, "Germany", "Germany"},
        {"Germany", 1, 0, "Britain", "Britain"},   // and Germany the whole Allied side, as "Britain"
        {"Neutralia", 0, 2, "before", "unchanged"},  // side 2: no enemy decided
        {"Ruritania", 1, 1, "Germany", "Germany"},   // not in the file: the previous side stands
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nation);
        t.state.GPlayerNation = c.nation;
        t.state.GAllegianceSide = c.previousSide;
        t.state.GEnemyCountry = "before";
        enemyLead = "unchanged";
        Allegience(t.context, enemyLead);
        EXPECT_FALSE(t.state.GMissionCreationError);
        EXPECT_EQ(t.state.GAllegianceSide, c.side);
        EXPECT_EQ(t.state.GEnemyCountry, c.enemy);
        EXPECT_EQ(enemyLead, c.lead);
        // Rebuilt from the first entry on every reading.
        EXPECT_EQ(t.state.GAllegianceList1, (std::vector<std::string>{"Britain", "France", "USA"}));
        // Neutralia lands here too: a side other than 1 goes into this list, although side 2
        // decides no enemy.
        EXPECT_EQ(t.state.GAllegianceList0, (std::vector<std::string>{"Germany", "Austria", "Neutralia"}));
    }
    EXPECT_TRUE(t.ui.calls.empty());
}

// A failed reading must stop before an enemy is chosen. The player is German with side 0, which
// would otherwise make Britain the enemy; the values set beforehand have to survive.
TEST_F(Nations, ADamagedAllegianceFileSetsTheMissionErrorAndKeepsTheEnemy) {
    std::vector<Record> tooMany;
    for (int i = 0; i < 65; ++i) tooMany.push_back(country("C" + std::to_string(i), "0"));
    std::vector<Record> badEor{country("Britain", "1"), country("Germany", "0")};
    // Germany is the damaged record and also the player's nation, so its side must not lead to an
    // enemy when the closing line is wrong.
    badEor[1].back() = "eor";
    std::vector<Record> badSide{country("Britain", "one")};
    struct Case {
        const char* name;
        std::function<void()> write;
    };
    // The missing case comes first because the later ones leave a file behind.
    const Case cases[] = {
        {"missing", [] {}},
        {"lower-case eor", [&] { writeAllegiance(badEor); }},
        {"65 on one side", [&] { writeAllegiance(tooMany); }},
        {"side not a number", [&] { writeAllegiance(badSide); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.write();
        t.ui.calls.clear();
        // Reset for each case, so that the flag checked below was set by this call and not by the
        // one before.
        t.state.GMissionCreationError = false;
        t.state.GPlayerNation = "Germany";
        t.state.GAllegianceSide = 0;
        t.state.GEnemyCountry = "before";
        Allegience(t.context, enemyLead);
        EXPECT_TRUE(t.state.GMissionCreationError);
        EXPECT_FALSE(t.state.GDataFileError);
        ASSERT_EQ(t.ui.calls.size(), 1u);
        EXPECT_EQ(t.ui.calls[0].text, "Allegience File Error");
        EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
        EXPECT_EQ(t.state.GEnemyCountry, "before");
        EXPECT_EQ(enemyLead, "unchanged");
    }
}

} // namespace
} // namespace qel
