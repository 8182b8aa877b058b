/*
 * Drives SquadHistory over files on disk and records what it sends out. HistoryPeriod values
 * become 58-line records through historyRecord, and writeHistory enciphers them into the
 * squadron's file. What SquadHistory displays arrives in RecordingHistoryView, and what it passes
 * on to the enlistment arrives in RecordingEnlistment. SetUp writes the aircraft and aces files
 * but no history, so a test has to call writeHistory before it loads a squadron.
 */
#pragma once
// A squadron's history file, the nation's aircraft file and aces file in a
// temporary campaign data folder, with the squadron history's view and its
// neighbours recorded.

#include "enlist/enlist_neighbours.h"
#include "enlist/squad_history.h"
#include "enlist/squad_history_choice.h"
#include "enlist/squad_history_view.h"

#include "data/aircraft_data_fixture.h"
#include "data/recording_list.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace qel::test {

// One period of a squadron's history.
struct HistoryPeriod {
    // The defaults run from 1 January to 30 June 1917, a span that contains the death date in
    // acesText. A test can thus see how an ace is shown when he dies within a period.
    int firstDay = 1, firstMonth = 1, firstYear = 1917;
    int lastDay = 30, lastMonth = 6, lastYear = 1917;
    std::string aircraftName = "SE5a";
    std::string model = "SE5a";
    std::string field = "Estree Blanche";
    std::string unit = "56 Squadron RFC";
    std::string region = "Flanders";
    std::vector<std::string> aces = {"Ball"};
    std::string end = "EOR";
};

// Line numbers start at 1 in set, while the vector starts at 0. Lines that are not set stay empty.
inline Record historyRecord(const HistoryPeriod& p) {
    Record r(58, "");
    auto set = [&](int k, std::string v) { r[static_cast<size_t>(k - 1)] = std::move(v); };
    set(1, "Elite");
    set(2, "No. 56 Squadron, Royal Flying Corps");
    set(3, "Names\\BritishPilots");
    set(4, p.field);
    set(5, "Key" + p.field);
    set(6, std::to_string(p.firstDay)), set(7, std::to_string(p.firstMonth)), set(8, std::to_string(p.firstYear));
    set(9, std::to_string(p.lastDay)), set(10, std::to_string(p.lastMonth)), set(11, std::to_string(p.lastYear));
    set(16, p.aircraftName);
    set(17, p.model);
    set(18, "56Sqn_SE5a");
    set(19, "SE5a");
    for (int i = 0; i < 10; ++i)
        set(40 + i, static_cast<size_t>(i) < p.aces.size() ? p.aces[static_cast<size_t>(i)] : "NULL");
    set(50, p.region);
    set(53, p.unit);
    set(54, "Fighter");
    set(55, "Aggressive");
    set(56, "Good");
    r.back() = p.end;
    return r;
}

// Texts are kept by box name, so only the last one set remains, while ops keeps the order of the
// other calls. Setting a text leaves no trace in ops, which keeps the sequence of map steps easy
// to compare.
class RecordingHistoryView : public SquadHistoryView {
public:
    void setAcesText(std::string_view t) override { set("AcesList", t); }
    void setTimeline(std::string_view t) override { set("Timeline", t); }
    void setCurrentDate(std::string_view t) override { set("CurrentDate", t); }
    void setSeason(std::string_view t) override { set("Season", t); }
    void setAircraft(std::string_view t, RgbColour colour) override {
        set("Aircraft", t);
        // Kept apart from the text, since the texts map holds strings only.
        aircraftColour = colour;
    }
    void setSquadron(std::string_view t) override { set("Squadron", t); }
    void setLocation(std::string_view t) override { set("Location", t); }
    void setDescription(std::string_view t) override { set("Description", t); }
    ListSink& squadronsList() override { return squadrons; }
    ListSink& searchList2() override { return models; }
    void setSearchList2Visible(bool visible) override { ops.push_back(visible ? "show list2" : "hide list2"); }
    void DisplaySquadEmblem() override { ops.push_back("DisplaySquadEmblem"); }
    void processEvents() override { ops.push_back("events"); }
    void SelectPeriodMap() override { ops.push_back("SelectPeriodMap"); }
    // Calls that go through step can be made to fail with failAt; those that append to ops
    // directly cannot.
    void UpdateMapView() override { step("UpdateMapView"); }
    void LoadMapPictures() override { step("LoadMapPictures"); }
    void ReadHomeFieldData() override { step("ReadHomeFieldData"); }
    void HomeFieldMapPosition() override { step("HomeFieldMapPosition"); }
    void centreOnHomeField() override { ops.push_back("centreOnHomeField"); }
    void PlotHomeDrome() override { step("PlotHomeDrome"); }
    void RefreshMapPicture() override { step("RefreshMapPicture"); }
    void Centre_Click() override { ops.push_back("Centre_Click"); }

