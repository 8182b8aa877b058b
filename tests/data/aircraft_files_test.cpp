/*
 * Checks the look-ups of aircraft data for the player, the squadron's ace and the friendly or
 * enemy flight. A nation's base file is searched first, then its numbered packs, and the record
 * found fills fields of the shared state. The look-ups differ in how they match a model and how
 * they fail: the player's must succeed, while the others may miss with just a log line, and a
 * damaged file brings boxes. The helpers for rounding, payload lines and model texts are also
 * tested without files.
 */
#include "data/aircraft_files.h"
#include "data/flight_aircraft.h"
#include "data/squadron_aircraft.h"

#include "aircraft_data_fixture.h"

namespace qel {
namespace {

using test::Record;

using test::aircraftRecord;
using test::Craft;

class Aircraft : public test::AircraftDataTest {
protected:
    void SetUp() override {
        AircraftDataTest::SetUp();
        t.state.GPlayerNation = "Britain";
        t.state.GEnemyCountry = "Germany";
    }
    std::string fatal(const std::string& f) { return " Fatal error reading file : " + f + " - suggest re-installing QEL"; }
};

// The model is matched without regard to case, so "SE5A" finds the second record. 16000 feet are
// 4876.8 metres, stored as 4877; the speeds 25 and 38 become 26.25 and 34.2, stored as 26 and 34.
// A null payload clears its slot, as the stale second name shows.
TEST_F(Aircraft, ThePlayersAircraftFillsSpeedsCeilingAndPayloads) {
    Craft se5a{"se5a", "S.E.5a"};
    se5a.ceiling = "16000";
    se5a.speeds = {"25", "38", "25"};
    se5a.payload1 = "2;Rockets";
    se5a.payload2 = "NULL";
    Record record = aircraftRecord(se5a);
    record[25] = "5;Cooper bombs;4 x 20 lb";
    writeAircraft("Britain", 0, {aircraftRecord(Craft{"Camel"}), record});
    t.state.GSquadronAircraftModel = "SE5A";
    t.state.GSpeedAdjust1 = 5;
    t.state.GSpeedAdjust2 = -10;
    t.state.GPayloadNames[2] = "stale";
    ReadUserAircraftData(t.context);
    const SharedState& s = t.state;
    EXPECT_FALSE(s.GDataFileError);
    EXPECT_TRUE(t.ui.calls.empty());
    EXPECT_EQ(s.GAircraftCruiseSpeed, "126");
    EXPECT_EQ(s.GAircraftRange, "300");
    EXPECT_EQ(s.GAircraftCeilingFeet, "16000");
    EXPECT_EQ(s.GAircraftCeiling, 4877);
    EXPECT_EQ(s.GPayload1, 2);
    EXPECT_EQ(s.GPayloadNames[1], "Rockets");
    EXPECT_EQ(s.GPayload2, 0);
    EXPECT_EQ(s.GPayloadNames[2], "");
    EXPECT_EQ(s.GPayloadNumbers[4], 5);
    EXPECT_EQ(s.GPayloadNames[4], "Cooper bombs");
    EXPECT_EQ(s.GPayloadNumbers[3], 0);
    EXPECT_EQ(s.GAircraftFormationFlag, 1);
    EXPECT_EQ(s.GPlayerAircraftName, "S.E.5a");
    EXPECT_EQ(s.GPlayerSpeed1, 26);  // 25 + 5 %
    EXPECT_EQ(s.GPlayerSpeed2, 34);  // 38 - 10 %
    EXPECT_EQ(s.GPlayerSpeed3, 25);
}

// Exact halves go to the even neighbour. 27.5 gives 28 under either rule, so the telling case is
// 32.5, which becomes 32 where rounding halves up would give 33.
TEST(AircraftNumbers, CeilingAndSpeedAdjustmentRoundHalfToEven) {
    EXPECT_EQ(metresFromFeet(16000), 4877);
    EXPECT_EQ(metresFromFeet(20000), 6096);
    EXPECT_EQ(metresFromFeet(0), 0);
    EXPECT_EQ(adjustedSpeed(38, -10), 34);
    EXPECT_EQ(adjustedSpeed(25, 5), 26);
    EXPECT_EQ(adjustedSpeed(25, 10), 28);  // 27.5
    EXPECT_EQ(adjustedSpeed(25, 30), 32);  // 32.5
    EXPECT_EQ(adjustedSpeed(40, 0), 40);
}

// A line that begins with null in any mix of case means no payload, even with text after it.
// Otherwise a number and a semicolon must come first, or RecordFieldError is thrown; the name ends
// at the next semicolon.
TEST(AircraftNumbers, PayloadLines) {
    for (const char* none : {"NULL", "Null", "null", "nUlL bomb"}) {
        Payload p = parsePayloadLine(none);
        EXPECT_EQ(p.number, 0) << none;
        EXPECT_EQ(p.name, "") << none;
    }
    Payload rockets = parsePayloadLine("2;Rockets");
    EXPECT_EQ(rockets.number, 2);
    EXPECT_EQ(rockets.name, "Rockets");
    EXPECT_EQ(parsePayloadLine("3;Bombs;extra").name, "Bombs");
    EXPECT_THROW(parsePayloadLine("Rockets"), RecordFieldError);
    EXPECT_THROW(parsePayloadLine("two;Rockets"), RecordFieldError);
}

// Camel is in both the base file and pack 5, and the base record is used. A gap in the pack
// numbers does not end the search, so Dolphin is found in pack 3 and Snipe in pack 5.
TEST_F(Aircraft, TheBaseFileWinsAndPacksAreSearchedInOrderAcrossGaps) {
    writeAircraft("Britain", 0, {aircraftRecord(Craft{"Camel", "base Camel"})});
    writeAircraft("Britain", 3, {aircraftRecord(Craft{"Dolphin", "pack 3 Dolphin"})});
    writeAircraft("Britain", 5, {aircraftRecord(Craft{"Snipe", "pack 5 Snipe"}),
                                 aircraftRecord(Craft{"Camel", "pack 5 Camel"})});
    const std::pair<const char*, const char*> cases[] = {
        {"camel", "base Camel"},
        {"Dolphin", "pack 3 Dolphin"},
        {"SNIPE", "pack 5 Snipe"},  // packs 1, 2 and 4 are absent
    };
    for (auto [model, name] : cases) {
        SCOPED_TRACE(model);
        t.state.GSquadronAircraftModel = model;
        ReadUserAircraftData(t.context);
        EXPECT_EQ(t.state.GPlayerAircraftName, name);
        EXPECT_FALSE(t.state.GDataFileError);
    }
    EXPECT_TRUE(t.ui.calls.empty());
}

// When a search runs out, the reported number is one past the last record: 3 for a base file of
// two, 2 for a pack of one. One box for the miss, three for the packs and three for the base make
// seven. The payload fields are cleared even though nothing was found.
TEST_F(Aircraft, APlayersAircraftFoundNowhereShowsBothReports) {
    writeAircraft("Britain", 0, {aircraftRecord(Craft{"Camel"}), aircraftRecord(Craft{"Pup"})});
    t.state.GSquadronAircraftModel = "Triplane";
    t.state.GPayload1 = 7;
    t.state.GPayloadNames[5] = "stale";
    const std::string base = file("Britain");

    ReadUserAircraftData(t.context);  // no pack at all: the pack report names none
    EXPECT_TRUE(t.state.GDataFileError);
    EXPECT_EQ(t.state.GPayload1, 0);
    EXPECT_EQ(t.state.GPayloadNames[5], "");
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "User Craft Not Found!",
                           "UserAircraftData Pack File Error EOR Check =  Record Number 0",
                           " Total Records:  Lines Per Record: 31",
                           fatal(""),
                           "Campaign UserAircraftData File Error EOR Check =  Record Number 3",
                           base + " Total Records: 2 Lines Per Record: 31",
                           fatal(base),
                       }));

    writeAircraft("Britain", 2, {aircraftRecord(Craft{"Dolphin"})});
    t.ui.calls.clear();
    ReadUserAircraftData(t.context);  // the last pack opened is named
    const std::vector<std::string> shown = boxes();
    ASSERT_EQ(shown.size(), 7u);
    EXPECT_EQ(shown[1], "UserAircraftData Pack File Error EOR Check =  Record Number 2");
    EXPECT_EQ(shown[2], file("Britain", 2) + " Total Records: 1 Lines Per Record: 31");
    EXPECT_EQ(shown[5], base + " Total Records: 2 Lines Per Record: 31");
}

