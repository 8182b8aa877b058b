#pragma once
// Route planning: once the mission's target is chosen, the points the flight
// builders fly by and the briefing map draws (the ace flight's take-off, the
// turning point on the way out, the loop point beyond the target, the escort
// rendezvous and detach points), the distance and flying time to the target,
// and the briefing words. A target too far away is refused, and the driver
// chooses another mission.

#include <string_view>

namespace qel {

struct AppContext;
struct MissionBriefState;
struct MissionGeneratorState;

enum class RouteResult {
    // Everything is in place; for a mission without target only the ace
    // take-off point and the home pixels changed.
    Planned,
    // The round trip is longer than MAX_ROUND_TRIP_MILES: choose another
    // mission and plan again. TooFarCount has counted it; time and words are
    // not written.
    TooFar,
    // Far once more after MAX_TOO_FAR_REGENERATIONS: logged, shown, and
    // GMissionCreationError set. The far target stays chosen.
    GaveUp,
    // A position or the cruise speed could not be used: "Co-ord error:" shown
    // and GMissionCreationError set; what was computed before the fault stays.
    CoordError,
};

// A round trip of exactly this many miles is not too far.
inline constexpr double MAX_ROUND_TRIP_MILES = 200;
inline constexpr int MAX_TOO_FAR_REGENERATIONS = 50;
inline constexpr std::string_view TOO_FAR_MESSAGE = "All Targets are greater than 200 miles round trip!!";
inline constexpr std::string_view TOO_FAR_LOG_LINE =
    "Campaign Mission creation error: All Targets are greater than 200 miles round trip!!";
inline constexpr std::string_view COORD_ERROR_MESSAGE = "Co-ord error:  ";

class RoutePlanner {
public:
    // `decimalSeparator`: the user's regional one (userDecimalSeparator()),
    // for the position texts and the numbers of the briefing words.
    RoutePlanner(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator, char decimalSeparator);

    // Reads the home field's take-off and third points, the target, the
    // waypoint types, the player's nation and the cruise speed; writes the
    // route points and pixels, GAceTakeoffLatText/LonText, GTargetDistance,
    // GMinutesToTarget and TooFarCount, and appends the briefing words to
    // MissionDetail. A transfer flight is never too far.
    RouteResult PlanRoute();

private:
    struct Point;
    bool read(std::string_view latText, std::string_view lonText, Point& point);
    void write(const Point& point, std::string& latText, std::string& lonText, double& mapX, double& mapY) const;
    RouteResult coordError();
    RouteResult giveUp();

    AppContext& m_ctx;
    MissionBriefState& m_brief;
    MissionGeneratorState& m_generator;
    char m_separator;
};

} // namespace qel
