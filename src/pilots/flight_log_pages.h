#pragma once
// The flight log and the claims register as the Pilot Dossiers screen shows
// them: seven entries a page, each entry's fields joined back into a line.

#include "platform/result.h"
#include "state/pilot_state.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel {

inline constexpr int LOG_PAGE_ENTRIES = 7;
inline constexpr int MAX_LOG_ENTRIES = 10000;
inline constexpr std::string_view NEXT_PAGE_MARKER = "----Next Page---->>";

// The fixed texts of one list.
struct LogListTexts {
    std::string_view title;      // `LogHeader`
    std::string_view missing;    // the file does not exist
    std::string_view empty;      // the count is 0
    std::string_view readError;  // the system message box of a damaged file
};
const LogListTexts& logListTexts(LogBoxList list);

// The display text of one entry: a log entry without its field 11 (a
// campaign flight's realism rating), a claim without field 12 (the
// credibility score), then "." and CR LF. An error when the entry has too few fields.
Result<std::string> logEntryDisplay(LogBoxList list, std::string_view entry, std::string_view source);

// Every entry of a log or claims file, as display texts.
Result<std::vector<std::string>> logDisplayTexts(LogBoxList list, const std::vector<std::string>& fileLines,
                                                 std::string_view source);

// The seven entries of `page` (from 1), each preceded by CR LF; places past
// the last entry are empty lines.
std::string logPageText(const std::vector<std::string>& texts, int page);

// "-" position "." page "-".
std::string logPageLabel(int position, int page);

} // namespace qel
