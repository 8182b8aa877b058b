#pragma once
// A nation's first or last names, which the squad's new pilots are drawn
// from: count C, then C names, one a line.

#include "platform/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel {

// The names; a count of 0 or less gives none.
Result<std::vector<std::string>> readNameList(std::string_view bytes, std::string_view source);

// The same, from the file named by a whole path text (case-blind).
Result<std::vector<std::string>> readNameListFile(const std::string& pathText);

} // namespace qel
