#pragma once
// A nation's first or last names, which the squad's new pilots are drawn
// from: count C, then C names, one a line.

#include "platform/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel {

// True when `text` can stand as one field of a squadron roster line: names
// and rank titles from the data become such fields, and a ";" would split one
// into more, a control character cut the line.
bool isRosterField(std::string_view text);

// The names; a count of 0 or less gives none. A name that is no roster field
// is an error.
Result<std::vector<std::string>> readNameList(std::string_view bytes, std::string_view source);

// The same, from the file named by a whole path text (case-blind).
Result<std::vector<std::string>> readNameListFile(const std::string& pathText);

} // namespace qel
