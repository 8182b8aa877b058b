/*
 * Runs SetAircraftSpawnLists against aircraft data files written for the test and compares the
 * list file it leaves for a nation. The craft helper builds a record with service dates, the
 * fixture writes records as a nation's base file or a numbered pack, and the month and year in
 * t.state decide which types are listed. Failures show in the return value, in GDataFileError and
 * in the message boxes. Lists filled with "old" beforehand reveal whether a failing run touched
 * them.
 */
#include "staging/spawnable_craft.h"

#include "data/aircraft_data_fixture.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using test::Craft;
using test::Record;
using Strings = std::vector<std::string>;

// An aircraft type in service from one month to another.
Record craft(const std::string& model, int entryMonth = 6, int entryYear = 1917, int outMonth = 11,
             int outYear = 1918) {
    Record r = test::aircraftRecord(Craft{model});
    // The line constants count from one and the record's elements from zero, hence the minus one.
    r[ENTRY_MONTH_LINE - 1] = std::to_string(entryMonth);
    r[ENTRY_YEAR_LINE - 1] = std::to_string(entryYear);
    r[WITHDRAWAL_MONTH_LINE - 1] = std::to_string(outMonth);
    r[WITHDRAWAL_YEAR_LINE - 1] = std::to_string(outYear);
    return r;
}

class SpawnableCraft : public test::AircraftDataTest {
protected:
    void SetUp() override {
        AircraftDataTest::SetUp();
        // Each nation needs a base file, because a missing one fails the run; an empty one gives a
        // list holding just the count 0.
        for (std::string_view nation : SPAWN_NATIONS) writeAircraft(std::string(nation), 0, {});
        // January 1918 lies inside the default dates of craft(), June 1917 to November 1918, so a
        // type with default dates that is not listed was left out for another reason.
        t.state.GYear = 1918;
        t.state.GMonth = 1;
    }
    // The list file as written: "" when there is none.
    std::string list(const std::string& nation) { return dir.read("Campaigns/CampaignData/" + spawnableCraftFileName(nation)); }
    static std::string golden(const Strings& names) {
        std::string text = std::to_string(names.size()) + "\r\n";
        for (const auto& name : names) text += name + "\r\n";
        return text;
    }
};