    // The map steps the view's own fault may fail, setting this flag.
    void failAt(std::string name, bool* flag) {
        // The name must be one that is passed to step, or nothing fails. The flag belongs to the
        // caller and has to outlive the calls made on the view.
        failing = std::move(name);
        failFlag = flag;
    }
    // The calls made, apart from the record display and the lists.
    std::vector<std::string> ops;
    std::map<std::string, std::string> texts;
    RgbColour aircraftColour;
    RecordingList squadrons;
    RecordingList models;

private:
    void set(const std::string& name, std::string_view text) { texts[name] = std::string(text); }
    void step(const std::string& name) {
        // Logged before the failure is raised, so the failing step itself still appears in ops.
        ops.push_back(name);
        // The flag is only ever raised here, never cleared. Without a call to failAt the pointer
        // is null and all steps succeed.
        if (name == failing && failFlag) *failFlag = true;
    }
    std::string failing;
    bool* failFlag = nullptr;
};

// The enlistment screen and the other parts as Done and the aircraft test reach them.
class RecordingEnlistment : public EnlistNeighbours, public EnlistmentChoiceView {
public:
    explicit RecordingEnlistment(SharedState& state) : m_state(state) {}
    void QELCraftCertify(std::string& variant) override {
        // Kept out of calls, so certification checks do not disturb a test that compares that list
        // exactly.
        certified.push_back(variant);
        m_state.GCraftInvalid = missing.count(variant) > 0;
    }
    void Show_Aircraft_Stats(std::string& nation, std::string& craft) override {
        calls.push_back("Show_Aircraft_Stats " + nation + " " + craft);
    }
    bool ShowSquadHistory() override { return true; }
    // With built set to false the caller gets a null pointer, as when there is no enlistment
    // screen.
    EnlistmentChoiceView* enlistmentScreen() override { return built ? this : nullptr; }
    // This and the two below leave no trace, so a test cannot tell from the log whether they were
    // called.
    void UnloadPilotStats() override {}
    void ShowNewPilotDossier(int) override {}
    void ChangeActivePilot() override {}

    void showSquadronChosen() override { calls.push_back("showSquadronChosen"); }
    void Rank() override { calls.push_back("Rank"); }
    void setEnlistmentMonthYear(std::string_view m, std::string_view y) override {
        calls.push_back("Month " + std::string(m) + " Year " + std::string(y));
    }
    void SquadronData() override { calls.push_back("SquadronData"); }
    void DisplaySquadEmblem() override { calls.push_back("DisplaySquadEmblem"); }
    void Aces() override { calls.push_back("Aces"); }
    void setCurrentSquadron(std::string_view s) override { calls.push_back("CurrentSquadron " + std::string(s)); }
    void setDateOfEnlistment(std::string_view t) override { calls.push_back("DOE " + std::string(t)); }
    // No space is added after the word because the season text brings its own: " Winter" is logged
    // as "StartSeason Winter".
    void setStartSeason(std::string_view s) override { calls.push_back("StartSeason" + std::string(s)); }
    void hideSelectASquad() override { calls.push_back("hideSelectASquad"); }
    void showEnlistment() override { calls.push_back("showEnlistment"); }

    std::vector<std::string> certified;
    std::set<std::string> missing;  // variants that fail the installation check
    std::vector<std::string> calls;
    bool built = true;

private:
    SharedState& m_state;
};

class SquadHistoryTest : public AircraftDataTest {
protected:
    void SetUp() override {
        AircraftDataTest::SetUp();
        // The context only borrows the pointer; the object is a member of this fixture.
        t.context.enlist = &enlistment;
        t.state.GPlayerNation = "Britain";
        t.state.GPlayerSquadron = "56Sqn";
        t.state.GSquadronRole = "Fighter";
        // The first model is the one HistoryPeriod names by default, so a default period flies an
        // aircraft that the nation's file contains.
        writeAircraft("Britain", 0, {aircraftRecord({"SE5a"}), aircraftRecord({"Sopwith_Camel"})});
        writePlain("BritainAces.txt", acesText());
    }
    void writeHistory(const std::vector<HistoryPeriod>& periods, const std::string& squadron = "56Sqn") {
        std::vector<Record> records;
        for (const HistoryPeriod& p : periods) records.push_back(historyRecord(p));
        // The squadron's name serves both as the file name and as the key seed, so the two cannot
        // drift apart.
        writeEnciphered("ScratchPad/" + squadron + ".txt", recordFileText(records), squadron);
    }
    // Ball died on 7 May 1917; McCudden lived through the war.
    static std::string acesText() {
        auto ace = [](const char* key, const char* first, const char* last, const char* d, const char* m,
                      const char* y, const char* rank) {
            Record r(18, "");
            r[0] = key, r[1] = first, r[2] = last, r[6] = d, r[7] = m, r[8] = y, r[16] = rank, r[17] = "EOR";
            return r;
        };
        // The second ace has "xx" for a day and an empty month and year, which gives a record
        // without a usable date of death. An "EOF" line follows the records.
        return recordFileText({ace("Ball", "Albert", "Ball", "7", "5", "1917", "Captain"),
                               ace("McCudden", "James", "McCudden", "xx", "", "", "Major")}) +
               "EOF\r\n";
    }

    RecordingHistoryView view;
    RecordingEnlistment enlistment{t.state};
    // Declared after view, because members are built in order of declaration and this one receives
    // the view in its constructor.
    SquadHistory history{t.context, view};
};

} // namespace qel::test
