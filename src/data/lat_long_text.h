#pragma once
// Positions as the data files and the mission files write them, and the one
// projection of the period map. Every part that reads, writes or draws a
// position goes through here, so the home drome drawn by the map views, the
// course planned by the mission generator and the weather grid start at the
// same point.
//
// LatLongText: hemisphere letter, degrees, "*", minutes, "'", seconds with an
// optional fraction after "." or ",": "N50*30'12.5", "W0*22'5". Positions are
// never kept as numbers between steps: a step reads the texts, computes in
// decimal degrees and writes texts again.

#include <optional>
#include <string>
#include <string_view>

namespace qel {

// Why a position text could not be read. The reader reports; each caller
// turns the fault into its own message ("Co-ord error:", the driver's fatal
// error, a map that draws no home drome).
enum class LatLongFault {
    None,
    NoDegreeSign,  // no "*" (an empty text or a lone letter included)
    NoMinuteSign,  // no "'" after the "*"
    NotANumber,    // degrees, minutes or seconds are not plain decimal digits
    OutOfRange,    // degrees or minutes above 32767
};

// A short description of a fault for log lines: "no \"*\"", ...
std::string_view latLongFaultText(LatLongFault fault);

// Decimal degrees, or the fault that kept the text from being read.
class LatLongReading {
public:
    LatLongReading(double degrees) : m_degrees(degrees) {}
    LatLongReading(LatLongFault fault) : m_fault(fault) {}

    bool ok() const { return m_fault == LatLongFault::None; }
    explicit operator bool() const { return ok(); }
    LatLongFault fault() const { return m_fault; }
    // Only when ok(): north and east positive, west negative.
    double operator*() const { return m_degrees; }

private:
    double m_degrees = 0;
    LatLongFault m_fault = LatLongFault::None;
};

// Degrees + minutes / 60 + seconds / 3600, negated for a "W" (any other
// letter is taken as positive). The separator of the seconds is the first "."
// of the text, else the first ","; the digits after it are a true decimal
// fraction, so "12.5" and "12,5" are both twelve and a half seconds. Degrees
// and minutes are 16-bit whole numbers; minutes and seconds are not bounded
// to 59, so "N50*29'60" reads as 50.5.
LatLongReading readLatLongText(std::string_view text);

enum class LatLongAxis { Latitude, Longitude };

// The position text of `degrees`: a latitude always with "N" (every latitude
// of the Western Front lies north of the equator), a longitude with "E" from
// 0 up and "W" below. Whole degrees and minutes; seconds rounded to four
// decimals, halves to even, in their shortest form with `separator` (the
// user's regional one: "." or ","). Seconds that round to 60 are written as
// 60, which reads back to the same value.
std::string writeLatLongText(double degrees, LatLongAxis axis, char separator);

// A point on the period map in its pixels: x eastward from the west edge,
// y southward from the north edge; neither rounded nor clamped.
struct MapPoint {
    double x = 0;
    double y = 0;
};

// The period map: a bitmap of 1876 x 1844 pixels spanning longitude 7 W to
// 14 E and latitude 55 N (top) to 41 N (bottom), linear in both. No correction
// for the convergence of meridians; positions beyond the edges fall outside
// the bitmap and the map views decide what to draw.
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
