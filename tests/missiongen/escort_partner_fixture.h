#pragma once
// A campaign with an escort mission ready for the player flight's partner:
// the sector lists, the squadrons' enciphered posting files, the airfields,
// the aircraft data and CFS3's certified aircraft, all built by code in a
// temporary folder. A British fighter squadron in Flanders on 15 June 1917
// by default; each test changes what it is about.

#include "data/mission_brief_state.h"
#include "missiongen/escort_partner.h"
#include "missiongen/mission_generator_state.h"

#include "record_file_crypt.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qel::test {

using PartnerSearchResult = PlayerFlightPartner::Search;

inline constexpr std::string_view PARTNER_KEY_BASE = "Abc123Def456Ghi789Jkl";

inline std::string crlfJoined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// One posting of a squadron, as the lines of its record.
struct Posting {
    int firstYear = 1917;
    int lastDay = 31, lastMonth = 12, lastYear = 1917;
    std::string region = "Flanders";
    std::string base = "DH4";
    std::string craftName = "Airco D.H.4";
    std::string fieldKey = "PETITE";
    std::string fieldName = "La Petite Synthe";
    std::string quality = "Average";
    bool eor = true;
};

// 57 lines: 56 fields and "EOR".
inline std::vector<std::string> postingRecord(const Posting& p) {
    std::vector<std::string> r(57, "x");
    auto set = [&](int k, std::string v) { r[static_cast<size_t>(k - 1)] = std::move(v); };
    set(4, p.fieldName);
    set(5, p.fieldKey);
    set(6, "1"), set(7, "1"), set(8, std::to_string(p.firstYear));
    set(9, std::to_string(p.lastDay)), set(10, std::to_string(p.lastMonth)), set(11, std::to_string(p.lastYear));
    set(16, p.craftName);
    set(17, p.base);
    set(18, p.base + "_default");
    set(19, p.base + "_type");
    set(50, p.region);
    set(53, p.base + "_unit");
    set(56, p.quality);
    set(57, p.eor ? "EOR" : "EOF");
    return r;
}

struct PartnerWorld {
    PartnerWorld() {
        SharedState& s = t.state;
        s.GKeyBase = std::string(PARTNER_KEY_BASE);
        s.GInstallDir = dir.path().string() + "\\install\\";
        s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
        EXPECT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
        s.GPlayerNation = "Britain";
        s.GPlayerSide = "Britain";
        s.GPlayerSquadron = "56Sqn";
        s.GSquadronRole = "Fighter";
        s.GSquadronRegion = "Flanders";
        s.GDay = 15, s.GMonth = 6, s.GYear = 1917;
        s.GMissionType = "Reconnaisance";
        brief.PartnerFlight = brief.EscortBomberFlight = true;
        airfield("PETITE", "La Petite Synthe", "N51*1'30", "E2*20'10");
        airfield("BAILLEUL", "Bailleul", "N50*44'0", "E2*44'0");
        certifiedCraft("DH4_SQ1");
        certifiedCraft("SE5_SQ1");
    }

    // The sector list of `kind` ("Fighter" or "Bomber").
    void sectorList(const std::string& kind, const std::vector<std::string>& squadrons) {
        SharedState& s = t.state;
        auto& list = kind == "Bomber" ? s.GFriendlyBomberSquads : s.GFriendlyFighterSquads;
        for (size_t i = 0; i < squadrons.size(); ++i) list[i + 1] = squadrons[i];
        (kind == "Bomber" ? s.GFriendlyBomberSquadCount : s.GFriendlyFighterSquadCount) =
            static_cast<int>(squadrons.size());
    }

    void postings(const std::string& squadron, const std::vector<Posting>& periods) {
        std::vector<std::string> lines{std::to_string(periods.size()), "57"};
        for (const Posting& p : periods) {
            auto r = postingRecord(p);
            lines.insert(lines.end(), r.begin(), r.end());
        }
        auto bytes = crypt::encipherRecordFile(crlfJoined(lines), PARTNER_KEY_BASE, squadron, "fixture");
        EXPECT_TRUE(bytes.ok()) << bytes.error().message;
        if (bytes.ok()) data("ScratchPad/" + squadron + ".txt", *bytes);
    }

    void airfield(const std::string& key, const std::string& name, const std::string& lat, const std::string& lon,
                  const std::string& side = "Britain", const std::string& region = "Flanders") {
        m_fields[side + region].push_back({name, key, lat, lon, lat, lon, lat, lon, "EOR"});
        std::vector<std::string> lines{std::to_string(m_fields[side + region].size()), "9"};
        for (const auto& record : m_fields[side + region]) lines.insert(lines.end(), record.begin(), record.end());
        data(side + "Airfields" + region + ".txt", crlfJoined(lines));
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
        auto bytes = crypt::encipherRecordFile(crlfJoined(lines), PARTNER_KEY_BASE, seed, "fixture");
        EXPECT_TRUE(bytes.ok()) << bytes.error().message;
        if (bytes.ok()) data(seed + ".txt", *bytes);
    }

    // CFS3's folder of `variant` with files that match its certificate.
    void certifiedCraft(const std::string& variant, bool matching = true) {
        const std::string folder = "install/aircraft/" + variant + "/";
        dir.write(folder + "Models/" + variant + ".m3d", "model");
        dir.write(folder + variant + ".air", "air");
        dir.write(folder + "aircraft.cfg", "cfg");
        dir.write(folder + variant + "Online.txt",
                  crypt::encipherCertificate({variant, "", "", "5", matching ? "3" : "4", "3"}, PARTNER_KEY_BASE,
                                             variant + "Online"));
    }

    void data(const std::string& name, const std::string& bytes) {
        dir.write("install/Campaigns/CampaignData/" + name, bytes);
    }

    std::vector<std::string> logLines() {
        t.log.close();
        return splitCrlfLines(dir.read("QELLog.txt"));
    }

    EscortPartner partner() { return EscortPartner(t.context, brief, generator, '.'); }

    TempDir dir;
    TestContext t;
    MissionBriefState brief;
    MissionGeneratorState generator;

private:
    std::map<std::string, std::vector<std::vector<std::string>>> m_fields;
};

} // namespace qel::test
