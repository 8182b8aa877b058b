#pragma once
// Which war period a squadron's new airfield is looked up in. A posting that
// begins tomorrow, when tomorrow starts another war period, must be found in
// that period's airfields, and the period's global layer must be in place
// before the transfer flight: those last days of a period are the
// look-ahead days.

#include <array>
#include <optional>
#include <string_view>

namespace qel {

struct LookAheadRow {
    int row;
    int year;                 // 1914..1917 for a year's end, 1916..1918 within a year
    int month;                // 1..12
    int fromDay;              // the look-ahead days run from this day to the month's end
    std::string_view folder;  // the period that begins after them, below "Period\"
};

// Lookup: the date's own period (war_period.h); on a date of a row from its
// first day on, the row's period instead. May 1916 and May 1917 look ahead
// from the 30th; the two year ends 1916 and 1917 look ahead like the others.
inline constexpr std::array<LookAheadRow, 11> LOOK_AHEAD_DAYS{{
    {1,  1914, 12, 31, "1915"},
    {2,  1915, 12, 31, "1916"},
    {3,  1916,  5, 30, "1916+6"},
    {4,  1916, 12, 31, "1917"},
    {5,  1917,  5, 30, "1917+6"},
    {6,  1917, 12, 31, "1918"},
    {7,  1918,  1, 31, "1918+2"},
    {8,  1918,  3, 31, "1918+4"},
    {9,  1918,  5, 31, "1918+6"},
    {10, 1918,  8, 31, "1918+9"},
    {11, 1918, 10, 31, "1918+11"},
}};

struct PostingPeriod {
    std::string_view folder;  // below "Period\"
    bool lookAhead = false;   // the next period, on one of its look-ahead days
};

// Nothing for a year outside the war.
std::optional<PostingPeriod> postingPeriod(int day, int month, int year);

} // namespace qel
