/*
 * Checks the block of spawn facilities that BuildSpawnFacilities adds to a mission's text.
 * FacilityWorld gives each point its own minutes, so a coordinate in the output shows which point
 * it came from. The expected text is put together row by row with facility() and compared whole,
 * which fixes order, numbering and line ends at once. Further cases cover mission types that leave
 * out the enemy rows and the country names written for each side.
 */
#include "enemy/spawn_facilities.h"

#include "data/mission_brief_state.h"
#include "missiongen/mission_generator_state.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace qel {
namespace {

// A mission whose points each have a latitude and longitude of their own:
// minutes 1, 2, 3 for the home field's points, 4 for the route point, 5 for
// the target.
struct FacilityWorld {
    FacilityWorld() {
        SharedState& s = t.state;
        s.GPlayerNation = "Britain";
        s.GEnemyCountry = "Germany";
        s.GMissionType = "Offensive Patrol";
        // The seconds have no closing mark here; the expected output has it as &quot; after the
        // same text.
        s.GHomeFieldLat = "N50*1'0", s.GHomeFieldLon = "E2*1'0";
        s.GHomeFieldLat2 = "N50*2'0", s.GHomeFieldLon2 = "E2*2'0";
        s.GHomeFieldLat3 = "N50*3'0", s.GHomeFieldLon3 = "E2*3'0";
        generator.Waypoint1LatText = "N50*4'0", generator.Waypoint1LonText = "E2*4'0";
        brief.TargetLatitude = "N50*5'0", brief.TargetLongitude = "E2*5'0";
        brief.MissionText = "<FrontLine/>\r\n";
        generator.NextSpawnFacilityID = 9999;  // what an earlier build left
    }
    // Resets the text first, so that a second build is compared on its own and not behind the
    // first block.
    std::string build() {
        brief.MissionText = "<FrontLine/>\r\n";
        BuildSpawnFacilities(t.context, brief, generator);
        return brief.MissionText;
    }

    test::TestContext t;
    MissionBriefState brief;
    MissionGeneratorState generator;
};

// Latitude and longitude take separate points because row 7 mixes two. The k ends the facility's
// type and is independent of the id, which counts the rows written.
std::string facility(int id, int k, int latPoint, int lonPoint, const std::string& country, const std::string& spawns) {
    return "<Facility ID=\"" + std::to_string(id) + "\" Type=\"mission_spawn_facility_6k" + std::to_string(k) +
           "\" Lat=\"N50*" + std::to_string(latPoint) + "'0&quot;\" Lon=\"E2*" + std::to_string(lonPoint) +
           "'0&quot;\" Heading=\"0\" Country=\"" + country + "\" IsHidden=\"n\" Spawns=\"" + spawns +
           "\" IsOneShot=\"n\"/>\r\n";
}

// The whole block of a British pilot's mission: rows 1 to 17 in order, the
// enemy at the route point (4) and the target (5); row 7 stands at point 3's
// latitude and point 1's longitude, and shares its spawn file with row 10.
std::string britishBlock() {
    const std::string F = "USA", E = "Germany";
    // With all rows written the id is 9549 + k. The text ends after the last facility, without a
    // closing Facilities tag, because the block is left open.
    return "<FrontLine/>\r\n<Facilities>\r\n" + facility(9550, 1, 1, 1, F, "FriendlyGround.spawns") +
           facility(9551, 2, 3, 3, F, "FriendlyGround2.spawns") + facility(9552, 3, 2, 2, F, "FriendlyGround3.spawns") +
           facility(9553, 4, 4, 4, E, "EnemyGround.spawns") + facility(9554, 5, 5, 5, E, "EnemyGround2.spawns") +
           facility(9555, 6, 1, 1, F, "FriendlyGround4.spawns") + facility(9556, 7, 3, 1, F, "FriendlyGround5.spawns") +
           facility(9557, 8, 4, 4, E, "EnemyGround3.spawns") + facility(9558, 9, 5, 5, E, "EnemyGround4.spawns") +
           facility(9559, 10, 2, 2, F, "FriendlyGround5.spawns") + facility(9560, 11, 4, 4, E, "EnemyGround6.spawns") +
           facility(9561, 12, 5, 5, E, "EnemyGround7.spawns") + facility(9562, 13, 1, 1, F, "FriendlyGround7.spawns") +
           facility(9563, 14, 3, 3, F, "FriendlyGround8.spawns") + facility(9564, 15, 2, 2, F, "FriendlyGround9.spawns") +
           facility(9565, 16, 4, 4, E, "EnemyGround8.spawns") + facility(9566, 17, 5, 5, E, "EnemyGround9.spawns");
}

TEST(SpawnFacilities, TheRowsAreTheSeventeenInWritingOrder) {
    const auto rows = spawnFacilityRows();
    ASSERT_EQ(rows.size(), 17u);
    std::map<std::string, int> uses;
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].k);
        EXPECT_EQ(rows[i].k, static_cast<int>(i) + 1);
        const bool enemy = rows[i].side == SpawnSide::Enemy;
        EXPECT_EQ(rows[i].spawns.starts_with(enemy ? "EnemyGround" : "FriendlyGround"), true);
        // A row is the enemy's exactly when its latitude comes from the route or target point; the
        // longitude is not looked at here.
        EXPECT_EQ(enemy, rows[i].lat == SpawnPoint::Route || rows[i].lat == SpawnPoint::Target);
        ++uses[std::string(rows[i].spawns)];
    }
    // Spawn file numbers are not the row numbers: friendly 6 and enemy 5 do not occur, and
    // friendly 5 serves two rows.
    EXPECT_EQ(uses.count("FriendlyGround6.spawns"), 0u);
    EXPECT_EQ(uses.count("EnemyGround5.spawns"), 0u);
    EXPECT_EQ(uses["FriendlyGround5.spawns"], 2);
}

