#include "weather/historical_cover_table.h"

#include "weather/seasonal_cover_table.h"

namespace qel {

namespace {
using S = SharedState;
}

const std::array<HistoricalCoverRow, 9> HISTORICAL_COVER_ROWS{{
    {1, Season::Spring, "",       1, {&S::Autumn,      &S::Spring,      &S::TexturesSummerSpring, nullptr},              &S::SpPrecip},
    {2, Season::Summer, "",       2, {&S::Autumn,      &S::Summer,      &S::TexturesSummerSpring, nullptr},              &S::SPrecip},
    {3, Season::Autumn, "Medium", 4, {&S::AutumnLight, &S::Spring,      &S::TexturesAutumnLight,  nullptr},              &S::APrecip},
    {4, Season::Autumn, "Heavy",  4, {&S::AutumnLight, &S::Spring,      &S::TexturesAutumnLight,  nullptr},              &S::APrecip},
    {5, Season::Autumn, "",       3, {&S::Autumn,      &S::Spring,      &S::TexturesAutumn,       nullptr},              &S::APrecip},
    {6, Season::Winter, "Light",  6, {&S::AutumnLight, &S::WinterLight, &S::Spring,               &S::TexturesWinter},     &S::WPrecip},
    {7, Season::Winter, "Medium", 7, {&S::AutumnLight, &S::WinterMed,   &S::Spring,               &S::TexturesWinter},     &S::WPrecip},
    {8, Season::Winter, "Heavy",  8, {&S::AutumnLight, &S::WinterFull,  &S::Spring,               &S::TexturesWinterFull}, &S::WPrecip},
    {9, Season::Winter, "",       5, {&S::Winter,      &S::Spring,      &S::TexturesWinter,       nullptr},              &S::WPrecip},
}};

const HistoricalCoverRow& historicalCoverRow(Season season, std::string_view snowWord) {
    for (const HistoricalCoverRow& row : HISTORICAL_COVER_ROWS)
        if (row.season == season && (row.snowWord.empty() || row.snowWord == snowWord)) return row;
    // Every season ends in a row that matches any word.
    return HISTORICAL_COVER_ROWS.back();
}

void setHistoricalCover(SharedState& s, const HistoricalCoverRow& row, int weatherLevel) {
    for (bool S::*flag : COVER_FLAGS) s.*flag = false;
    for (bool S::*flag : row.flags)
        if (flag) s.*flag = true;
    s.SeasonalCoverType = row.type;
    if (weatherLevel == 6) s.*row.frontFlag = true;
}

} // namespace qel
