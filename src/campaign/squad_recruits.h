#pragma once
// The files a replacement pilot is drawn from: the nation's rank titles and
// its first and last names. Both are plain text of the enlistment.
//   rank file:  count N, lines per record (records are taken as three lines
//               whatever it says), then N records whose first line is the title,
//               the most junior rank first
//   name list:  count C, then C names, one a line

#include "platform/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel {

// The titles, lowest rank first; a count of 0 or less gives none. An entry
// holding a ";" or a control character is an error: it would not stand as
// one field of a roster line.
Result<std::vector<std::string>> readRankTitles(std::string_view bytes, std::string_view source);
// The names; a count of 0 or less gives none.
Result<std::vector<std::string>> readNameList(std::string_view bytes, std::string_view source);

// The same, from the file named by a whole path text (case-blind).
Result<std::vector<std::string>> readRankTitlesFile(const std::string& pathText);
Result<std::vector<std::string>> readNameListFile(const std::string& pathText);

} // namespace qel
