#include "data/lat_long_text.h"

#include <gtest/gtest.h>

#include <string_view>

namespace qel {
namespace {

struct Reading {
    std::string_view text;
    double degrees;
};

TEST(LatLongText, ReadsDegreesMinutesAndDecimalSeconds) {
    const Reading cases[] = {
        {"N50*30'12.5", 50 + 30 / 60.0 + 12.5 / 3600},
        {"N50*30'12,5", 50 + 30 / 60.0 + 12.5 / 3600},      // a decimal comma reads the same
        {"N50*30'12.345", 50 + 30 / 60.0 + 12.345 / 3600},
        {"N50*25'12,345", 50.42009583333333},
        {"N50*30'12", 50 + 30 / 60.0 + 12 / 3600.0},        // no decimals
        {"N50*30'12.05", 50 + 30 / 60.0 + 12.05 / 3600},    // a leading zero of the fraction counts
        {"N50*30'00", 50.5},
        {"E3*0'0", 3.0},
        {"W0*22'5", -(22 / 60.0 + 5 / 3600.0)},             // west is negative
        {"E0*22'5", 22 / 60.0 + 5 / 3600.0},
        {"N55*0'0", 55.0},
        {"W7*0'0", -7.0},
    };
    for (const Reading& c : cases) {
        SCOPED_TRACE(c.text);
        auto value = readLatLongText(c.text);
        ASSERT_TRUE(value.has_value());
        EXPECT_NEAR(*value, c.degrees, 1e-12);
    }
}

TEST(LatLongText, RefusesTextsItCannotRead) {
    for (std::string_view text : {"", "N", "N50", "N50*30", "N50'30*12", "N50*30'", "Nx*30'12", "N50*3a'12",
                                  "N50*30'12.", "N50*30'1x.5", "N50*30'12.5a", "N40000*0'0", "N50.5*30'12",
                                  "N-5*30'12"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(readLatLongText(text).has_value());
    }
}

TEST(MapProjection, PlacesTheCornersAndTheMiddleOfThePeriodMap) {
    struct Case {
        std::string_view lat, lon;
        double x, y;
    };
    const Case cases[] = {
        {"N55*0'0", "W7*0'0", 0, 0},
        {"N41*0'0", "E14*0'0", 1876, 1844},
        {"N48*0'0", "E3*30'0", 938, 922},
        {"N50*30'00", "E3*00'00", 893.3333333333334, 592.7142857142857},
        {"N56*0'0", "W8*0'0", -1876 / 21.0, -1844 / 14.0},  // beyond the map: not clamped
    };
    const MapProjection projection;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lat) + " " + std::string(c.lon));
        auto point = projection.project(c.lat, c.lon);
        ASSERT_TRUE(point.has_value());
        EXPECT_NEAR(point->x, c.x, 1e-9);
        EXPECT_NEAR(point->y, c.y, 1e-9);
    }
    EXPECT_FALSE(projection.project("N50*30'00", "E3*").has_value());
}

} // namespace
} // namespace qel
