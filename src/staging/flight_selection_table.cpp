/*
 * Holds the flight's entries as data, so that a new entry needs a row and no new code.
 * flightSelectionEdit turns each row into a line edit rule: the search text and block pick the
 * line, and the new line is the opening, the escaped value and the closing `"/>`. An opening must
 * therefore end inside the val quotes. Texts such as "<Aircraft type" stand in several rows and
 * are told apart by their block alone. The value functions capture nothing, which lets them be
 * stored as plain function pointers, and they read SharedState only when the edit is built.
 */
#include "staging/flight_selection_table.h"

#include "state/shared_state.h"

namespace qel {

namespace {

using S = const SharedState&;
using B = UiselBlock;

// Gives plain decimal digits without grouping or padding, whatever the locale: 100 becomes "100"
// and 0 becomes "0". A negative number would keep its minus sign even in an entry typed "uint",
// since no range is checked here; the state must already hold values CFS3 accepts.
std::string n(int value) { return std::to_string(value); }

} // namespace

// Shared by rules 13 and 14 in the PlayerAircraft block and rules 29 and 30 in the Mission block,
// so that the aircraft and model entries of both blocks name the same craft. A change here reaches
// all four lines. The name is returned as it stands in the state, even when empty; escaping
// happens later, in flightSelectionEdit.
std::string playerCraft(const SharedState& s) {
    // The "or" binds tighter than the conditional, so either flag alone is enough to choose
    // GPlayerAircraft. With GCFS3QCMode false and GSingleMissionMode true the result is
    // GPlayerAircraft; only with both false is it GSquadronCraftVariant. The enemy, bomber and
    // escort rows do not pass through this choice and read their own fields.
    return s.GCFS3QCMode || s.GSingleMissionMode ? s.GPlayerAircraft : s.GSquadronCraftVariant;
}

// clang-format off
const std::array<FlightSelectionRule, 32> FLIGHT_SELECTION_RULES{{
    { 1, "<PayloadIdx type",              B::Any,                "<PayloadIdx type=\"uint\" val=\"",                [](S s) { return n(s.GPlayerPayload); }},
    { 2, "<AirbaseID type",               B::Any,                "<AirbaseID type=\"string\" val=\"",               [](S s) { return s.GHomeFieldKey; }},
    { 3, "<AntiAircraft type",            B::Any,                "<AntiAircraft type=\"uint\" val =\"",             [](S s) { return n(s.GFlakSkillType); }},
    { 4, "<EnemyGroundSkill type",        B::Any,                "<EnemyGroundSkill type=\"uint\" val =\"",         [](S s) { return n(s.GEnemyGroundSkillType); }},
    { 5, "<EnemySkill type",              B::Any,                "<EnemySkill type=\"uint\" val =\"",               [](S s) { return n(s.GEnemyPilotSkillType); }},
    { 6, "<MissionType type",             B::Any,                "<MissionType type=\"uint\" val =\"",              [](S s) { return n(s.GQCType); }},
    { 7, "<Position type",                B::Any,                "<Position type=\"uint\" val=\"",                  [](S s) { return n(s.GQCLocationType); }},
    { 8, "<Season type",                  B::Any,                "<Season type=\"uint\" val=\"",                    [](S s) { return n(s.GColdSeason); }},
    { 9, "<TacticPosition type",          B::Any,                "<TacticPosition type=\"uint\" val=\"",            [](S s) { return n(s.GQCSituationType); }},
    {10, "<TimeOfDay type",               B::Any,                "<TimeOfDay type=\"uint\" val=\"",                 [](S s) { return n(s.GQCTODType); }},
    {11, "<Weather type",                 B::Any,                "<Weather type=\"string\" val=\"",                 [](S s) { return s.GWeatherName; }},
    {12, "<WeatherFile type",             B::Any,                "<WeatherFile type=\"string\" val=\"",             [](S s) { return s.GWeatherText; }},
    {13, "<Aircraft type",                B::PlayerAircraft,     "<Aircraft type=\"string\" val=\"",                [](S s) { return playerCraft(s); }},
    {14, "<Model type",                   B::PlayerAircraft,     "<Model type=\"string\" val=\"",                   [](S s) { return playerCraft(s); }},
    {15, "<Wingmen type",                 B::PlayerAircraft,     "<Wingmen type=\"uint\" val =\"",                  [](S s) { return n(s.GQCNumWingmen); }},
    {16, "<AmmoPct type=",                B::PlayerAircraft,     "<AmmoPct type=\"uint\" val=\"",                   [](S s) { return n(s.GAmmoPercentage); }},
    {17, "<FuelPct type=",                B::PlayerAircraft,     "<FuelPct type=\"uint\" val=\"",                   [](S s) { return n(s.GFuelPercentage); }},
    {18, "<Aircraft type",                B::EnemyAircraft,      "<Aircraft type=\"string\" val=\"",                [](S s) { return s.GEnemyCraftVariant; }},
    {19, "<Model type",                   B::EnemyAircraft,      "<Model type=\"string\" val=\"",                   [](S s) { return s.GEnemyCraftVariant; }},
    {20, "<Quantity type",                B::EnemyAircraft,      "<Quantity type=\"uint\" val=\"",                  [](S s) { return n(s.GQCEnemyNumWingmen); }},
    {21, "<Aircraft type",                B::EnemyBomber,        "<Aircraft type=\"string\" val=\"",                [](S s) { return s.GQCEnemyBomberModel; }},
    {22, "<Model type",                   B::EnemyBomber,        "<Model type=\"string\" val=\"",                   [](S s) { return s.GQCEnemyBomberModel; }},
    {23, "<Aircraft type",                B::PlayerBomberEscort, "<Aircraft type=\"string\" val=\"",                [](S s) { return s.GQCBomberEscortModel; }},
    {24, "<Model type",                   B::PlayerBomberEscort, "<Model type=\"string\" val=\"",                   [](S s) { return s.GQCBomberEscortModel; }},
    {25, "<MissionEnemyGroundSkill type", B::Mission,            "<MissionEnemyGroundSkill type=\"uint\" val=\"",   [](S s) { return n(s.GMissionEnemyGroundSkill); }},
    {26, "<MissionEnemySkill type",       B::Mission,            "<MissionEnemySkill type=\"uint\" val=\"",         [](S s) { return n(s.GMissionEnemySkill); }},
    // The full stop makes the path relative to CFS3's own folder.
    {27, "<MissionFile type",             B::Mission,            "<MissionFile type=\"string\" val=\".",            [](S s) { return s.GMissionFilePath; }},
    {28, "<MissionName type",             B::Mission,            "<MissionName type=\"string\" val=\"",             [](S s) { return s.GMissionName; }},
    {29, "<Aircraft type",                B::Mission,            "<Aircraft type=\"string\" val=\"",                [](S s) { return playerCraft(s); }},
    {30, "<Model type",                   B::Mission,            "<Model type=\"string\" val=\"",                   [](S s) { return playerCraft(s); }},
    {31, "<AmmoPct type=",                B::Mission,            "<AmmoPct type=\"uint\" val=\"",                   [](S s) { return n(s.GAmmoPercentage); }},
    {32, "<FuelPct type=",                B::Mission,            "<FuelPct type=\"uint\" val=\"",                   [](S s) { return n(s.GFuelPercentage); }},
}};
// clang-format on

} // namespace qel
