#include "demo_skins.h"

#include "demo_enlist.h"

#include "campaign/skin_name_tables.h"
#include "data/aces_file.h"
#include "data/record_file.h"
#include "data/squadron_period.h"
#include "enemy/flight_skins.h"

#include "platform/codepage.h"
#include "platform/text_file.h"
#include "platform/win_path.h"

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <utility>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

void put32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

} // namespace

std::string placeholderDds(const std::string& name) {
    std::uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    std::string out = "DDS ";
    put32(out, 124);                        // header size
    put32(out, 0x1 | 0x2 | 0x4 | 0x1000);   // caps, height, width, pixel format
    put32(out, 4);                          // height
    put32(out, 4);                          // width
    put32(out, 16);                         // pitch
    for (int i = 0; i < 13; ++i) put32(out, 0);  // depth, mip count, reserved
    put32(out, 32);                         // pixel format size
    put32(out, 0x41);                       // RGB with alpha
    put32(out, 0);
    put32(out, 32);                         // bits per pixel
    put32(out, 0x00FF0000);
    put32(out, 0x0000FF00);
    put32(out, 0x000000FF);
    put32(out, 0xFF000000);
    put32(out, 0x1000);                     // texture
    for (int i = 0; i < 4; ++i) put32(out, 0);
    for (int i = 0; i < 16; ++i) put32(out, hash | 0xFF000000u);
    return out;
}

bool readDemoSquadronPeriods(const fs::path& sources, std::vector<DemoSquadronPeriod>& periods, std::string& error) {
    return readPlainSquadronPeriods(sources / "install" / "Campaigns" / "CampaignData" / "ScratchPad", periods, error);
}

bool readPlainSquadronPeriods(const fs::path& scratchPad, std::vector<DemoSquadronPeriod>& periods,
                              std::string& error) {
    for (const std::string& name : WinPath::listFiles(scratchPad)) {
        if (fs::path(name).extension() != ".txt") continue;  // the emblems beside them
        auto bytes = readFileBytes(scratchPad / name);
        if (!bytes) {
            error = "cannot read " + (scratchPad / name).string();
            return false;
        }
        std::vector<std::string> lines;
        const std::string squadron = fs::path(name).stem().string();
        RecordFileScan scan = scanRecordFile(*bytes, nullptr, EorCheck::EveryRecord, lines,
                                             [&](const std::vector<std::string>& record, int) {
                                                 periods.push_back({squadron, parseSquadronPeriodRecord(record)});
                                                 return RecordStep::Next;
                                             },
                                             SQUADRON_PERIOD_LAST_FIELD);
        if (!scan.ok()) {
            error = "squadron file " + name + ": " + scan.detail;
            return false;
        }
    }
    return true;
}

namespace {

// The optional skins of a key: one that fits, and one a suffix keeps off.
std::array<std::string, 2> optionalSkins(std::string key) {
    if (key.back() != '_') key += "_";
    return {key + "Flight_A.dds", key + "Flight_B_late.dds"};
}

} // namespace

namespace {

// Every ace of the nations' aces files by his key: first and last name.
bool readAceNames(const fs::path& campaignData, std::map<std::string, std::pair<std::string, std::string>>& names,
                  std::string& error) {
    for (const char* nation : {"Britain", "France", "Germany", "USA"}) {
        const fs::path file = campaignData / (std::string(nation) + "Aces.txt");
        auto bytes = readFileBytes(file);
        if (!bytes) {
            error = "cannot read " + file.string();
            return false;
        }
        AcesFile aces = parseAcesFile(*bytes, file.string(), AcesReading::WholeFile);
        if (!aces.records) {
            error = file.string() + ": " + aces.records.error().message;
            return false;
        }
        for (const AceRecord& ace : *aces.records) names[ace.key] = {ace.firstName, ace.lastName};
    }
    return true;
}

} // namespace

