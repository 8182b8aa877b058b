/*
 * Answers month, season, date and daylight questions for the campaign clock from one table of
 * twelve rows. The month functions reach that table through a single range-checked lookup, and
 * each turns a failed lookup into its own default: 31 days, an empty text or no season. Rolling
 * the date over uses the same month lengths, so the calendar and its texts agree on where a month
 * ends.
 */
#include "data/calendar.h"

#include "state/campaign_state.h"

#include <array>

namespace qel {

namespace {

struct MonthRow {
    int month;
    int days;
    std::string_view name;
    std::string_view shortName;
    std::string_view season;
};

// Row order matters: the lookup goes by position, month 1 at index 0, and does not read the
// `month` column.
constexpr std::array<MonthRow, 12> MONTHS{{
    // month  days  name          short  season
    {1,       31,   "January",    "Jan", "Winter"},
    {2,       28,   "February",   "Feb", "Winter"},
    {3,       31,   "March",      "Mar", "Winter"},
    {4,       30,   "April",      "Apr", "Spring"},
    {5,       31,   "May",        "May", "Spring"},
    {6,       30,   "June",       "Jun", "Spring"},
    {7,       31,   "July",       "Jul", "Summer"},
    {8,       31,   "August",     "Aug", "Summer"},
    {9,       30,   "September",  "Sep", "Summer"},
    {10,      31,   "October",    "Oct", "Autumn"},
    {11,      30,   "November",   "Nov", "Autumn"},
    {12,      31,   "December",   "Dec", "Autumn"},
}};

// Gives null outside 1..12, so a caller must test the row before using it.
const MonthRow* monthRow(int month) {
    if (month < 1 || month > 12) return nullptr;
    return &MONTHS[static_cast<size_t>(month - 1)];
}

std::string twoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

} // namespace

int monthLength(int month) {
    const MonthRow* row = monthRow(month);
    return row ? row->days : 31;
}

std::string_view monthName(int month) {
    const MonthRow* row = monthRow(month);
    return row ? row->name : std::string_view{};
}

std::string_view shortMonthName(int month) {
    const MonthRow* row = monthRow(month);
    return row ? row->shortName : std::string_view{};
}

std::optional<std::string_view> seasonOfMonth(int month) {
    const MonthRow* row = monthRow(month);
    if (!row) return std::nullopt;
    return row->season;
}

std::string dateText(int day, int month, int year) {
    return std::to_string(day) + " " + std::string(monthName(month)) + " " + std::to_string(year);
}

std::string missionDateText(int day, int month, int year) {
    return std::to_string(month) + "/" + std::to_string(day) + "/" + std::to_string(year);
}

std::string clockText(int hour, int minute) { return twoDigits(hour) + "h" + twoDigits(minute); }

// Both limits are inclusive and minutes play no part: 18h59 in summer is still day, 19h00 is not.
bool isDaytime(std::string_view season, int hour) {
    if (season == "Spring" || season == "Summer") return hour >= 5 && hour <= 18;
    return hour >= 6 && hour <= 17;
}

void AdvanceMonth(CampaignState& c) {
    // Every pass takes at least 28 days off, so the loop ends.
    while (c.GDay > monthLength(c.GMonth)) {
        // The days come off before the month moves on, because the length is that of the month
        // being left. Day 40 of December 1917 becomes 40 - 31 = 9, month 13 wraps to 1, and the
        // date is 9 January 1918.
        c.GDay -= monthLength(c.GMonth);
        c.GDayChanged = true;
        if (++c.GMonth == 13) {
            c.GMonth = 1;
            ++c.GYear;
        }
    }
}

} // namespace qel
