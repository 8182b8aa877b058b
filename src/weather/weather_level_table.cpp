/*
 * Finds the table row for a weather level, reducing five cover flags to snow or no snow, which
 * matters only between the two rows of level 6.
 */
#include "weather/weather_level_table.h"

#include "state/shared_state.h"

namespace qel {

bool hasSnowCover(const SharedState& s) {
    return s.AutumnLight || s.Winter || s.WinterLight || s.WinterMed || s.WinterFull;
}

const WeatherLevelRow* weatherLevelRow(int level, bool snowCover) {
    const LevelSnow snow = snowCover ? LevelSnow::Snow : LevelSnow::NoSnow;
    for (const WeatherLevelRow& row : WEATHER_LEVELS)
        if (row.level == level && (row.snow == LevelSnow::Any || row.snow == snow)) return &row;
    return nullptr;
}

} // namespace qel
