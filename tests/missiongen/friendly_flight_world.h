#pragma once
// A campaign ready for the other friendly flights of a mission: the region
// lists, the squadrons' enciphered posting files, airfields, targets, the
// aircraft data and CFS3's certified aircraft, all built by code in a
// temporary folder. A British pilot in Flanders on 15 June 1917 by default;
// each test adds the squadrons and files it is about.

#include "data/mission_brief_state.h"
#include "missiongen/mission_generator_state.h"
#include "missiongen/mission_neighbours.h"

#include "record_file_crypt.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace qel::test {

inline constexpr std::string_view WORLD_KEY_BASE = "Abc123Def456Ghi789Jkl";

inline std::string crlfJoined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// One posting of a squadron, as the lines of its record.
struct FriendlyPosting {
    int lastDay = 31, lastMonth = 12, lastYear = 1917;
    std::string base = "SE5";
    std::string region = "Flanders";
    std::string fieldKey = "FILESCAMP";
    std::string fieldName = "Filescamp Farm";
    std::string quality = "Elite";
    std::string lastDayText;  // in place of the number, when set
    bool eor = true;
};

// 57 lines: 56 fields and "EOR".
inline std::vector<std::string> friendlyPostingRecord(const FriendlyPosting& p) {
    std::vector<std::string> r(57, "x");
    auto set = [&](int k, std::string v) { r[static_cast<size_t>(k - 1)] = std::move(v); };
    set(4, p.fieldName);
    set(5, p.fieldKey);
    set(6, "1"), set(7, "1"), set(8, "1917");
    set(9, p.lastDayText.empty() ? std::to_string(p.lastDay) : p.lastDayText);
    set(10, std::to_string(p.lastMonth)), set(11, std::to_string(p.lastYear));
    set(16, p.base + " display name");
    set(17, p.base);
    set(18, p.base + "_default");
    set(19, p.base + "_type");
    set(50, p.region);
    set(53, p.base + "_unit");
    set(56, p.quality);
    set(57, p.eor ? "EOR" : "EOF");
    return r;
}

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

