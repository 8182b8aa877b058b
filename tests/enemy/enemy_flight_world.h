#pragma once
// A campaign ready for the enemy flights of a mission: a British pilot in
// Flanders on 15 June 1917, the German squadrons' enciphered posting files,
// their airfields, the German aircraft data and CFS3's certified aircraft,
// all built by code in a temporary folder; the mission already holds the
// player's flight. Each test adds the squadrons and files it is about.

#include "../missiongen/campaign_files_world.h"
#include "../missiongen/element_summaries.h"

#include "enemy/enemy_skin_calls.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace qel::test {

// The golden file `name` of these tests; QEL_UPDATE_GOLDEN=1 rewrites it from `written` first.
inline std::string goldenText(const std::string& name, const std::string& written) {
    const std::string path = std::string(QEL_ENEMY_GOLDEN) + "/" + name;
    if (std::getenv("QEL_UPDATE_GOLDEN")) std::ofstream(path, std::ios::binary) << written;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A German fighter squadron's posting at Roucourt, with its aces.
struct EnemyPosting : PostingLines {
    EnemyPosting(std::string model = "AlbatrosD3", std::string quality = "Elite")
        : PostingLines(std::move(model), "ROUCOURT", "Roucourt", std::move(quality)) {}
    std::string aceAircraft = "AlbatrosD3_AC1";
    std::string aceSkinId = "Jasta_AC1_skin";
    // Fields 39 to 48 in order; the rest "NULL".
    std::vector<std::string> aceKeys{"Voss", "Bernert"};
};

inline std::vector<std::string> enemyPostingRecord(const EnemyPosting& p) {
    std::vector<std::string> r = postingRecord(p);
    r[28] = p.aceAircraft;
    r[30] = p.aceSkinId;
    for (size_t i = 0; i < 10; ++i) r[39 + i] = i < p.aceKeys.size() ? p.aceKeys[i] : "NULL";
    return r;
}

struct SkinCallRecorder : EnemySkinCalls {
    std::vector<std::string> calls;  // the variant each call found
    const SharedState* state = nullptr;
    void InstallEnemySquadronSkin() override { calls.push_back(state->GEnemyCraftVariant); }
    void InstallEnemyAceSkin() override { calls.push_back("aces"); }
};

// The enemy field and the mission's places.
inline constexpr const char* ENEMY_FIELD_LAT = "N50*20'0";
inline constexpr const char* ENEMY_FIELD_LON = "E3*10'0";
inline constexpr const char* ENEMY_FIELD2_LAT = "N50*19'30";
inline constexpr const char* ENEMY_FIELD2_LON = "E3*9'30";
inline constexpr const char* MISSION_TARGET_LAT = "N50*15'0";
inline constexpr const char* MISSION_TARGET_LON = "E2*50'0";
inline constexpr const char* ROUTE_POINT_LAT = "N50*12'0";
inline constexpr const char* ROUTE_POINT_LON = "E2*45'0";
inline constexpr const char* HOME_LAT = "N50*5'0";
inline constexpr const char* HOME_LON = "E2*30'0";

inline constexpr const char* MISSION_HEAD = "<Mission>\r\n";

struct EnemyFlightWorld : CampaignFilesWorld {
    EnemyFlightWorld() {
        SharedState& s = t.state;
        s.GEnemyCountry = "Germany";
        s.GAISuffix = "_AI";
        s.GFormationSpacing = 4;
        s.GEnemyAirActivity = 4;
        s.GAirActivityOption = 5;
        s.GMissionType = "Offensive Patrol";
        s.GHomeFieldLat = HOME_LAT;
        s.GHomeFieldLon = HOME_LON;
        skins.state = &s;
        airfield("ROUCOURT");
        aircraftData({{"AlbatrosD3", "18000", "30", "44", "30"}}, "Germany");
        brief.TargetLatitude = MISSION_TARGET_LAT;
        brief.TargetLongitude = MISSION_TARGET_LON;
        brief.EnemyFlightAltitude = 3000;
        generator.Waypoint1LatText = ROUTE_POINT_LAT;
        generator.Waypoint1LonText = ROUTE_POINT_LON;
        brief.MissionText = MISSION_HEAD;
        generator.MissionLog = "Enemy Fighter Activity!!";
        // As if the player's flight of five had been written.
        generator.NextAirFormationID = 6001;
        generator.NextUnitID = 9575;
        generator.NextRouteID = 5001;
    }

    // Into "ScratchPad\<squadron>.txt", or into `file` below the campaign data folder.
    void enemyPostings(const std::string& squadron, const std::vector<EnemyPosting>& periods,
                       const std::string& file = {}) {
        std::vector<std::string> lines{std::to_string(periods.size()), "57"};
        for (const EnemyPosting& p : periods) {
            auto r = enemyPostingRecord(p);
            lines.insert(lines.end(), r.begin(), r.end());
        }
        auto bytes = crypt::encipherRecordFile(crlfJoined(lines), WORLD_KEY_BASE, squadron, "fixture");
        EXPECT_TRUE(bytes.ok()) << bytes.error().message;
        if (bytes.ok()) data(file.empty() ? "ScratchPad/" + squadron + ".txt" : file, *bytes);
    }

    // A squadron with one posting, its "_SQ1" to "_SQ4" variants installed.
    void squadron(const std::string& name, const EnemyPosting& posting = {}) {
        enemyPostings(name, {posting});
        for (const char* suffix : {"_SQ1", "_SQ2", "_SQ3", "_SQ4"}) certifiedCraft(posting.base + suffix);
    }

    void fighterList(const std::vector<std::string>& squadrons) {
        SharedState& s = t.state;
        for (size_t i = 0; i < squadrons.size(); ++i) s.GEnemyFighterSquads[i + 1] = squadrons[i];
        s.GEnemyFighterSquadCount = static_cast<int>(squadrons.size());
    }

    void airfield(const std::string& key, const std::string& region = "Flanders") {
        const std::string file = "GermanyAirfields" + region + ".txt";
        records(file).push_back({key + " field", key, ENEMY_FIELD_LAT, ENEMY_FIELD_LON, ENEMY_FIELD2_LAT,
                                 ENEMY_FIELD2_LON, "N50*19'0", "E3*9'0", "EOR"});
        writeRecords(file, 9);
    }

    std::vector<std::string> usedCraft() const {
        return {generator.EnemyUsedCraft.begin() + 1,
                generator.EnemyUsedCraft.begin() + 1 + generator.EnemyUsedCraftCount};
    }

    // What the enemy builders added to the mission.
    std::string added() const { return brief.MissionText.substr(std::string(MISSION_HEAD).size()); }
    std::vector<std::string> elements(const std::string& name) const {
        return elementSummaries(brief.MissionText, name);
    }

    SkinCallRecorder skins;
};

} // namespace qel::test
