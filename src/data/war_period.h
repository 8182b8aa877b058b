#pragma once
// The war periods of the add-on's source tree ("<source>\Period\<folder>\"):
// each holds the period map "map\alt_low.bmp" and the targets folder
// "targets\" of its months. One table serves the map rooms' period choice
// and the staging of a period for a flight.

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct WarPeriodRow {
    int row;
    int year;                 // 1914..1918
    int fromMonth;            // first month of the period in its year, 1..12
    std::string_view folder;  // the period's folder below "Period\"
};

// Within a year a period runs until the next row's first month. Lookup: of the
// rows of the date's year, the last whose first month is not after the month
// wins; a month before the first row's still takes the first row.
inline constexpr std::array<WarPeriodRow, 12> WAR_PERIODS{{
    {1,  1914,  1, "1914"},
    {2,  1915,  1, "1915"},
    {3,  1916,  1, "1916"},
    {4,  1916,  6, "1916+6"},
    {5,  1917,  1, "1917"},
    {6,  1917,  6, "1917+6"},
    {7,  1918,  1, "1918"},
    {8,  1918,  2, "1918+2"},
    {9,  1918,  4, "1918+4"},
    {10, 1918,  6, "1918+6"},
    {11, 1918,  9, "1918+9"},
    {12, 1918, 11, "1918+11"},
}};

// The period folder of a date; nothing for a year outside the war.
std::optional<std::string_view> periodFolder(int year, int month);

// The period folder to stage for a date: a year before the war takes the
// first period and one after it the last, so CFS3 always gets a whole set.
struct StagedPeriod {
    std::string_view folder;
    bool outsideWar = false;  // the year lies outside the table
};
StagedPeriod stagedPeriodFolder(int year, int month);

// "<source>\Period\<folder>\targets\" and "<source>\Period\<folder>\map\alt_low.bmp";
// `sourceDir` is the source folder without a trailing "\".
std::string periodTargetsDir(std::string_view sourceDir, std::string_view folder);
std::string periodMapPicture(std::string_view sourceDir, std::string_view folder);

// "<source>\Period\Battlemaps\": the zoom picture and one map per major battle.
std::string battleMapsDir(std::string_view sourceDir);

} // namespace qel
