/*
 * Tests the text form of coordinates, such as N50*30'12.5, in both directions, and the projection
 * of such texts onto the map. Reading yields either decimal degrees or a fault naming the reason,
 * and writing takes an axis and a decimal separator because a bare number tells neither. The round
 * trip joins the two and bounds the loss to the rounding of the seconds. The projection takes a
 * latitude and a longitude text and gives a point only if both can be read.
 */
#include "data/lat_long_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

namespace qel {
namespace {

// Within 0.00005 of a second, the precision the writing keeps.
constexpr double HALF_LAST_DECIMAL = 0.00005 / 3600;

TEST(LatLongText, ReadsDegreesMinutesAndDecimalSeconds) {
    struct Case {
        std::string_view text;
        double degrees;
    };
    // Minutes count as sixtieths and seconds as 3600ths of a degree: N50*25'12,345 is 50 +
    // 0.4166667 + 0.0034292 = 50.4200958. In W0*22'5 the whole degrees are 0 and cannot carry a
    // sign, so the letter must negate the finished sum.
    const Case cases[] = {
        {"N50*30'12.5", 50 + 30 / 60.0 + 12.5 / 3600},
        {"N50*30'12,5", 50 + 30 / 60.0 + 12.5 / 3600},      // a decimal comma reads the same
        {"N50*30'12.345", 50 + 30 / 60.0 + 12.345 / 3600},
        {"N50*25'12,345", 50.42009583333333},
        {"N50*30'12", 50 + 30 / 60.0 + 12 / 3600.0},        // no decimals
        {"N50*30'12.05", 50 + 30 / 60.0 + 12.05 / 3600},    // a leading zero of the fraction counts
        {"N50*30'00", 50.5},
        {"N50*29'60", 50.5},                                 // seconds that were rounded up to 60
        {"E3*0'0", 3.0},
        {"W0*22'5", -(22 / 60.0 + 5 / 3600.0)},             // west is negative
        {"E0*22'5", 22 / 60.0 + 5 / 3600.0},
        {"S0*22'5", 22 / 60.0 + 5 / 3600.0},                // only "W" negates
        {"N55*0'0", 55.0},
        {"W7*0'0", -7.0},
        {"N32767*32767'0", 32767 + 32767 / 60.0},           // the 16-bit limits themselves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LatLongReading value = readLatLongText(c.text);
        // ASSERT rather than EXPECT, because a reading that failed has no value to dereference on
        // the next line.
        ASSERT_TRUE(value.ok()) << latLongFaultText(value.fault());
        EXPECT_NEAR(*value, c.degrees, 1e-12);
    }
}

TEST(LatLongText, NamesWhyATextCannotBeRead) {
    struct Case {
        std::string_view text;
        LatLongFault fault;
    };
    // The minute sign must come after the degree sign, so N50'30*12 lacks one although both signs
    // are present. Digits that are missing or mixed with other characters are NotANumber, while
    // well-formed numbers above 32767 are OutOfRange.
    const Case cases[] = {
        {"", LatLongFault::NoDegreeSign},
        {"N", LatLongFault::NoDegreeSign},
        {"N50", LatLongFault::NoDegreeSign},
        {"N50'30", LatLongFault::NoDegreeSign},
        {"N50*30", LatLongFault::NoMinuteSign},
        {"N50'30*12", LatLongFault::NoMinuteSign},
        {"N50*30'", LatLongFault::NotANumber},
        {"Nx*30'12", LatLongFault::NotANumber},
        {"N*30'12", LatLongFault::NotANumber},
        {"N50*3a'12", LatLongFault::NotANumber},
        {"N50*30'12.", LatLongFault::NotANumber},
        {"N50*30'1x.5", LatLongFault::NotANumber},
        {"N50*30'12.5a", LatLongFault::NotANumber},
        {"N50.5*30'12", LatLongFault::NotANumber},         // a separator before the seconds
        {"N-5*30'12", LatLongFault::NotANumber},
        {"N 50*30'12", LatLongFault::NotANumber},
        {"N32768*0'0", LatLongFault::OutOfRange},
        {"N50*40000'0", LatLongFault::OutOfRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const LatLongReading value = readLatLongText(c.text);
        EXPECT_FALSE(value.ok());
        EXPECT_EQ(value.fault(), c.fault) << latLongFaultText(value.fault());
    }
}

TEST(LatLongText, WritesWholeDegreesAndMinutesAndShortestSeconds) {
    struct Case {
        double degrees;
        LatLongAxis axis;
        char separator;
        std::string_view text;
    };
    // The sign goes into the letter and the rest is split from the magnitude, so -0.5 becomes
    // W0*30'0. For 50.4999999999 the minutes are 29 and the seconds 59.99999964, which round to 60
    // at four decimals and are not carried over; the reader takes 29'60 as 50.5.
    const Case cases[] = {
        {-0.5, LatLongAxis::Longitude, '.', "W0*30'0"},
        {2.75, LatLongAxis::Longitude, '.', "E2*45'0"},
        {50.5, LatLongAxis::Latitude, '.', "N50*30'0"},
        {0.0, LatLongAxis::Longitude, '.', "E0*0'0"},                       // 0 is east
        {-(22 / 60.0 + 5 / 3600.0), LatLongAxis::Longitude, '.', "W0*22'5"},
        {50 + 30 / 60.0 + 12.5 / 3600, LatLongAxis::Latitude, '.', "N50*30'12.5"},
        {50 + 30 / 60.0 + 12.5 / 3600, LatLongAxis::Latitude, ',', "N50*30'12,5"},
        {50 + 30 / 60.0 + 12.34567 / 3600, LatLongAxis::Latitude, '.', "N50*30'12.3457"},  // four decimals
        {-50.25, LatLongAxis::Latitude, '.', "N50*15'0"},                   // latitudes are always north
        {50.4999999999, LatLongAxis::Latitude, '.', "N50*29'60"},           // seconds rounding up to 60 stay 60
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(writeLatLongText(c.degrees, c.axis, c.separator), c.text);
    }
}

TEST(LatLongText, ReadsBackWhatItWroteToWithinTheLastDecimal) {
    for (char separator : {'.', ','}) {
        // Latitudes across the map and longitudes either side of Greenwich,
        // in steps that hit no round number.
        for (double lat = 41.0; lat <= 55.0; lat += 0.0137911) {
            const std::string text = writeLatLongText(lat, LatLongAxis::Latitude, separator);
            const LatLongReading back = readLatLongText(text);
            ASSERT_TRUE(back.ok()) << text;
            // Rounding to four decimals may be off by half of the last one, about 1.4e-8 degrees;
            // the factor leaves a little room for floating-point error.
            ASSERT_NEAR(*back, lat, HALF_LAST_DECIMAL * 1.0001) << text;
        }
        // Between -1 and 0 only the letter W tells west from east, so this range would expose a
        // lost sign.
        for (double lon = -7.0; lon <= 14.0; lon += 0.0213377) {
            const std::string text = writeLatLongText(lon, LatLongAxis::Longitude, separator);
            const LatLongReading back = readLatLongText(text);
            ASSERT_TRUE(back.ok()) << text;
            ASSERT_NEAR(*back, lon, HALF_LAST_DECIMAL * 1.0001) << text;
        }
    }
}

TEST(MapProjection, PlacesTheCornersAndTheMiddleOfThePeriodMap) {
    struct Case {
        std::string_view lat, lon;
        double x, y;
    };
    // The map spans 21 degrees of longitude over 1876 units and 14 of latitude over 1844, from N55
    // W7 at the top left. E3 is 10 degrees in, giving 10 * 1876 / 21 = 893.33, and N50*30 is 4.5
    // degrees down, giving 4.5 * 1844 / 14 = 592.71.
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
    // One unreadable text is enough to refuse the point: here first the longitude, then the
    // latitude.
    EXPECT_FALSE(projection.project("N50*30'00", "E3*").has_value());
    EXPECT_FALSE(projection.project("N50*30", "E3*0'0").has_value());
}

} // namespace
} // namespace qel
