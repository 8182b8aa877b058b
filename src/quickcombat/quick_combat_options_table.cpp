#include "quickcombat/quick_combat_options_table.h"

#include <array>

namespace qel {

namespace {

using C = QCControl;
using S = SharedState;

constexpr std::array<QCEntry, 3> MISSION_TYPES{{{"Free Flight", 4}, {"Dog Fight", 0}, {"Turkey Shoot", 1}}};
constexpr std::array<QCEntry, 2> QUICK_COMBAT_TYPES{{{"Free Flight", 4}, {"Dogfight", 0}}};
constexpr std::array<QCEntry, 6> WINGMEN{{{"One", 1}, {"Two", 2}, {"Three", 3}, {"Four", 4}, {"Five", 5}, {"None", 0}}};
// The enemy's count includes the leader: "None" is one aircraft.
constexpr std::array<QCEntry, 6> ENEMY_AIRCRAFT{{{"One", 2}, {"Two", 3}, {"Three", 4}, {"Four", 5}, {"Five", 6}, {"None", 1}}};
constexpr std::array<QCEntry, 4> PILOT_SKILLS{{{"Rookie", 1}, {"Veteran", 2}, {"Ace", 3}, {"Random", 4}}};
constexpr std::array<QCEntry, 3> GROUND_SKILLS{{{"Rookie", 1}, {"Veteran", 2}, {"Ace", 3}}};
constexpr std::array<QCEntry, 3> FLAK{{{"Low", 0}, {"Medium", 1}, {"High", 2}}};
// Start altitudes in feet after the ground start.
constexpr std::array<QCEntry, 5> MISSION_LOCATIONS{{{"Field", 1}, {"2500", 2}, {"5000", 3}, {"10000", 4}, {"15000", 5}}};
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

constexpr std::array<QCOptionList, 11> MISSIONS_LISTS{{
    { 1, C::QCType,               &S::GQCMissionType,        MISSION_TYPES},
    { 2, C::NumWingmen,           &S::GQCNumWingmen,         WINGMEN},
    { 3, C::NumEnemyWingmen,      &S::GQCEnemyNumWingmen,    ENEMY_AIRCRAFT},
    { 4, C::EnemyPilotSkillList,  &S::GEnemyPilotSkillType,  PILOT_SKILLS},
    { 5, C::EnemyGroundSkillList, &S::GEnemyGroundSkillType, GROUND_SKILLS},
    { 6, C::FlakGunnersSkillList, &S::GFlakSkillType,        FLAK},
    { 7, C::LocationList,         &S::GQCLocationType,       MISSION_LOCATIONS},
    { 8, C::TODList,              &S::GQCTODType,            TIMES_OF_DAY},
    { 9, C::SituationList,        &S::GQCSituationType,      SITUATIONS},
    {10, C::SeasonsList,          &S::GColdSeason,           SEASONS},
    {11, C::PilotSkillList,       nullptr,                   PILOT_SKILLS},
}};

constexpr std::array<QCOptionList, 10> QUICK_COMBAT_LISTS{{
    { 1, C::QCType,               &S::GQCType,               QUICK_COMBAT_TYPES},
    { 2, C::NumWingmen,           &S::GQCNumWingmen,         WINGMEN},
    { 3, C::NumEnemyWingmen,      &S::GQCEnemyNumWingmen,    ENEMY_AIRCRAFT},
    { 4, C::EnemyPilotSkillList,  &S::GEnemyPilotSkillType,  PILOT_SKILLS},
    { 5, C::EnemyGroundSkillList, &S::GEnemyGroundSkillType, GROUND_SKILLS},
    { 6, C::FlakGunnersSkillList, &S::GFlakSkillType,        FLAK},
    { 7, C::LocationList,         &S::GQCLocationType,       QUICK_COMBAT_LOCATIONS},
    { 8, C::TODList,              &S::GQCTODType,            TIMES_OF_DAY},
    { 9, C::SituationList,        &S::GQCSituationType,      SITUATIONS},
    {10, C::SeasonsList,          &S::GColdSeason,           SEASONS},
}};

constexpr std::array<QCSettingRow, 11> MISSIONS_SETTINGS{{
    { 1, &ENEMY_GROUND_SKILL_TYPE, &S::GEnemyGroundSkillType, nullptr,          nullptr},
    { 2, &QC_NUM_WINGMEN,          &S::GQCNumWingmen,         nullptr,          nullptr},
    { 3, &QC_ENEMY_NUM_WINGMEN,    &S::GQCEnemyNumWingmen,    nullptr,          nullptr},
    { 4, &ENEMY_PILOT_SKILL_TYPE,  &S::GEnemyPilotSkillType,  nullptr,          nullptr},
    { 5, &QC_LOCATION_TYPE,        &S::GQCLocationType,       nullptr,          nullptr},
    { 6, &FLAK_SKILL_TYPE,         &S::GFlakSkillType,        nullptr,          nullptr},
    { 7, &QC_TOD_TYPE,             &S::GQCTODType,            nullptr,          nullptr},
    { 8, &QC_SITUATION_TYPE,       &S::GQCSituationType,      nullptr,          nullptr},
    { 9, &QC_MISSION_TYPE,         &S::GQCMissionType,        nullptr,          nullptr},
    {10, nullptr,                  nullptr,                   &QC_ENEMY_NATION, &S::GQCEnemyNation},
    {11, nullptr,                  nullptr,                   &ENEMY_CRAFT,     &S::GEnemyCraft},
}};

constexpr std::array<QCSettingRow, 11> QUICK_COMBAT_SETTINGS{{
    { 1, &ENEMY_GROUND_SKILL_TYPE, &S::GEnemyGroundSkillType, nullptr,          nullptr},
    { 2, &QC_NUM_WINGMEN,          &S::GQCNumWingmen,         nullptr,          nullptr},
    { 3, &QC_ENEMY_NUM_WINGMEN,    &S::GQCEnemyNumWingmen,    nullptr,          nullptr},
    { 4, &ENEMY_PILOT_SKILL_TYPE,  &S::GEnemyPilotSkillType,  nullptr,          nullptr},
    { 5, &QC_LOCATION_TYPE,        &S::GQCLocationType,       nullptr,          nullptr},
    { 6, &FLAK_SKILL_TYPE,         &S::GFlakSkillType,        nullptr,          nullptr},
    { 7, &QC_TOD_TYPE,             &S::GQCTODType,            nullptr,          nullptr},
    { 8, &QC_SITUATION_TYPE,       &S::GQCSituationType,      nullptr,          nullptr},
    { 9, &QC_TYPE,                 &S::GQCType,               nullptr,          nullptr},
    {10, nullptr,                  nullptr,                   &QC_ENEMY_NATION, &S::GQCEnemyNation},
    {11, nullptr,                  nullptr,                   &ENEMY_CRAFT,     &S::GEnemyCraft},
}};

constexpr std::array<SnowCoverRow, 3> SNOW_COVERS{{
    {1, "Light Snow",  true,  true},
    {2, "Medium Snow", false, true},
    {3, "Full Snow",   false, true},
}};

} // namespace

std::span<const QCOptionList> quickCombatLists(QuickFlightScreen screen) {
    if (screen == QuickFlightScreen::Missions) return MISSIONS_LISTS;
    return QUICK_COMBAT_LISTS;
}

const QCOptionList* quickCombatList(QuickFlightScreen screen, QCControl control) {
    for (const QCOptionList& list : quickCombatLists(screen))
        if (list.control == control) return &list;
    return nullptr;
}

const QCEntry* entryOfText(const QCOptionList& list, std::string_view text) {
    for (const QCEntry& entry : list.entries)
        if (entry.text == text) return &entry;
    return nullptr;
}

const QCEntry* entryOfValue(const QCOptionList& list, int value) {
    for (const QCEntry& entry : list.entries)
        if (entry.value == value) return &entry;
    return nullptr;
}

std::span<const QCSettingRow> quickCombatSettings(QuickFlightScreen screen) {
    if (screen == QuickFlightScreen::Missions) return MISSIONS_SETTINGS;
    return QUICK_COMBAT_SETTINGS;
}

std::span<const SnowCoverRow> snowCovers() { return SNOW_COVERS; }

} // namespace qel
