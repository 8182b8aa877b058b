/*
 * Checks how SquadronData turns one period of a squadron's history file into the player's posting.
 * It reads forward from the first record to the number in GSquadHistoryRecord, stores unit, field,
 * aces and aircraft in the shared state, has the neighbours certify the aircraft and writes the
 * texts to the view. A number outside the file moves the posting and its month and year to the
 * latest period; a damaged or empty file ends with number 0, GDataFileError and five boxes.
 */
#include "enlist/squadron_posting.h"

#include "enlist_fixture.h"

namespace qel {
namespace {

using C = AddPilotControl;
using test::Period;
using test::periodRecord;

class SquadronPosting : public test::EnlistTest {
protected:
    void SetUp() override {
        EnlistTest::SetUp();
        t.state.GPlayerNation = "Britain";
        t.state.GPlayerSquadron = "56Sqn";
        // Only the day is set; it is kept when a reverted posting brings its own month and year.
        t.state.GDay = 14;
    }
    void read(int record) {
        t.state.GSquadHistoryRecord = record;
        SquadronData(t.context, view, neighbours);
    }
    // Keeps the order given, so the first period is record 1.
    static std::vector<test::Record> history(std::vector<Period> periods) {
        std::vector<test::Record> records;
        for (const Period& p : periods) records.push_back(periodRecord(p));
        return records;
    }
};

TEST_F(SquadronPosting, TheChosenPeriodFillsTheGlobalsAndTheTexts) {
    Period second;
    second.unit = "56 Squadron RFC";
    // The ending _b is replaced: spad13_b becomes Spad13_Sqd for the squadron and Spad13_QC1 for
    // the player, certified in that order.
    second.model = "spad13_b";
    second.region = "Marne";
    writeHistory("56Sqn", history({Period{}, second}));
    read(2);
    const SharedState& s = t.state;
    EXPECT_EQ(s.GSquadronUnitName, "56 Squadron RFC");
    EXPECT_EQ(s.GSquadronEmblem, "56 Squadron RFC.bmp");
    EXPECT_EQ(s.GHomeField, "Vert Galant");
    EXPECT_EQ(s.GHomeFieldKey, "VertGalant");
    EXPECT_EQ(s.GSquadAceKeys[1], "Ball");
    EXPECT_EQ(s.GSquadronClass, "Elite");
    EXPECT_EQ(s.QELAddPilotMembers.SquadronPilotsFile, "Rosters\\56Sqn");
    EXPECT_EQ(s.GPlayerAircraft, "Spad13_QC1");
    EXPECT_EQ(s.GSquadronCraftVariant, "Spad13_Sqd");
    EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"QELCraftCertify Spad13_Sqd", "QELCraftCertify Spad13_QC1"}));
    EXPECT_EQ(view.text(C::SquadronStatus), "Excellent");
    EXPECT_EQ(view.text(C::SquadronDescription), "Scouts over Arras");
    EXPECT_EQ(view.text(C::AirfieldName), " Located at: Vert Galant");
    EXPECT_EQ(view.text(C::AircraftName), " Flying : RAF S.E.5");
    EXPECT_EQ(view.colours[C::AircraftName], ADD_PILOT_TEXT);
    EXPECT_EQ(view.text(C::RegionOfOps), "Region of Operations : Marne");
    EXPECT_EQ(view.text(C::CurrentSquadronHeading), "Squadron : 56 Squadron RFC as a ");
    EXPECT_EQ(view.text(C::Pilot), "Pilot");
    EXPECT_FALSE(s.QELAddPilotMembers.SquadDateReverted);
    EXPECT_TRUE(boxes().empty());
}

TEST_F(SquadronPosting, OnlyTheRegionNorthReadsAsFlanders) {
    Period lower;
    // The comparison minds case: North becomes North Flanders, north is shown as it stands.
    lower.region = "north";
    writeHistory("56Sqn", history({Period{}, lower}));
    read(1);
    EXPECT_EQ(view.text(C::RegionOfOps), "Region of Operations : North Flanders");
    read(2);
    EXPECT_EQ(view.text(C::RegionOfOps), "Region of Operations : north");
}

TEST_F(SquadronPosting, RecordsAfterTheChosenOneAreNeverRead) {
    Period damaged;
    // Record 3 would fail its end mark, but the reading stops at record 2.
    damaged.eor = "eor";
    writeHistory("56Sqn", history({Period{}, Period{}, damaged}));
    read(2);
    EXPECT_TRUE(boxes().empty());
    EXPECT_EQ(t.state.GSquadHistoryRecord, 2);
}

