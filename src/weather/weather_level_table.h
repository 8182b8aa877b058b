#pragma once
// The weather levels as the two writers turn them into a flight's weather:
// the list of stock CFS3 weathers to pick from, the add-on's template, the
// lighting, the sea textures and the grid of the dynamic file.

#include <array>
#include <string_view>

namespace qel {

struct SharedState;

// Level 6 is rain or snow by the ground cover; the dry levels ignore it.
enum class LevelSnow { Any, Snow, NoSnow };

struct WeatherLevelRow {
    int row;                                // 1-based
    int level;                              // WeatherLevel, 1..6
    LevelSnow snow;
    std::string_view list;                  // the WeatherNameList "Weather\" + list + ".txt"; names the dynamic file
    std::string_view dynamicDescription;    // on the dynamic writer's statistics page
    std::string_view staticDescription;     // on the static picker's statistics page
    std::string_view lighting;              // GLighting
    std::string_view sea;                   // the sea texture set, a folder of "<source>\Sea\"
    std::string_view templateName;          // the dynamic file's template in "Weather\"
    std::string_view heavyTemplateName;     // level 6: the template of a heavy shower; empty for the dry levels
    int step;                               // minutes: a cell's side
    int limit;                              // minutes: a degree holds cells at 0, step, ... below this
    int grid;                               // cells per side of the grid
    // A dry level's wind in a cell: speed base + nearest(Rnd x span) knots,
    // direction the day's wind +- spread degrees. Level 6 draws its showers'
    // speeds itself and turns the wind by at most 5 degrees.
    int windBase;
    int windSpan;
    int windSpread;
};

// Rows are matched in order; the first row of the level whose snow column fits wins.
inline constexpr std::array<WeatherLevelRow, 7> WEATHER_LEVELS{{
    {1, 1, LevelSnow::Any,    "Good",     "Good - some Clouds", "Good - some Clouds",      "Normal",   "Calm",   "QELGoodskybox.xml",     "",                      30, 30, 4, 1, 2, 10},
    {2, 2, LevelSnow::Any,    "Light",    "Light Clouds",       "Light Clouds",            "Normal",   "Light",  "QELLightskybox.xml",    "",                      30, 30, 4, 1, 2, 10},
    {3, 3, LevelSnow::Any,    "Medium",   "Scattered Clouds",   "Scattered Clouds",        "Normal",   "Medium", "QELMediumskybox.xml",   "",                      15, 45, 8, 2, 3, 10},
    {4, 4, LevelSnow::Any,    "Heavy",    "Heavy Clouds",       "Heavy Clouds",            "Heavy",    "Heavy",  "QELHeavyskybox.xml",    "",                      15, 45, 8, 3, 5, 10},
    {5, 5, LevelSnow::Any,    "Variable", "Changeable Weather", "Changeable Weather",      "Overcast", "Medium", "QELVariableskybox.xml", "",                      15, 45, 8, 4, 6, 10},
    {6, 6, LevelSnow::Snow,   "WPrecip",  "Heavy Clouds",       "Snowing in Places",       "Heavy",    "Heavy",  "QELWPrecip.xml",        "QELWPrecipsnowing.xml", 15, 45, 8, 0, 0, 5},
    {7, 6, LevelSnow::NoSnow, "SPrecip",  "Heavy Clouds",       "Precipitation in Places", "Heavy",    "Heavy",  "QELSPrecip.xml",        "QELSPrecipraining.xml", 15, 45, 8, 0, 0, 5},
}};

// True when one of the five snow-cover flags (AutumnLight, Winter,
// WinterLight, WinterMed, WinterFull) is set: level 6 then snows.
bool hasSnowCover(const SharedState& s);

// The row of WeatherLevel under the current cover; null for a level outside 1..6.
const WeatherLevelRow* weatherLevelRow(int level, bool snowCover);

} // namespace qel
