#pragma once
// The entries of CFS3's user selections that every flight sets: which line
// each rule finds, in which block, and what it writes there.

#include "pilots/line_edit.h"

#include <array>
#include <string>
#include <string_view>

namespace qel {

struct SharedState;

// The blocks of the user selections the flight's rules are kept to; the
// values are indices into FLIGHT_SELECTION_BLOCKS.
enum class UiselBlock { Any = ANY_BLOCK, PlayerAircraft, EnemyAircraft, EnemyBomber, PlayerBomberEscort, Mission };

inline constexpr std::array<LineEditBlock, 5> FLIGHT_SELECTION_BLOCKS{{
    {"<PlayerAircraft>", "</PlayerAircraft>"},
    {"<EnemyAircraft>", "</EnemyAircraft>"},
    {"<EnemyBomber>", "</EnemyBomber>"},
    {"<PlayerBomberEscort>", "</PlayerBomberEscort>"},
    {"<Mission>", "</Mission>"},
}};

struct FlightSelectionRule {
    int number;                // the rule's number, 1..32, in the order the rules are tested
    std::string_view search;   // found anywhere in the line, exact case
    UiselBlock block;          // the block the line must stand in
    std::string_view opening;  // the new line up to its value; some keep CFS3's blank in `val ="`
    // The value as text: integers in plain decimal digits, strings as they are.
    std::string (*value)(const SharedState&);
};

extern const std::array<FlightSelectionRule, 32> FLIGHT_SELECTION_RULES;

// The aircraft the player flies, as CFS3 names it: the quick combat's or the
// scenario's outside the campaign, the squadron's in it.
std::string playerCraft(const SharedState& s);

} // namespace qel
