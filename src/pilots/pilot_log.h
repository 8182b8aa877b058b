#pragma once
// The pilot's flight log "Pilots\Pilot<N>Log.txt" and claims register
// "Pilots\Pilot<N>Claims.txt". Both are a count line, then that many lines,
// oldest first; a new file also holds a header line that is not counted and
// that the first rewrite drops.

#include "platform/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct SharedState;

inline constexpr std::string_view LOG_HEADER =
    "Day ;Month ;Year ;Hour ;Minute ; MissionRegion; MissionBase; Missiontype ;AircraftName ;Claims";
inline constexpr std::string_view CLAIMS_HEADER =
    "Day ; Month ; Year ; Hour ; Minute ; MissionRegion ; MissionBase ; Missiontype ; AircraftName ; ClaimQty ; "
    "EnemyCraftName ; Circumstances";

// The entries of a log or claims file: the counted lines, then any further
// lines but a header (a line beginning "Day ") and blank lines; an error when the count is
// not a whole number from 0 or the file holds fewer lines than it says.
Result<std::vector<std::string>> parseCountedLines(const std::vector<std::string>& fileLines,
                                                   std::string_view source);
// The file's lines for `entries`: the count, then the entries.
std::vector<std::string> countedFileLines(const std::vector<std::string>& entries);
// A file without entries: "0" and its header.
std::vector<std::string> newCountedFile(std::string_view header);

// The campaign date and clock every log entry and claim line begins with:
// "9/;4/;1917 ;6h;5" (day, month, year, hour, minute).
std::string datePrefix(const SharedState& s);

enum class LogEntryKind {
    Campaign,     // a campaign flight: 17 fields, the last five empty
    QuickFlight,  // a quick-combat or scenario flight: 18 fields, the last seven empty
};
// The `LogEntry` of the last flight.
std::string flightLogEntry(const SharedState& s, LogEntryKind kind);
// The `LogEntry` that records the home office's confirmation of `claimLine`.
std::string confirmationLogEntry(const SharedState& s, std::string_view claimLine);
// The `ClaimLine` of claim-form row `row` (1..35), status pending.
std::string claimLine(const SharedState& s, int row);

} // namespace qel
