/*
 * Checks how the quick flight screens look up an aircraft's record for the player and for the
 * enemy, and what they show when that fails. A look-up reads the nation's base file, goes on to
 * its numbered packs if no record matches, and copies the matched record's lines into the shared
 * state and the screen's controls. The tests write enciphered files, run a look-up with readers
 * that point at recording controls, and compare state, recorded operations and message boxes.
 * State carries over between look-ups, so the loops reset it before each case. The last test
 * checks the table of look-up rules.
 */
#include "data/quick_flight_aircraft.h"
#include "data/quick_flight_lookup_table.h"

#include "aircraft_data_fixture.h"

#include <set>
#include <tuple>

namespace qel {
namespace {

using test::aircraftRecord;
using test::Craft;
using test::Record;
using test::RecordingList;
using Screen = QuickFlightScreen;

// The player's S.E.5a with every field the look-up takes set apart from the defaults.
Record se5aRecord(const std::string& name = "SE5a Hispano-Suiza") {
    Craft c{"se5a", name};
    c.ceiling = "16000";
    c.speeds = {"30", "46", "31"};
    // A payload line is a number and a name split by a semicolon; this one gives 12 and "Bombs".
    c.payload1 = "12;Bombs";
    // A first part of "null" means no payload: number 0 and an empty name, whatever follows it.
    c.payload2 = "null;7";
    Record r = aircraftRecord(c);
    r[1] = "138";                      // line 2, cruise speed
    r[2] = "300";                      // line 3, range
    // Only the first two parts are taken; the "x" is dropped.
    r[24] = "3;Le Prieur rockets;x";  // line 25, payload 3
    r[25] = "NULL";
    r[26] = "5;Cooper bombs";          // line 27, payload 5
    return r;
}

// The controls are members so that the pointers handed out by readers() stay valid for the whole
// test.
class QuickFlightAircraft : public test::AircraftDataTest {
protected:
    void SetUp() override {
        AircraftDataTest::SetUp();
        resetState();
    }
    // Sets marks that the test records do not contain, such as -1, so that a value that was set
    // can be told from one left alone. GQCPlayerAircraft, GEnemyCraft and GEnemyCraftVariant are
    // not reset here; a test that depends on them must set them itself.
    void resetState() {
        SharedState& s = t.state;
        s.GDataFileError = false;
        s.GPlayerNation = "Britain";
        s.GPlayerAircraftName = "SE5a Hispano-Suiza";
        // Left over from an earlier look-up: what a look-up must set, or must leave.
        s.GPlayerSpeed1 = s.GPlayerSpeed2 = s.GPlayerSpeed3 = -1;
        s.GFlightSpeed1 = s.GFlightSpeed2 = s.GFlightSpeed3 = -1;
        s.GPayloadChoice = 3;
        s.GPayload1 = -1;
        // The player's record has no payload 4, so these leftovers show whether the look-up clears
        // the slot or merely skips it.
        s.GPayloadNumbers[4] = 9;
        s.GPayloadNames[4] = "stale";
        s.GQCPlayerModel = s.GPlayerAircraft = "previous_QC1";
        // The error boxes print this as the lines per record, so the text appears there when no
        // header could be read.
        s.GReadLine = "left by the last reader";
    }

    // A screen's readers with recording controls.
    QuickFlightReaders readers(Screen screen) {
        QuickFlightReaders r;
        r.screen = screen;
        r.AircraftName = &aircraftName;
        r.EnemyAircraftName = &enemyAircraftName;
        r.EnemyAircraftList = &enemyAircraftList;
        return r;
    }
    // Assigns into the same objects, so readers made earlier still point at them.
    void resetControls() { aircraftName = enemyAircraftName = enemyAircraftList = RecordingList{}; }