// The entry month counts as in service and the withdrawal month does not: SE5a, from 3/1917 to
// 6/1918, is listed in March 1917 and May 1918 but gone in June 1918.
TEST_F(SpawnableCraft, ListsTheTypesInServiceByYearThenMonth) {
    writeAircraft("Britain", 0, {craft("SE5a", 3, 1917, 6, 1918), craft("Camel", 8, 1918, 11, 1918)});
    struct Case {
        int month, year;
        Strings listed;
    };
    const Case cases[] = {
        {2, 1917, {}},
        {3, 1917, {"SE5a_Sqd"}},
        {5, 1918, {"SE5a_Sqd"}},
        {6, 1918, {}},
        {8, 1918, {"Camel_Sqd"}},
        {10, 1918, {"Camel_Sqd"}},
        {11, 1918, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
        t.state.GMonth = c.month;
        t.state.GYear = c.year;
        EXPECT_TRUE(SetAircraftSpawnLists(t.context));
        EXPECT_EQ(list("Britain"), golden(c.listed));
        EXPECT_EQ(list("USA"), "0\r\n");  // nothing in service: the count alone
    }
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_TRUE(boxes().empty());
}

// Three of the ten types remain, in record order. Two are renamed before the suffix is added:
// SE5a_Viper becomes se5a-viper_Sqd and SPAD13_late becomes Spad13_Sqd.
TEST_F(SpawnableCraft, NamesTheSquadronVariantsAndLeavesOutTheExcludedTypes) {
    writeAircraft("Germany", 0,
                  {craft("Fokker_EIII"), craft("SE5a_Viper"), craft("SPAD13_late"), craft("Short184"),
                   craft("Sopwith_ShortWing"), craft("bicycle"), craft("Model_T_Ford"), craft("ZeppelinL30"),
                   craft("Bristol_M1C"), craft("HP0400")});
    EXPECT_TRUE(SetAircraftSpawnLists(t.context));
    EXPECT_EQ(list("Germany"), golden({"Fokker_EIII_Sqd", "se5a-viper_Sqd", "Spad13_Sqd"}));
}

TEST_F(SpawnableCraft, ReadsThePacksThatExistUpToFiftyAndListsDuplicates) {
    writeAircraft("France", 0, {craft("Spad7")});
    writeAircraft("France", 1, {craft("Nieuport28"), craft("Spad7")});
    // Pack 2 does not exist and pack 3 is still read, so a gap in the numbers must not end the
    // search.
    writeAircraft("France", 3, {craft("Breguet14")});
    writeAircraft("France", 51, {craft("Caudron")});
    EXPECT_TRUE(SetAircraftSpawnLists(t.context));
    EXPECT_EQ(list("France"), golden({"Spad7_Sqd", "Nieuport28_Sqd", "Spad7_Sqd", "Breguet14_Sqd"}));
    // The last nation's list stays in the shared list.
    EXPECT_EQ(t.state.GSpawnableCraft[0], "0");
}

TEST_F(SpawnableCraft, AHundredNamesAreWrittenAndAHundredAndFirstFails) {
    std::vector<Record> hundred;
    for (int i = 1; i <= 100; ++i) hundred.push_back(craft("Type" + std::to_string(i)));
    writeAircraft("USA", 0, hundred);
    EXPECT_TRUE(SetAircraftSpawnLists(t.context));
    EXPECT_EQ(list("USA").substr(0, 5), "100\r\n");
    // Slot 0 holds the count as text and the names start at slot 1, so the hundredth name is in
    // slot 100.
    EXPECT_EQ(t.state.GSpawnableCraft[0], "100");
    EXPECT_EQ(t.state.GSpawnableCraft[100], "Type100_Sqd");

    hundred.push_back(craft("Type101"));
    writeAircraft("USA", 0, hundred);
    dir.write("Campaigns/CampaignData/USAspawnablecraft.txt", "old");
    EXPECT_FALSE(SetAircraftSpawnLists(t.context));
    EXPECT_TRUE(t.state.GDataFileError);
    EXPECT_EQ(list("USA"), "old");
    // The mark found is the correct EOR; it is the record number 101 that shows the limit was
    // passed.
    EXPECT_EQ(boxes(), (Strings{"SpawnAircraftData File Error EOR Check = EOR Record Number 101",
                                file("USA") + " Total Records: 101 Lines Per Record: 31",
                                " Fatal error reading file : " + file("USA") + " - suggest re-installing QEL"}));
}

TEST_F(SpawnableCraft, AnIllegalPackStopsTheRunAndNowRaisesTheFlag) {
    writeAircraft("Britain", 0, {craft("SE5a")});
    writeAircraft("Germany", 0, {craft("Albatros_DV")});
    writeEnciphered("GermanyAircraft_P2.txt", test::recordFileText({craft("Pfalz")}), "AustriaAircraft");
    for (const char* nation : {"Germany", "France"})
        dir.write("Campaigns/CampaignData/" + std::string(nation) + "spawnablecraft.txt", "old");

    EXPECT_FALSE(SetAircraftSpawnLists(t.context));
    EXPECT_EQ(boxes(), Strings{"Illegal File"});
    EXPECT_TRUE(t.state.GDataFileError);
    // Lists are written nation by nation: Britain's is finished before the stop, while Germany's
    // readable base file alone does not replace its old list.
    EXPECT_EQ(list("Britain"), golden({"SE5a_Sqd"}));
    EXPECT_EQ(list("Germany"), "old");
    EXPECT_EQ(list("France"), "old");
}

TEST_F(SpawnableCraft, ARecordWithoutItsEndOrAMissingBaseFileIsAFileError) {
    Record broken = craft("Camel");
    broken.back() = "EOX";
    writeAircraft("Britain", 0, {craft("SE5a"), broken});
    EXPECT_FALSE(SetAircraftSpawnLists(t.context));
    ASSERT_EQ(boxes().size(), 3u);
    EXPECT_EQ(boxes()[0], "SpawnAircraftData File Error EOR Check = EOX Record Number 2");
    EXPECT_EQ(shownBoxes()[0].icon, BoxIcon::Critical);

    // Without this, boxes().back() could be a message of the first run.
    t.ui.calls.clear();
    std::filesystem::remove(dir.path() / "Campaigns/CampaignData/BritainAircraft.txt");
    EXPECT_FALSE(SetAircraftSpawnLists(t.context));
    EXPECT_EQ(boxes().back(), " Fatal error reading file : " + file("Britain") + " - suggest re-installing QEL");
}

} // namespace
} // namespace qel
