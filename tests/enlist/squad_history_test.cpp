/*
 * Tests the reading side of the squadron history, where enciphered record files become a span, a
 * shown record and texts for the view. ReadSquadronSpan walks the whole file, ShowSquadronRecord
 * seeks a record by number and SquadronPeriodData seeks one by month. Both searches fall back with
 * a page when nothing fits, and end with GSquadHistoryRecord 0 and GDataFileError on a damaged
 * file. Showing a record also checks its model against the list from FillAircraftList, so that
 * call comes first where the aircraft matters. The squadron and aircraft lists come from files of
 * their own.
 */
#include "squad_history_fixture.h"

namespace qel {
namespace {

using test::aircraftRecord;
using test::HistoryPeriod;

TEST(SquadHistoryAircraftUsed, ThreeNamesALineAndTheLastSemicolonDropped) {
    auto listOf = [](const std::vector<std::string>& names) {
        // Both carry over from name to name: added is the count so far and decides where a line
        // ends.
        std::string list;
        int added = 0;
        for (const std::string& name : names) addAircraftUsed(list, added, aircraftUsedName(name));
        finishAircraftUsed(list);
        return list;
    };
    // With seven names, the third and sixth close a line with a break and no semicolon; the
    // semicolon after A7 is removed at the finish and its space stays. With three names the text
    // already ends in a break and nothing is cut.
    EXPECT_EQ(listOf({"A1", "A2", "A3", "A4", "A5", "A6", "A7"}), "A1 ; A2 ; A3\r\nA4 ; A5 ; A6\r\nA7 ");
    EXPECT_EQ(listOf({"A1", "A2", "A3"}), "A1 ; A2 ; A3\r\n");
    // aircraftUsedName puts early in brackets and gives the plain DIII the mark (late), so the two
    // stay apart.
    EXPECT_EQ(listOf({"Albatros DIII early", "Albatros DIII"}), "Albatros DIII (early) ; Albatros DIII (late) ");
    // Whole names: a name inside a longer one is listed; the same name in other letters is not.
    EXPECT_EQ(listOf({"SPAD VII (200hp)", "SPAD VII", "spad vii", "SE5a", "SE5"}),
              "SPAD VII (200hp) ; SPAD VII ; SE5a\r\nSE5 ");
    std::string tooShort = "A ;";
    EXPECT_FALSE(finishAircraftUsed(tooShort));
}

TEST(SquadHistoryPeriods, AMonthIsMatchedByYearAndMonthTogether) {
    auto period = [](int m1, int y1, int m2, int y2) {
        SquadronPeriodRecord r;
        r.firstDay = {1, m1, y1};
        r.lastDay = {28, m2, y2};
        return r;
    };
    const SquadronPeriodRecord spring1916 = period(1, 1916, 6, 1916);
    const SquadronPeriodRecord winter1916 = period(7, 1916, 3, 1917);
    const SquadronPeriodRecord to1917 = period(3, 1916, 2, 1917);
    struct Case {
        int month, year;
        // A reference, so the periods above must outlive the table.
        const SquadronPeriodRecord& period;
        bool holds;
    };
    // Comparing months apart from years would go wrong both ways: February 1917 lies in July 1916
    // to March 1917 although 2 is below 7, and June 1917 lies outside March 1916 to February 1917
    // although 6 is above 3 and 1917 is the last year.
    const Case cases[] = {
        {6, 1916, spring1916, true},  {8, 1916, spring1916, false}, {8, 1916, winter1916, true},
        {2, 1917, winter1916, true},  {4, 1917, winter1916, false}, {1, 1916, spring1916, true},
        {6, 1917, to1917, false},     {2, 1917, to1917, true},      {2, 1916, to1917, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
        EXPECT_EQ(periodHoldsMonth(c.period, c.month, c.year), c.holds);
    }
}

class SquadHistoryReading : public test::SquadHistoryTest {
protected:
    // Three periods of No. 56 Squadron in 1917 and 1918.
    void writeThreePeriods() {
        // The three periods join without a gap: 7 April to 30 September 1917, 1 October 1917 to 28
        // February 1918, 1 March to 11 November 1918. A month after that belongs to none of them.
        HistoryPeriod april;
        april.firstDay = 7, april.firstMonth = 4, april.lastDay = 30, april.lastMonth = 9;
        HistoryPeriod autumn;
        autumn.firstDay = 1, autumn.firstMonth = 10, autumn.lastDay = 28, autumn.lastMonth = 2, autumn.lastYear = 1918;
        autumn.field = "Laviéville", autumn.aces = {"McCudden"};
        autumn.aircraftName = "Sopwith Camel", autumn.model = "Sopwith_Camel";
        HistoryPeriod spring;
        spring.firstDay = 1, spring.firstMonth = 3, spring.firstYear = 1918;
        spring.lastDay = 11, spring.lastMonth = 11, spring.lastYear = 1918;
        spring.model = "SE5a_viper", spring.aircraftName = "SE5a";
        writeHistory({april, autumn, spring});
    }
};

TEST_F(SquadHistoryReading, TheSpanGivesTheCountTheStartAndTheAircraftUsed) {
    writeThreePeriods();
    t.state.GSquadHistoryRecord = 0;
    history.ReadSquadronSpan();
    EXPECT_EQ(history.span().SquadRecordCount, 3);
    EXPECT_EQ(history.span().SpanStartDay, 7);
    EXPECT_EQ(history.span().SpanStartMonth, 4);
    EXPECT_EQ(history.span().SpanStartYear, 1917);
    // Three periods but two names, since the first and third both read SE5a.
    EXPECT_EQ(view.texts["Timeline"], "SE5a ; Sopwith Camel ");
    EXPECT_EQ(t.state.GSquadHistoryRecord, 1);
    EXPECT_EQ(t.state.GHomeFieldKey, "KeyEstree Blanche");
    EXPECT_EQ(t.state.GSquadAceKeys[1], "Ball");
    EXPECT_FALSE(t.state.GDataFileError);
}

TEST_F(SquadHistoryReading, ARecordIsShownWithItsDateSeasonAndTexts) {
    writeThreePeriods();
    // The model is looked up in this list, so it must be filled before the record is shown.
    history.FillAircraftList();
    history.ReadSquadronSpan();
    t.state.GSquadHistoryRecord = 2;
    history.ShowSquadronRecord();
    EXPECT_EQ(t.state.GDay, 1);
    EXPECT_EQ(t.state.GMonth, 10);
    EXPECT_EQ(t.state.GYear, 1917);
    EXPECT_EQ(view.texts["CurrentDate"], "From: 1 October 1917\r\nTo: 28 February 1918");
    EXPECT_EQ(view.texts["Season"], " Autumn");
    EXPECT_EQ(view.texts["Squadron"], "No. 56 Squadron, Royal Flying Corps");
    EXPECT_EQ(view.texts["Location"], "56 Squadron RFC located in Flanders at Laviéville field.\r\n");
    EXPECT_EQ(view.texts["Description"],
              " Role : Fighter Pilot\r\n Attitude : Aggressive\r\n Morale : Good\r\n Status : Elite");
    EXPECT_EQ(view.texts["Aircraft"], " Flying the Sopwith Camel");
    EXPECT_EQ(view.aircraftColour, AIRCRAFT_AVAILABLE);
    EXPECT_EQ(t.state.GSquadAceKeys[1], "McCudden");
    EXPECT_EQ(t.state.GSquadronEmblem, "56 Squadron RFC.bmp");
    // The model yields two variants, checked in this order: _Sqd for the squadron, then _QC1,
    // which becomes the player's.
    EXPECT_EQ(t.state.GPlayerAircraft, "Sopwith_Camel_QC1");
    EXPECT_EQ(enlistment.certified, (std::vector<std::string>{"Sopwith_Camel_Sqd", "Sopwith_Camel_QC1"}));
    EXPECT_EQ(view.ops, (std::vector<std::string>{"SelectPeriodMap"}));
}

TEST_F(SquadHistoryReading, ARecordNumberBeyondTheHistoryRevertsToTheLatest) {
    writeThreePeriods();
    history.FillAircraftList();
    // 9 is past the last of three records; after one page the number is changed to 3 and that
    // record's date is taken.
    t.state.GSquadHistoryRecord = 9;
    history.ShowSquadronRecord();
    ASSERT_EQ(t.ui.pages.size(), 1u);
    EXPECT_EQ(t.ui.pages[0].text1,
              "No further historical location data for squad - reverting to latest squadron location date");
    EXPECT_EQ(t.ui.pages[0].heading, "INFORMATION");
    EXPECT_EQ(t.ui.pages[0].picture, "Logged");
    EXPECT_EQ(t.state.GSquadHistoryRecord, 3);
    EXPECT_EQ(t.state.GYear, 1918);
    EXPECT_EQ(t.state.GMonth, 3);
}

TEST_F(SquadHistoryReading, ADateIsShownWithTheFirstPeriodThatHoldsIt) {
    writeThreePeriods();
    history.ReadSquadronSpan();
    // January 1918 lies in the second period, which starts in 1917 and ends in 1918. Here the
    // number follows the date and not the other way round.
    t.state.GDay = 17, t.state.GMonth = 1, t.state.GYear = 1918;
    history.SquadronPeriodData();
    EXPECT_EQ(t.state.GSquadHistoryRecord, 2);
    EXPECT_EQ(t.state.GDay, 17);  // the chosen date stays
    EXPECT_EQ(t.state.GMonth, 1);

    t.state.GPlayerNation = "Germany";
    view.texts.clear();
    // December 1918 is after the last period. The date goes back to the start of the span, April
    // 1917, but the number stays at 2 and no text is written; a search by number reverts to the
    // latest record instead.
    t.state.GMonth = 12, t.state.GYear = 1918;
    history.SquadronPeriodData();
    ASSERT_EQ(t.ui.pages.size(), 1u);
    EXPECT_EQ(t.ui.pages[0].text1,
              "No further historical location data for squad - reverting to squadron location start date");
    EXPECT_EQ(t.ui.pages[0].heading, "INFORMATIONEN");
    EXPECT_EQ(t.ui.pages[0].picture, "LoggedG");
    EXPECT_EQ(t.state.GYear, 1917);
    EXPECT_EQ(t.state.GMonth, 4);
    EXPECT_EQ(t.state.GSquadHistoryRecord, 2);
    EXPECT_TRUE(view.texts.empty());
}

TEST_F(SquadHistoryReading, AnAircraftNotListedOrNotInstalledIsMarked) {
    writeThreePeriods();
    history.FillAircraftList();
    struct Case {
        int record;
        std::set<std::string> missing;
        bool invalid;
        std::vector<std::string> certified;
    };
    // The last case follows three failures, so it also shows that the invalid flag, the text and
    // the colour are set back.
    const Case cases[] = {
        // A viper model counts as listed when a list entry holds "viper" too: SE5a_viper is not listed here.
        {3, {}, true, {"se5a-viper_Sqd"}},
        {1, {"SE5a_Sqd"}, true, {"SE5a_Sqd"}},  // the player's variant is not checked after a failed squadron's
        {1, {"SE5a_QC1"}, true, {"SE5a_Sqd", "SE5a_QC1"}},
        {1, {}, false, {"SE5a_Sqd", "SE5a_QC1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        enlistment.missing = c.missing;
        enlistment.certified.clear();
        t.state.GSquadHistoryRecord = c.record;
        history.ShowSquadronRecord();
        EXPECT_EQ(t.state.GCraftInvalid, c.invalid);
        EXPECT_EQ(enlistment.certified, c.certified);
        const std::string flying = " Flying the SE5a";
        EXPECT_EQ(view.texts["Aircraft"], c.invalid ? flying + " ... Craft Not Available Yet...." : flying);
        EXPECT_EQ(view.aircraftColour, c.invalid ? AIRCRAFT_MISSING : AIRCRAFT_AVAILABLE);
        EXPECT_EQ(t.state.GPlayerAircraft.empty(), c.invalid);
    }
}

TEST_F(SquadHistoryReading, AViperModelIsListedWhenTheListHasAViper) {
    // Replaces the base list, so that a viper entry is there to match record 3, which failed
    // against the usual list.
    writeAircraft("Britain", 0, {aircraftRecord({"se5a-viper"})});
    writeThreePeriods();
    history.FillAircraftList();
    t.state.GSquadHistoryRecord = 3;
    history.ShowSquadronRecord();
    EXPECT_FALSE(t.state.GCraftInvalid);
}

TEST_F(SquadHistoryReading, ADamagedRecordBeforeTheOneSoughtEndsInThreeBoxes) {
    HistoryPeriod damaged;
    // One trailing space is enough to fail the end mark: the comparison is exact.
    damaged.end = "EOR ";
    writeHistory({HistoryPeriod{}, damaged, HistoryPeriod{}});
    const std::string file = path("ScratchPad\\56Sqn.txt");
    for (bool byDate : {false, true}) {
        SCOPED_TRACE(byDate);
        t.ui.calls.clear();
        t.state.GDataFileError = false;
        // A failed pass leaves 0 here and the error flag set, so both are put back before the
        // next. Record 3 and December 1917 both lie beyond the first record, so either search
        // meets the damaged record 2.
        t.state.GSquadHistoryRecord = 3;
        t.state.GMonth = 12, t.state.GYear = 1917;
        byDate ? history.SquadronPeriodData() : history.ShowSquadronRecord();
        EXPECT_TRUE(t.state.GDataFileError);
        EXPECT_EQ(t.state.GSquadHistoryRecord, 0);
        EXPECT_EQ(boxes(), (std::vector<std::string>{
                               "Squadron Data File Error EOR Check = EOR  Record Number 2",
                               file + " Total Records: 3 Lines Per Record: 58",
                               " Fatal error reading file : " + file + " - suggest re-installing QEL",
                           }));
    }
    history.ReadSquadronSpan();  // the span fails on the same record but leaves the number to the next one
    EXPECT_EQ(t.state.GSquadHistoryRecord, 0);
}

TEST_F(SquadHistoryReading, AHistoryWithoutRecordsIsReportedOnceAndNotReadAgainAndAgain) {
    writeEnciphered("ScratchPad/56Sqn.txt", "0\r\n58\r\n", "56Sqn");
    history.ReadSquadronSpan();
    EXPECT_TRUE(t.state.GDataFileError);
    EXPECT_EQ(boxes().size(), 3u);
    t.ui.calls.clear();
    // With no records, reverting to the latest would lead to number 0 and another try; the reading
    // must end in the three boxes without a page.
    t.state.GSquadHistoryRecord = 1;
    history.ShowSquadronRecord();
    EXPECT_EQ(boxes().size(), 3u);
    EXPECT_TRUE(t.ui.pages.empty());
    EXPECT_EQ(t.state.GSquadHistoryRecord, 0);
}

TEST_F(SquadHistoryReading, TheSquadronListHoldsTheRolesSquadrons) {
    writePlain("BritainFighterSquadrons.txt", "2\r\n56Sqn\r\n46Sqn\r\n");
    history.LoadSquadronList();
    EXPECT_EQ(view.squadrons.ops, (std::vector<std::string>{"clear", "text Select", "add 56Sqn", "add 46Sqn"}));

    writePlain("BritainFighterSquadrons.txt", "0\r\n");
    history.LoadSquadronList();
    EXPECT_EQ(view.squadrons.text, "None In This Phase");
    EXPECT_FALSE(t.state.GDataFileError);

    // The list takes 200 names: those are added and the 201st sets the error flag, whereas the
    // count of 0 above is no error.
    std::string many = "201\r\n";
    for (int i = 1; i <= 201; ++i) many += "Sqn" + std::to_string(i) + "\r\n";
    writePlain("BritainFighterSquadrons.txt", many);
    history.LoadSquadronList();
    EXPECT_EQ(view.squadrons.items.size(), 200u);
    EXPECT_TRUE(t.state.GDataFileError);
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "Squadrons File Error Record Number 201",
                           path("BritainFighterSquadrons.txt") + " Total Records: 201. Try Re-installing QEL!",
                       }));
}

TEST_F(SquadHistoryReading, TheAircraftListHoldsTheModelsOfTheBaseFileAndThePacks) {
    // Number 0 is the base file, higher numbers are the packs. No number 2 is written here, yet
    // DH4 from number 3 is listed, so a gap does not end the search.
    writeAircraft("Britain", 1, {aircraftRecord({"Bristol_F2B", "Bristol Fighter"})});
    writeAircraft("Britain", 3, {aircraftRecord({"DH4"})});
    history.FillAircraftList();
    EXPECT_EQ(view.models.ops, (std::vector<std::string>{"clear", "add SE5a", "add Sopwith_Camel", "add Bristol_F2B",
                                                         "add DH4", "text SE5a"}));
    EXPECT_EQ(history.aircraftModels().size(), 4u);
}

} // namespace
} // namespace qel
