/*
 * Drives the squadron history screen through its load, record steps, squadron pick, search types
 * and Done, and checks the order of the calls it makes. The view logs map and list work in
 * view.ops, the enlistment screen logs in enlistment.calls, and the chosen squadron, record number
 * and date live in t.state, which the handlers share. The step, pick and search tests run
 * Form_Load first, while Back_Click needs just the context and an exit. Logs pile up from call to
 * call, so a test clears them before the action it measures.
 */
#include "squad_history_fixture.h"

namespace qel {
namespace {

using test::HistoryPeriod;

using Ops = std::vector<std::string>;

// The ten calls that end a load, a record step and a squadron pick alike. SelectPeriodMap is left
// out because its count differs: twice in a load, once for the others.
const Ops RECORD_REFRESH = {"DisplaySquadEmblem", "UpdateMapView",     "LoadMapPictures", "ReadHomeFieldData",
                            "HomeFieldMapPosition", "centreOnHomeField", "UpdateMapView",   "PlotHomeDrome",
                            "RefreshMapPicture",    "Centre_Click"};

Ops concat(std::initializer_list<Ops> parts) {
    Ops all;
    for (const Ops& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

class SquadHistorySteps : public test::SquadHistoryTest {
protected:
    // The base set-up runs first, then three records are written for 56Sqn and one for 46Sqn. The
    // starts differ, 1/1/1917, 1/7/1917 and a day in 1918 against 14/3/1917, so the date alone
    // tells which record is on screen.
    void SetUp() override {
        SquadHistoryTest::SetUp();
        writePlain("BritainFighterSquadrons.txt", "2\r\n56Sqn\r\n46Sqn\r\n");
        HistoryPeriod second;
        second.firstDay = 1, second.firstMonth = 7, second.lastMonth = 12;
        HistoryPeriod third;
        third.firstYear = 1918, third.lastYear = 1918;
        writeHistory({HistoryPeriod{}, second, third});
        HistoryPeriod only;
        only.firstDay = 14, only.firstMonth = 3, only.unit = "46 Squadron RFC";
        writeHistory({only}, "46Sqn");
    }
    std::string date() const {
        return std::to_string(t.state.GDay) + "/" + std::to_string(t.state.GMonth) + "/" + std::to_string(t.state.GYear);
    }
};

TEST_F(SquadHistorySteps, TheLoadOpensOnTheStartDateOrOnTheGivenRecord) {
    // Record 2 is asked for in both passes: by date the load ignores it and writes 1 back, by
    // record it keeps 2.
    for (bool byRecord : {false, true}) {
        SCOPED_TRACE(byRecord);
        view.ops.clear();
        t.state.GSquadHistoryByRecord = byRecord;
        t.state.GSquadHistoryRecord = 2;
        t.state.GDataFileError = true;  // left by an earlier screen: no reason to stop this one
        EXPECT_TRUE(history.Form_Load());
        EXPECT_EQ(t.state.GSquadHistoryRecord, byRecord ? 2 : 1);
        EXPECT_EQ(date(), byRecord ? "1/7/1917" : "1/1/1917");
        EXPECT_EQ(view.ops, (Ops{"SelectPeriodMap", "SelectPeriodMap", "DisplaySquadEmblem", "UpdateMapView",
                                 "LoadMapPictures", "ReadHomeFieldData", "HomeFieldMapPosition", "centreOnHomeField",
                                 "UpdateMapView", "PlotHomeDrome", "RefreshMapPicture", "Centre_Click"}));
        EXPECT_EQ(view.squadrons.text, "56Sqn");
        // Ball fell on 7 May 1917.
        EXPECT_EQ(view.texts["AcesList"], std::string("Aces in Squadron: \r\nCaptain Albert Ball ") +
                                              (byRecord ? "\"KIA\"" : "\"Active\"") + "\r\n");
    }
}

TEST_F(SquadHistorySteps, TheLoadEndsAtTheFirstMapStepThatFails) {
    // The failing step is itself logged, so it is the last entry, and the aces text, which comes
    // after the map steps, must not appear.
    view.failAt("ReadHomeFieldData", &t.state.GDataFileError);
    EXPECT_FALSE(history.Form_Load());
    EXPECT_EQ(view.ops.back(), "ReadHomeFieldData");
    EXPECT_EQ(view.texts.count("AcesList"), 0u);
}

TEST_F(SquadHistorySteps, TheRecordStepsWrapAroundWithTheWholeRefresh) {
    history.Form_Load();
    struct Step {
        bool next;
        int record;
    };
    // From record 1 of three: back wraps to 3, then goes to 2, forward to 3, and forward again
    // wraps to 1.
    const Step steps[] = {{false, 3}, {false, 2}, {true, 3}, {true, 1}};
    for (const Step& step : steps) {
        view.ops.clear();
        step.next ? history.NextRecord_Click() : history.PrevRecord_Click();
        EXPECT_EQ(t.state.GSquadHistoryRecord, step.record);
        // Only the forward step lets events run before it selects the map.
        const Ops before = step.next ? Ops{"events", "SelectPeriodMap"} : Ops{"SelectPeriodMap"};
        EXPECT_EQ(view.ops, concat({before, RECORD_REFRESH}));
    }

    // A one-record history shows its record again either way.
    history.SquadronsList_Click("46Sqn");
    for (bool next : {true, false}) {
        view.ops.clear();
        next ? history.NextRecord_Click() : history.PrevRecord_Click();
        EXPECT_EQ(t.state.GSquadHistoryRecord, 1);
        EXPECT_EQ(date(), "14/3/1917");
        EXPECT_EQ(view.ops.size(), RECORD_REFRESH.size() + (next ? 2u : 1u));
    }
}

TEST_F(SquadHistorySteps, APickedSquadronOpensOnItsFirstRecord) {
    // Number 3 exists for 56Sqn but not for 46Sqn, which has one record, so the pick must reset it
    // even when the history opens by record.
    t.state.GSquadHistoryByRecord = true;
    t.state.GSquadHistoryRecord = 3;
    history.Form_Load();
    view.ops.clear();
    history.SquadronsList_Click("46Sqn");
    EXPECT_EQ(t.state.GPlayerSquadron, "46Sqn");
    EXPECT_EQ(t.state.GSquadHistoryRecord, 1);
    EXPECT_EQ(date(), "14/3/1917");
    EXPECT_EQ(t.state.GSquadronUnitName, "46 Squadron RFC");
    EXPECT_EQ(view.ops, concat({{"events", "SelectPeriodMap"}, RECORD_REFRESH}));
}

TEST_F(SquadHistorySteps, ASearchTypeShowsOrHidesTheAircraftListAndShowsTheRecordAgain) {
    history.Form_Load();
    // Moves to record 2 first, so that the return to record 1 below can be seen.
    history.NextRecord_Click();
    for (const char* type : {"Aircraft", "Nothing"}) {
        SCOPED_TRACE(type);
        const bool aircraft = std::string(type) == "Aircraft";
        view.ops.clear();
        view.models.ops.clear();
        history.SearchList1_Click(type);
        EXPECT_EQ(history.aircraftListShown(), aircraft);
        EXPECT_EQ(view.models.ops.empty(), !aircraft);
        // By date: the first record again; the map picture is not loaded again.
        EXPECT_EQ(t.state.GSquadHistoryRecord, 1);
        Ops expected = {"SelectPeriodMap", "SelectPeriodMap", "DisplaySquadEmblem", "ReadHomeFieldData",
                        "Centre_Click", "PlotHomeDrome"};
        // Showing is the last call and hiding the first, which is why one is appended and the
        // other goes in at the front.
        if (aircraft)
            expected.push_back("show list2");
        else
            expected.insert(expected.begin(), "hide list2");
        EXPECT_EQ(view.ops, expected);
    }
}

TEST_F(SquadHistorySteps, TheAircraftDataSheetNeedsAnAircraft) {
    history.Form_Load();
    history.AircraftStats_Click();
    EXPECT_EQ(enlistment.calls, (std::vector<std::string>{"Show_Aircraft_Stats Britain SE5a"}));
    enlistment.calls.clear();
    // The sheet is asked for by the model SE5a, but GPlayerAircraft is the gate: once it is empty
    // the click does nothing.
    t.state.GPlayerAircraft.clear();
    history.AircraftStats_Click();
    EXPECT_TRUE(enlistment.calls.empty());
}

// Done, as the screen sees it.
class RecordingExit : public SquadHistoryExit {
public:
    void processEvents() override { calls.push_back("events"); }
    std::string seasonText() const override { return " Spring"; }
    void stopDrag() override { calls.push_back("stopDrag"); }
    void unloadHistory() override { calls.push_back("unload"); }
    std::vector<std::string> calls;
};

TEST_F(SquadHistorySteps, DoneWritesTheChoiceBackInOrder) {
    // No load is needed: Done works from this shared date, which comes back as month 3 and as the
    // text 5 March 1917.
    t.state.GDay = 5, t.state.GMonth = 3, t.state.GYear = 1917;
    RecordingExit exit;
    EXPECT_TRUE(Back_Click(t.context, exit));
    EXPECT_EQ(enlistment.calls, (std::vector<std::string>{
                                    "showSquadronChosen", "Rank", "Month 3 Year 1917", "SquadronData",
                                    "DisplaySquadEmblem", "Aces", "CurrentSquadron 56Sqn",
                                    "DOE Date of Enlistment: 5 March 1917", "StartSeason Spring", "hideSelectASquad",
                                    "showEnlistment"}));
    EXPECT_EQ(exit.calls, (std::vector<std::string>{"events", "stopDrag", "unload"}));
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(SquadHistorySteps, DoneWithAnAircraftNotAvailableAsksFirst) {
    t.state.GCraftInvalid = true;
    RecordingExit exit;
    // A refusal must leave both screens untouched, so the question comes before even the first
    // processEvents.
    t.ui.confirmAnswers = {false};
    EXPECT_FALSE(Back_Click(t.context, exit));
    EXPECT_EQ(t.ui.texts("confirm"),
              (std::vector<std::string>{"Craft is not available! You will be unable to enlist - still exit?"}));
    EXPECT_TRUE(enlistment.calls.empty());
    EXPECT_TRUE(exit.calls.empty());

    t.ui.confirmAnswers = {true};
    EXPECT_TRUE(Back_Click(t.context, exit));
    EXPECT_EQ(enlistment.calls.size(), 11u);
}

TEST_F(SquadHistorySteps, DoneAfterAFailedLoadOnlyReturns) {
    // With the error flag set, none of the choice is written back and the drag is not stopped; the
    // enlistment screen is shown and the history unloaded.
    t.state.GDataFileError = true;
    RecordingExit exit;
    EXPECT_TRUE(Back_Click(t.context, exit));
    EXPECT_EQ(enlistment.calls, (std::vector<std::string>{"showEnlistment"}));
    EXPECT_EQ(exit.calls, (std::vector<std::string>{"events", "unload"}));

    // Without an enlistment screen in the build the history still closes.
    enlistment.built = false;
    enlistment.calls.clear();
    t.state.GDataFileError = false;
    EXPECT_TRUE(Back_Click(t.context, exit));
    EXPECT_TRUE(enlistment.calls.empty());
}

} // namespace
} // namespace qel
