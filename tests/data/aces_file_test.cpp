/*
 * Checks how ace records turn into parsed data, into squadron and flight slots of the shared
 * state, and into panel text. Ace values become 20-line records in CRLF files; the parser tests
 * read that text directly, while the fixture writes one file per nation to a data folder and runs
 * the readers on it. Results are read back from the state, the recorded boxes, the log and the
 * panel. Slots count from 1, and the date in the state decides who is alive. Aces must run before
 * ReadAceMachines, since it sets the statuses and machine file names.
 */
#include "data/aces_file.h"

#include "data_fixture.h"

#include "state/shared_state.h"

namespace qel {
namespace {

using test::crlfLines;

struct Ace {
    std::string key, first, last;
    std::string day, month, year;  // day "xx": lived through the war
    std::string rank;
    std::string end = "EOR";
};

std::vector<std::string> aceRecord(const Ace& a) {
    return {a.key, a.first, a.last, "", "", "", a.day, a.month, a.year, a.key + "Info.txt", a.key + "Machines.txt",
            "20", "", "", "", "", a.rank, a.key + ".jpg", a.key + "Bio.txt", a.end};
}

std::string acesFile(const std::vector<Ace>& aces, bool closed = true) {
    // The header gives the record count and the lines per record; the 20 must match the length of
    // aceRecord's list.
    std::vector<std::string> lines{std::to_string(aces.size()), "20"};
    for (const Ace& a : aces) {
        auto record = aceRecord(a);
        lines.insert(lines.end(), record.begin(), record.end());
    }
    if (closed) lines.push_back("EOF");
    return crlfLines(lines);
}

// Order matters: the damage tests change entries 1 and 3 by index and expect records 2 and 4 in
// the reports.
const std::vector<Ace> BRITISH_ACES = {
    {"Ball", "Albert", "Ball", "7", "5", "1917", "Captain"},
    {"McCudden", "James", "McCudden", "9", "7", "1918", "Major"},
    {"Bishop", "William", "Bishop", "xx", "", "", "Major"},
    {"Mannock", "Edward", "Mannock", "26", "7", "1918", "Major"},
};
const std::vector<Ace> FRENCH_ACES = {
    {"Guynemer", "Georges", "Guynemer", "11", "9", "1917", "Capitaine"},
    {"Nungesser", "Charles", "Nungesser", "8", "5", "1927", "Lieutenant"},
};
const std::vector<Ace> AMERICAN_ACES = {
    {"Rickenbacker", "Eddie", "Rickenbacker", "XX", "", "", "Captain"},
    {"Luke", "Frank", "Luke", "29", "9", "1918", "Lieutenant"},
};
const std::vector<Ace> GERMAN_ACES = {
    {"MvR", "Manfred", "von Richthofen", "21", "4", "1918", "Rittmeister"},
    {"Voss", "Werner", "Voss", "23", "9", "1917", "Leutnant"},
};

// Spoiled records do not fail the parse. McCudden's end mark keeps its trailing space, and the
// month "July" leaves Mannock with neither a death date nor the survivor's flag, which tells an
// unreadable date from Bishop, who has the flag.
TEST(AcesFileParser, MapsEachRecordAndKeepsTheCountsForTheReport) {
    std::vector<Ace> aces = BRITISH_ACES;
    aces[1].end = "EOR ";
    aces[3].month = "July";
    const qel::AcesFile file = parseAcesFile(acesFile(aces), "BritainAces.txt", AcesReading::WholeFile);
    ASSERT_TRUE(file.records) << file.records.error().message;
    EXPECT_EQ(file.header.countText, "4");
    EXPECT_EQ(file.header.linesPerRecordText, "20");
    EXPECT_EQ(file.lineAfterRecords, "EOF");
    const std::vector<AceRecord>& r = *file.records;
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[0].key, "Ball");
    EXPECT_EQ(r[0].firstName, "Albert");
    EXPECT_EQ(r[0].rank, "Captain");
    EXPECT_EQ(r[0].machineFile, "BallMachines.txt");
    ASSERT_TRUE(r[0].death);
    EXPECT_EQ(r[0].death->month, 5);
    EXPECT_EQ(r[1].lastLine, "EOR ");  // a record's own faults are the reader's to judge
    EXPECT_TRUE(r[2].survivedWar);
    EXPECT_FALSE(r[2].death);
    EXPECT_FALSE(r[3].survivedWar);
    EXPECT_FALSE(r[3].death);
}

// A missing EOF fails the WholeFile reading and passes RecordByRecord, but an incomplete record
// fails there too. The error carries the file name given to the parser.
TEST(AcesFileParser, OnlyTheRecordByRecordReadingDoesWithoutTheClosingEof) {
    struct Case {
        const char* name;
        std::string text;
        AcesReading reading;
        bool ok;
        size_t records;
    };
    const std::string unclosed = acesFile(GERMAN_ACES, false);
    const std::string cut = unclosed.substr(0, unclosed.size() - 10);  // the last record loses its end
    std::vector<std::string> seventeen{"1", "17"};
    seventeen.resize(2 + 17, "x");
    seventeen.push_back("EOF");
    const std::string shortRecords = crlfLines(seventeen);
    const Case cases[] = {
        {"closed, whole", acesFile(GERMAN_ACES), AcesReading::WholeFile, true, 2},
        {"closed, by record", acesFile(GERMAN_ACES), AcesReading::RecordByRecord, true, 2},
        {"unclosed, whole", unclosed, AcesReading::WholeFile, false, 0},
        {"unclosed, by record", unclosed, AcesReading::RecordByRecord, true, 2},
        {"cut in its last record, by record", cut, AcesReading::RecordByRecord, false, 0},
        {"records shorter than the rank line", shortRecords, AcesReading::RecordByRecord, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const qel::AcesFile file = parseAcesFile(c.text, "GermanyAces.txt", c.reading);
        ASSERT_EQ(file.records.ok(), c.ok);
        if (c.ok) {
            EXPECT_EQ(file.records->size(), c.records);
        } else {
            EXPECT_EQ(file.records.error().file, "GermanyAces.txt");
        }
    }
}

// Gives each test four intact national files, a British player and the day before Ball's death.
// Inside this unnamed namespace the class hides the parser's result type, which is why that type
// is written qel::AcesFile.
class AcesFile : public test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        writeData("BritainAces.txt", acesFile(BRITISH_ACES));
        writeData("FranceAces.txt", acesFile(FRENCH_ACES));
        writeData("USAAces.txt", acesFile(AMERICAN_ACES));
        writeData("GermanyAces.txt", acesFile(GERMAN_ACES));
        t.state.GPlayerNation = "Britain";
        setDate(6, 5, 1917);
    }

