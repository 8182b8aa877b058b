#include "data/nations.h"

#include "squadron_data_fixture.h"

namespace qel {
namespace {

using test::Record;

Record nation(const std::string& name, const std::string& paper) {
    return {name, "pilot_" + name, "NULL", "", paper, "unused", "EOR"};
}

Record country(const std::string& name, const std::string& side) { return {name, side, "EOR"}; }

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
    void writeSides() {
        writeAllegiance({country("Britain", "1"), country("Germany", "0"), country("France", "1"),
                         country("USA", "1"), country("Austria", "0"), country("Neutralia", "2")});
    }
    OfficeNations nations;
    std::string enemyLead = "unchanged";
};

TEST_F(Nations, ReadsTheListTheCountAndThePlayersNewspaper) {
    writeNations({nation("Britain", "The Times"), nation("Germany", "Berliner Tageblatt"),
                  nation("France", "Le Petit Journal"), nation("USA", "Stars and Stripes")});
    ReadNationsData(t.context, office, nations);
    EXPECT_EQ(nations.NationList, (std::vector<std::string>{"Britain", "Germany", "France", "USA"}));
    EXPECT_EQ(nations.NationCount, 4);
    EXPECT_EQ(t.state.GNewspaperName, "Le Petit Journal");
    EXPECT_EQ(t.state.GReadLine, "7");
    EXPECT_EQ(office.controls["PlayerID"], "Sous-Lieutenant Georges Guynemer");
    EXPECT_EQ(office.controls["CurrentNationHeading"], "Flying for France");
    EXPECT_TRUE(t.ui.calls.empty());

    // Names match exactly: a nation written in another case is nobody's.
    t.state.GPlayerNation = "FRANCE";
    t.state.GNewspaperName = "previous pilot's";
    ReadNationsData(t.context, office, nations);
    EXPECT_EQ(t.state.GNewspaperName, "previous pilot's");
    EXPECT_EQ(office.controls["CurrentNationHeading"], "Flying for FRANCE");
}

TEST_F(Nations, ADamagedNationsFileShowsTwoBoxesAndSetsNoFlag) {
    const std::string file = path("Nations.txt");
    std::vector<Record> tooMany;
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
        office.controls.clear();
        ReadNationsData(t.context, office, nations);
        EXPECT_EQ(boxes(), (std::vector<std::string>{c.box1, c.box2}));
        EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
        EXPECT_FALSE(t.state.GDataFileError);
        EXPECT_FALSE(t.state.GMissionCreationError);
        EXPECT_EQ(nations.NationList.size(), c.listed);
        // Whoever walks NationCount entries stays within the list.
        EXPECT_EQ(nations.NationCount, static_cast<int>(c.listed));
        EXPECT_EQ(office.controls["CurrentNationHeading"], "Flying for France");
    }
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
        EXPECT_EQ(t.state.GAllegianceList0, (std::vector<std::string>{"Germany", "Austria", "Neutralia"}));
    }
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(Nations, ADamagedAllegianceFileSetsTheMissionErrorAndKeepsTheEnemy) {
    std::vector<Record> tooMany;
    for (int i = 0; i < 65; ++i) tooMany.push_back(country("C" + std::to_string(i), "0"));
    std::vector<Record> badEor{country("Britain", "1"), country("Germany", "0")};
    badEor[1].back() = "eor";
    std::vector<Record> badSide{country("Britain", "one")};
    struct Case {
        const char* name;
        std::function<void()> write;
    };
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
