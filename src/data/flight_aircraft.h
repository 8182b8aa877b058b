#pragma once
// The performance of the aircraft of each computer-flown flight of the
// mission being generated: ceiling, speeds and the aces that may fly it.

#include <string>
#include <string_view>

namespace qel {

struct AppContext;

// The flight look-ups of the mission generator: the first record whose model
// contains the variant's model. They report through GEnemyCraftMissing or
// GFriendlyCraftMissing, never GDataFileError.
void ReadEnemyAircraftData(AppContext& ctx, const std::string& variant);
void ReadFriendlyAircraftData(AppContext& ctx, const std::string& variant);
std::string flightAircraftSoughtText(std::string_view variant);

// GFlightCeiling when the flight's aircraft is unknown: no ceiling to keep
// under, so the flight keeps its planned altitude.
inline constexpr int NO_KNOWN_CEILING = 32767;

} // namespace qel