    void setDate(int day, int month, int year) {
        t.state.GDay = day;
        t.state.GMonth = month;
        t.state.GYear = year;
    }

    // "NULL" marks an empty slot, and slot 0 stays that way. The list must be shorter than the
    // array, for the loop does not check the bound.
    void squadAces(std::initializer_list<const char*> keys) {
        t.state.GSquadAceKeys.fill("NULL");
        size_t i = 1;
        for (const char* key : keys) t.state.GSquadAceKeys[i++] = key;
    }

    test::RecordingPanel panel;
};

// The day of death already counts as dead: Ball, killed on 7 May 1917, is active on the 6th and
// "KIA" on the 7th. The status begins with a space so that it can follow the name directly. A dead
// ace stays on the panel but is not counted.
TEST_F(AcesFile, AnAceIsActiveUntilTheDayOfHisDeath) {
    squadAces({"Ball"});
    struct Case {
        int day;
        const char* status;
        int active;
    };
    for (const Case& c : {Case{6, " \"Active\"", 1}, Case{7, " \"KIA\"", 0}, Case{8, " \"KIA\"", 0}}) {
        SCOPED_TRACE(c.day);
        setDate(c.day, 5, 1917);
        Aces(t.context, panel);
        EXPECT_EQ(t.state.GSquadAceStatus[1], c.status);
        EXPECT_EQ(t.state.GSquadAceCount, c.active);
        EXPECT_EQ(panel.aces, std::string("Aces in Squadron: \r\nCaptain Albert Ball") + c.status + "\r\n");
    }
    EXPECT_EQ(t.state.GSquadAceRanks[1], "Captain");
    EXPECT_EQ(t.state.SquadAceMachineFiles[1], "BallMachines.txt");
    EXPECT_FALSE(t.state.GDataFileError);
}

