/*
 * Holds the choices of both quick-combat screens and their saved options as constant tables, and
 * answers lookups by screen, control, shown text or stored value. A list row ties a control to the
 * SharedState member it sets and to a span of entries; a setting row ties a store key to an
 * integer or text member. Lookups for one screen filter the rows through isOn. The tables have
 * static storage, so the pointers and spans handed out stay valid for the whole run.
 */
#include "quickcombat/quick_combat_options_table.h"

#include <array>

namespace qel {

namespace {

using C = QCControl;
using S = SharedState;

// List order is not value order: "Free Flight" stands first with 4, so a position in the list
// cannot serve as the option's value.
constexpr std::array<QCEntry, 3> MISSION_TYPES{{{"Free Flight", 4}, {"Dog Fight", 0}, {"Turkey Shoot", 1}}};
// "Dogfight" is one word here and two on the main menu's screen. Texts are matched exactly, so the
// one is not found in the other's list, although both give 0.
constexpr std::array<QCEntry, 2> QUICK_COMBAT_TYPES{{{"Free Flight", 4}, {"Dogfight", 0}}};
constexpr std::array<QCEntry, 6> WINGMEN{{{"One", 1}, {"Two", 2}, {"Three", 3}, {"Four", 4}, {"Five", 5}, {"None", 0}}};
// The enemy's count includes the leader: "None" is one aircraft.
constexpr std::array<QCEntry, 6> ENEMY_AIRCRAFT{{{"One", 2}, {"Two", 3}, {"Three", 4}, {"Four", 5}, {"Five", 6}, {"None", 1}}};
// Serves two lists, EnemyPilotSkillList and the main menu's PilotSkillList, so an entry changed
// here changes both.
constexpr std::array<QCEntry, 4> PILOT_SKILLS{{{"Rookie", 1}, {"Veteran", 2}, {"Ace", 3}, {"Random", 4}}};
constexpr std::array<QCEntry, 3> GROUND_SKILLS{{{"Rookie", 1}, {"Veteran", 2}, {"Ace", 3}}};
// Counts from 0, unlike the skill lists, which start at 1.
constexpr std::array<QCEntry, 3> FLAK{{{"Low", 0}, {"Medium", 1}, {"High", 2}}};
// Start altitudes in feet after the ground start.
constexpr std::array<QCEntry, 5> MISSION_LOCATIONS{{{"Field", 1}, {"2500", 2}, {"5000", 3}, {"10000", 4}, {"15000", 5}}};
// Only the first text differs from the main menu's list. The values must stay the same, because
// both screens keep the choice in GQCLocationType: a 1 chosen as "Field" is found here as
// "Runway".
constexpr std::array<QCEntry, 5> QUICK_COMBAT_LOCATIONS{{{"Runway", 1}, {"2500", 2}, {"5000", 3}, {"10000", 4}, {"15000", 5}}};
// Career hours 0 to 3 and 23 give no entry: the opening keeps "Afternoon".
constexpr std::array<QCEntry, 5> TIMES_OF_DAY{{
    {"Dawn",       0,  7,  4,  6},
    {"Morning",    1, 10,  7, 13},
    {"Afternoon",  2, 13, 14, 15},
    {"Dusk",       3, 16, 16, 18},
    {"Night",      4, 23, 19, 22},
}};
constexpr std::array<QCEntry, 3> SITUATIONS{{{"Normal", 0}, {"Advantage", 1}, {"Disadvantage", 2}}};
// The value is GColdSeason; the flight's date moves to April or October.
constexpr std::array<QCEntry, 4> SEASONS{{
    {"Spring", 0,  4,  4,  6},
    {"Summer", 0,  4,  7,  9},
    {"Autumn", 1, 10, 10, 12},
    {"Winter", 1, 10,  1,  3},
}};

using On = QCScreens;

// Rows of one screen only stand beside their twin of the other.
constexpr std::array<QCOptionList, 13> OPTION_LISTS{{
    { 1, On::Missions,    C::QCType,               &S::GQCMissionType,        MISSION_TYPES},
    { 2, On::QuickCombat, C::QCType,               &S::GQCType,               QUICK_COMBAT_TYPES},
    { 3, On::Both,        C::NumWingmen,           &S::GQCNumWingmen,         WINGMEN},
    { 4, On::Both,        C::NumEnemyWingmen,      &S::GQCEnemyNumWingmen,    ENEMY_AIRCRAFT},
    { 5, On::Both,        C::EnemyPilotSkillList,  &S::GEnemyPilotSkillType,  PILOT_SKILLS},
    { 6, On::Both,        C::EnemyGroundSkillList, &S::GEnemyGroundSkillType, GROUND_SKILLS},
    { 7, On::Both,        C::FlakGunnersSkillList, &S::GFlakSkillType,        FLAK},
    { 8, On::Missions,    C::LocationList,         &S::GQCLocationType,       MISSION_LOCATIONS},
    { 9, On::QuickCombat, C::LocationList,         &S::GQCLocationType,       QUICK_COMBAT_LOCATIONS},
    {10, On::Both,        C::TODList,              &S::GQCTODType,            TIMES_OF_DAY},
    {11, On::Both,        C::SituationList,        &S::GQCSituationType,      SITUATIONS},
    {12, On::Both,        C::SeasonsList,          &S::GColdSeason,           SEASONS},
    {13, On::Missions,    C::PilotSkillList,       nullptr,                   PILOT_SKILLS},
}};

// Reading and writing order; the flight type is the ninth key of either screen.
constexpr std::array<QCSettingRow, 12> SETTINGS{{
    { 1, On::Both,        &ENEMY_GROUND_SKILL_TYPE, &S::GEnemyGroundSkillType, nullptr,          nullptr},
    { 2, On::Both,        &QC_NUM_WINGMEN,          &S::GQCNumWingmen,         nullptr,          nullptr},
    { 3, On::Both,        &QC_ENEMY_NUM_WINGMEN,    &S::GQCEnemyNumWingmen,    nullptr,          nullptr},
    { 4, On::Both,        &ENEMY_PILOT_SKILL_TYPE,  &S::GEnemyPilotSkillType,  nullptr,          nullptr},
    { 5, On::Both,        &QC_LOCATION_TYPE,        &S::GQCLocationType,       nullptr,          nullptr},
    { 6, On::Both,        &FLAK_SKILL_TYPE,         &S::GFlakSkillType,        nullptr,          nullptr},
    { 7, On::Both,        &QC_TOD_TYPE,             &S::GQCTODType,            nullptr,          nullptr},
    { 8, On::Both,        &QC_SITUATION_TYPE,       &S::GQCSituationType,      nullptr,          nullptr},
    { 9, On::Missions,    &QC_MISSION_TYPE,         &S::GQCMissionType,        nullptr,          nullptr},
    {10, On::QuickCombat, &QC_TYPE,                 &S::GQCType,               nullptr,          nullptr},
    {11, On::Both,        nullptr,                  nullptr,                   &QC_ENEMY_NATION, &S::GQCEnemyNation},
    {12, On::Both,        nullptr,                  nullptr,                   &ENEMY_CRAFT,     &S::GEnemyCraft},
}};

// For a row of one screen the two comparisons must agree: a QuickCombat row on the QuickCombat
// screen gives false == false, hence true. This relies on there being two screens; a third would
// be taken for QuickCombat.
bool isOn(QCScreens screens, QuickFlightScreen screen) {
    if (screens == QCScreens::Both) return true;
    return (screens == QCScreens::Missions) == (screen == QuickFlightScreen::Missions);
}

// Copies the matching rows in table order, which keeps the settings in their reading and writing
// order. Of the 12 setting rows ten serve both screens and one serves each, so either screen gets
// eleven.
template <class Row, size_t N>
std::vector<Row> rowsOn(const std::array<Row, N>& rows, QuickFlightScreen screen) {
    std::vector<Row> on;
    for (const Row& row : rows)
        if (isOn(row.screens, screen)) on.push_back(row);
    return on;
}

// Autumn offers light snow alone, winter all three. "None" has no row, as it does not depend on
// the season.
constexpr std::array<SnowCoverRow, 3> SNOW_COVERS{{
    {1, "Light Snow",  true,  true},
    {2, "Medium Snow", false, true},
    {3, "Full Snow",   false, true},
}};

} // namespace

std::span<const QCOptionList> allQuickCombatLists() { return OPTION_LISTS; }
std::span<const QCSettingRow> allQuickCombatSettings() { return SETTINGS; }

std::vector<QCOptionList> quickCombatLists(QuickFlightScreen screen) { return rowsOn(OPTION_LISTS, screen); }

// QCType and LocationList have a row for each screen, so the control alone is not enough: without
// the screen check the main menu's row, which stands first, would be returned for both.
const QCOptionList* quickCombatList(QuickFlightScreen screen, QCControl control) {
    for (const QCOptionList& list : OPTION_LISTS)
        if (list.control == control && isOn(list.screens, screen)) return &list;
    return nullptr;
}

const QCEntry* entryOfText(const QCOptionList& list, std::string_view text) {
    for (const QCEntry& entry : list.entries)
        if (entry.text == text) return &entry;
    return nullptr;
}

// Returns the first entry with the value, which matters where values repeat: in SEASONS 0 finds
// "Spring" and 1 finds "Autumn", never "Summer" or "Winter". The value alone therefore does not
// tell the season.
const QCEntry* entryOfValue(const QCOptionList& list, int value) {
    for (const QCEntry& entry : list.entries)
        if (entry.value == value) return &entry;
    // Reached for a value outside the list, such as 7 for the flak, so a caller must test the
    // pointer before using the entry.
    return nullptr;
}

std::vector<QCSettingRow> quickCombatSettings(QuickFlightScreen screen) { return rowsOn(SETTINGS, screen); }

std::span<const SnowCoverRow> snowCovers() { return SNOW_COVERS; }

} // namespace qel
