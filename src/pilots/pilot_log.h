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

// The fields of a log entry and of a claim line, ";"-separated, as the
// writers below make them; every reader of the two files counts by these.
// A campaign flight's log entry: the date and clock (0..4), region, base,
// mission type, aircraft, summary, flying time, the realism rating
// (" R:85 "), five empty fields. A quick flight's entry has no base and one
// empty field more; a confirmation holds a whole claim line after its date.
inline constexpr size_t LOG_ENTRY_FIELDS = 17;
inline constexpr size_t LOG_REALISM_FIELD = 11;
// A claim line: the date and clock (0..4), region, base, mission type,
// aircraft, then these.
inline constexpr size_t CLAIM_QUANTITY_FIELD = 9;
inline constexpr size_t CLAIM_CRAFT_FIELD = 10;
inline constexpr size_t CLAIM_CIRCUMSTANCES_FIELD = 11;  // ends with the status, "Status : Pending"
inline constexpr size_t CLAIM_SCORE_FIELD = 12;          // the credibility score, the last field
inline constexpr size_t CLAIM_LINE_FIELDS = 13;

// The fields (splitFields) joined back into a line.
std::string joinFields(const std::vector<std::string>& fields);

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
