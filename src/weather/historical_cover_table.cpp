/*
 * Chooses the ground cover of a recorded day and writes it to the shared state. The lookup walks
 * an ordered table by season and snow word, and the row it returns is then applied on top of
 * setCover.
 */
#include "weather/historical_cover_table.h"

#include "weather/seasonal_cover_table.h"

namespace qel {

namespace {
using S = SharedState;
}

// A season's row with the empty word must come after its named rows, or it would catch their words
// too. Autumn with "Light" passes rows 3 and 4 and ends at row 5, plain autumn.
const std::array<HistoricalCoverRow, 9> HISTORICAL_COVER_ROWS{{
    {1, Season::Spring, "",       Cover::Spring,           nullptr,         &S::SpPrecip},
    {2, Season::Summer, "",       Cover::Summer,           nullptr,         &S::SPrecip},
    {3, Season::Autumn, "Medium", Cover::AutumnSnow,       nullptr,         &S::APrecip},
    {4, Season::Autumn, "Heavy",  Cover::AutumnSnow,       nullptr,         &S::APrecip},
    {5, Season::Autumn, "",       Cover::Autumn,           nullptr,         &S::APrecip},
    {6, Season::Winter, "Light",  Cover::WinterLightQuick, &S::AutumnLight, &S::WPrecip},
    {7, Season::Winter, "Medium", Cover::WinterMedPlain,   &S::AutumnLight, &S::WPrecip},
    {8, Season::Winter, "Heavy",  Cover::WinterFull,       &S::AutumnLight, &S::WPrecip},
    {9, Season::Winter, "",       Cover::Winter,           nullptr,         &S::WPrecip},
}};

const HistoricalCoverRow& historicalCoverRow(Season season, std::string_view snowWord) {
    for (const HistoricalCoverRow& row : HISTORICAL_COVER_ROWS)
        if (row.season == season && (row.snowWord.empty() || row.snowWord == snowWord)) return row;
    // Every season ends in a row that matches any word.
    return HISTORICAL_COVER_ROWS.back();
}

void setHistoricalCover(SharedState& s, const HistoricalCoverRow& row, int weatherLevel) {
    setCover(s, row.cover);
    // This has to follow setCover, which clears AutumnLight along with the other cover flags.
    if (row.snowFlag) s.*row.snowFlag = true;
    // The front flag is only ever set here; WeatherRead clears all four beforehand.
    if (weatherLevel == 6) s.*row.frontFlag = true;
}

} // namespace qel
