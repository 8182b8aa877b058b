#include "demo_skins.h"

#include "campaign/skin_name_tables.h"
#include "data/record_file.h"
#include "data/squadron_period.h"
#include "missiongen/flight_skins.h"

#include "platform/text_file.h"
#include "platform/win_path.h"

#include <array>
#include <cstdint>
#include <set>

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
    const fs::path scratchPad = sources / "install" / "Campaigns" / "CampaignData" / "ScratchPad";
    for (const std::string& name : WinPath::listFiles(scratchPad)) {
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

int writeDemoSkins(const fs::path& sources, const fs::path& installRoot, std::string& error) {
    std::vector<DemoSquadronPeriod> periods;
    if (!readDemoSquadronPeriods(sources, periods, error)) return -1;

    std::set<fs::path> files;
    const fs::path skins = installRoot / "Campaigns" / "CampaignData" / "Skins";
    for (const DemoSquadronPeriod& p : periods) {
        const SquadronPeriodRecord& r = p.record;
        for (int year = r.firstDay.year; year <= r.lastDay.year; ++year)
            files.insert(skins / ("QEL_" + r.skinType + "_" + r.unitName + " " + std::to_string(year) + ".dds"));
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
        // And the computer-flown flights' variant, which wears the squadron skins of the other flights.
        const std::string flight = CraftVariantName(r.aircraftModel, "_SQ1");
        files.insert(installRoot / "aircraft" / flight / "textures" / (flightTextureName(flight) + "_t.dds"));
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
