#pragma once
// Text comparisons of the data readers that ignore letter case. The data
// files are Windows-1252; only ASCII letters fold, which is all that the
// model names, markers and key words the readers look for contain.

#include <string>
#include <string_view>

namespace qel {

// Position of the first `needle` in `text`, letter case ignored; npos when absent.
size_t findNoCase(std::string_view text, std::string_view needle);
bool containsNoCase(std::string_view text, std::string_view needle);

} // namespace qel
