#pragma once
// The enemy fighter sweep of a campaign mission: one flight of an enemy
// fighter squadron, and from 1917 a second of the same squadron on the same
// aircraft, patrolling triangles over the mission's target area (or over the
// player's home field when the mission has no target) before flying home.
// The squadron it settles is the one the enemy ace flight flies for next.

#include <string_view>

namespace qel {

struct AppContext;
struct MissionBriefState;
struct MissionGeneratorState;
class EnemyFlightSetup;
class EnemySkinCalls;
class PendingFlight;

inline constexpr std::string_view ENEMY_SWEEP_DIRECTIVE = "sweep";
// A sweep flies this far below its aircraft's ceiling when drawn above it.
inline constexpr int SWEEP_CEILING_MARGIN = 337;
// From this year a second flight follows the first.
inline constexpr int SECOND_SWEEP_FROM = 1917;

class EnemySweep {
public:
    // `decimalSeparator`: the user's regional one (userDecimalSeparator()),
    // for the position texts of the patrol corners.
    EnemySweep(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator, EnemySkinCalls& skins,
               char decimalSeparator);

    // Reports its own failures and sets no flag: the mission goes on without
    // the sweep and without the ace flight.
    void BuildEnemyFighterFlights();

private:
    // Whether the sweep flies today; a mission without a target always has it.
    bool gateOpen();
    void writeRoute(const EnemyFlightSetup& setup, PendingFlight& flight, bool secondFlight);

    AppContext& m_ctx;
    MissionBriefState& m_brief;
    MissionGeneratorState& m_generator;
    EnemySkinCalls& m_skins;
    char m_separator;
};

} // namespace qel
