/*
 * Holds the constant rules of the squad's day and hands them out as read-only spans, with a lookup
 * of the squadron class by its word. The rows are plain data: the code that walks them decides
 * when one applies, so row order and die ranges carry meaning.
 */
#include "campaign/squad_update_tables.h"

#include <array>

namespace qel {

namespace {

constexpr std::array<SquadronClassRow, 4> SQUADRON_CLASSES{{
    {1, "Elite",   10, 2, 8, 5},
    {2, "Good",     7, 1, 5, 3},
    {3, "Average",  5, 0, 3, 2},
    {4, "Poor",     3, 0, 1, 0},
}};
// The 0-based place of the "Poor" row, to be kept in step if rows are moved.
constexpr size_t POOR = 3;

using C = SquadCount;
using M = SquadMark;

// The rows of a drawn status must cover 1 to 6 without overlap, as MISSING does with 6, 1 to 2 and
// 3 to 5.
constexpr std::array<SettleRule, 11> SETTLE_RULES{{
    { 1, PRESUMED_DEAD, 0, 0, KIA,           C::None,    M::Death,     false},
    { 2, RETURNING,     0, 0, IN_SERVICE,    C::None,    M::None,      false},
    { 3, MISSING,       6, 6, RETURNING,     C::None,    M::Returned,  false},
    { 4, MISSING,       1, 2, PRESUMED_DEAD, C::None,    M::None,      false},
    { 5, MISSING,       3, 5, MISSING,       C::Missing, M::None,      false},
    { 6, INJURED,       5, 6, IN_SERVICE,    C::Injured, M::Recovered, false},
    { 7, INJURED,       1, 4, INJURED,       C::Injured, M::None,      false},
    { 8, ON_LEAVE,      4, 6, RETURNING,     C::Leave,   M::None,      false},
    { 9, ON_LEAVE,      1, 3, ON_LEAVE,      C::Leave,   M::None,      false},
    {10, KIA,           5, 6, IN_SERVICE,    C::None,    M::Replaced,  true },
    {11, KIA,           1, 4, KIA,           C::None,    M::None,      true },
}};

// Death stands first, so a member killed today takes no later test.
constexpr std::array<StatusTest, 4> STATUS_TESTS{{
    {1, "death",   C::Deaths,  1, SkillDraw::RoundAboveSkill, Die::D10, 9, KIA,      M::Death},
    {2, "leave",   C::Leave,   2, SkillDraw::FloorAboveSkill, Die::D5,  3, ON_LEAVE, M::Leave},
    {3, "missing", C::Missing, 1, SkillDraw::FloorAboveSkill, Die::D10, 8, MISSING,  M::Missing},
    {4, "injury",  C::Injured, 1, SkillDraw::FloorAboveSkill, Die::D10, 9, INJURED,  M::Injury},
}};

} // namespace

const SquadronClassRow& squadronClassRow(std::string_view word) {
    for (const SquadronClassRow& row : SQUADRON_CLASSES) {
        if (row.word == word) return row;
    }
    return SQUADRON_CLASSES[POOR];
}

std::span<const SquadronClassRow> squadronClassRows() { return SQUADRON_CLASSES; }
std::span<const SettleRule> settleRules() { return SETTLE_RULES; }
std::span<const StatusTest> statusTests() { return STATUS_TESTS; }

} // namespace qel
