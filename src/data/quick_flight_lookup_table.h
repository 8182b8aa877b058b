#pragma once
// How the quick-flight screens' aircraft look-ups differ, one row per screen,
// side and file kind. The base row runs first; its pack row runs when the
// base file lacks the type, and answers for it when a pack holds it.

#include "data/quick_flight_screen.h"

#include <span>
#include <string_view>

namespace qel {

enum class AircraftSide { Player, Enemy };

struct QuickFlightLookupRule {
    int row;                     // 1-based, as reports name it
    QuickFlightScreen screen;
    AircraftSide side;
    bool pack;                   // false: the base file; true: packs 1..50
    bool readsSpeeds;            // lines 22..24: GPlayerSpeed1..3 or GFlightSpeed1..3
    bool setsNameBox;            // on success: AircraftName or EnemyAircraftName
    bool setsEnemyList;          // on success: the text of EnemyAircraftList
    bool setsErrorFlag;          // a failure sets GDataFileError
    std::string_view errorText;  // box 1 (critical): then the check line, " Record Number ", the number
    std::string_view fatalText;  // box 3: then the path; empty when the report has two boxes
};

// Every row, in row order.
std::span<const QuickFlightLookupRule> quickFlightLookupRules();

// The row of one look-up; every combination has one.
const QuickFlightLookupRule& quickFlightLookupRule(QuickFlightScreen screen, AircraftSide side, bool pack);

} // namespace qel