TEST(SpawnFacilities, AMissionWithEnemyGroundForcesHasAllSeventeenAndLeavesTheBlockOpen) {
    FacilityWorld w;
    EXPECT_EQ(w.build(), britishBlock());
    // The next free number after seventeen rows from 9550; the 9999 set beforehand has no
    // influence.
    EXPECT_EQ(w.generator.NextSpawnFacilityID, 9567);
    EXPECT_FALSE(w.t.state.GMissionCreationError);
    EXPECT_TRUE(w.t.ui.calls.empty());
    // A second build numbers from 9550 again.
    EXPECT_EQ(w.build(), britishBlock());
}

TEST(SpawnFacilities, ScrambleAndLoneWolfHaveTheNineFriendlyOnesOnly) {
    const std::string F = "USA";
    // The ids stay without gaps when the enemy rows are left out, while k keeps its row's number:
    // 9553 goes to row 6 here and to row 4 in the full block.
    const std::string nine =
        "<FrontLine/>\r\n<Facilities>\r\n" + facility(9550, 1, 1, 1, F, "FriendlyGround.spawns") +
        facility(9551, 2, 3, 3, F, "FriendlyGround2.spawns") + facility(9552, 3, 2, 2, F, "FriendlyGround3.spawns") +
        facility(9553, 6, 1, 1, F, "FriendlyGround4.spawns") + facility(9554, 7, 3, 1, F, "FriendlyGround5.spawns") +
        facility(9555, 10, 2, 2, F, "FriendlyGround5.spawns") + facility(9556, 13, 1, 1, F, "FriendlyGround7.spawns") +
        facility(9557, 14, 3, 3, F, "FriendlyGround8.spawns") + facility(9558, 15, 2, 2, F, "FriendlyGround9.spawns");
    struct Case {
        const char* type;
        bool enemy;
    };
    // The type must match exactly: another case or a trailing space makes it an ordinary mission
    // with enemy rows.
    for (const Case& c : {Case{"Scramble", false}, Case{"Lone Wolf Mission", false}, Case{"scramble", true},
                          Case{"Scramble ", true}, Case{"lone wolf mission", true}}) {
        SCOPED_TRACE(c.type);
        FacilityWorld w;
        w.t.state.GMissionType = c.type;
        EXPECT_EQ(w.build(), c.enemy ? britishBlock() : nine);
    }
}

TEST(SpawnFacilities, EachSideIsWrittenAsCfs3KnowsIt) {
    struct Case {
        const char* nation;
        const char* enemy;
        const char* friendlyCountry;
        const char* enemyCountry;
    };
    // Britain is written as "USA" on whichever side it stands; the other nations keep their names.
    const Case cases[] = {
        {"Britain", "Germany", "USA", "Germany"},
        {"Germany", "Britain", "Germany", "USA"},
        {"France", "Germany", "France", "Germany"},
        {"USA", "Germany", "USA", "Germany"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nation);
        FacilityWorld w;
        w.t.state.GPlayerNation = c.nation;
        w.t.state.GEnemyCountry = c.enemy;
        const std::string text = w.build();
        std::set<std::string> friendly, enemy;
        // Spawns follows Country in the same element, so the nearer of the two file name prefixes
        // tells the side. When one prefix no longer occurs, find gives npos, the largest value,
        // and the other still counts as nearer.
        for (size_t at = text.find("Country=\""); at != std::string::npos; at = text.find("Country=\"", at + 1)) {
            const size_t start = at + 9;
            const std::string country = text.substr(start, text.find('"', start) - start);
            (text.find("FriendlyGround", at) < text.find("EnemyGround", at) ? friendly : enemy).insert(country);
        }
        // A set with one entry means that no row of that side was written with a different
        // country.
        EXPECT_EQ(friendly, std::set<std::string>{c.friendlyCountry});
        EXPECT_EQ(enemy, std::set<std::string>{c.enemyCountry});
    }
}

} // namespace
} // namespace qel
