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
// Rounds to `decimals` places (0..9), a half to the even neighbour:
// roundTo(0.0125, 3) is 0.012, as the program's Round does.
double roundTo(double value, int decimals);
// A double to a 16-bit integer, rounding half to even; nothing out of range.
std::optional<int> toInt16(double value);
// A real number to a whole number, the nearest, a half to the even neighbour
// (750.5 -> 750, 751.5 -> 752). For values the caller knows to be small, such
// as products of Rnd; toInt16 is the checked form.
int CInt(double value);
// Floor: the greatest whole number not above `value`.
int Int(double value);

// A draw of Rnd times a factor, the product formed in single precision as the
// program's arithmetic forms it. Add a whole number to the result and the sum
// stays single too: Int(rndTimes(r, count) + 1).
float rndTimes(float rnd, double factor);

// The shortest decimal text of a double, at most 15 significant digits,
// no trailing zeros: 300.0 -> "300", 0.08 -> "0.08", -1.5 -> "-1.5".
std::string Str(double value);
// The same digits in plain form, never with an exponent, and with the given
// decimal separator: decimalText(12.5, ',') -> "12,5", decimalText(60, ',')
// -> "60", decimalText(0.00001, '.') -> "0.00001".
std::string decimalText(double value, char separator);

// "True" or "False".
std::string_view boolText(bool value);

} // namespace qel::vb
