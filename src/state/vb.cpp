#include "vb.h"

#include "platform/text_match.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace qel::vb {

std::optional<double> CDbl(std::string_view text) {
    text = trim(text);
    if (text.empty()) return std::nullopt;
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

double roundHalfEven(double value) { return std::nearbyint(value); }

std::optional<int> toInt16(double value) {
    double rounded = roundHalfEven(value);
    if (!(rounded >= -32768.0 && rounded <= 32767.0)) return std::nullopt;
    return static_cast<int>(rounded);
}

std::optional<int> CInt(std::string_view text) {
    auto value = CDbl(text);
    if (!value) return std::nullopt;
    return toInt16(*value);
}

std::optional<long> CLng(std::string_view text) {
    auto value = CDbl(text);
    if (!value) return std::nullopt;
    double rounded = roundHalfEven(*value);
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) return std::nullopt;
    return static_cast<long>(rounded);
}

std::optional<bool> CBool(std::string_view text) {
    std::string_view t = trim(text);
    if (equalsNoCase(t, "true")) return true;
    if (equalsNoCase(t, "false")) return false;
    auto number = CDbl(t);
    if (!number) return std::nullopt;
    return *number != 0.0;
}

double Val(std::string_view text) {
    text = trim(text);
    size_t end = 0;
    if (end < text.size() && (text[end] == '+' || text[end] == '-')) ++end;
    bool digits = false, dot = false;
    while (end < text.size()) {
        char c = text[end];
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits = true;
        } else if (c == '.' && !dot) {
            dot = true;
        } else {
            break;
        }
        ++end;
    }
    if (!digits) return 0.0;
    auto value = CDbl(text.substr(0, end));
    return value.value_or(0.0);
}

int Int(double value) { return static_cast<int>(std::floor(value)); }

std::string Str(double value) {
    if (value == 0.0) return "0";
    // 15 significant digits with trailing zeros dropped: 0.1 + 0.2 gives "0.3",
    // as the data files and the settings store expect. to_chars ignores the
    // locale, so a German desktop still writes "1.6", never "1,6".
    char buf[40];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
    std::string text(buf, result.ptr);
    for (char& c : text) {
        if (c == 'e') c = 'E';
    }
    return text;
}

std::string_view boolText(bool value) { return value ? "True" : "False"; }

} // namespace qel::vb
