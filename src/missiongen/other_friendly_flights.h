#pragma once
// The other friendly flights of a campaign mission: computer-flown
// formations of the squadrons of the player's region, so that the sky over
// the front is not empty. Each flight strikes or patrols a target of its own
// from its squadron's field and lands there again.
//
// A flight goes into the mission whole or not at all (PendingFlight).

#include "missiongen/pending_flight.h"

#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct MissionBriefState;
struct MissionGeneratorState;
class MissionNeighbours;

inline constexpr std::string_view NO_FIGHTER_SQUADS_LOG = "No Other Friendly Fighter Squads in Region";
inline constexpr std::string_view NO_FIGHTER_FLIGHT_TEXT =
    "No Fighter Squadron/Craft available for Other Friendly Fighter Flights at this moment in time!";

inline constexpr std::string_view NO_BOMBER_SQUADS_LOG = "No Other Friendly Bomber Squads in Region";
inline constexpr std::string_view NO_BOMBER_FLIGHT_TEXT =
    "No Bomber Squadron/Certified Craft available for Other Friendly Bomber Flights at this moment in time!";

// Above its ceiling a flight flies this far below it.
inline constexpr int FIGHTER_CEILING_MARGIN = 229;
inline constexpr int BOMBER_CEILING_MARGIN = 316;
inline constexpr int ESCORT_CEILING_MARGIN = 287;
// Bombers fly at this share of the drawn altitude before 1917.
inline constexpr double EARLY_BOMBER_ALTITUDE_SHARE = 0.65;
inline constexpr int FULL_BOMBER_ALTITUDE_FROM = 1917;
inline constexpr int MAX_BOMBER_FLIGHT = 5;
inline constexpr int MAX_ESCORT_FLIGHT = 8;

class OtherFriendlyFlights {
public:
    // `decimalSeparator`: the user's regional one (userDecimalSeparator()),
    // for the position texts of the patrol corners.
    OtherFriendlyFlights(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                         MissionNeighbours& neighbours, char decimalSeparator);

    // One fighter flight. Sets FriendlyFlightsExhausted when no squadron or
    // aircraft is left, or on any failure; gives the flight up quietly when
    // its squadron's field or a target cannot be found.
    void SetupOtherFriendlyFighterFlight();

    // One bomber flight and, about every other time, the fighters escorting
    // it. The escort is settled before the bombers' route is written, so the
    // bombers wait for no escort that never comes; a failed search for it
    // still ends the loop once the bombers are in the mission.
    void SetupOtherFriendlyBomberFlight();

private:
    struct Squadron;
    void fighterFailed();
    void bomberFailed();
    void failed(std::string_view text);
    void drawFirstTurnTriangle(bool bomber);
    void bomberRoute(PendingFlight& flight, int altitude, bool escorted);
    void writeEscort(const Squadron& escort, int bomberAltitude);
    void drawRouteStyle();
    void fighterRoute(PendingFlight& flight, int altitude, bool defending);
    void patrolTriangle(double halfWidth, double halfHeight, const std::string& lat, const std::string& lon);

    AppContext& m_ctx;
    MissionBriefState& m_brief;
    MissionGeneratorState& m_generator;
    MissionNeighbours& m_neighbours;
    char m_separator;
};

} // namespace qel
