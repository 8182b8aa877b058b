/*
 * Turns position texts into decimal degrees and back, and places a pair of texts on the period
 * map. Reading splits the text at its signs, accepts only plain digits between them and gives a
 * fault instead of a number when a part does not fit. Writing splits the degrees again into whole
 * degrees, minutes and rounded seconds. The projection from texts goes through the same reader and
 * drops the reason for a failure.
 */
#include "data/lat_long_text.h"

#include "state/vb.h"

#include <cmath>

namespace qel {

namespace {

constexpr double INT16_MAX_VALUE = 32767;

// A run of decimal digits and nothing else, as a double so that no length of
// digits overflows; nothing when empty or holding anything but digits.
std::optional<double> digits(std::string_view text) {
    // Signs and blanks are refused too, so "-5" and " 5" are no numbers.
    if (text.empty()) return std::nullopt;
    double value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::string_view latLongFaultText(LatLongFault fault) {
    switch (fault) {
    case LatLongFault::None: return "readable";
    case LatLongFault::NoDegreeSign: return "no \"*\"";
    case LatLongFault::NoMinuteSign: return "no \"'\" after the \"*\"";
    case LatLongFault::NotANumber: return "a part that is not a number";
    case LatLongFault::OutOfRange: return "degrees or minutes beyond 32767";
    }
    return "unreadable";
}

LatLongReading readLatLongText(std::string_view text) {
    if (text.empty()) return LatLongFault::NoDegreeSign;
    const char letter = text.front();
    const std::string_view body = text.substr(1);
    const size_t star = body.find('*');
    if (star == std::string_view::npos) return LatLongFault::NoDegreeSign;
    const size_t tick = body.find('\'');
    // A "'" before the "*" counts as missing; otherwise the length tick - star - 1 below would
    // wrap around to a huge value.
    if (tick == std::string_view::npos || tick < star) return LatLongFault::NoMinuteSign;
    size_t separator = body.find('.');
    if (separator == std::string_view::npos) separator = body.find(',');

    // "N50*30'12.5" leaves the body "50*30'12.5" with star 2, tick 5 and separator 8: degrees 50,
    // minutes 30, whole seconds 12, fraction 5, together about 50.50347.
    const auto degrees = digits(body.substr(0, star));
    const auto minutes = digits(body.substr(star + 1, tick - star - 1));
    if (!degrees || !minutes) return LatLongFault::NotANumber;
    if (*degrees > INT16_MAX_VALUE || *minutes > INT16_MAX_VALUE) return LatLongFault::OutOfRange;

    double seconds = 0;
    if (separator == std::string_view::npos) {
        // The seconds may not be left out: "N50*30'" gives an empty run here and so NotANumber.
        const auto whole = digits(body.substr(tick + 1));
        if (!whole) return LatLongFault::NotANumber;
        seconds = *whole;
    } else {
        // A separator before the "'" leaves no seconds to read.
        if (separator < tick) return LatLongFault::NotANumber;
        const auto whole = digits(body.substr(tick + 1, separator - tick - 1));
        const std::string_view fractionText = body.substr(separator + 1);
        const auto fraction = digits(fractionText);
        if (!whole || !fraction) return LatLongFault::NotANumber;
        // The digits after the separator are tenths, hundredths and so on;
        // worked out by hand so that no locale can change the reading.
        double scale = 1;
        // Scaled by the number of digits, so leading zeros count: "05" is 5 / 100 = 0.05.
        for (size_t i = 0; i < fractionText.size(); ++i) scale *= 10;
        seconds = *whole + *fraction / scale;
    }
    double value = *degrees + *minutes / 60.0 + seconds / 3600.0;
    // Negated after the sum, so minutes and seconds lead west as well: "W0*22'5" is about
    // -0.36806.
    if (letter == 'W') value = -value;
    return value;
}

std::string writeLatLongText(double degrees, LatLongAxis axis, char separator) {
    // Split without the sign, as floor would take -0.5 to -1; this way it gives 0 degrees and 30
    // minutes, and the letter carries the side.
    const double magnitude = std::fabs(degrees);
    const double whole = std::floor(magnitude);
    const double minutesExact = (magnitude - whole) * 60;
    const double minutes = std::floor(minutesExact);
    const double seconds = vb::roundTo((minutesExact - minutes) * 60, 4);
    const char letter = axis == LatLongAxis::Latitude ? 'N' : (degrees >= 0 ? 'E' : 'W');
    std::string text(1, letter);
    text += vb::decimalText(whole, separator);
    text += '*';
    text += vb::decimalText(minutes, separator);
    text += '\'';
    text += vb::decimalText(seconds, separator);
    return text;
}

std::optional<MapPoint> MapProjection::project(std::string_view latText, std::string_view lonText) const {
    const auto lat = readLatLongText(latText);
    const auto lon = readLatLongText(lonText);
    if (!lat || !lon) return std::nullopt;
    // At the default size, 48 N 3.5 E lies at x = 10.5 / 21 * 1876 = 938 and y = 7 / 14 * 1844 =
    // 922.
    return project(*lat, *lon);
}

} // namespace qel
