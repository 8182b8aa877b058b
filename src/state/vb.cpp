/*
 * Converts between text and numbers for values kept as text. The strict readers all go through
 * CDbl and return nothing when the text as a whole is no number or is out of range, while Val
 * takes what leading number it finds and falls back to 0. Rounding goes through roundHalfEven, so
 * exact halves go to the even neighbour. Str and decimalText turn numbers back into text with at
 * most 15 significant digits, whatever the locale.
 */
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
    // from_chars accepts a leading minus but no plus.
    if (text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "755px" gives nothing here, though Val reads 755 from
    // it.
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // from_chars also reads "inf" and "nan", which must not pass as numbers.
    if (!std::isfinite(value)) return std::nullopt;
    return value;
}

double roundHalfEven(double value) { return std::nearbyint(value); }

// With 2 decimals, 0.125 is scaled to 12.5, rounds to the even 12 and gives 0.12.
double roundTo(double value, int decimals) {
    double scale = 1;
    for (int i = 0; i < decimals; ++i) scale *= 10;
    return roundHalfEven(value * scale) / scale;
}

int CInt(double value) { return static_cast<int>(roundHalfEven(value)); }

// The factor is narrowed first, so the product is formed in single precision; multiplying as
// double could give another result.
float rndTimes(float rnd, double factor) { return rnd * static_cast<float>(factor); }

std::optional<int> toInt16(double value) {
    double rounded = roundHalfEven(value);
    // Tested after rounding, so 32767.4 passes and 32767.5 does not. The negated form also turns
    // NaN away, since its comparisons are false.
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
    // The limits are 32-bit even where long is wider.
    if (!(rounded >= -2147483648.0 && rounded <= 2147483647.0)) return std::nullopt;
    return static_cast<long>(rounded);
}

// Numbers count as well as words: "-1" is true, "0.0" is false, and "yes" gives nothing.
std::optional<bool> CBool(std::string_view text) {
    std::string_view t = trim(text);
    if (equalsNoCase(t, "true")) return true;
    if (equalsNoCase(t, "false")) return false;
    auto number = CDbl(t);
    if (!number) return std::nullopt;
    return *number != 0.0;
}

// Stops at the first character that cannot continue a plain decimal, so "1e5" gives 1.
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

// Rounds down, not toward zero: -1.2 gives -2, where CInt gives -1.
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

std::string decimalText(double value, char separator) {
    if (value == 0.0 || !std::isfinite(value)) return "0";
    // The 15 significant digits Str keeps, taken from the scientific form
    // ("1.25000000000000e+01") and laid out without an exponent.
    char buf[40];
    auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific, 14);
    const std::string_view text(buf, static_cast<size_t>(result.ptr - buf));
    const size_t e = text.find('e');
    const bool negative = text.front() == '-';
    std::string digits;
    for (char c : text.substr(0, e)) {
        if (c >= '0' && c <= '9') digits.push_back(c);
    }
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
    int exponent = 0;
    // The exponent's plus sign is skipped because from_chars would refuse it; a minus is left to
    // be read.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);

    // The first digit stands for 10^exponent.
    std::string whole, fraction;
    // Digits before the separator: 12.5 has digits "125" and exponent 1, so two go in front. For
    // 0.05 the count is -1, which puts one zero before the "5"; 1500 has "15" and count 4, so two
    // zeros follow.
    const int wholeCount = exponent + 1;
    if (wholeCount <= 0) {
        whole = "0";
        fraction = std::string(static_cast<size_t>(-wholeCount), '0') + digits;
    } else if (static_cast<size_t>(wholeCount) >= digits.size()) {
        whole = digits + std::string(static_cast<size_t>(wholeCount) - digits.size(), '0');
    } else {
        whole = digits.substr(0, static_cast<size_t>(wholeCount));
        fraction = digits.substr(static_cast<size_t>(wholeCount));
    }
    std::string out = negative ? "-" : "";
    out += whole;
    if (!fraction.empty()) {
        out += separator;
        out += fraction;
    }
    return out;
}

std::string_view boolText(bool value) { return value ? "True" : "False"; }

} // namespace qel::vb