// The end mark is compared exactly, so "eor" is refused. A fault in the base file brings three
// boxes; a failing pack brings its own three and the base's three, without the "User Craft Not
// Found!" box of a plain miss.
TEST_F(Aircraft, DamagedAircraftFilesFailThePlayersLookUp) {
    const std::string base = file("Britain");
    Record badEor = aircraftRecord(Craft{"SE5a", "damaged"});
    badEor.back() = "eor";
    Record noSemicolon = aircraftRecord(Craft{"SE5a"});
    noSemicolon[4] = "Rockets";
    Record shortRecord = aircraftRecord(Craft{"SE5a"});
    // Twenty lines with a correct end mark, so the length alone is wrong.
    shortRecord.resize(20);
    shortRecord.back() = "EOR";
    struct Case {
        const char* name;
        std::function<void()> write;
        std::vector<std::string> firstBoxes;
        size_t boxCount;
    };
    const Case cases[] = {
        {"missing base", [] {}, {"Campaign UserAircraftData File Error EOR Check =  Record Number 0"}, 3},
        {"EOR of the match", [&] { writeAircraft("Britain", 0, {badEor}); },
         {"Campaign UserAircraftData File Error EOR Check = eor Record Number 1"}, 3},
        {"payload without ;", [&] { writeAircraft("Britain", 0, {noSemicolon}); },
         {"Campaign UserAircraftData File Error EOR Check =  Record Number 1"}, 3},
        {"short record", [&] { writeAircraft("Britain", 0, {shortRecord}); },
         {"Campaign UserAircraftData File Error EOR Check =  Record Number 1"}, 3},
        // A pack that fails ends the search; pack 6 is never read. Then the base report.
        {"pack header",
         [&] {
             writeAircraft("Britain", 0, {aircraftRecord(Craft{"Camel"})});
             // Enciphered with another nation's seed under the British file name, so the header
             // cannot be read and the report shows no counts.
             writeEnciphered("BritainAircraft_P4.txt", test::recordFileText({aircraftRecord(Craft{"SE5a"})}),
                             "GermanyAircraft");
             writeAircraft("Britain", 6, {aircraftRecord(Craft{"SE5a"})});
         },
         {"UserAircraftData Pack File Error EOR Check =  Record Number 0",
          file("Britain", 4) + " Total Records:  Lines Per Record: ", fatal(file("Britain", 4)),
          "Campaign UserAircraftData File Error EOR Check =  Record Number 2",
          base + " Total Records: 1 Lines Per Record: 31"},
         6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without aircraft files, since those of the case before could satisfy or
        // break its search.
        std::filesystem::remove_all(dir.path() / "Campaigns");
        c.write();
        t.ui.calls.clear();
        t.state.GDataFileError = false;
        t.state.GSquadronAircraftModel = "SE5a";
        ReadUserAircraftData(t.context);
        EXPECT_TRUE(t.state.GDataFileError);
        const std::vector<std::string> shown = boxes();
        ASSERT_EQ(shown.size(), c.boxCount);
        for (size_t i = 0; i < c.firstBoxes.size(); ++i) EXPECT_EQ(shown[i], c.firstBoxes[i]);
    }
    // The damaged match had already been taken before its EOR was checked.
    writeAircraft("Britain", 0, {badEor});
    // The state can hold values from a rejected record, so GDataFileError has to be checked before
    // they are used.
    ReadUserAircraftData(t.context);
    EXPECT_EQ(t.state.GPlayerAircraftName, "damaged");
}

// An ace's text is cut at the first "_AC1" or "-AC1" in any case; both Camel texts come out as
// "camel", while the unmarked SE5a keeps its capitals. A flight's text is cut at "_SQ", or at
// "_AC" where there is no "_SQ". Other underscores, as in alb_d3, belong to the model.
TEST(AircraftSought, AceAndFlightTexts) {
    const std::pair<const char*, const char*> aces[] = {
        {"sopwithcamel_AC1", "camel"}, {"Camel-AC1", "camel"}, {"alb_d3_AC1", "alb_d3"},
        {"x_ac1", "x"},                {"spad_AC1-AC1", "spad"}, {"SE5a", "SE5a"},  // no marker: the whole model
    };
    for (auto [text, sought] : aces) EXPECT_EQ(aceAircraftSoughtModel(text), sought) << text;
    const std::pair<const char*, const char*> flights[] = {
        {"se5a_SQ2", "se5a"},  {"alb_d3_AC4", "alb_d3"}, {"alb_d3_ac1_SQ1", "alb_d3_ac1"},  // "_SQ" wins
        {"Camel_Sqd", "Camel"}, {"SE5a", "SE5a"},         {"", ""},
    };
    for (auto [variant, sought] : flights) EXPECT_EQ(flightAircraftSoughtText(variant), sought) << variant;
}

// Slot 1's craft is reduced to its model first, so sopwithcamel_AC1 finds Camel in pack 2. A miss
// leaves GAircraftMaxAces alone: the 3 seen after the second call still comes from the Camel.
TEST_F(Aircraft, TheAcesAircraftSetsMaxAcesOrIsOnlyLogged) {
    writeAircraft("Britain", 0, {aircraftRecord(Craft{"SE5a"})});
    Craft camel{"Camel"};
    camel.maxAces = "3";
    writeAircraft("Britain", 2, {aircraftRecord(camel)});

    t.state.GSquadAceCraft[1] = "sopwithcamel_AC1";
    ReadAceAircraftData(t.context);
    EXPECT_EQ(t.state.GAircraftMaxAces, 3);

    t.state.GSquadAceCraft[1] = "Nieuport17_AC1";
    ReadAceAircraftData(t.context);
    EXPECT_EQ(t.state.GAircraftMaxAces, 3);  // kept
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_TRUE(t.ui.calls.empty());
    EXPECT_NE(logText().find("!!Ace Craft for this Squadron Not Found! - Ace cannot fly : Nieuport17\r\n"),
              std::string::npos);
}

// Unlike a miss, a damaged or absent file raises GDataFileError. The title tells a pack from the
// base file, and the second box puts the whole craft text, marker included, right before the path
// without a space.
TEST_F(Aircraft, ADamagedFileFailsTheAcesLookUpNamingTheAcesCraft) {
    Record bad = aircraftRecord(Craft{"SE5a"});
    bad.back() = "EOR!";
    writeAircraft("Britain", 0, {aircraftRecord(Craft{"Camel"})});
    writeAircraft("Britain", 1, {bad});
    t.state.GSquadAceCraft[1] = "SE5a_AC1";
    ReadAceAircraftData(t.context);
    EXPECT_TRUE(t.state.GDataFileError);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"AceAircraftPackData File Error EOR Check = EOR! Record Number 1",
                                                 "SE5a_AC1" + file("Britain", 1) + " Total Records: 1 Lines Per Record: 31",
                                                 fatal(file("Britain", 1))}));

    std::filesystem::remove_all(dir.path() / "Campaigns");
    t.ui.calls.clear();
    ReadAceAircraftData(t.context);
    EXPECT_EQ(boxes().at(0), "AceAircraftData File Error EOR Check =  Record Number 0");
    EXPECT_EQ(boxes().at(1), "SE5a_AC1" + file("Britain") + " Total Records:  Lines Per Record: ");
}