// An ace who lived through the war is alive on every day of it, on every
// screen that lists the squadron's aces, and flies like the others.
TEST_F(AcesFile, AnAceWhoLivedThroughTheWarIsActiveAndCountedOnEveryScreen) {
    squadAces({"Bishop", "Ball"});
    for (AcesScreen screen : {AcesScreen::CampaignManager, AcesScreen::AddPilot, AcesScreen::SquadHistory}) {
        SCOPED_TRACE(static_cast<int>(screen));
        setDate(8, 5, 1917);  // the day after Ball's death
        Aces(t.context, panel, screen);
        EXPECT_EQ(t.state.GSquadAceFirstNames[1], "William");
        EXPECT_EQ(t.state.GSquadAceStatus[1], " \"Active\"");
        EXPECT_EQ(t.state.GSquadAceCount, 1);
        EXPECT_EQ(activeAceSlots(t.state), std::vector<int>{1});
        EXPECT_EQ(panel.aces, "Aces in Squadron: \r\nMajor William Bishop \"Active\"\r\nCaptain Albert Ball \"KIA\"\r\n");
    }
    EXPECT_EQ(t.state.SquadAceMachineFiles[1], "BishopMachines.txt");
}

// The count is not the highest active slot. On 1 June 1918 it is 3 while the living aces sit in
// slots 1, 3 and 5, so walking slots 1 to 3 would meet Ball and miss Mannock. By 1 August only
// Bishop in slot 3 is left.
TEST_F(AcesFile, TheActiveSlotsAreThoseMarkedActiveInSlotOrder) {
    // A dead ace between two living ones: the roster and the Duty Room take slots 1 and 3.
    squadAces({"McCudden", "Ball", "Bishop", "NULL", "Mannock"});
    setDate(1, 8, 1918);
    Aces(t.context, panel);
    EXPECT_EQ(t.state.GSquadAceCount, 1);
    EXPECT_EQ(activeAceSlots(t.state), std::vector<int>{3});
    setDate(1, 6, 1918);
    Aces(t.context, panel);
    EXPECT_EQ(t.state.GSquadAceCount, 3);
    EXPECT_EQ(activeAceSlots(t.state), (std::vector<int>{1, 3, 5}));
}

// A refresh clears what an earlier squadron left: the planted count and the stale name must go
// even though no ace is read.
TEST_F(AcesFile, ASquadronWithoutAcesShowsOnlyTheHeading) {
    squadAces({});
    t.state.GSquadAceCount = 3;
    t.state.GSquadAceFirstNames[2] = "stale";
    Aces(t.context, panel);
    EXPECT_EQ(t.state.GSquadAceCount, 0);
    EXPECT_EQ(t.state.GSquadAceFirstNames[2], "");
    EXPECT_EQ(panel.aces, "Aces in Squadron: \r\n");
}

// A key without a record leaves its own slot blank and does not move the others, so McCudden is
// still read into slot 3. The count is 2, and the miss raises neither a box nor the error flag.
TEST_F(AcesFile, AKeyNotInTheFileIsLoggedAndTheAcesAfterItStillFly) {
    squadAces({"Ball", "Hawker", "McCudden"});
    Aces(t.context, panel);
    EXPECT_EQ(t.state.GSquadAceFirstNames[2], "");
    EXPECT_EQ(t.state.GSquadAceFirstNames[3], "James");
    EXPECT_EQ(t.state.GSquadAceCount, 2);
    EXPECT_EQ(panel.aces,
              "Aces in Squadron: \r\nCaptain Albert Ball \"Active\"\r\nMajor James McCudden \"Active\"\r\n");
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_TRUE(t.ui.calls.empty());
    EXPECT_NE(logText().find("Non Critical Error: Matching Squad Ace not Found and will not fly! : Hawker\r\n"),
              std::string::npos);
}