struct FriendlyFlightWorld {
    FriendlyFlightWorld() {
        SharedState& s = t.state;
        s.GKeyBase = std::string(WORLD_KEY_BASE);
        s.GInstallDir = dir.path().string() + "\\install\\";
        s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
        EXPECT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
        s.GPlayerNation = "Britain";
        s.GPlayerSide = "Britain";
        s.GEnemyCountry = "Germany";
        s.GPlayerSquadron = "56Sqn";
        s.GDay = 15, s.GMonth = 6, s.GYear = 1917;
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

    // The fighter (`bomber` false) or bomber list of the region.
    void regionList(const std::vector<std::string>& squadrons, bool bomber = false) {
        SharedState& s = t.state;
        auto& list = bomber ? s.GFriendlyBomberSquads : s.GFriendlyFighterSquads;
        for (size_t i = 0; i < squadrons.size(); ++i) list[i + 1] = squadrons[i];
        (bomber ? s.GFriendlyBomberSquadCount : s.GFriendlyFighterSquadCount) = static_cast<int>(squadrons.size());
    }

    void postings(const std::string& squadron, const std::vector<FriendlyPosting>& periods) {
        std::vector<std::string> lines{std::to_string(periods.size()), "57"};
        for (const FriendlyPosting& p : periods) {
            auto r = friendlyPostingRecord(p);
            lines.insert(lines.end(), r.begin(), r.end());
        }
        auto bytes = crypt::encipherRecordFile(crlfJoined(lines), WORLD_KEY_BASE, squadron, "fixture");
        EXPECT_TRUE(bytes.ok()) << bytes.error().message;
        if (bytes.ok()) data("ScratchPad/" + squadron + ".txt", *bytes);
    }

    // A squadron with one posting, in the fighter list, its variant installed.
    void squadron(const std::string& name, const FriendlyPosting& posting = {}) {
        postings(name, {posting});
        certifiedCraft(posting.base + "_SQ1");
    }

    void airfield(const std::string& key, const std::string& name, const std::string& region = "Flanders",
                  const std::string& lat = FIELD_LAT) {
        auto& records = m_files["BritainAirfields" + region + ".txt"];
        records.push_back({name, key, lat, FIELD_LON, FIELD2_LAT, FIELD2_LON, FIELD3_LAT, FIELD3_LON, "EOR"});
        writeRecords("BritainAirfields" + region + ".txt", 9);
    }

    // Name, latitude, longitude of each target of one file.
    void targets(const std::string& country, const std::string& kind,
                 const std::vector<std::vector<std::string>>& places, const std::string& region = "Flanders") {
        const std::string file = country + kind + region + ".txt";
        auto& records = m_files[file];
        records.clear();
        for (const auto& p : places) records.push_back({p[0], p[0] + "Key", p[1], p[2], "EOR"});
        writeRecords(file, 5);
    }

    // The aircraft data of the player's nation: model, ceiling in feet, speeds 1 to 3.
    void aircraftData(const std::vector<std::vector<std::string>>& crafts) {
        std::vector<std::string> lines{std::to_string(crafts.size()), "31"};
        for (const auto& c : crafts) {
            std::vector<std::string> r(31, "NULL");
            r[0] = c[0];
            r[3] = c[1];
            for (int k : {1, 2, 6, 11, 12, 14, 15, 17}) r[static_cast<size_t>(k)] = "1";
            r[12] = "1917", r[15] = "1918";
            r[21] = c[2], r[22] = c[3], r[23] = c[4];
            r[30] = "EOR";
            lines.insert(lines.end(), r.begin(), r.end());
        }
        const std::string seed = t.state.GPlayerNation + "Aircraft";
        auto bytes = crypt::encipherRecordFile(crlfJoined(lines), WORLD_KEY_BASE, seed, "fixture");
        EXPECT_TRUE(bytes.ok()) << bytes.error().message;
        if (bytes.ok()) data(seed + ".txt", *bytes);
    }

    // CFS3's folder of `variant`, with files that match its certificate or not.
    void certifiedCraft(const std::string& variant, bool matching = true) {
        const std::string folder = "install/aircraft/" + variant + "/";
        dir.write(folder + "Models/" + variant + ".m3d", "model");
        dir.write(folder + variant + ".air", "air");
        dir.write(folder + "aircraft.cfg", "cfg");
        dir.write(folder + variant + "Online.txt",
                  crypt::encipherCertificate({variant, "", "", "5", matching ? "3" : "4", "3"}, WORLD_KEY_BASE,
                                             variant + "Online"));
    }

    void data(const std::string& name, const std::string& bytes) {
        dir.write("install/Campaigns/CampaignData/" + name, bytes);
    }

    std::vector<std::string> logLines() {
        t.log.close();
        return splitCrlfLines(dir.read("QELLog.txt"));
    }

    std::vector<std::string> usedCraft() const {
        return {generator.FriendlyUsedCraft.begin() + 1,
                generator.FriendlyUsedCraft.begin() + 1 + generator.FriendlyUsedCraftCount};
    }

    // The mission's lines of one element after the "<Mission>" line, each as
    // its attribute values joined by blanks, so that a route reads as a list
    // of places.
    std::vector<std::string> elements(const std::string& name) const {
        static const std::regex attribute(R"re( (\w+)="([^"]*)")re");
        std::vector<std::string> out;
        const std::string& text = brief.MissionText;
        size_t at = 0;
        while ((at = text.find("<" + name + " ", at)) != std::string::npos) {
            const size_t end = text.find("\r\n", at);
            const std::string line = text.substr(at, end - at);
            std::string summary;
            for (std::sregex_iterator it(line.begin(), line.end(), attribute), last; it != last; ++it) {
                if (!summary.empty()) summary += ' ';
                std::string value = (*it)[2];
                if (value.size() > 6 && value.ends_with("&quot;")) value.resize(value.size() - 6);
                summary += value;
            }
            out.push_back(summary);
            at = end;
        }
        return out;
    }

    TempDir dir;
    TestContext t;
    MissionBriefState brief;
    MissionGeneratorState generator;
    SkinRecorder neighbours;

private:
    void writeRecords(const std::string& file, int linesPerRecord) {
        const auto& records = m_files[file];
        std::vector<std::string> lines{std::to_string(records.size()), std::to_string(linesPerRecord)};
        for (const auto& record : records) lines.insert(lines.end(), record.begin(), record.end());
        data(file, crlfJoined(lines));
    }

    std::map<std::string, std::vector<std::vector<std::string>>> m_files;
};

} // namespace qel::test
