/*
 * Writes the opening of the mission's facilities block from a fixed table of 17 rows.
 * BuildSpawnFacilities walks the table in order, leaves out the enemy rows for some mission types,
 * looks up each row's coordinates in the shared state, the brief or the generator, and appends one
 * line per row to the mission text. The home field, route point and target must therefore be
 * filled in before it runs. The ID counter lives in the generator and stands at the next free
 * number afterwards.
 */
#include "enemy/spawn_facilities.h"

#include "data/mission_brief_state.h"
#include "data/mission_type.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <array>
#include <exception>
#include <string>

namespace qel {

namespace {

using Side = SpawnSide;
using P = SpawnPoint;

// No facility uses a friendly spawn file numbered 6 or an enemy one numbered
// 5; row 7 stands at point 3's latitude and point 1's longitude, and shares
// its spawn file with row 10.
constexpr std::array<SpawnFacilityRow, 17> SPAWN_FACILITY_ROWS{{
    { 1, Side::Friendly, P::Home1,  P::Home1,  "FriendlyGround.spawns"},
    { 2, Side::Friendly, P::Home3,  P::Home3,  "FriendlyGround2.spawns"},
    { 3, Side::Friendly, P::Home2,  P::Home2,  "FriendlyGround3.spawns"},
    { 4, Side::Enemy,    P::Route,  P::Route,  "EnemyGround.spawns"},
    { 5, Side::Enemy,    P::Target, P::Target, "EnemyGround2.spawns"},
    { 6, Side::Friendly, P::Home1,  P::Home1,  "FriendlyGround4.spawns"},
    { 7, Side::Friendly, P::Home3,  P::Home1,  "FriendlyGround5.spawns"},
    { 8, Side::Enemy,    P::Route,  P::Route,  "EnemyGround3.spawns"},
    { 9, Side::Enemy,    P::Target, P::Target, "EnemyGround4.spawns"},
    {10, Side::Friendly, P::Home2,  P::Home2,  "FriendlyGround5.spawns"},
    {11, Side::Enemy,    P::Route,  P::Route,  "EnemyGround6.spawns"},
    {12, Side::Enemy,    P::Target, P::Target, "EnemyGround7.spawns"},
    {13, Side::Friendly, P::Home1,  P::Home1,  "FriendlyGround7.spawns"},
    {14, Side::Friendly, P::Home3,  P::Home3,  "FriendlyGround8.spawns"},
    {15, Side::Friendly, P::Home2,  P::Home2,  "FriendlyGround9.spawns"},
    {16, Side::Enemy,    P::Route,  P::Route,  "EnemyGround8.spawns"},
    {17, Side::Enemy,    P::Target, P::Target, "EnemyGround9.spawns"},
}};

constexpr std::array<std::string_view, 2> NO_ENEMY_SPAWNS{"Scramble", LONE_WOLF_MISSION};

// CFS3 knows the British side's ground forces by another country's name.
std::string spawnCountry(const std::string& country) { return country == "Britain" ? "USA" : country; }

// Holds references into the state objects, not copies, so it must not outlive them or be kept
// across a change of those texts.
struct Position {
    const std::string& lat;
    const std::string& lon;
};

// Gives both coordinates of a point. The caller takes the latitude of one call and the longitude
// of another, which is how row 7 gets Home3's latitude with Home1's longitude.
Position positionOf(SpawnPoint point, const SharedState& s, const MissionBriefState& brief,
                    const MissionGeneratorState& g) {
    switch (point) {
    case P::Home1: return {s.GHomeFieldLat, s.GHomeFieldLon};
    case P::Home2: return {s.GHomeFieldLat2, s.GHomeFieldLon2};
    case P::Home3: return {s.GHomeFieldLat3, s.GHomeFieldLon3};
    case P::Route: return {g.Waypoint1LatText, g.Waypoint1LonText};
    // The target leaves the switch and is answered by the return below, so the function ends in a
    // return for whatever value it is given.
    case P::Target: break;
    }
    return {brief.TargetLatitude, brief.TargetLongitude};
}

} // namespace

std::span<const SpawnFacilityRow> spawnFacilityRows() { return SPAWN_FACILITY_ROWS; }

// The comparison is exact, case included, so a mission type spelt in any other way keeps its enemy
// ground forces.
bool excludesEnemySpawns(std::string_view missionType) {
    for (std::string_view type : NO_ENEMY_SPAWNS)
        if (missionType == type) return true;
    return false;
}

void BuildSpawnFacilities(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator) {
    SharedState& s = ctx.state;
    try {
        // Restarting the counter here makes the numbering the same for each mission built in one
        // run.
        generator.NextSpawnFacilityID = FIRST_SPAWN_FACILITY_ID;
        const std::string friendly = spawnCountry(s.GPlayerNation);
        const std::string enemy = spawnCountry(s.GEnemyCountry);
        const bool noEnemy = excludesEnemySpawns(s.GMissionType);
        brief.MissionText += "<Facilities>";
        brief.MissionText += CRLF;
        for (const SpawnFacilityRow& row : SPAWN_FACILITY_ROWS) {
            const bool isEnemy = row.side == SpawnSide::Enemy;
            // Skipped before the ID is drawn, so IDs stay without gaps while k keeps the table's
            // number. In a full mission row 6 gets 9555; in a "Scramble" rows 4 and 5 drop out and
            // it gets 9553, still with k = 6. The nine friendly rows then end at 9558 instead of
            // 9566.
            if (isEnemy && noEnemy) continue;
            brief.MissionText += spawnFacilityLine({generator.NextSpawnFacilityID++, row.k,
                                                    positionOf(row.lat, s, brief, generator).lat,
                                                    positionOf(row.lon, s, brief, generator).lon, 0,
                                                    isEnemy ? enemy : friendly, std::string(row.spawns)});
        }
    } catch (const std::exception&) {
        ctx.ui.messageBox("Spawns Error", BoxButtons::Ok, BoxIcon::Critical);
        // The exception ends here and nothing is returned, so this flag is how the caller learns
        // that the mission is not usable.
        s.GMissionCreationError = true;
    }
}

} // namespace qel
