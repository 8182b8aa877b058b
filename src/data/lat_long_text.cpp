#include "data/lat_long_text.h"

namespace qel {

namespace {

// A run of decimal digits, nothing else; nothing when empty or above `limit`.
std::optional<long> digits(std::string_view text, long limit) {
    if (text.empty()) return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > limit) return std::nullopt;
    }
    return value;
}

constexpr long INT16_LIMIT = 32767;
// Seconds are read as a double; this only keeps the digit loop from overflowing.
constexpr long SECONDS_LIMIT = 999999999;

} // namespace

std::optional<double> readLatLongText(std::string_view text) {
    if (text.size() < 2) return std::nullopt;
    const char letter = text.front();
    const std::string_view body = text.substr(1);
    const size_t star = body.find('*');
    const size_t tick = body.find('\'');
    if (star == std::string_view::npos || tick == std::string_view::npos || tick < star) return std::nullopt;
    size_t separator = body.find('.');
    if (separator == std::string_view::npos) separator = body.find(',');

    const auto degrees = digits(body.substr(0, star), INT16_LIMIT);
    const auto minutes = digits(body.substr(star + 1, tick - star - 1), INT16_LIMIT);
    if (!degrees || !minutes) return std::nullopt;

    double seconds = 0;
    if (separator == std::string_view::npos) {
        const auto whole = digits(body.substr(tick + 1), SECONDS_LIMIT);
        if (!whole) return std::nullopt;
        seconds = static_cast<double>(*whole);
    } else {
        if (separator < tick) return std::nullopt;
        const auto whole = digits(body.substr(tick + 1, separator - tick - 1), SECONDS_LIMIT);
        const std::string_view fractionText = body.substr(separator + 1);
        const auto fraction = digits(fractionText, SECONDS_LIMIT);
        if (!whole || !fraction) return std::nullopt;
        // The digits after the separator are tenths, hundredths and so on;
        // worked out by hand so that no locale can change the reading.
        double scale = 1;
        for (size_t i = 0; i < fractionText.size(); ++i) scale *= 10;
        seconds = static_cast<double>(*whole) + static_cast<double>(*fraction) / scale;
    }
    double value = *degrees + *minutes / 60.0 + seconds / 3600.0;
    if (letter == 'W') value = -value;
    return value;
}

std::optional<MapPoint> MapProjection::project(std::string_view latText, std::string_view lonText) const {
    const auto lat = readLatLongText(latText);
    const auto lon = readLatLongText(lonText);
    if (!lat || !lon) return std::nullopt;
    return project(*lat, *lon);
}

} // namespace qel
