#pragma once
// The small file the flight leaves in the simulator's per-user folder: the
// flight time and the position where the flight ended. Read after every
// flight, deleted before every launch so that an old flight is never read.

#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;

inline constexpr std::string_view FINAL_POSITION_FILE = "QELMissionFinalPosition.dat";

struct FinalPosition {
    double minutes = 0;     // flight time, minutes rounded to two decimals (halves to even)
    std::string latitude;   // field 6 as it stands
    std::string longitude;  // field 7 as it stands
};

// The first line of the file: at least seven fields split at ";"; field 3 the
// flight time in seconds with "." or "," as its separator, whatever the
// user's regional settings. Nothing when the line is short or field 3 is no number.
std::optional<FinalPosition> parseFinalPositionLine(std::string_view line);

// Reads the file into GFlightMinutes, GFinalLatitude and GFinalLongitude;
// without a readable file: 0 minutes and empty positions, silently.
void GetFlightTimeAndFinalLocation(AppContext& context);

// Deletes the file when it is there; every failure is ignored.
void DeleteTimeAndFinalLocationFile(AppContext& context);

} // namespace qel
