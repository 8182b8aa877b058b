#pragma once
// What the worlds of the friendly flights' tests share: a campaign install
// in a temporary folder with the squadrons' enciphered posting files, plain
// record files of the campaign data (airfields, targets), the aircraft data
// and CFS3's certified aircraft, all built by code. A British pilot of 56Sqn
// on 15 June 1917; each world adds what its tests are about.

#include "data/mission_brief_state.h"
#include "missiongen/mission_generator_state.h"

#include "record_file_crypt.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace qel::test {

inline constexpr std::string_view WORLD_KEY_BASE = "Abc123Def456Ghi789Jkl";

inline std::string crlfJoined(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

// One posting of a squadron, as the lines of its record. Each world names
// the aircraft, field and quality of its own default posting.
struct PostingLines {
    PostingLines(std::string base, std::string fieldKey, std::string fieldName, std::string quality,
                 std::string craftName = {})
        : base(std::move(base)), craftName(std::move(craftName)), fieldKey(std::move(fieldKey)),
          fieldName(std::move(fieldName)), quality(std::move(quality)) {}

    std::string firstDayText = "1";  // the start day's line
    int firstYear = 1917;
    int lastDay = 31, lastMonth = 12, lastYear = 1917;
    std::string lastDayText;  // in place of the last day's number, when set
    std::string region = "Flanders";
    std::string base;
    std::string craftName;  // empty: the base followed by " display name"
    std::string fieldKey;
    std::string fieldName;
    std::string quality;
    bool eor = true;
};

// 57 lines: 56 fields and "EOR".
inline std::vector<std::string> postingRecord(const PostingLines& p) {
    std::vector<std::string> r(57, "x");
    auto set = [&](int k, std::string v) { r[static_cast<size_t>(k - 1)] = std::move(v); };
    set(4, p.fieldName);
    set(5, p.fieldKey);
    set(6, p.firstDayText), set(7, "1"), set(8, std::to_string(p.firstYear));
    set(9, p.lastDayText.empty() ? std::to_string(p.lastDay) : p.lastDayText);
    set(10, std::to_string(p.lastMonth)), set(11, std::to_string(p.lastYear));
    set(16, p.craftName.empty() ? p.base + " display name" : p.craftName);
    set(17, p.base);
    set(18, p.base + "_default");
    set(19, p.base + "_type");
    set(50, p.region);
    set(53, p.base + "_unit");
    set(56, p.quality);
    set(57, p.eor ? "EOR" : "EOF");
    return r;
}

struct CampaignFilesWorld {
    CampaignFilesWorld() {
        SharedState& s = t.state;
        s.GKeyBase = std::string(WORLD_KEY_BASE);
        s.GInstallDir = dir.path().string() + "\\install\\";
        s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
        EXPECT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
        s.GPlayerNation = "Britain";
        s.GPlayerSide = "Britain";
        s.GPlayerSquadron = "56Sqn";
        s.GDay = 15, s.GMonth = 6, s.GYear = 1917;
    }

    // The region's fighter (`bomber` false) or bomber list.
    void regionList(const std::vector<std::string>& squadrons, bool bomber = false) {
        SharedState& s = t.state;
        auto& list = bomber ? s.GFriendlyBomberSquads : s.GFriendlyFighterSquads;
        for (size_t i = 0; i < squadrons.size(); ++i) list[i + 1] = squadrons[i];
        (bomber ? s.GFriendlyBomberSquadCount : s.GFriendlyFighterSquadCount) = static_cast<int>(squadrons.size());
    }

    // P is a world's own posting type when a test passes a vector of it; a
    // braced list of postings, which deduces nothing, is taken as PostingLines.
    template <class P = PostingLines>
    void postings(const std::string& squadron, const std::vector<P>& periods) {
        std::vector<std::string> lines{std::to_string(periods.size()), "57"};
        for (const PostingLines& p : periods) {
            auto r = postingRecord(p);
            lines.insert(lines.end(), r.begin(), r.end());
        }
        auto bytes = crypt::encipherRecordFile(crlfJoined(lines), WORLD_KEY_BASE, squadron, "fixture");
        EXPECT_TRUE(bytes.ok()) << bytes.error().message;
        if (bytes.ok()) data("ScratchPad/" + squadron + ".txt", *bytes);
    }

    // The aircraft data of `nation` (the player's when empty): model, ceiling in feet, speeds 1 to 3.
    void aircraftData(const std::vector<std::vector<std::string>>& crafts, const std::string& nation = {}) {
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
        const std::string seed = (nation.empty() ? t.state.GPlayerNation : nation) + "Aircraft";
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

    TempDir dir;
    TestContext t;
    MissionBriefState brief;
    MissionGeneratorState generator;

protected:
    // The records of a plain campaign data file, kept so that a test can add
    // one to a file the world already wrote.
    std::vector<std::vector<std::string>>& records(const std::string& file) { return m_files[file]; }

    // Writes `file` anew from its records.
    void writeRecords(const std::string& file, int linesPerRecord) {
        const auto& kept = m_files[file];
        std::vector<std::string> lines{std::to_string(kept.size()), std::to_string(linesPerRecord)};
        for (const auto& record : kept) lines.insert(lines.end(), record.begin(), record.end());
        data(file, crlfJoined(lines));
    }

private:
    std::map<std::string, std::vector<std::vector<std::string>>> m_files;
};

} // namespace qel::test
