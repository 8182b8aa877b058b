/*
 * Turns the lines of a counted file into entries and back, and composes the entries from the
 * program state; it opens no file itself. parseCountedLines drops the count line and
 * countedFileLines writes a new one from the entries it is given, so a count that was too low is
 * corrected by reading and then saving. The entry writers all start from datePrefix, which fills
 * fields 0 to 4, and the semicolons in their literals fix the positions that the header's field
 * constants name.
 */
#include "pilots/pilot_log.h"

#include "state/shared_state.h"
#include "state/vb.h"

namespace qel {

Result<std::vector<std::string>> parseCountedLines(const std::vector<std::string>& fileLines,
                                                   std::string_view source) {
    if (fileLines.empty()) return ReadError{std::string(source), 1, "the count line is missing"};
    auto count = vb::CInt(fileLines[0]);
    // A negative count has to stop here, because the cast to size_t below would turn it into a
    // huge number.
    if (!count || *count < 0) return ReadError{std::string(source), 1, "the count is not a number: \"" + fileLines[0] + "\""};
    const auto n = static_cast<size_t>(*count);
    if (fileLines.size() - 1 < n)
        return ReadError{std::string(source), static_cast<int>(fileLines.size()) + 1,
                         "the count says " + std::to_string(n) + " lines, the file holds " +
                             std::to_string(fileLines.size() - 1)};
    std::vector<std::string> entries(fileLines.begin() + 1, fileLines.begin() + 1 + static_cast<std::ptrdiff_t>(n));
    // Entries past the count are still the pilot's (an edit, or a count a
    // crash left behind): they are kept, and the next save counts them. Only
    // the header of a new file and blank lines are not entries.
    for (size_t i = n + 1; i < fileLines.size(); ++i) {
        // Only lines past the count are filtered: "2", "a", "b", "", "c" gives a, b and c, while a
        // blank line within the count stays an entry.
        const std::string& line = fileLines[i];
        // Both headers, and any shortened by hand, begin with the word "Day".
        if (line.find_first_not_of(" \t") == std::string::npos || line.rfind("Day ", 0) == 0) continue;
        entries.push_back(line);
    }
    return entries;
}

std::vector<std::string> countedFileLines(const std::vector<std::string>& entries) {
    std::vector<std::string> lines;
    lines.reserve(entries.size() + 1);
    lines.push_back(std::to_string(entries.size()));
    lines.insert(lines.end(), entries.begin(), entries.end());
    return lines;
}

std::vector<std::string> newCountedFile(std::string_view header) { return {"0", std::string(header)}; }

std::string joinFields(const std::vector<std::string>& fields) {
    std::string line;
    // Empty fields keep their place: "a", "" and "b" become "a;;b".
    for (size_t k = 0; k < fields.size(); ++k) line += (k ? ";" : "") + fields[k];
    return line;
}

std::string datePrefix(const SharedState& s) {
    return std::to_string(s.GDay) + "/;" + std::to_string(s.GMonth) + "/;" + std::to_string(s.GYear) + " ;" +
           std::to_string(s.GHour) + "h;" + std::to_string(s.GMinute);
}

std::string flightLogEntry(const SharedState& s, LogEntryKind kind) {
    const std::string minutes = vb::Str(vb::roundHalfEven(s.GFlightMinutes));
    const std::string flight = " Flying: " + s.GPlayerAircraftName + " ;" + s.GFlightSummary + " ;" + "Flying time " +
                               minutes + " mins ; R:" + std::to_string(s.GRealismRating);
    // Without a base the rating falls in field 10, not 11, and seven empty fields bring the total
    // to 18.
    if (kind == LogEntryKind::QuickFlight)
        return datePrefix(s) + " ;" + s.GSquadronRegion + " ;" + "QC/Mission Flight ;" + flight + ";;;;;;;";
    return datePrefix(s) + " ;" + s.GSquadronRegion + " ;" + s.GHomeField + " ;" + s.GMissionType + " ;" + flight +
           " ;" + ";;;;";
}

std::string confirmationLogEntry(const SharedState& s, std::string_view claimLine) {
    // The claim's day shares field 5 with this text, so claim field k lands in field 5 + k; the
    // quantity moves from 9 to 14.
    return datePrefix(s) + " ;Confirmation Received of Claim submitted on: " + std::string(claimLine);
}

std::string claimLine(const SharedState& s, int row) {
    const auto k = static_cast<size_t>(row);
    // The status follows the circumstances without a semicolon; one there would push the score out
    // of field 12.
    return datePrefix(s) + " ;" + s.GSquadronRegion + " ;" + s.GHomeField + " ;" + s.GMissionType + " ; Flying: " +
           s.GPlayerAircraftName + ". On this day claims: ;" + std::to_string(s.GClaimQuantity[k]) + " ;" +
           s.GClaimCraft[k] + ". ;" + s.GClaimCircumstances[k] + " Status : Pending ;" + std::to_string(s.GClaimScore);
}

} // namespace qel
