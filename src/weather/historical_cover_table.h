#pragma once
// The ground cover a historical day lays, by season and the record's
// snow-cover word, and the season's front flag on a day of precipitation.

#include "state/shared_state.h"
#include "weather/seasonal_cover_table.h"
#include "weather/seasonal_front_table.h"

#include <array>
#include <string_view>

namespace qel {

struct HistoricalCoverRow {
    int row;                             // 1-based
    Season season;                       // GSeason as seasonOf reads it: any other word is winter
    std::string_view snowWord;           // record line 11, compared exactly; empty matches any word
    Cover cover;                         // the type and the three flags it sets
    bool SharedState::*snowFlag;         // a fourth flag set True (snow on the ground); nullptr none
    bool SharedState::*frontFlag;        // set True on a level-6 day
};

// Rows are matched in order; the first whose season and word fit wins.
extern const std::array<HistoricalCoverRow, 9> HISTORICAL_COVER_ROWS;

const HistoricalCoverRow& historicalCoverRow(Season season, std::string_view snowWord);

// Sets the row's cover (SeasonalCoverType and the fourteen cover flags) with
// its snow flag, and its front flag when the day's level is 6.
void setHistoricalCover(SharedState& s, const HistoricalCoverRow& row, int weatherLevel);

} // namespace qel
