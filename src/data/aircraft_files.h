#pragma once
// The aircraft files of a nation: "<nation>Aircraft.txt" and the optional
// packs "<nation>Aircraft_P1.txt" .. "_P50.txt" (gaps allowed), enciphered,
// one record per type with the CFS3 model in line 1. Every look-up searches
// the base file first and the packs only when the base file lacks the type.

#include "data/record_file_read.h"

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;

inline constexpr int MAX_AIRCRAFT_PACKS = 50;
// The last field any look-up takes; a record has at least one line more ("EOR").
inline constexpr int AIRCRAFT_LAST_FIELD = 29;
// Feet in a metre, as the ceilings are converted.
inline constexpr double FEET_PER_METRE = 3.2808;

// The record lines of payloads 1..7 (element 0 unused).
inline constexpr std::array<int, 8> PAYLOAD_LINES{0, 5, 6, 25, 26, 27, 28, 29};
// The record line of the type's display name, which the lists show.
inline constexpr int DISPLAY_NAME_LINE = 10;

// One payload line: "<number>;<name>[;...]", or any text containing "Null".
struct Payload {
    int number = 0;    // 0 = none
    std::string name;  // empty = none
};
// Throws RecordFieldError for a line without ";" or with a bad number.
Payload parsePayloadLine(std::string_view line);

// What the player's aircraft look-up takes from a record.
struct PlayerAircraftRecord {
    std::string cruiseSpeed;          // line 2, mph text
    std::string range;                // line 3, miles text
    std::string ceilingFeetText;      // line 4, feet text
    int ceilingFeet = 0;              // line 4
    std::array<Payload, 8> payloads;  // 1..7: lines 5, 6, 25..29
    int formationFlag = 0;            // line 7
    std::string displayName;          // line 10
    std::array<int, 4> speeds{};      // 1..3: lines 22..24, before adjustment
};
PlayerAircraftRecord parsePlayerAircraftRecord(const std::vector<std::string>& lines);

// What the flight look-ups take: ceiling, speeds and aces.
struct AircraftPerformance {
    int ceilingFeet = 0;          // line 4
    int maxAces = 0;              // line 18
    std::array<int, 4> speeds{};  // 1..3: lines 22..24, before adjustment
};
AircraftPerformance parseAircraftPerformance(const std::vector<std::string>& lines);

// Metres from feet, rounded half to even.
int metresFromFeet(int feet, double feetPerMetre = FEET_PER_METRE);
// A speed raised by `percent` per cent of itself, rounded half to even.
int adjustedSpeed(int speed, int percent);

// The file of `nation`: pack 0 is the base file.
RecordFileRequest aircraftFileRequest(const std::string& campaignDataDir, const std::string& nation, int pack);

// Calls `read` with each pack file of `nation` that exists, 1..50 in
// ascending order (a missing number is skipped, not the end), until `read`
// returns false. Returns false when `read` stopped the walk.
bool forEachAircraftPack(const std::string& campaignDataDir, const std::string& nation,
                         const std::function<bool(RecordFileRequest& request, int pack)>& read);

// One look-up over the base file and the packs.
struct AircraftSearch {
    std::string nation;
    int matchLine = 1;                                      // the record line the test looks at
    std::function<bool(const std::string& line)> matches;  // the test on that line
    // Copies the taken record's fields; may throw RecordFieldError. The record's
    // "EOR" is checked after it, so a damaged record has already been copied.
    std::function<void(const std::vector<std::string>& lines)> take;
    std::function<void(int pack)> beforeEachFile;  // runs before each file that is read; 0 the base file
    std::function<void()> eachRecord;              // runs on every record read, before the test
    // Lines a record needs, "EOR" included; a file of shorter records fails.
    int minLinesPerRecord = 1;
    // True when the caller reports failures itself: nothing is shown, logged
    // or flagged, and the reports below are not used.
    bool quiet = false;
    bool keepsReadLine = false;  // as RecordFileRequest::keepsReadLine
    RecordFileReport baseReport;
    RecordFileReport packReport;
};

struct AircraftSearchResult {
    bool found = false;
    bool failed = false;  // a file failed and its report has been shown
    int pack = 0;         // where the type was found or the failure arose: 0 base, 1..50 pack
    RecordFileRequest baseRequest;
    RecordFileScan baseScan;
    std::optional<RecordFileRequest> lastPackRequest;  // the last pack opened, if any
    RecordFileScan lastPackScan;
};

// Searches the base file; when it lacks the type, the packs in order,
// skipping absent ones. Stops at the first failure, whose report (base or
// pack texts) the shared reader has shown.
AircraftSearchResult searchAircraftFiles(AppContext& ctx, const AircraftSearch& search);

} // namespace qel