// Containing the sought text is enough, and the first such record in file order wins: SE5A takes
// se5a-viper although an exact se5a follows. The second speed is adjusted as for the player, 40 to
// 36 and 38 to 34. The German base file has no Albatros, so the search goes on to pack 3.
TEST_F(Aircraft, FlightLookUpsTakeTheFirstModelThatContainsTheVariantsModel) {
    Craft viper{"se5a-viper"};
    viper.ceiling = "20000";
    viper.speeds = {"26", "40", "27"};
    viper.maxAces = "4";
    writeAircraft("Britain", 0, {aircraftRecord(Craft{"Camel"}), aircraftRecord(viper), aircraftRecord(Craft{"se5a"})});
    Craft albatros{"AlbatrosD5"};
    albatros.ceiling = "16000";
    writeAircraft("Germany", 3, {aircraftRecord(albatros)});
    writeAircraft("Germany", 0, {aircraftRecord(Craft{"FokkerDr1"})});
    t.state.GSpeedAdjust2 = -10;

    ReadFriendlyAircraftData(t.context, "SE5A_SQ2");
    EXPECT_EQ(t.state.GFlightCeiling, 6096);
    EXPECT_EQ(t.state.GFlightSpeed1, 26);
    EXPECT_EQ(t.state.GFlightSpeed2, 36);
    EXPECT_EQ(t.state.GFlightSpeed3, 27);
    EXPECT_EQ(t.state.GAircraftMaxAces, 4);

    ReadEnemyAircraftData(t.context, "albatrosd5_AC2");  // the enemy's files, pack 3
    EXPECT_EQ(t.state.GFlightCeiling, 4877);
    EXPECT_EQ(t.state.GFlightSpeed2, 34);
    EXPECT_FALSE(t.state.GEnemyCraftMissing);
    EXPECT_FALSE(t.state.GFriendlyCraftMissing);
    EXPECT_TRUE(t.ui.calls.empty());
}

