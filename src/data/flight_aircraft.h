#pragma once
// The performance of the aircraft of each computer-flown flight of the
// mission being generated: ceiling, speeds and the aces that may fly it.

#include <array>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct SharedState;

// The flight look-ups of the mission generator: the first record whose model
// contains the variant's model. They report through GEnemyCraftMissing or
// GFriendlyCraftMissing, never GDataFileError.
void ReadEnemyAircraftData(AppContext& ctx, const std::string& variant);
void ReadFriendlyAircraftData(AppContext& ctx, const std::string& variant);
std::string flightAircraftSoughtText(std::string_view variant);

// The speeds 1 to 3 a flight flies when its aircraft is not in the aircraft data.
inline constexpr std::array<int, 3> FALLBACK_FLIGHT_SPEEDS{25, 38, 25};
void useFallbackFlightSpeeds(SharedState& s);

// The look-up as every flight builder makes it: the missing flag cleared
// first, and a type not found flies FALLBACK_FLIGHT_SPEEDS. True when the
// type was found.
bool readFriendlyFlightPerformance(AppContext& ctx, const std::string& variant);
bool readEnemyFlightPerformance(AppContext& ctx, const std::string& variant);

// GFlightCeiling when the flight's aircraft is unknown: no ceiling to keep
// under, so the flight keeps its planned altitude.
inline constexpr int NO_KNOWN_CEILING = 32767;

} // namespace qel
