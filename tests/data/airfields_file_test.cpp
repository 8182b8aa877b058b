/*
 * Checks how an airfield's coordinates are looked up by key in the file of a country and region,
 * and how failures are reported. The fixture writes one Flanders file for each side and sets the
 * state that selects file and record; a test then changes region or key, calls a reader and
 * inspects the coordinates, flags and boxes it left. The squadron's home field, a friendly
 * flight's field and an enemy field share the file format but differ in what a failure does. A
 * missing key and an unreadable file are treated as separate failures throughout.
 */
#include "data/airfields_file.h"

#include "data_fixture.h"

#include "state/shared_state.h"

namespace qel {
namespace {

using test::crlfLines;

// Builds a nine-line record: name, key, three latitude and longitude pairs, end mark. With the key
// "Bailleul" the first latitude reads N50*44'Bailleul. Passing an `end` other than "EOR" makes the
// record a damaged one.
std::vector<std::string> field(const std::string& name, const std::string& key, const std::string& end = "EOR") {
    // Three points a little apart, distinct per key so a wrong record shows.
    return {name,          key, "N50*44'" + key, "E2*44'" + key, "N50*45'" + key,
            "E2*45'" + key, "N50*43'" + key, "E2*43'" + key, end};
}

// Puts two header lines first, the record count and the lines per record. Five records thus give 2
// + 5 * 9 = 47 lines. Each record must have nine lines for the header to be true.
std::string fieldsFile(const std::vector<std::vector<std::string>>& records) {
    std::vector<std::string> lines{std::to_string(records.size()), "9"};
    for (const auto& record : records) lines.insert(lines.end(), record.begin(), record.end());
    return crlfLines(lines);
}

// The Allied fields of Flanders: a damaged record before the one sought, the
// same key twice, a name in Windows-1252 and a damaged record with a key of its own.
const std::string BRITAIN_FLANDERS = fieldsFile({
    field("Droglandt", "Droglandt", "EOX"),
    field("Bailleul Asylum Ground", "Bailleul"),
    field("Bailleul again", "Bailleul"),
    field("Estr\xE9" "e-Blanche", "EstreeBlanche"),
    field("Marieux", "Marieux", "EOR "),
});

const std::string GERMANY_FLANDERS = fieldsFile({field("Marckebeke", "Marckebeke")});

class AirfieldsFile : public test::DataFolderTest {
protected:
    void SetUp() override {
        DataFolderTest::SetUp();
        // Written in another letter case than the program asks for.
        writeData("BRITAINairfieldsflanders.TXT", BRITAIN_FLANDERS);
        writeData("GermanyAirfieldsFlanders.txt", GERMANY_FLANDERS);
        // Nation and side differ on purpose: no French file is written, so the home field can be
        // found only by way of the side.
        t.state.GPlayerNation = "France";
        t.state.GPlayerSide = "Britain";
        t.state.GEnemyCountry = "Germany";
        t.state.GSquadronRegion = "Flanders";
    }

    // Spelled as the program asks for it, not as the file is named on disk; the messages are
    // expected to quote this form.
    std::string flandersPath() const { return t.state.GCampaignDataDir + "BritainAirfieldsFlanders.txt"; }

    // Gives all six coordinates one known value, so that a later check can tell whether a lookup
    // replaced, emptied or kept them.
    void setHomeFieldTo(const std::string& value) {
        SharedState& s = t.state;
        for (std::string* v : {&s.GHomeFieldLat, &s.GHomeFieldLon, &s.GHomeFieldLat2, &s.GHomeFieldLon2,
                               &s.GHomeFieldLat3, &s.GHomeFieldLon3})
            *v = value;
    }