// An empty text is contained in every model, so an unmarked name must not be cut down to nothing.
// A miss raises the flag of its own side and resets the ceiling, but does not touch the speeds.
TEST_F(Aircraft, AFlightAircraftFoundNowhereIsLoggedAndLeavesNoStaleCeiling) {
    writeAircraft("Britain", 0, {aircraftRecord(Craft{"Camel"})});
    writeAircraft("Germany", 0, {aircraftRecord(Craft{"FokkerDr1"})});
    // A plain model is sought whole: it must not take the first record of the file.
    ReadFriendlyAircraftData(t.context, "Bristol");
    EXPECT_TRUE(t.state.GFriendlyCraftMissing);
    EXPECT_EQ(t.state.GFlightCeiling, NO_KNOWN_CEILING);

    ReadEnemyAircraftData(t.context, "Camel");  // the previous flight's type
    t.state.GFlightSpeed1 = 11;
    ReadEnemyAircraftData(t.context, "Pfalz_SQ1");
    EXPECT_TRUE(t.state.GEnemyCraftMissing);
    EXPECT_EQ(t.state.GFlightCeiling, NO_KNOWN_CEILING);
    EXPECT_EQ(t.state.GFlightSpeed1, 11);  // the caller's fall-back replaces the speeds
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_TRUE(t.ui.calls.empty());
    const std::string log = logText();
    EXPECT_NE(log.find("!!Friendly Craft Data Not Found: Bristol (Bristol)\r\n"), std::string::npos);
    EXPECT_NE(log.find("!!Enemy Craft Not Found: Pfalz (Pfalz_SQ1)\r\n"), std::string::npos);
}

