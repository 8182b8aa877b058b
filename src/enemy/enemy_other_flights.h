#pragma once
// The enemy flights the mission generator calls in its loops: fighters of a
// drawn enemy squadron attacking a target on the player's side or defending
// one of their own, and bombers striking a target on the player's side, about
// every other time with fighters escorting them. Each call adds at most one
// such flight (and its escort); a call that gives up sets
// EnemyFlightsExhausted, which ends the generator's loop.

#include <string_view>

namespace qel {

struct AppContext;
struct MissionBriefState;
struct MissionGeneratorState;
class EnemyFlightSetup;
class EnemySkinCalls;
class PendingFlight;

// Above its ceiling a flight flies this far below it.
inline constexpr int ENEMY_FIGHTER_CEILING_MARGIN = 324;
inline constexpr int ENEMY_BOMBER_CEILING_MARGIN = 327;
inline constexpr int ENEMY_ESCORT_CEILING_MARGIN = 324;
// Flights fly at this share of the drawn altitude before 1917.
inline constexpr double EARLY_ENEMY_ALTITUDE_SHARE = 0.65;
inline constexpr int FULL_ENEMY_ALTITUDE_FROM = 1917;
inline constexpr int MAX_ENEMY_BOMBER_FLIGHT = 5;
// The escort's "escortpoint" over the target lies this much above the bombers.
inline constexpr int ESCORT_RISE_FROM_HOME = 75;
inline constexpr int ESCORT_RISE_AT_TARGET = 130;
inline constexpr std::string_view NO_BOMBER_TARGET_TEXT = "Enemy Target not found for bombers";

class EnemyOtherFlights {
public:
    // `decimalSeparator`: the user's regional one (userDecimalSeparator()).
    EnemyOtherFlights(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                      EnemySkinCalls& skins, char decimalSeparator);

    // One attacking or defending fighter flight.
    void BuildOtherEnemyFighterFlight();

    // One bomber flight and, about every other time, its escort. The escort
    // is settled before the bombers' route is written, so the bombers wait
    // for no escort that never comes; a failed search for it still ends the
    // loop once the bombers are in the mission.
    void BuildEnemyBomberFlight();

private:
    // CInt(Rnd x 10 + 1) > 6: the route starts near the target, not near home.
    bool drawsTargetRoute();
    // The flight's altitude from the band, 0.65 of it before 1917.
    int drawAltitude();
    // Draws the route triangle's half sizes (small round the home field,
    // large round the target), and the first turn's altitude near home, and
    // lays the triangle round the centre given.
    void routeTriangle(bool nearHome, std::string_view lat, std::string_view lon);
    void patrolTriangle(double halfWidth, double halfHeight, std::string_view lat, std::string_view lon);

    AppContext& m_ctx;
    MissionBriefState& m_brief;
    MissionGeneratorState& m_generator;
    EnemySkinCalls& m_skins;
    char m_separator;
};

} // namespace qel
