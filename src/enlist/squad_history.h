#pragma once
// The squadron history: a squadron's history file read whole (its span and
// every aircraft it flew), shown one record at a time by number or by date,
// and the order in which the screen's load, steps and lists call the
// readers, the emblem, the aces and the map. QELSquadHistory shows it.

#include "data/squadron_period.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;
class SquadHistoryView;

// What ReadSquadronSpan leaves for the other procedures; valid until the next one.
struct SquadHistorySpan {
    int SquadRecordCount = 0;  // records in the squadron's file
    int SpanStartDay = 0;      // the first record's start
    int SpanStartMonth = 0;
    int SpanStartYear = 0;
    std::string AircraftUsedList;  // every aircraft the squadron flew, three names a line
};

// The display name the "Aircraft Used" list gives line 16 of a record.
std::string aircraftUsedName(std::string_view name);
// Adds `name` unless the list holds it already (anywhere, case-blind);
// `added` counts the names appended so far, which decides the separator.
void addAircraftUsed(std::string& list, int& added, std::string_view name);
// Drops a trailing " ;" ("a ; b ; " ends "a ; b "); false for a list too short to hold a name.
bool finishAircraftUsed(std::string& list);

// Whether `period` holds the month `month` of `year`: year and month compared
// together against the period's first and last month, days not at all.
bool periodHoldsMonth(const SquadronPeriodRecord& period, int month, int year);

class SquadHistory {
public:
    SquadHistory(AppContext& context, SquadHistoryView& view);

    // The readers of the squadron's file.
    void ReadSquadronSpan();
    void ShowSquadronRecord();
    void SquadronPeriodData();
    // The nation's aircraft models into SearchList2, base file then packs.
    void FillAircraftList();
    // The nation's squadrons of the role into SquadronsList.
    void LoadSquadronList();
    void Aces();

    // The screen's load after its scaling and the map view's start state;
    // false when it ended on a data-file error.
    bool Form_Load();
    // The record steps; they wrap within 1..SquadRecordCount.
    void NextRecord_Click();
    void PrevRecord_Click();
    // A squadron picked in SquadronsList; a search type in SearchList1.
    void SquadronsList_Click(const std::string& squadron);
    void SearchList1_Click(const std::string& searchType);
    // "Aircraft Stats" and a click on the aircraft box.
    void AircraftStats_Click();

    const SquadHistorySpan& span() const { return m_span; }
    const std::vector<std::string>& aircraftModels() const { return m_models; }
    bool aircraftListShown() const { return m_aircraftListShown; }

private:
    void openOnSpanOrRecord();
    void recordRefresh();
    void showRecord(const SquadronPeriodRecord& record);
    void testAircraft();
    void clickSound();

    AppContext& m_context;
    SquadHistoryView& m_view;
    SquadHistorySpan m_span;
    std::vector<std::string> m_models;  // SearchList2's items as read
    bool m_aircraftListShown = false;
};

} // namespace qel