// A flight look-up reports a bad or absent file in two boxes, without the fatal one, and leaves
// GDataFileError down; the side's missing flag is what tells the caller. The record number is 1
// for the damaged first record and 0 when there was no file to read.
TEST_F(Aircraft, ADamagedFileFailsAFlightLookUpWithTwoBoxesAndTheMissingFlag) {
    Record bad = aircraftRecord(Craft{"FokkerDr1"});
    bad.back() = "Eor";
    writeAircraft("Germany", 0, {bad});
    ReadEnemyAircraftData(t.context, "FokkerDr1_SQ1");
    EXPECT_TRUE(t.state.GEnemyCraftMissing);
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Enemy Aircraft Data File Error EOR Check = Eor Record Number 1",
                                                 "FokkerDr1 " + file("Germany") + " Total Records: 1 Lines Per Record: 31"}));

    t.ui.calls.clear();
    ReadFriendlyAircraftData(t.context, "SE5a_SQ1");  // no British file at all
    EXPECT_TRUE(t.state.GFriendlyCraftMissing);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Friendly Aircraft Data File Error EOR Check =  Record Number 0",
                                                 "SE5a " + file("Britain") + " Total Records:  Lines Per Record: "}));
    EXPECT_FALSE(t.state.GDataFileError);
}

} // namespace
} // namespace qel
