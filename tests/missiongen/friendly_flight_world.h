#pragma once
// A campaign ready for the other friendly flights of a mission: the region
// lists, the squadrons' enciphered posting files, airfields, targets, the
// aircraft data and CFS3's certified aircraft, all built by code in a
// temporary folder. A British pilot in Flanders on 15 June 1917 by default;
// each test adds the squadrons and files it is about.

#include "element_summaries.h"
#include "campaign_files_world.h"

#include "missiongen/mission_neighbours.h"

#include <string>
#include <vector>

namespace qel::test {

// A fighter squadron's posting at Filescamp Farm.
struct FriendlyPosting : PostingLines {
    FriendlyPosting() : PostingLines("SE5", "FILESCAMP", "Filescamp Farm", "Elite") {}
};

struct SkinRecorder : MissionNeighbours {
    std::vector<std::string> skins;  // the variant each squadron skin call found
    const SharedState* state = nullptr;
    void BuildEnemyFighterFlights(MissionBriefState&, MissionGeneratorState&) override {}
    void BuildEnemyAceFlight(MissionBriefState&, MissionGeneratorState&) override {}
    void BuildOtherEnemyFighterFlight(MissionBriefState&, MissionGeneratorState&) override {}
    void BuildEnemyBomberFlight(MissionBriefState&, MissionGeneratorState&) override {}
    void BuildSpawnFacilities(MissionBriefState&, MissionGeneratorState&) override {}
    void InstallFriendlySquadronSkin() override { skins.push_back(state->GFlightCraftVariant); }
    void InstallFriendlyAceSkin() override { skins.push_back("aces"); }
    void HomeFieldMapPosition() override {}
    void UnloadBriefing() override {}
};

// The home field of the friendly squadrons, and two targets.
inline constexpr const char* FIELD_LAT = "N50*10'12";
inline constexpr const char* FIELD_LON = "E2*40'30";
inline constexpr const char* FIELD2_LAT = "N50*10'0";
inline constexpr const char* FIELD2_LON = "E2*41'0";
inline constexpr const char* FIELD3_LAT = "N50*9'0";
inline constexpr const char* FIELD3_LON = "E2*40'0";
inline constexpr const char* ENEMY_TARGET_LAT = "N50*12'0";
inline constexpr const char* ENEMY_TARGET_LON = "E2*55'0";
inline constexpr const char* OWN_TARGET_LAT = "N50*18'0";
inline constexpr const char* OWN_TARGET_LON = "E2*46'0";

struct FriendlyFlightWorld : CampaignFilesWorld {
    FriendlyFlightWorld() {
        SharedState& s = t.state;
        s.GEnemyCountry = "Germany";
        s.GAISuffix = "_AI";
        s.GFormationSpacing = 4;
        s.GFriendlyAirActivity = 4;
        s.GAirActivityOption = 5;
        s.GFlightAltMin = 2000;
        s.GFlightAltMax = 3000;
        neighbours.state = &s;
        airfield("FILESCAMP", "Filescamp Farm");
        targets("Germany", "FrontSectors", {{"Bullecourt", ENEMY_TARGET_LAT, ENEMY_TARGET_LON}});
        targets("Britain", "FrontSectors", {{"Arras", OWN_TARGET_LAT, OWN_TARGET_LON}});
        aircraftData({{"SE5", "17000", "30", "44", "30"}});
        brief.MissionText = "<Mission>\r\n";
        // As if the player's flight of five had been written.
        generator.NextAirFormationID = 6001;
        generator.NextUnitID = 9575;
        generator.NextRouteID = 5001;
    }

    // A squadron with one posting, in the fighter list, its variant installed.
    void squadron(const std::string& name, const FriendlyPosting& posting = {}) {
        postings(name, {posting});
        certifiedCraft(posting.base + "_SQ1");
    }

    void airfield(const std::string& key, const std::string& name, const std::string& region = "Flanders",
                  const std::string& lat = FIELD_LAT) {
        const std::string file = "BritainAirfields" + region + ".txt";
        records(file).push_back({name, key, lat, FIELD_LON, FIELD2_LAT, FIELD2_LON, FIELD3_LAT, FIELD3_LON, "EOR"});
        writeRecords(file, 9);
    }

    // Name, latitude, longitude of each target of one file.
    void targets(const std::string& country, const std::string& kind,
                 const std::vector<std::vector<std::string>>& places, const std::string& region = "Flanders") {
        const std::string file = country + kind + region + ".txt";
        auto& kept = records(file);
        kept.clear();
        for (const auto& p : places) kept.push_back({p[0], p[0] + "Key", p[1], p[2], "EOR"});
        writeRecords(file, 5);
    }

    std::vector<std::string> usedCraft() const {
        return {generator.FriendlyUsedCraft.begin() + 1,
                generator.FriendlyUsedCraft.begin() + 1 + generator.FriendlyUsedCraftCount};
    }

    // The mission's lines of one element, as elementSummaries reads them.
    std::vector<std::string> elements(const std::string& name) const {
        return elementSummaries(brief.MissionText, name);
    }

    SkinRecorder neighbours;
};

} // namespace qel::test