    RecordingList aircraftName;
    RecordingList enemyAircraftName;
    RecordingList enemyAircraftList;
};

// Both screens find the same base record but differ in two things: Missions takes the speeds and
// leaves the name control alone, while QuickCombat shows the name and leaves the speeds at -1.
TEST_F(QuickFlightAircraft, ThePlayersRecordSetsModelPayloadsCeilingAndTheMissionsScreensSpeeds) {
    // Only the exact display name matches: the first record differs in letter case.
    Record upper = aircraftRecord(Craft{"other", "SE5A Hispano-Suiza"});
    writeAircraft("Britain", 0, {upper, se5aRecord()});
    writeAircraft("Britain", 1, {test::Record{"EOR"}});  // unreadable, and never opened: the base file holds the type

    for (Screen screen : {Screen::QuickCombat, Screen::Missions}) {
        SCOPED_TRACE(static_cast<int>(screen));
        // Without the reset, values from the first screen's pass would satisfy the checks of the
        // second.
        resetState();
        resetControls();
        QuickFlightReaders r = readers(screen);
        ReadPlayerAircraftRecord(t.context, r);

        const SharedState& s = t.state;
        EXPECT_TRUE(t.ui.calls.empty());
        EXPECT_FALSE(s.GDataFileError);
        EXPECT_EQ(s.GQCPlayerAircraft, "se5a");
        EXPECT_EQ(s.GQCPlayerModel, "se5a_QC1");
        EXPECT_EQ(s.GPlayerAircraft, "se5a_QC1");
        EXPECT_EQ(s.GAircraftCruiseSpeed, "138");
        EXPECT_EQ(s.GAircraftRange, "300");
        EXPECT_EQ(s.GAircraftCeilingFeet, "16000");
        // 16000 / 3.208 = 4987.5, rounded to 4988.
        EXPECT_EQ(s.GAircraftCeiling, 4988);  // 3.208 feet to the metre: not 4877
        EXPECT_EQ(std::tie(s.GPayload1, s.GPayloadNames[1]), std::make_tuple(12, std::string("Bombs")));
        EXPECT_EQ(std::tie(s.GPayload2, s.GPayloadNames[2]), std::make_tuple(0, std::string()));
        EXPECT_EQ(std::tie(s.GPayloadNumbers[3], s.GPayloadNames[3]), std::make_tuple(3, std::string("Le Prieur rockets")));
        EXPECT_EQ(std::tie(s.GPayloadNumbers[4], s.GPayloadNames[4]), std::make_tuple(0, std::string()));
        EXPECT_EQ(std::tie(s.GPayloadNumbers[5], s.GPayloadNames[5]), std::make_tuple(5, std::string("Cooper bombs")));
        // A new record drops the payload choice of 3 that was left from before.
        EXPECT_EQ(s.GPayloadChoice, 0);
        // The readers keep the matched record's closing line, and a later failure prints it in its
        // boxes.
        EXPECT_EQ(r.EorCheckLine, "EOR");
        EXPECT_FALSE(r.PlayerPackFound);
        if (screen == Screen::QuickCombat) {
            EXPECT_EQ(std::tie(s.GPlayerSpeed1, s.GPlayerSpeed2, s.GPlayerSpeed3), std::make_tuple(-1, -1, -1));
            EXPECT_EQ(aircraftName.ops, (std::vector<std::string>{"text SE5a Hispano-Suiza"}));
        } else {
            EXPECT_EQ(std::tie(s.GPlayerSpeed1, s.GPlayerSpeed2, s.GPlayerSpeed3), std::make_tuple(30, 46, 31));
            EXPECT_TRUE(aircraftName.ops.empty());
        }
    }
}

// Packs are searched in number order and the first match wins: pack 7 holds the same display name
// under the type "later", which must not come through.
TEST_F(QuickFlightAircraft, APackHoldsWhatTheBaseFileLacksAndAlwaysGivesItsSpeeds) {
    // Packs 1, 3 and 7; 2 and 4 to 6 are missing and end nothing.
    writeAircraft("Britain", 0, {aircraftRecord(Craft{"camel", "Sopwith Camel"})});
    writeAircraft("Britain", 1, {aircraftRecord(Craft{"pup", "Sopwith Pup"})});
    Record viper = se5aRecord();
    // The type is kept as written in GQCPlayerAircraft, while the model made from it is in small
    // letters with a hyphen for the underscore.
    viper[0] = "SE5a_Viper";
    writeAircraft("Britain", 3, {viper});
    writeAircraft("Britain", 7, {aircraftRecord(Craft{"later", "SE5a Hispano-Suiza"})});

    QuickFlightReaders r = readers(Screen::QuickCombat);
    ReadPlayerAircraftRecord(t.context, r);
    const SharedState& s = t.state;
    EXPECT_TRUE(t.ui.calls.empty());
    EXPECT_TRUE(r.PlayerPackFound);
    EXPECT_EQ(s.GQCPlayerAircraft, "SE5a_Viper");
    EXPECT_EQ(s.GQCPlayerModel, "se5a-viper_QC1");
    EXPECT_EQ(s.GPlayerAircraft, "se5a-viper_QC1");
    // On QuickCombat a base record would have left these at -1.
    EXPECT_EQ(std::tie(s.GPlayerSpeed1, s.GPlayerSpeed2, s.GPlayerSpeed3), std::make_tuple(30, 46, 31));
    EXPECT_EQ(aircraftName.text, "SE5a Hispano-Suiza");

    // The enemy's look-up the same way, for the nation of the opposing list.
    t.state.GEnemyCraft = "Sopwith Pup";
    // The nation is an argument and need not differ from the player's. The same readers serve both
    // look-ups, since each side has its own found flag and controls.
    ReadEnemyAircraftRecord(t.context, r, "Britain");
    EXPECT_TRUE(r.EnemyPackFound);
    EXPECT_EQ(s.GQCEnemyAircraft, "pup");
    EXPECT_EQ(s.GQCEnemyModel, "pup_QC1");
    EXPECT_EQ(s.GEnemyCraftVariant, "pup_QC1");
    // The default speeds of a test record, as this one sets none.
    EXPECT_EQ(std::tie(s.GFlightSpeed1, s.GFlightSpeed2, s.GFlightSpeed3), std::make_tuple(25, 38, 25));
    EXPECT_EQ(enemyAircraftName.text, "Sopwith Pup");
    EXPECT_EQ(enemyAircraftList.text, "Sopwith Pup");
    EXPECT_TRUE(t.ui.calls.empty());
}

// With a name in GEnemyCraft the display name decides and the old variant is overwritten. With an
// empty name, GEnemyCraftVariant is compared with the record's type regardless of letter case, and
// its own spelling goes into the model.
TEST_F(QuickFlightAircraft, TheEnemyIsFoundByNameOrWithoutOneByItsModelInAnyCase) {
    writeAircraft("Germany", 0, {aircraftRecord(Craft{"AlbatrosD3", "Albatros DIII", "18000", {"28", "41", "29"}})});
    writeAircraft("Germany", 3, {aircraftRecord(Craft{"SiemensD4", "Siemens-Schuckert D.IV", "26000", {"35", "52", "36"}})});
    // nameBox and listText are the operations expected on the two enemy controls. The list is
    // updated on both screens, the name box only on QuickCombat.
    struct Case {
        Screen screen;
        std::string enemyCraft, variant;
        std::string aircraft, model, shownName;
        std::tuple<int, int, int> speeds;
        std::vector<std::string> nameBox, listText;
    };
    // Speeds of -1 must stay untouched. The first and last rows are both QuickCombat, but the last
    // expects 35, 52 and 36 because its record lies in a pack.
    const Case cases[] = {
        {Screen::QuickCombat, "Albatros DIII", "old_QC1", "AlbatrosD3", "AlbatrosD3_QC1", "Albatros DIII",
         {-1, -1, -1}, {"text Albatros DIII"}, {"text Albatros DIII"}},
        {Screen::Missions, "Albatros DIII", "old_QC1", "AlbatrosD3", "AlbatrosD3_QC1", "Albatros DIII",
         {28, 41, 29}, {}, {"text Albatros DIII"}},
        // No name chosen: the variant, as spelled, names the model; the name comes from the record.
        {Screen::Missions, "", "ALBATROSD3", "ALBATROSD3", "ALBATROSD3_QC1", "Albatros DIII",
         {28, 41, 29}, {}, {"text Albatros DIII"}},
        // Found by model in a pack: the base look-up answers for it, without a word.
        {Screen::QuickCombat, "", "siemensd4", "siemensd4", "siemensd4_QC1", "Siemens-Schuckert D.IV",
         {35, 52, 36}, {"text Siemens-Schuckert D.IV"}, {"text Siemens-Schuckert D.IV"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enemyCraft + "/" + c.variant);
        resetState();
        resetControls();
        // The look-up of the previous case changed both of these, and resetState does not put them
        // back.
        t.state.GEnemyCraft = c.enemyCraft;
        t.state.GEnemyCraftVariant = c.variant;
        QuickFlightReaders r = readers(c.screen);
        ReadEnemyAircraftRecord(t.context, r, "Germany");
        const SharedState& s = t.state;
        EXPECT_TRUE(t.ui.calls.empty());
        EXPECT_EQ(s.GQCEnemyAircraft, c.aircraft);
        EXPECT_EQ(s.GQCEnemyModel, c.model);
        EXPECT_EQ(s.GEnemyCraftVariant, c.model);
        EXPECT_EQ(s.GEnemyCraft, c.shownName);
        EXPECT_EQ(std::tie(s.GFlightSpeed1, s.GFlightSpeed2, s.GFlightSpeed3), c.speeds);
        EXPECT_EQ(enemyAircraftName.ops, c.nameBox);
        EXPECT_EQ(enemyAircraftList.ops, c.listText);
        // The enemy's look-up touches none of the player's values.
        EXPECT_EQ(s.GPayloadChoice, 3);
        EXPECT_EQ(s.GQCPlayerModel, "previous_QC1");
    }
}

// A search that reaches the end of a file reports one more than its record count: 4 for the three
// records of pack 3, and 3 for the two of the base file. The pack boxes name only the last pack
// read.
TEST_F(QuickFlightAircraft, ANameNoFileHoldsGivesThePacksReportThenTheBaseFiles) {
    writeAircraft("Britain", 0, {aircraftRecord(Craft{"camel", "Sopwith Camel"}), aircraftRecord(Craft{"pup", "Sopwith Pup"})});
    writeAircraft("Britain", 1, {aircraftRecord(Craft{"dolphin", "Sopwith Dolphin"})});
    Record longer = aircraftRecord(Craft{"snipe", "Sopwith Snipe"});
    // Goes in before the last line, so that the record still ends with EOR.
    longer.insert(longer.end() - 1, "spare line");  // 32 lines: GReadLine then shows the pack's
    writeAircraft("Britain", 3, {longer, longer, longer});
    const std::string base = file("Britain");
    const std::string pack3 = file("Britain", 3);

    QuickFlightReaders r = readers(Screen::Missions);
    // No record matches, so no closing line is read and the boxes repeat this older text.
    r.EorCheckLine = "EOR of an earlier match";
    // One letter in the wrong case is enough to miss "Sopwith Camel".
    t.state.GPlayerAircraftName = "Sopwith camel";
    ReadPlayerAircraftRecord(t.context, r);
    EXPECT_TRUE(t.state.GDataFileError);
    EXPECT_FALSE(r.PlayerPackFound);
    EXPECT_EQ(shownBoxes(),
              (std::vector<Box>{
                  {"PackUserAircraftData File Error EOR Check = EOR of an earlier match Record Number 4", BoxIcon::Critical},
                  {pack3 + " Total Records: 3 Lines Per Record: 32", BoxIcon::None},
                  {" Fatal error reading pack file : " + pack3 + " - suggest re-installing QEL", BoxIcon::None},
                  {"UserAircraftData File Error EOR Check = EOR of an earlier match Record Number 3", BoxIcon::Critical},
                  {base + " Total Records: 2 Lines Per Record: 32", BoxIcon::None},
                  {" Fatal error reading file : " + base + " - suggest re-installing QEL", BoxIcon::None},
              }));
    EXPECT_EQ(t.state.GQCPlayerModel, "previous_QC1");
    EXPECT_TRUE(aircraftName.ops.empty());

    // The enemy: two boxes and two, and no flag. A nation without packs names no pack.
    t.ui.calls.clear();
    // The player's failure set the flag; it has to be down again to show that the enemy's failure
    // does not raise it.
    t.state.GDataFileError = false;
    t.state.GEnemyCraft = "Albatros DIII";
    t.state.GReadLine = "left by the last reader";
    writeAircraft("Germany", 0, {aircraftRecord(Craft{"fokkerdr1", "Fokker Dr.I"})});
    // With no pack, the pack report has record number 0 and neither path nor total. Its 31 lines
    // per record come from the base file's header, which had already replaced the text set above.
    ReadEnemyAircraftRecord(t.context, r, "Germany");
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_EQ(shownBoxes(),
              (std::vector<Box>{
                  {"EnemyAircraftData Pack File Error EOR Check = EOR of an earlier match Record Number 0", BoxIcon::Critical},
                  {" Total Records:  Lines Per Record: 31", BoxIcon::None},
                  {"EnemyAircraftData File Error EOR Check = EOR of an earlier match Record Number 2", BoxIcon::Critical},
                  {file("Germany") + " Total Records: 1 Lines Per Record: 31", BoxIcon::None},
              }));
    EXPECT_TRUE(enemyAircraftList.ops.empty());
    // Neither look-up writes to the runtime log.
    EXPECT_EQ(logText().find("!!"), std::string::npos);
}

// Lines are taken in record order, so the three values in taken show how far the reading got
// before it failed.
TEST_F(QuickFlightAircraft, ADamagedFileFailsWithTheScreensBoxesAndKeepsWhatWasTaken) {
    const std::string base = file("Britain");
    const std::string pack2 = file("Britain", 2);
    const std::string baseFatal = " Fatal error reading file : " + base + " - suggest re-installing QEL";
    // k counts lines from 1, as the record layout does. The record is passed by value, so the
    // original stays whole.
    auto withLine = [](Record r, size_t k, std::string text) {
        r[k - 1] = std::move(text);
        return r;
    };
    struct Case {
        const char* name;
        std::function<void()> write;
        std::vector<std::string> boxes;  // box 1 critical, the rest plain
        std::string eorCheckLine;        // the screen's afterwards
        // What the matched record gave before the failure, in the record's order:
        // GQCPlayerAircraft (line 1), GPayload1 (line 5), GPlayerSpeed2 (line 23).
        std::tuple<std::string, int, int> taken;
    };
    // What the state holds before the look-up: "before" is set in the loop, -1 by resetState.
    const std::tuple<std::string, int, int> nothing{"before", -1, -1};
    const std::tuple<std::string, int, int> everything{"se5a", 12, 46};
    const Case cases[] = {
        // The header fails at once, though pack 2 holds the type; GReadLine stays as the last reader left it.
        {"base header",
         [&] {
             // Enciphered with the German file's seed but stored under the British name, so the
             // header cannot be read. Packs are searched only after the base file was read through
             // without a match.
             writeEnciphered("BritainAircraft.txt", test::recordFileText({se5aRecord()}), "GermanyAircraft");
             writeAircraft("Britain", 2, {se5aRecord()});
         },
         {"UserAircraftData File Error EOR Check = before Record Number 0",
          base + " Total Records:  Lines Per Record: left by the last reader", baseFatal},
         "before", nothing},
        {"missing base file", [] {},
         {"UserAircraftData File Error EOR Check = before Record Number 0",
          base + " Total Records:  Lines Per Record: left by the last reader", baseFatal},
         "before", nothing},
        // The matched record closes wrongly: its values stay, the variant does not change.
        {"matched record without EOR",
         [&] { writeAircraft("Britain", 0, {aircraftRecord(Craft{"camel"}), withLine(se5aRecord(), 31, "EOR ")}); },
         {"UserAircraftData File Error EOR Check = EOR  Record Number 2", base + " Total Records: 2 Lines Per Record: 31",
          baseFatal},
         "EOR ", everything},
        // A record passed by is never checked.
        {"passed record without EOR",
         [&] { writeAircraft("Britain", 0, {withLine(aircraftRecord(Craft{"camel"}), 31, "eor"), se5aRecord()}); },
         {}, "EOR", everything},
        {"payload number without a name",
         [&] { writeAircraft("Britain", 0, {withLine(se5aRecord(), 6, "12")}); },
         {"UserAircraftData File Error EOR Check = before Record Number 1", base + " Total Records: 1 Lines Per Record: 31",
          baseFatal},
         "before", {"se5a", 12, -1}},
        // Records too short for the payload lines are not read at all, nor taken from an earlier file's lines.
        {"records shorter than the layout",
         [&] {
             Record shortRecord(20, "-");
             shortRecord[9] = "SE5a Hispano-Suiza";
             shortRecord.back() = "EOR";
             writeAircraft("Britain", 0, {shortRecord});
         },
         {"UserAircraftData File Error EOR Check = before Record Number 0", base + " Total Records: 1 Lines Per Record: 20",
          baseFatal},
         "before", nothing},
        // A pack whose header fails ends the pack search; both reports follow.
        {"pack header",
         [&] {
             writeAircraft("Britain", 0, {aircraftRecord(Craft{"camel"})});
             // Carries the seed of pack 3, which makes the header of pack 2 unreadable; the
             // matching record in pack 5 is not reached.
             writeEnciphered("BritainAircraft_P2.txt", test::recordFileText({se5aRecord()}), "BritainAircraft_P3");
             writeAircraft("Britain", 5, {se5aRecord()});
         },
         {"PackUserAircraftData File Error EOR Check = before Record Number 0",
          pack2 + " Total Records:  Lines Per Record: 31",
          " Fatal error reading pack file : " + pack2 + " - suggest re-installing QEL",
          "UserAircraftData File Error EOR Check = before Record Number 2", base + " Total Records: 1 Lines Per Record: 31",
          baseFatal},
         "before", {"before", 0, -1}},  // the base file was searched: payload 1 cleared for each record
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files from the previous case would otherwise remain, and the missing base file case
        // needs them gone.
        std::filesystem::remove_all(dir.path() / "Campaigns");
        resetState();
        // A "se5a" left by the previous case would look like a value taken in this one.
        t.state.GQCPlayerAircraft = "before";
        t.ui.calls.clear();
        resetControls();
        c.write();
        QuickFlightReaders r = readers(Screen::Missions);
        r.EorCheckLine = "before";
        ReadPlayerAircraftRecord(t.context, r);

        const SharedState& s = t.state;
        std::vector<Box> expected;
        // The first box of each report is critical. When a pack report comes first, the base
        // report begins at the fourth box and is known by its text; "PackUserAircraftData" does
        // not start with that text, but it is box 0.
        for (size_t i = 0; i < c.boxes.size(); ++i)
            expected.push_back({c.boxes[i], i == 0 || c.boxes[i].starts_with("UserAircraftData") ? BoxIcon::Critical
                                                                                                : BoxIcon::None});
        EXPECT_EQ(shownBoxes(), expected);
        // The player's flag goes up exactly when boxes are expected.
        EXPECT_EQ(s.GDataFileError, !c.boxes.empty());
        EXPECT_EQ(r.EorCheckLine, c.eorCheckLine);
        EXPECT_EQ(std::tie(s.GQCPlayerAircraft, s.GPayload1, s.GPlayerSpeed2), c.taken);
        const bool succeeded = c.boxes.empty();
        // The model is set only after the closing line has passed, so a record that ends wrongly
        // leaves the old model even though its other values were taken.
        EXPECT_EQ(s.GQCPlayerModel, succeeded ? "se5a_QC1" : "previous_QC1");
        EXPECT_EQ(s.GPlayerAircraft, succeeded ? "se5a_QC1" : "previous_QC1");
    }
}

TEST(QuickFlightLookupTable, EveryScreenSideAndFileHasOneRow) {
    std::set<std::tuple<QuickFlightScreen, AircraftSide, bool>> keys;
    int row = 0;
    for (const QuickFlightLookupRule& rule : quickFlightLookupRules()) {
        SCOPED_TRACE(rule.row);
        // Rows are numbered from 1 in table order, without gaps.
        EXPECT_EQ(rule.row, ++row);
        // emplace returns false in second for a key that is already there, so a duplicate row
        // fails here.
        EXPECT_TRUE(keys.emplace(rule.screen, rule.side, rule.pack).second);
        // Compares addresses: the look-up must return the table's own row, not an equal copy.
        EXPECT_EQ(&quickFlightLookupRule(rule.screen, rule.side, rule.pack), &rule);
        // The reports that stop the flight (the player's) have a third box and set the flag.
        EXPECT_EQ(rule.setsErrorFlag, !rule.fatalText.empty());
        EXPECT_EQ(rule.setsErrorFlag, rule.side == AircraftSide::Player);
        EXPECT_TRUE(rule.errorText.ends_with("EOR Check = "));
        // Only the enemy's look-ups show their name in the enemy list.
        EXPECT_EQ(rule.setsEnemyList, rule.side == AircraftSide::Enemy);
        // A pack's record is always read with its speeds.
        if (rule.pack) EXPECT_TRUE(rule.readsSpeeds);
    }
    // Two screens, two sides, and pack or base make 2 * 2 * 2 = 8. As duplicates fail above, eight
    // keys mean that no combination is missing.
    EXPECT_EQ(keys.size(), 8u);
}

} // namespace
} // namespace qel
