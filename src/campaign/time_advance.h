#pragma once
// The move of the campaign to the player's next mission, or past the days he
// was away, with the start-of-day work: the month roll, the squad's day, the
// arrival at a new field, the war period, the armistice, the squadron's data
// and duty roster, the promotion and the pages that tell of it all.

#include "campaign/data_refresh.h"
#include "data/rank_files.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct MissionBriefState;
struct SharedState;
class Random;

// What the time advance runs in the other parts of the program.
class TimeAdvanceSteps {
public:
    virtual ~TimeAdvanceSteps() = default;
    // Unloads the information page when it is loaded.
    virtual void unloadInformationPage() = 0;
    // Simulator file staging: the war period of the date; false when it stopped.
    virtual bool SetPeriod() = 0;
    // The campaign office's data refresh and duty roster.
    virtual RefreshOutcome DataRefresh() = 0;
    virtual bool DutyRoster() = 0;
    // The briefing screen's date line and clock box.
    virtual void showBriefingDate(std::string_view dateLine, std::string_view clock) = 0;
};

// The minutes the clock moves after a flight (before the flight time is
// added), by option; each true test replaces the value.
struct TimeStepRow {
    int row;
    enum class When { Light, Medium, Heavy, HistoricalFlyingDay, QuickOrSingle } when;
    int minutes;
};
inline constexpr std::array<TimeStepRow, 5> TIME_STEPS{{
    {1, TimeStepRow::When::Light,               1400},
    {2, TimeStepRow::When::Medium,               400},
    {3, TimeStepRow::When::Heavy,                200},
    {4, TimeStepRow::When::HistoricalFlyingDay,  200},
    {5, TimeStepRow::When::QuickOrSingle,         15},
}};

// The minutes of the step, the flight time included; 0 when no option applies
// (the flight time is not added then either).
int timeStepMinutes(const SharedState& s);

// The hours in which missions start: 6 to 16 in spring and summer, 8 to 15
// under any other season.
struct DayWindow {
    int earliest;
    int latest;
};
DayWindow dayWindow(std::string_view season);

// The hour of the first mission of a day: the earliest hour and a drawn
// offset, 0..5 light, 0..3 medium, 0..2 heavy or historical (CInt, halves to
// even); `hour` unchanged with none of these options.
int firstMissionHour(const SharedState& s, Random& random, int earliest, int hour);

// The promotion the new day brings, worked out before anything moves.
struct Promotion {
    enum class Kind {
        None,     // not due, the rank not found, or found in the last record
        TopRank,  // due, but the rank is one of the six highest: level 1, no promotion
        Promoted,
    } kind = Kind::None;
    int rankLevel = 0;    // Promoted: 10 - the line of the old rank, at least 1
    std::string newRank;  // Promoted: the next record's title
};

// True when the prestige gained since the last promotion is above the
// threshold (less 300 on "Easy" and 800 on "Easiest" realism).
bool promotionDue(const SharedState& s);
// The promotion by the rank file's lines (count, lines per record, then
// three-line records, most junior first); nothing when the file ends before
// the rank or its successor is read, or its count is not a number.
std::optional<Promotion> promotionFromRankFile(const SharedState& s, std::string_view rankFileBytes);
std::optional<Promotion> promotionFromRankFile(const SharedState& s, const RankFile& file);

// How an advance ended.
enum class TimeAdvanceEnd {
    Done,
    PageGone,   // a day or welcome-back page went without being closed: the rest was skipped
    DataError,  // GDataFileError after the war period, armistice, refresh and roster
    Error,      // "error advancing time (TimeAdvance)": nothing changed
};

// The advance. A failure (the roster places, the squad events, a missing or
// short rank file when a new day brings a promotion) leaves the campaign
// where it was.
TimeAdvanceEnd TimeAdvance(AppContext& ctx, MissionBriefState& brief, TimeAdvanceSteps& steps);

} // namespace qel
