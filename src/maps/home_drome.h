#pragma once
// What the map rooms draw at the squadron's home field: the home-drome
// picture of the player's nation, a yellow dot on the field's point, and the
// unit's name, the airfield's name and the month and year as labels. This
// works out the files and the places; HomeDromePainter.h draws them.

#include "data/lat_long_text.h"
#include "maps/map_view.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct SharedState;

// A map picture and its mask, both in the campaign data folder.
struct SpritePair {
    std::string_view sprite;
    std::string_view mask;
};

struct HomeDromeRow {
    int row;
    std::string_view nation;  // GPlayerNation, compared exactly
    SpritePair pair;
};

// A nation not listed, Germany included, gets CENTRAL_HOME_DROME.
inline constexpr std::array<HomeDromeRow, 3> HOME_DROMES{{
    {1, "Britain", {"Sprites\\BritishHomeDrome.bmp", "Sprites\\BritishHomeDromemask.bmp"}},
    {2, "France",  {"Sprites\\FrenchHomeDrome.bmp",  "Sprites\\FrenchHomeDromemask.bmp"}},
    {3, "USA",     {"Sprites\\USAHomeDrome.bmp",     "Sprites\\USAHomeDromemask.bmp"}},
}};
inline constexpr SpritePair CENTRAL_HOME_DROME{"Sprites\\CentralHomeDrome.bmp", "Sprites\\CentralHomeDromemask.bmp"};

SpritePair homeDromeSprites(std::string_view nation);

// Offsets from the field's surface point, in surface pixels: they do not grow with the zoom.
inline constexpr int DROME_CORNER_OFFSET = 8;  // the picture's top-left, left of and above the point
inline constexpr int LABEL_LEFT = 20;
inline constexpr int LABEL_FIELD_DOWN = 6;     // label 1, the airfield
inline constexpr int LABEL_UNIT_UP = 20;       // label 2, the unit
inline constexpr int LABEL_DATE_DOWN = 16;     // label 3, month/year

inline constexpr std::string_view PLOT_ERROR_TEXT = "Error plotting waypoint or icons on Map";

struct MapLabel {
    std::string text;  // Windows-1252
    double x = 0;      // the text's top-left corner on the surface
    double y = 0;
};

struct HomeDromePlan {
    SpritePair sprites;
    int cornerX = 0, cornerY = 0;  // the picture's top-left, rounded half to even
    double dotX = 0, dotY = 0;     // the dot's centre, unrounded
    std::array<MapLabel, 3> labels;  // drawn in this order: airfield, unit, date
};

// The marks of the home field `homeField` (period-map pixels) in the window
// last drawn; nothing when its surface place cannot be worked out (no window,
// or beyond the range of a whole pixel).
std::optional<HomeDromePlan> planHomeDrome(const SharedState& s, const MapViewState& view, MapPoint homeField);

} // namespace qel
