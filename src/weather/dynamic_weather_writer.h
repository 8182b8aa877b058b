#pragma once
// The dynamic weather file "QELDynamicMissionWeather.xml": the region around
// the home field cut into a grid of cells, each with its own stock weather,
// wind and precipitation, so that the weather changes as the player flies.

#include "data/counted_list_file.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;
struct WeatherLevelRow;

inline constexpr std::string_view DYNAMIC_WEATHER_FILE = "QELDynamicMissionWeather.xml";
inline constexpr std::string_view DYNAMIC_WEATHER_NAME = "QELDynamicWeather";

// The corner of the grid's first cell: one degree south of the home field's
// whole degrees and one degree lower in longitude number. The grid grows
// north and by increasing longitude number from there, so it is not centred
// on the field; a longitude number below 0 turns the hemisphere to "W".
struct GridOrigin {
    int latDeg = 0;       // degrees north
    int lonDeg = 0;       // degrees, 0 or more
    char hemisphere = 'E';  // 'E' or 'W'
};
// Nothing when either position text cannot be read.
std::optional<GridOrigin> gridOrigin(std::string_view latText, std::string_view lonText);

class DynamicWeatherWriter {
public:
    explicit DynamicWeatherWriter(AppContext& context) : m_context(context) {}

    // Writes the file for WeatherLevel and leaves the flags, names and wind of
    // the flight; on any failure sets GDataFileError and says so.
    void Write_Dynamic_Weather();

private:
    struct Cell;
    std::vector<std::string> buildFile(const WeatherLevelRow& row, const GridOrigin& origin, int& lastSpeed);
    void appendCell(std::vector<std::string>& lines, const WeatherLevelRow& row, const Cell& cell, int& lastSpeed);
    std::vector<std::string> pickedBody();
    // nearest(x): the whole number nearest the single-precision x, a half to the even one.
    static int nearest(float x);
    float rnd();
    void fail(const std::string& why);

    AppContext& m_context;
    CountedList m_list;  // the level's name list, read once per file
    // Stock bodies by name, read once per file: a grid draws the same few
    // names for up to 65 cells.
    std::map<std::string, std::vector<std::string>, std::less<>> m_bodies;
};

} // namespace qel
