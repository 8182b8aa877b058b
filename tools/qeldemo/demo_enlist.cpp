/*
 * Turns the models named in the plain aircraft files and the aces' variants named in the squadron
 * files into aircraft folders whose file lengths agree with a certificate, except for one chosen
 * variant. The names are first gathered in one sorted set, so a machine named by several files
 * gets one folder and the order does not depend on how the directory is listed. Each variant then
 * gets its definition files, its certified files and, last, the certificate, which needs the
 * lengths of the files before it. The writes share one counter and one error text, and the first
 * failed write ends the run.
 */
#include "demo_enlist.h"

#include "demo_skins.h"

#include "data/squadron_period.h"
#include "missiongen/friendly_ace_flight.h"
#include "enemy/flight_skins.h"
#include "platform/text_file.h"
#include "staging/craft_certify.h"

#include "record_file_crypt.h"

#include <set>
#include <sstream>

namespace qel::demo {

namespace fs = std::filesystem;

std::vector<std::string> modelsOf(const fs::path& file) {
    std::vector<std::string> models;
    auto bytes = readFileBytes(file);
    if (!bytes) return models;
    std::istringstream in(*bytes);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        // A '\r' left on the line would stay in the model's name, which would then match no
        // constant and end up in folder names.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    if (lines.size() < 2) return models;
    int count = 0, perRecord = 0;
    try {
        count = std::stoi(lines[0]);
        perRecord = std::stoi(lines[1]);
    } catch (const std::exception&) {
        return models;  // not a record file: no models
    }
    for (int r = 0; r < count; ++r) {
        const size_t first = 2 + static_cast<size_t>(r) * static_cast<size_t>(perRecord);
        if (first < lines.size()) models.push_back(lines[first]);
    }
    return models;
}

// A name that aceVariantBase returns unchanged is taken as no ace variant. The number is appended
// directly, so the base has to end just before it, as in "_AC".
std::vector<std::string> installedAceVariants(const std::string& aceAircraft) {
    const std::string base = aceVariantBase(aceAircraft);
    if (aceAircraft == "NULL" || base == aceAircraft || aceAircraft == ACE_CRAFT_NOT_INSTALLED) return {};
    std::vector<std::string> variants;
    for (int i = 1; i <= MAX_FLYING_ACES; ++i) variants.push_back(base + std::to_string(i));
    return variants;
}

int writeAircraftFolders(const fs::path& campaignData, std::string_view keyBase, std::string& error) {
    const fs::path aircraft = campaignData.parent_path().parent_path() / "aircraft";
    std::set<std::string> variants;
    std::error_code ec;
    // With `ec`, a folder that cannot be opened gives no entries instead of an exception.
    for (const auto& entry : fs::directory_iterator(campaignData, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find("Aircraft") == std::string::npos || entry.path().extension() != ".txt") continue;
        for (const std::string& model : modelsOf(entry.path())) {
            if (model == AIRCRAFT_NOT_INSTALLED) continue;
            // Computer-flown flights step "_SQ1" to "_SQ4" so that squadrons of one type fly apart variants.
            for (const char* suffix : {"_QC1", "_Sqd", "_SQ1", "_SQ2", "_SQ3", "_SQ4"})
                variants.insert(CraftVariantName(model, suffix));
        }
    }
    // The aces' own machines: a squadron's ace variant "<model>_AC1" stands
    // for one folder per ace on duty, "_AC1" to "_AC5".
    std::vector<DemoSquadronPeriod> periods;
    if (!readPlainSquadronPeriods(campaignData / "ScratchPad", periods, error)) return -1;
    for (const DemoSquadronPeriod& period : periods)
        for (const std::string& variant : installedAceVariants(period.record.aceAircraft)) variants.insert(variant);
    // Every definition file a unit-data block as CFS3 writes it, the spawn
    // flag in each of its spellings by turns, and its compiled copy beside it;
    // the first also carries lines after its unit data. "shared" holds parts,
    // no aircraft, and is never edited.
    constexpr const char* SPAWN_FLAGS[] = {"y", "N", "n"};
    int written = 0;
    // The outcome of create_directories is not looked at, because a missing folder makes the write
    // itself fail and that sets the error. Only files that were written are counted.
    const auto write = [&](const fs::path& file, const std::string& bytes) {
        fs::create_directories(file.parent_path(), ec);
        if (!writeFileAtomic(file, bytes)) {
            error = "cannot write " + file.string();
            return false;
        }
        ++written;
        return true;
    };
    const auto unitData = [&](const std::string& variant, size_t index) {
        std::string text = "<UnitData>\r\n"
                           "    <General Allegience=\"Neutral\" AllowSpawn=\"" + std::string(SPAWN_FLAGS[index % 3]) +
                           "\" Name=\"" + variant + "\"/>\r\n"
                           "    <Station Name=\"Pilot\" Type=\"pilot_station\" View=\"0\" FovUp=\"23\" "
                           "FovDown=\"16\" Eye=\"0,0.62,-0.3\">\r\n"
                           "    </Station>\r\n"
                           "    <Weapon WeaponType=\"vickers_303\" GroundEffect=\"fx_fighter_gndcrash_1\"/>\r\n"
                           "</UnitData>\r\n";
        if (index == 0) text += "<!-- Demo stand-in of the CFS3 aircraft " + variant + " -->\r\n";
        return write(aircraft / variant / (variant + ".xdp"), text) &&
               write(aircraft / variant / (variant + ".bdp"), "compiled " + variant);
    };
    // Index 1 gives the shared folder the flag "N" and leaves the trailing line to index 0, the
    // first variant of the loop below, which counts for itself.
    if (!unitData("shared", 1)) return -1;
    size_t index = 0;
    for (const std::string& variant : variants) {
        const fs::path folder = aircraft / variant;
        const std::string stem = "Demo stand-in of the CFS3 aircraft " + variant;
        if (!unitData(variant, index++)) return -1;
        // The certified files, in the order of the certificate's length lines.
        std::vector<std::string> certificate{variant, "Qelvane demo aircraft", "1917"};
        // The texts pair with CERTIFIED_FILES by position, so a change to that list needs a
        // matching change here.
        const std::vector<std::string> contents{stem + ", model\r\n", stem + ", flight model\r\n",
                                                "[fltsim.0]\r\ntitle=" + variant + "\r\n"};
        for (size_t i = 0; i < CERTIFIED_FILES.size(); ++i) {
            std::string relative(CERTIFIED_FILES[i]);
            if (auto at = relative.find("<V>"); at != std::string::npos) relative.replace(at, 3, variant);
            for (char& c : relative)
                if (c == '\\') c = '/';
            if (!write(folder / relative, contents[i])) return -1;
            size_t length = contents[i].size();
            // Entry 1 is the flight model. For "Pup_SQ1" its text is 58 bytes long, "\r\n"
            // included, and the certificate says 59.
            if (variant == CERTIFICATE_MISMATCH && i == 1) ++length;
            certificate.push_back(std::to_string(length));
        }
        if (!write(folder / craftCertificateName(variant),
                   crypt::encipherCertificate(certificate, keyBase, variant + "Online")))
            return -1;
    }
    return written;
}

} // namespace qel::demo
