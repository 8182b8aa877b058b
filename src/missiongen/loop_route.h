#pragma once
// The loop route at the target, one rule for every flight that flies the
// player's mission (the player's own flight and the squadron's ace flight):
// a flight that circles turns over the target instead of attacking it, and
// the loop legs take it out to the loop point beyond the target, back over
// the target and out again. The route planner places the loop point by the
// same rule (fliesLoopLegs).

#include <string>
#include <string_view>

namespace qel {

struct MissionBriefState;
struct MissionGeneratorState;
struct SharedState;

// The loop points are plain turns.
inline constexpr std::string_view LOOP_TURN_WAYPOINT = "\"turn\"";

struct LoopRoute {
    bool circles = false;  // a turn over the target instead of the attack
    bool legs = false;     // the three loop legs after the target
};

// What the flight flies, with the waypoint types settled as CFS3 reads
// them: a circling action becomes "startloop", a route with loop legs ends
// in "endloop", and GLoopWaypointType becomes "turn" for either.
LoopRoute settleLoopRoute(SharedState& s);

// The turn over the target of a circling flight.
std::string circleTurnLine(const SharedState& s, const MissionBriefState& brief, int speed, int altitude);
// The three loop legs, between the loop point (Waypoint2) and the target.
std::string loopLegLines(const SharedState& s, const MissionGeneratorState& generator,
                         const MissionBriefState& brief, int speed, int altitude);

} // namespace qel
