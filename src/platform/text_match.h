#pragma once
// The one set of text helpers for names whose letter case is not reliable:
// settings keys, registry names, data-file markers and model names. Text is
// Windows-1252 bytes; only ASCII letters fold, which is all those names hold,
// and the result never depends on the process's locale.

#include <string>
#include <string_view>

namespace qel {

// `text` with its ASCII capitals made small.
std::string foldCase(std::string_view text);
bool equalsNoCase(std::string_view a, std::string_view b);
// Case-blind ordering, used for every directory listing.
bool lessNoCase(std::string_view a, std::string_view b);

// Position of the first `needle` in `text`, letter case ignored; npos when absent.
size_t findNoCase(std::string_view text, std::string_view needle);
bool containsNoCase(std::string_view text, std::string_view needle);

// `text` without the blanks, tabs and line ends around it.
std::string_view trim(std::string_view text);

} // namespace qel