// GShowNonCriticalErrors decides whether these two screens show the missing key in a box; the
// panel's list is the same either way.
TEST_F(AcesFile, TheEnlistmentAndHistoryListsTellAMissingKeyOnlyWhenAskedToAndShowTheStatus) {
    squadAces({"Hawker", "Ball"});
    for (AcesScreen screen : {AcesScreen::AddPilot, AcesScreen::SquadHistory}) {
        for (bool showErrors : {false, true}) {
            SCOPED_TRACE(showErrors);
            t.ui.calls.clear();
            t.state.GShowNonCriticalErrors = showErrors;
            Aces(t.context, panel, screen);
            EXPECT_EQ(boxes(), showErrors ? std::vector<std::string>{"Matching Squad Ace not Found! : Hawker EOF"}
                                          : std::vector<std::string>{});
            EXPECT_EQ(panel.aces, "Aces in Squadron: \r\nCaptain Albert Ball \"Active\"\r\n");
        }
    }
    EXPECT_NE(logText().find("Matching Squad Ace not Found! : Hawker EOF\r\n"), std::string::npos);
    // Only the campaign office keeps ranks.
    EXPECT_EQ(t.state.GSquadAceRanks[2], "");
}

// A bad file sets GDataFileError and leaves the panel unwritten. The squadron holds just Mannock,
// record 4, so the bad end mark in record 2 fails the read although nobody asked for that ace. A
// missing EOF is reported as record 0 with an empty end mark.
TEST_F(AcesFile, ADamagedFileStopsTheRefresh) {
    std::vector<Ace> damaged = BRITISH_ACES;
    damaged[1].end = "EOR ";
    std::vector<Ace> badDate = BRITISH_ACES;
    badDate[3].month = "July";
    const std::string path = t.state.GCampaignDataDir + "BritainAces.txt";
    const std::string fatal = " Fatal error reading file from CampaignManager (Aces) : " + path +
                              " - suggest re-installing QEL";
    struct Case {
        const char* name;
        std::string file;
        std::string firstBox;
    };
    const Case cases[] = {
        {"record without EOR", acesFile(damaged), "Aces Data File Error EOR Check = EOR   Ace Record Number 2"},
        {"no EOF line", acesFile(BRITISH_ACES, false), "Aces Data File Error EOR Check =   Ace Record Number 0"},
        {"death month not a number", acesFile(badDate), "Aces Data File Error EOR Check = EOR  Ace Record Number 4"},
    };
    squadAces({"Mannock"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeData("BritainAces.txt", c.file);
        t.ui.calls.clear();
        t.state.GDataFileError = false;
        panel.aces = "(untouched)";
        Aces(t.context, panel);
        EXPECT_TRUE(t.state.GDataFileError);
        ASSERT_EQ(boxes().size(), 3u);
        EXPECT_EQ(boxes()[0], c.firstBox);
        EXPECT_EQ(boxes()[2], fatal);
        EXPECT_EQ(panel.aces, "(untouched)");
    }
}

// An Allied enemy's keys are matched against the British, French and American files.
// GEnemyAceLastNames takes the first name and GEnemyAceSkills the last. A dead ace becomes an
// "Airman" of the nation whose file holds him; a key found nowhere takes the enemy country,
// Britain, although the log line names USA.
TEST_F(AcesFile, EnemyAcesOfSeveralAlliedNationsEachKeepTheirNames) {
    SharedState& s = t.state;
    s.GEnemyCountry = "Britain";
    setDate(1, 8, 1918);
    s.GEnemyFlightAceKeys = {"", "Luke", "McCudden", "Nungesser", "Guynemer", "Rickenbacker", "Raoul"};
    s.GEnemyFlightAceCount = 6;
    ReadEnemyAces(t.context);
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Frank", "Luke"},          // American, alive
        {"Britain", "Airman"},      // McCudden died on 9 July 1918
        {"Charles", "Nungesser"},   // French, alive
        {"France", "Airman"},       // Guynemer died in 1917
        {"Eddie", "Rickenbacker"},  // "XX": lived through the war
        {"Britain", "Airman"},      // in no Allied file
    };
    for (size_t i = 1; i <= expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s.GEnemyAceLastNames[i], expected[i - 1].first);
        EXPECT_EQ(s.GEnemyAceSkills[i], expected[i - 1].second);
    }
    EXPECT_FALSE(s.GDataFileError);
    EXPECT_NE(logText().find("!!Enemy Ace Not Found: USA : Raoul\r\n"), std::string::npos);
}