TEST_F(SquadronPosting, ADamagedRecordBeforeTheChosenOneEndsInFiveBoxesAndTheErrorFlag) {
    // Small letters and a trailing space each break the end mark, which must read EOR exactly.
    for (const std::string eor : {"eor", "EOR "}) {
        SCOPED_TRACE(eor);
        t.ui.calls.clear();
        t.state.GDataFileError = false;
        Period damaged;
        damaged.eor = eor;
        writeHistory("56Sqn", history({Period{}, damaged, Period{}}));
        // Record 3 itself is whole, but the way to it leads through record 2, so the number falls
        // to 0.
        read(3);
        EXPECT_EQ(t.state.GSquadHistoryRecord, 0);
        EXPECT_TRUE(t.state.GDataFileError);
        const std::string file = path("ScratchPad\\56Sqn.txt");
        ASSERT_EQ(boxes().size(), 5u);
        EXPECT_EQ(boxes()[0], "Squadron Data File Error EOR Check = " + eor + " Record Number 2");
        EXPECT_EQ(boxes()[1], file + " Total Records: 3 Lines Per Record: 58");
        EXPECT_EQ(boxes()[2], " Fatal error reading file : " + file +
                                  " - suggest checking Language setup as below steps 1 and 2 - if that fails then "
                                  "re-install QEL");
        // rfind at position 0 tests how the box starts; the rest of its text is left open.
        EXPECT_EQ(boxes()[3].rfind("1. Control Panel", 0), 0u);
        EXPECT_EQ(boxes()[4].rfind("2. Control Panel", 0), 0u);
    }
}

TEST_F(SquadronPosting, ANumberOutsideTheHistoryRevertsToTheLatestPeriod) {
    Period latest;
    latest.startMonth = 4;
    latest.startYear = 1918;
    latest.unit = "56 Squadron RAF";
    writeHistory("56Sqn", history({Period{}, latest}));
    // 0 is as much out of range as a number past the end; with two records the number becomes 2.
    read(0);
    const SharedState& s = t.state;
    ASSERT_EQ(t.ui.pages.size(), 1u);
    EXPECT_EQ(t.ui.pages[0].heading, "INFORMATION");
    EXPECT_EQ(t.ui.pages[0].picture, "Logged");
    EXPECT_EQ(t.ui.pages[0].text1,
              "No further historical location data for squad - reverting to latest squadron location date");
    EXPECT_EQ(view.text(C::Year), "1918");
    EXPECT_EQ(view.text(C::Month), "4");
    // Day 14 is the player's own, April 1918 comes from the period.
    EXPECT_EQ(view.text(C::DOE), "Date of Enlistment: 14 / April / 1918");
    EXPECT_EQ(view.text(C::StartSeason), " Spring");
    EXPECT_EQ(s.GYear, 1918);
    EXPECT_EQ(s.GMonth, 4);
    EXPECT_EQ(s.GSquadHistoryRecord, 2);
    EXPECT_EQ(s.GSquadronUnitName, "56 Squadron RAF");
    EXPECT_TRUE(s.QELAddPilotMembers.SquadDateReverted);
}

TEST_F(SquadronPosting, AGermanPilotGetsTheGermanPage) {
    t.state.GPlayerNation = "Germany";
    t.state.GPlayerSquadron = "Jasta11";
    writeHistory("Jasta11", history({Period{}}));
    read(5);
    EXPECT_EQ(t.state.GPageTitle, "INFORMATIONEN");
    ASSERT_EQ(t.ui.pages.size(), 1u);
    EXPECT_EQ(t.ui.pages[0].heading, "INFORMATIONEN");
    EXPECT_EQ(t.ui.pages[0].picture, "LoggedG");
}

TEST_F(SquadronPosting, AHistoryWithoutPeriodsIsAFailedReadingNotAnEndlessOne) {
    writeHistory("56Sqn", {});
    // There is no latest period to revert to, so the request for record 1 must end as a failed
    // reading; trying again would never find one.
    read(1);
    EXPECT_EQ(boxes().size(), 5u);
    EXPECT_EQ(t.state.GSquadHistoryRecord, 0);
    EXPECT_TRUE(t.state.GDataFileError);
}

TEST_F(SquadronPosting, AnUnavailableSquadronAircraftIsNotCheckedAgainAndTurnsRed) {
    writeHistory("56Sqn", history({Period{}}));
    // With the squadron's variant missing, the check of the player's variant is skipped and
    // GPlayerAircraft is left empty, while the model name SE5 is kept.
    neighbours.missing = {"SE5_Sqd"};
    read(1);
    EXPECT_EQ(neighbours.calls, (std::vector<std::string>{"QELCraftCertify SE5_Sqd"}));
    EXPECT_TRUE(t.state.GCraftInvalid);
    EXPECT_EQ(t.state.GPlayerAircraft, "");
    EXPECT_EQ(t.state.GSquadronAircraftModel, "SE5");
    EXPECT_EQ(view.colours[C::AircraftName], ADD_PILOT_UNAVAILABLE);
    EXPECT_EQ(view.text(C::AircraftName),
              " Flying : RAF S.E.5 ... Craft Not Available Yet. Try another Date/Time or another Squad");
}

TEST_F(SquadronPosting, APlainVariantModelKeepsItsName) {
    Period bicycle;
    // Both names stay bicycle, with neither _Sqd nor _QC1 added.
    bicycle.model = "bicycle";
    writeHistory("56Sqn", history({bicycle}));
    read(1);
    EXPECT_EQ(t.state.GPlayerAircraft, "bicycle");
    EXPECT_EQ(t.state.GSquadronCraftVariant, "bicycle");
}

} // namespace
} // namespace qel
