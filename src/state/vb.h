#pragma once
// The conversions the data files and the settings store rely on. Data files
// were written for a program whose integers were 16-bit and whose text-to-number
// conversion rounds halves to the even neighbour; both are kept exactly.

#include <optional>
#include <string>
#include <string_view>

namespace qel::vb {

// Text to a 16-bit integer: a decimal number (spaces around it allowed),
// rounded half to even ("12.5" -> 12, "7.5" -> 8); nothing when the text is
// not a number or the result lies outside -32768..32767.
std::optional<int> CInt(std::string_view text);
// The same for 32-bit integers.
std::optional<long> CLng(std::string_view text);
// Text to a double; nothing when it is not a number.
std::optional<double> CDbl(std::string_view text);
// True from "True", false from "False" (any case); numbers: 0 is false, anything else true.
std::optional<bool> CBool(std::string_view text);

// The leading number of a text, 0 when there is none ("12abc" -> 12).
double Val(std::string_view text);

// Rounds half to even.
double roundHalfEven(double value);
// A double to a 16-bit integer, rounding half to even; nothing out of range.
std::optional<int> toInt16(double value);
// Floor: the greatest whole number not above `value`.
int Int(double value);

// The shortest decimal text of a double, at most 15 significant digits,
// no trailing zeros: 300.0 -> "300", 0.08 -> "0.08", -1.5 -> "-1.5".
std::string Str(double value);

// "True" or "False".
std::string_view boolText(bool value);

} // namespace qel::vb