// Ball has a record in the British file, yet he is not found because the enemy is Germany. Reading
// the same slots again for 20 April replaces the nameless airman in slot 2 with the living ace.
TEST_F(AcesFile, GermanEnemyAcesAreSoughtInTheGermanFileOnly) {
    SharedState& s = t.state;
    s.GEnemyCountry = "Germany";
    setDate(21, 4, 1918);
    s.GEnemyFlightAceKeys = {"", "Voss", "MvR", "Ball"};
    s.GEnemyFlightAceCount = 3;
    ReadEnemyAces(t.context);
    EXPECT_EQ(s.GEnemyAceLastNames[1], "Germany");  // Voss fell in 1917
    EXPECT_EQ(s.GEnemyAceLastNames[2], "Germany");  // the day of his death counts as dead
    EXPECT_EQ(s.GEnemyAceSkills[3], "Airman");
    EXPECT_NE(logText().find("!!Enemy Ace Not Found: Germany : Ball"), std::string::npos);

    setDate(20, 4, 1918);
    ReadEnemyAces(t.context);
    EXPECT_EQ(s.GEnemyAceLastNames[2], "Manfred");
    EXPECT_EQ(s.GEnemyAceSkills[2], "von Richthofen");
}

// Slots are filled in turn and nothing is rolled back: Ball is already in slot 1 when Luke's
// search meets the missing file, and slot 2 keeps its old text. A missing key would have put a
// nameless airman there instead.
TEST_F(AcesFile, AFlightAceReadFailsOnAMissingFileAndLeavesTheAcesAfterIt) {
    SharedState& s = t.state;
    std::filesystem::remove(dir.path() / "Campaigns/CampaignData/USAAces.txt");
    s.GEnemyCountry = "Britain";
    s.GEnemyFlightAceKeys = {"", "Ball", "Luke"};
    s.GEnemyAceLastNames[2] = "before";
    s.GEnemyFlightAceCount = 2;
    ReadEnemyAces(t.context);
    EXPECT_EQ(s.GEnemyAceLastNames[1], "Albert");
    EXPECT_EQ(s.GEnemyAceLastNames[2], "before");
    EXPECT_TRUE(s.GDataFileError);
    const std::string usa = s.GCampaignDataDir + "USAAces.txt";
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "Enemy Aces Data File Error EOR Check =   Record Number 0",
                           usa + " Total Records:  Lines Per Record: ",
                           " Fatal error reading file from MissionBrief (EnemyAce) : " + usa +
                               " - suggest re-installing QEL"}));
}

// The flight readers accept a file that the squadron refresh rejects. Reaching its end without
// finding Boelcke is an ordinary miss, not a file error. The second half puts the friendly reader
// through the same file.
TEST_F(AcesFile, FlightAcesAreReadFromAFileWithoutItsClosingEof) {
    writeData("GermanyAces.txt", acesFile(GERMAN_ACES, false));
    SharedState& s = t.state;
    s.GEnemyCountry = "Germany";
    setDate(20, 4, 1918);
    s.GEnemyFlightAceKeys = {"", "MvR", "Boelcke"};
    s.GEnemyFlightAceCount = 2;
    ReadEnemyAces(t.context);
    EXPECT_EQ(s.GEnemyAceLastNames[1], "Manfred");
    EXPECT_EQ(s.GEnemyAceSkills[1], "von Richthofen");
    EXPECT_EQ(s.GEnemyAceLastNames[2], "Germany");  // not among the records: a nameless airman
    EXPECT_FALSE(s.GDataFileError);
    EXPECT_TRUE(boxes().empty());

    s.GPlayerNation = "Germany";
    s.GFlightAceKeys.fill("NULL");
    s.GFlightAceKeys[1] = "Voss";
    ReadFriendlyAces(t.context);
    EXPECT_EQ(s.GFlightAceFirstNames[1], "Germany");  // fell in 1917
    EXPECT_FALSE(s.GDataFileError);
}