int writeDemoSkins(const fs::path& sources, const fs::path& installRoot, std::string& error) {
    std::vector<DemoSquadronPeriod> periods;
    if (!readDemoSquadronPeriods(sources, periods, error)) return -1;
    std::map<std::string, std::pair<std::string, std::string>> aceNames;
    if (!readAceNames(sources / "install" / "Campaigns" / "CampaignData", aceNames, error)) return -1;

    std::set<fs::path> files;
    const fs::path skins = installRoot / "Campaigns" / "CampaignData" / "Skins";
    for (const DemoSquadronPeriod& p : periods) {
        const SquadronPeriodRecord& r = p.record;
        // Every rung of the ladder; the unit's without a year spelt as the aces' are.
        for (int year = r.firstDay.year; year <= r.lastDay.year; ++year) {
            files.insert(skins / ("QEL_" + r.skinType + "_" + r.unitName + " " + std::to_string(year) + ".dds"));
            files.insert(skins / ("QEL_" + r.skinType + "_" + p.squadron + " " + std::to_string(year) + ".dds"));
        }
        files.insert(skins / ("Qel_" + r.skinType + "_" + r.unitName + ".dds"));
        files.insert(skins / ("QEL_" + r.skinType + "_" + p.squadron + ".dds"));
        files.insert(skins / ("QEL_" + r.defaultSkin + ".dds"));
        for (const std::string& name :
             optionalSkins(skinKey(CraftVariantName(r.aircraftModel, "_QC1"), r.aircraftModel + "_")))
            files.insert(skins / name);

        const std::string variant = CraftVariantName(r.aircraftModel, "_Sqd");
        const std::string stem = textureStem(variant);
        const std::string texture = (variant == QEL_NAMED_VARIANT ? "qel_" : "") + stem + "_t.dds";
        files.insert(installRoot / "aircraft" / variant / "textures" / texture);
        // The player's variant is installed too, so the campaign's aircraft check passes.
        const std::string player = CraftVariantName(r.aircraftModel, "_QC1");
        files.insert(installRoot / "aircraft" / player / "textures" / (textureStem(player) + "_t.dds"));
        // And the computer-flown flights' variants, which wear the squadron skins of the other flights;
        // two squadrons of one type in a mission step from "_SQ1" on.
        for (const char* suffix : {"_SQ1", "_SQ2", "_SQ3", "_SQ4"}) {
            const std::string flight = CraftVariantName(r.aircraftModel, suffix);
            if (flight == TEXTURELESS_FLIGHT_VARIANT) continue;
            const std::string qel = flight == QEL_NAMED_FLIGHT_VARIANT ? "qel_" : "";
            files.insert(installRoot / "aircraft" / flight / "textures" / (qel + flightTextureName(flight) + "_t.dds"));
        }

        // The aces' own machines, each with the texture his skin goes over, and
        // every ace of the period his own skin.
        int number = 0;
        for (const std::string& ace : installedAceVariants(r.aceAircraft))
            files.insert(installRoot / "aircraft" / ace / "textures" / (aceTextureStem(ace, ++number) + "_t.dds"));
        for (const std::string& key : r.aceKeys) {
            const auto named = aceNames.find(key);
            if (named == aceNames.end()) continue;  // "NULL", an empty slot
            // Named in the code page the program holds the names in, as the
            // file system shows them to it on Windows.
            const std::string name = utf8ToWin1252("_" + named->second.first + "_" + named->second.second);
            for (int year = r.firstDay.year; year <= r.lastDay.year; ++year) {
                const std::string y = " " + std::to_string(year);
                files.insert(skins / ("Qel_" + aceSkinName(r.aceSkinId) + "_" + p.squadron + y + name + ".dds"));
                files.insert(skins / ("QEL_" + aceSkinName(r.aceSkinId) + "_" + r.unitName + y + name + ".dds"));
            }
        }
        // The aces' squadron skins of their type, which an ace without his own flies.
        if (r.aceAircraft != "NULL") {
            const std::string type = aceSquadronSkinType(aceSkinName(r.aceSkinId));
            for (const std::string* who : {&p.squadron, &r.unitName}) {
                for (int year = r.firstDay.year; year <= r.lastDay.year; ++year)
                    files.insert(skins / ("QEL_" + type + "_" + *who + " " + std::to_string(year) + ".dds"));
                files.insert(skins / ("Qel_" + type + "_" + *who + ".dds"));
            }
        }
    }
    for (const fs::path& file : files) {
        std::error_code ec;
        fs::create_directories(file.parent_path(), ec);
        if (!writeFileAtomic(file, placeholderDds(file.filename().string()))) {
            error = "cannot write " + file.string();
            return -1;
        }
    }
    return static_cast<int>(files.size());
}

} // namespace qel::demo
