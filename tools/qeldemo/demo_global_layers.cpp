/*
 * Writes four small text files into the global_layer folder of each period in WAR_PERIODS, then
 * makes the install's own global_layer folder and puts nothing in it. The first failed write ends
 * the run with -1 and leaves the files already written in place.
 */
#include "demo_global_layers.h"

#include "data/war_period.h"
#include "platform/text_file.h"

namespace qel::demo {

namespace fs = std::filesystem;

int writeGlobalLayers(const fs::path& sourceRoot, const fs::path& installRoot, std::string& error) {
    int written = 0;
    for (const WarPeriodRow& period : WAR_PERIODS) {
        const std::string folder(period.folder);
        const fs::path layer = sourceRoot / "Period" / folder / "global_layer";
        const std::pair<const char*, std::vector<std::string>> files[] = {
            {"QELGlobalLayer.txt", {"; global layer objects of the period " + folder}},
            {"QELGlobalLayer.lib", {"; global layer library of the period " + folder}},
            {"QELGlobalLayer.csv", {"object,latitude,longitude", "period," + folder + ",0"}},
            // Not a layer file: the copy leaves it in the source folder.
            {"QELGlobalLayer.bak", {"; an editor's backup, never installed"}},
        };
        std::error_code ec;
        fs::create_directories(layer, ec);
        // The .bak note counts as well, so each period adds four to the result.
        for (const auto& [name, lines] : files) {
            if (!writeFileAtomic(layer / name, joinCrlf(lines))) {
                error = "cannot write " + (layer / name).string();
                return -1;
            }
            ++written;
        }
    }
    // Creating a folder that already exists is no error, so a second run passes here too.
    std::error_code ec;
    fs::create_directories(installRoot / "global_layer", ec);
    if (ec) {
        error = "cannot create " + (installRoot / "global_layer").string() + ": " + ec.message();
        return -1;
    }
    return written;
}

} // namespace qel::demo