// Ball is in the British file but the player is French, so he becomes a nameless French airman.
// Slot 3 holds "NULL" and ends up blank, not as an airman.
TEST_F(AcesFile, FriendlyAcesComeFromThePlayersNation) {
    SharedState& s = t.state;
    s.GPlayerNation = "France";
    setDate(1, 6, 1917);
    s.GFlightAceKeys.fill("NULL");
    s.GFlightAceKeys[1] = "Guynemer";
    s.GFlightAceKeys[2] = "Ball";
    s.GFlightAceFirstNames[3] = "stale";
    ReadFriendlyAces(t.context);
    EXPECT_EQ(s.GFlightAceFirstNames[1], "Georges");
    EXPECT_EQ(s.GFlightAceLastNames[1], "Guynemer");
    EXPECT_EQ(s.GFlightAceFirstNames[2], "France");
    EXPECT_EQ(s.GFlightAceLastNames[2], "Airman");
    EXPECT_EQ(s.GFlightAceFirstNames[3], "");
    EXPECT_NE(logText().find("!!Friendly Ace Not Found: France : Ball\r\n"), std::string::npos);
}

// Adds a machine history for each of three aces. After the record count and the lines per record
// come records of seven lines: a dash, day, month, year, the model, the text shown in brackets,
// and the end mark.
class AceMachines : public AcesFile {
protected:
    void SetUp() override {
        AcesFile::SetUp();
        // Ball flew the Nieuport until 6 May 1917, then the S.E.5.
        writeData("Aces/BallMachines.txt",
                  crlfLines({"2", "7", "-", "25", "4", "1917", "Nieuport 17", "B1566", "EOR", "-", "7", "5",
                             "1917", "S.E.5", "A4850", "EOR"}));
        writeData("Aces/McCuddenMachines.txt",
                  crlfLines({"1", "7", "-", "9", "7", "1918", "S.E.5a", "", "EOR"}));
        writeData("Aces/BishopMachines.txt",
                  crlfLines({"1", "7", "-", "11", "11", "1918", "Nieuport 17", "B1566", "EOR"}));
        squadAces({"Bishop", "Ball", "McCudden"});
    }
};

// A record's date is the first day it no longer holds. Ball's first is dated 25 April 1917, so he
// has the Nieuport on the 24th and the S.E.5 from the 25th. McCudden's empty bracket text leaves
// his line without brackets.
TEST_F(AceMachines, EachActiveAceGetsTheMachineHeFliesToday) {
    struct Case {
        int day, month;
        std::string ballMachine;
    };
    const Case cases[] = {
        {24, 4, "Albert Ball - Nieuport 17 (B1566)"},
        {25, 4, "Albert Ball - S.E.5 (A4850)"},  // the first record holds until the day before
        {6, 5, "Albert Ball - S.E.5 (A4850)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        setDate(c.day, c.month, 1917);
        Aces(t.context, panel);
        ReadAceMachines(t.context, panel);
        EXPECT_EQ(panel.craft, "Allocated Machine:\r\nWilliam Bishop - Nieuport 17 (B1566)\r\n" + c.ballMachine +
                                   "\r\nJames McCudden - S.E.5a\r\n");
    }
    EXPECT_TRUE(t.ui.calls.empty());
    EXPECT_NE(logText().find("--Reading the machine history " + t.state.GCampaignDataDir + "Aces\\BallMachines.txt"),
              std::string::npos);
}

// McCudden is the last of three active aces, so two good histories precede the unreadable one and
// still nothing is written: the list reaches the panel whole or not at all.
TEST_F(AceMachines, AHistoryThatCannotBeReadLeavesTheListAsItWas) {
    writeData("Aces/McCuddenMachines.txt", crlfLines({"1", "7", "-", "9", "July", "1918", "S.E.5a", "", "EOR"}));
    Aces(t.context, panel);
    ReadAceMachines(t.context, panel);
    EXPECT_EQ(panel.craft, "(untouched)");
    EXPECT_TRUE(t.ui.calls.empty());
    EXPECT_FALSE(t.state.GDataFileError);
}

// Both aces are dead on 1 January 1919. With no active slot the reader must not replace the text
// with a bare heading.
TEST_F(AceMachines, NoActiveAceLeavesTheSquadronsAllocatedMachine) {
    squadAces({"Ball", "McCudden"});
    setDate(1, 1, 1919);
    Aces(t.context, panel);
    panel.craft = "Allocated Machine:\r\nS.E.5a B4863\r\n";
    ReadAceMachines(t.context, panel);
    EXPECT_EQ(panel.craft, "Allocated Machine:\r\nS.E.5a B4863\r\n");
}

} // namespace
} // namespace qel