    std::vector<std::string> homeField() const {
        const SharedState& s = t.state;
        return {s.GHomeFieldLat, s.GHomeFieldLon, s.GHomeFieldLat2, s.GHomeFieldLon2, s.GHomeFieldLat3, s.GHomeFieldLon3};
    }
};

TEST_F(AirfieldsFile, AFrenchPilotsHomeFieldIsInTheBritishFileAndTheFirstMatchWins) {
    t.state.GHomeFieldKey = "Bailleul";
    ReadHomeFieldData(t.context);
    EXPECT_EQ(homeField(), (std::vector<std::string>{"N50*44'Bailleul", "E2*44'Bailleul", "N50*45'Bailleul",
                                                     "E2*45'Bailleul", "N50*43'Bailleul", "E2*43'Bailleul"}));
    // The damaged Droglandt record before it is passed over without complaint.
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(AirfieldsFile, TheRegionNorthReadsTheFlandersFile) {
    // No file is written for a region called North, so finding the key proves that the Flanders
    // file was opened.
    t.state.GSquadronRegion = "North";
    t.state.GHomeFieldKey = "EstreeBlanche";
    ReadHomeFieldData(t.context);
    EXPECT_EQ(t.state.GHomeFieldLat, "N50*44'EstreeBlanche");
    EXPECT_FALSE(t.state.GDataFileError);
}

// The search passes all five records, two of them damaged, and still reports just the missing key:
// a bad end mark counts only in the record whose key is sought.
TEST_F(AirfieldsFile, AHomeKeyNotInTheFileStopsTheRefreshAndDropsTheOldField) {
    setHomeFieldTo("previous squadron");
    t.state.GHomeFieldKey = "Vert Galand";
    ReadHomeFieldData(t.context);
    EXPECT_TRUE(t.state.GDataFileError);
    // Six empty strings: the coordinates of the previous squadron must not be taken for those of
    // the new one.
    EXPECT_EQ(homeField(), std::vector<std::string>(6));
    // Ends the test if there is no box, since the next lines read the first one.
    ASSERT_EQ(t.ui.calls.size(), 1u);
    EXPECT_EQ(t.ui.calls[0].text, "HomeField Not Found! " + flandersPath() + " Vert Galand");
    EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
    EXPECT_NE(logText().find("!!HomeField Not Found! " + flandersPath() + " Vert Galand"), std::string::npos);
}

TEST_F(AirfieldsFile, AFileThatCannotBeReadStopsTheRefreshWithThreeMessages) {
    struct Case {
        const char* region;
        const char* key;
        std::vector<std::string> boxes;
    };
    const std::string verdun = t.state.GCampaignDataDir + "BritainAirfieldsVerdun.txt";
    // The messages quote what was read up to the failure. Without a file the end mark, total and
    // line count are blank and the record number is 0. For Marieux, the fifth record, the end mark
    // "EOR " keeps its trailing space, which is why two spaces stand before "Record".
    const Case cases[] = {
        // No file for the region.
        {"Verdun", "Souilly",
         {"HomeFieldData File Error EOR Check =  Record Number 0", verdun + " Total Records:  Lines Per Record: ",
          " Fatal error reading file from CampaignManager (HomeFieldData) : " + verdun + " - suggest re-installing QEL"}},
        // The matching record does not end in "EOR".
        {"Flanders", "Marieux",
         {"HomeFieldData File Error EOR Check = EOR  Record Number 5",
          flandersPath() + " Total Records: 5 Lines Per Record: 9",
          " Fatal error reading file from CampaignManager (HomeFieldData) : " + flandersPath() +
              " - suggest re-installing QEL"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        t.ui.calls.clear();
        // The reader raises this flag in both cases, so it is lowered first to make each case
        // prove it anew.
        t.state.GDataFileError = false;
        setHomeFieldTo("earlier");
        t.state.GSquadronRegion = c.region;
        t.state.GHomeFieldKey = c.key;
        ReadHomeFieldData(t.context);
        EXPECT_TRUE(t.state.GDataFileError);
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
        // An unreadable file keeps the old coordinates, whereas a key that is not found empties
        // them.
        EXPECT_EQ(t.state.GHomeFieldLat, "earlier");
    }
}

TEST_F(AirfieldsFile, TheMapScreensReadTheTargetsFolderAndSetNoFlag) {
    // The folder is passed with backslashes and a closing one, as the file name is appended to it
    // directly. The file itself is written below with forward slashes.
    const std::string targets = dir.path().string() + "\\Period\\1917\\targets\\";
    // Holds Bailleul alone, so the lookup of Droglandt below ends in "not found". In the
    // campaign's own file that key has a damaged record and would give another message.
    dir.write("Period/1917/targets/BritainAirfieldsFlanders.txt", fieldsFile({field("Bailleul", "Bailleul")}));

    t.state.GHomeFieldKey = "Bailleul";
    ReadHomeFieldData(t.context, targets);
    EXPECT_EQ(t.state.GHomeFieldLat, "N50*44'Bailleul");

    t.state.GHomeFieldKey = "Droglandt";
    ReadHomeFieldData(t.context, targets);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"HomeField Not Found! " + targets + "BritainAirfieldsFlanders.txt Droglandt"}));
    // With a folder passed in, a missing key leaves the coordinates of the last successful lookup
    // in place instead of emptying them.
    EXPECT_EQ(t.state.GHomeFieldLat, "N50*44'Bailleul");

    t.ui.calls.clear();
    t.state.GSquadronRegion = "Marne";
    ReadHomeFieldData(t.context, targets);
    // One box fewer than for the campaign's file, where a third announces a fatal error.
    EXPECT_EQ(boxes().size(), 2u);
    // Nothing lowers the flag between the three calls, so this one check covers both the missing
    // key and the missing file.
    EXPECT_FALSE(t.state.GDataFileError);
}

TEST_F(AirfieldsFile, TheBriefingLooksUpFriendlyAndEnemyFields) {
    SharedState& s = t.state;
    s.GFlightRegion = "Flanders";
    s.GFlightFieldKey = "EstreeBlanche";
    // Starts out as missing, so the check after the call shows that a successful lookup takes the
    // mark away.
    s.FlightFieldMissing = true;
    ReadOtherFriendlyField(t.context);
    EXPECT_FALSE(s.FlightFieldMissing);
    // The byte E9 must come through unconverted. The literal is split because the "e" after it
    // would otherwise be read as another hexadecimal digit of the escape.
    EXPECT_EQ(s.FlightFieldName, "Estr\xE9" "e-Blanche");
    EXPECT_EQ((std::vector<std::string>{s.FlightFieldLat, s.FlightFieldLon, s.FlightFieldLat2, s.FlightFieldLon2,
                                        s.FlightFieldLat3, s.FlightFieldLon3}),
              (std::vector<std::string>{"N50*44'EstreeBlanche", "E2*44'EstreeBlanche", "N50*45'EstreeBlanche",
                                        "E2*45'EstreeBlanche", "N50*43'EstreeBlanche", "E2*43'EstreeBlanche"}));

    // North stands for Flanders on the enemy's side as well; the file is the one of GEnemyCountry.
    s.GEnemySquadronRegion = "North";
    s.GEnemyFieldKey = "Marckebeke";
    ReadEnemyField(t.context);
    EXPECT_FALSE(s.EnemyFieldMissing);
    EXPECT_EQ(s.EnemyFieldLat, "N50*44'Marckebeke");
    EXPECT_EQ(s.EnemyFieldLon3, "E2*43'Marckebeke");
    EXPECT_TRUE(t.ui.calls.empty());
}

// A briefing lookup reports its result through a flag of its own, so the caller can drop one
// flight without stopping the campaign.
TEST_F(AirfieldsFile, TheBriefingGivesAFlightUpOnAMissingKeySilentlyAndOnADamagedFileWithTwoMessages) {
    SharedState& s = t.state;
    s.GFlightRegion = "Flanders";
    s.GFlightFieldKey = "Nowhere";
    ReadOtherFriendlyField(t.context);
    EXPECT_TRUE(s.FlightFieldMissing);
    EXPECT_TRUE(t.ui.calls.empty());

    s.GFlightFieldKey = "Marieux";
    ReadOtherFriendlyField(t.context);
    EXPECT_TRUE(s.FlightFieldMissing);
    EXPECT_EQ(boxes(), (std::vector<std::string>{"Other Friendly Field Data File Error EOR Check = EOR  Record Number 5",
                                                 flandersPath() + " Total Records: 5 Lines Per Record: 9"}));

    // Drops the two boxes of the friendly lookup, so that the count below belongs to the enemy
    // one.
    t.ui.calls.clear();
    // No German file exists for this region, so the message has a blank end mark and record number
    // 0.
    s.GEnemySquadronRegion = "Alsace";
    s.GEnemyFieldKey = "Habsheim";
    ReadEnemyField(t.context);
    EXPECT_TRUE(s.EnemyFieldMissing);
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[0], "Other Enemy Field Data File Error EOR Check =  Record Number 0");
    // The flight is given up; the mission as a whole goes on.
    EXPECT_FALSE(s.GDataFileError);
}

} // namespace
} // namespace qel
