/*
 * Holds the differences between the quick-flight aircraft look-ups as constant data, so that one
 * search routine can serve both screens. A caller picks a row by screen, side and file kind, and
 * the row tells it which fields to read, which controls to set and how to report a failure. The
 * table lives as long as the program, so the references and spans handed out stay valid.
 */
#include "data/quick_flight_lookup_table.h"

#include <array>

namespace qel {

namespace {

constexpr std::string_view PLAYER_BASE_ERROR = "UserAircraftData File Error EOR Check = ";
constexpr std::string_view PLAYER_PACK_ERROR = "PackUserAircraftData File Error EOR Check = ";
constexpr std::string_view ENEMY_BASE_ERROR = "EnemyAircraftData File Error EOR Check = ";
constexpr std::string_view ENEMY_PACK_ERROR = "EnemyAircraftData Pack File Error EOR Check = ";
constexpr std::string_view BASE_FATAL = " Fatal error reading file : ";
constexpr std::string_view PACK_FATAL = " Fatal error reading pack file : ";

using enum QuickFlightScreen;
using enum AircraftSide;

// clang-format off
constexpr std::array<QuickFlightLookupRule, 8> RULES{{
//   row  screen       side    pack   speeds name   list   flag   box 1              box 3
    {1,   QuickCombat, Player, false, false, true,  false, true,  PLAYER_BASE_ERROR, BASE_FATAL},
    {2,   Missions,    Player, false, true,  false, false, true,  PLAYER_BASE_ERROR, BASE_FATAL},
    {3,   QuickCombat, Player, true,  true,  true,  false, true,  PLAYER_PACK_ERROR, PACK_FATAL},
    {4,   Missions,    Player, true,  true,  false, false, true,  PLAYER_PACK_ERROR, PACK_FATAL},
    {5,   QuickCombat, Enemy,  false, false, true,  true,  false, ENEMY_BASE_ERROR,  ""},
    {6,   Missions,    Enemy,  false, true,  false, true,  false, ENEMY_BASE_ERROR,  ""},
    {7,   QuickCombat, Enemy,  true,  true,  true,  true,  false, ENEMY_PACK_ERROR,  ""},
    {8,   Missions,    Enemy,  true,  true,  false, true,  false, ENEMY_PACK_ERROR,  ""},
}};
// clang-format on

} // namespace

std::span<const QuickFlightLookupRule> quickFlightLookupRules() { return RULES; }

const QuickFlightLookupRule& quickFlightLookupRule(QuickFlightScreen screen, AircraftSide side, bool pack) {
    for (const QuickFlightLookupRule& rule : RULES)
        if (rule.screen == screen && rule.side == side && rule.pack == pack) return rule;
    // The eight rows cover two screens, two sides and two file kinds once each, so this is reached
    // only if a row is removed or a new enumerator gets none.
    return RULES.front();
}

} // namespace qel
