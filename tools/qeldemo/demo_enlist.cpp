#include "demo_enlist.h"

#include "data/squadron_period.h"
#include "platform/text_file.h"

#include <fstream>
#include <set>
#include <sstream>

namespace qel::demo {

namespace {

namespace fs = std::filesystem;

// Line 1 of every record of a plain record file.
std::vector<std::string> modelsOf(const fs::path& file) {
    std::vector<std::string> models;
    auto bytes = readFileBytes(file);
    if (!bytes) return models;
    std::istringstream in(*bytes);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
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

} // namespace

int writeAircraftFolders(const fs::path& campaignData, std::string& error) {
    const fs::path aircraft = campaignData.parent_path().parent_path() / "aircraft";
    std::set<std::string> variants;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(campaignData, ec)) {
        const std::string name = entry.path().filename().string();
        if (name.find("Aircraft") == std::string::npos || entry.path().extension() != ".txt") continue;
        for (const std::string& model : modelsOf(entry.path())) {
            if (model == AIRCRAFT_NOT_INSTALLED) continue;
            for (const char* suffix : {"_QC1", "_Sqd"}) variants.insert(CraftVariantName(model, suffix));
        }
    }
    int written = 0;
    for (const std::string& variant : variants) {
        const fs::path folder = aircraft / variant;
        fs::create_directories(folder, ec);
        std::ofstream out(folder / (variant + ".xdp"), std::ios::binary);
        out << "Demo stand-in of the CFS3 aircraft " << variant << "\r\n";
        if (!out) {
            error = "cannot write " + (folder / (variant + ".xdp")).string();
            return -1;
        }
        ++written;
    }
    return written;
}

} // namespace qel::demo
