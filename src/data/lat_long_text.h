#pragma once
// Positions as the data files and the mission files write them, and the one
// projection of the period map. Every part that turns a position text into a
// place on a map goes through here, so the home drome drawn by the map views
// and the course planned by the mission generator start at the same point.
//
// LatLongText: hemisphere letter, degrees, "*", minutes, "'", seconds with an
// optional fraction after "." or ",": "N50*30'12.5", "W0*22'5".

#include <optional>
#include <string_view>

namespace qel {

// Decimal degrees of a position text, north and east positive, "W" negative
// (any other letter is taken as positive). The seconds' fraction is a true
// decimal fraction: "12.5" is twelve and a half seconds, "12,345" the same as
// "12.345". Nothing when the text cannot be read: empty, without "*" or "'",
// with a part that is not a whole number of digits, degrees or minutes beyond
// 32767, or a separator that does not follow the "'".
std::optional<double> readLatLongText(std::string_view text);

// A point on the period map in its pixels: x eastward from the west edge,
// y southward from the north edge; neither rounded nor clamped.
struct MapPoint {
    double x = 0;
    double y = 0;
};

// The period map: a bitmap of 1876 x 1844 pixels spanning longitude 7 W to
// 14 E and latitude 55 N (top) to 41 N (bottom), linear in both.
struct MapProjection {
    static constexpr double LAT_MAX = 55.0;  // north edge, degrees
    static constexpr double LAT_MIN = 41.0;  // south edge
    static constexpr double LON_MIN = -7.0;  // west edge
    static constexpr double LON_MAX = 14.0;  // east edge
    static constexpr int WIDTH = 1876;       // pixels
    static constexpr int HEIGHT = 1844;

    double width = WIDTH;   // the map screens scale by their own MapWidth and MapHeight
    double height = HEIGHT;

    MapPoint project(double lat, double lon) const {
        return {(lon - LON_MIN) / (LON_MAX - LON_MIN) * width, (LAT_MAX - lat) / (LAT_MAX - LAT_MIN) * height};
    }
    // Both texts read and projected; nothing when either cannot be read.
    std::optional<MapPoint> project(std::string_view latText, std::string_view lonText) const;
};

} // namespace qel
