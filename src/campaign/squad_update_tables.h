#pragma once
// The rules of the squad's daily life as tables: how a squadron's class sets
// its pilots' skill and a replacement's rank and score, how the statuses
// carried over from earlier days settle, and the day's four status tests.

#include "data/squadron_pilots.h"

#include <span>
#include <string_view>

namespace qel {

struct SquadronClassRow {
    int row;
    std::string_view word;  // GSquadronClass, compared exactly
    int baseSkill;          // B of a member's skill, 3..10
    int rankBonus;          // positions added to a replacement's drawn rank
    int killsMost;          // a replacement's kills: killsMost - round(killsSpread x r)
    int killsSpread;        // 0: no draw
};

// The row of `word`; a word of no row is taken as "Poor", whose pilots are
// the least skilled and whose replacements arrive with one kill.
const SquadronClassRow& squadronClassRow(std::string_view word);
std::span<const SquadronClassRow> squadronClassRows();

// The counts of one day that limit the status tests.
enum class SquadCount { None, Deaths, Leave, Missing, Injured };

// What a rule marks in the day's event record besides the new status.
enum class SquadMark { None, Death, Returned, Recovered, Replaced, Leave, Missing, Injury };

// Pass 1. A status may have one rule without a draw (d5From 0), applied
// always, after which the member is looked at again in his new status; or
// rules that share one d5 draw, the row whose range holds it applying.
struct SettleRule {
    int row;
    std::string_view status;
    int d5From, d5To;          // 0, 0: no draw
    std::string_view newStatus;
    SquadCount counts;         // the count that grows
    SquadMark mark;
    bool onlyWithoutDeathToday;  // the rules do not run once a member was killed today
};
std::span<const SettleRule> settleRules();

// Pass 2. Tried in order on a member; the first that changes his status ends
// his turn. A test runs only while its count is below its limit, and both
// draws are made; the status changes only for a member in service.
enum class SkillDraw {
    RoundAboveSkill,  // round(h x r + 1) > h
    FloorAboveSkill,  // floor(20 r) + 1 > h
};
enum class Die { D5, D10 };  // round(5r + 1), round(10r + 1)

struct StatusTest {
    int row;
    std::string_view name;
    SquadCount limitedBy;
    int limit;            // the test runs while the count is below this
    SkillDraw skill;
    Die die;
    int dieAbove;         // the die must be above this
    std::string_view newStatus;
    SquadMark mark;
};
std::span<const StatusTest> statusTests();

} // namespace qel
