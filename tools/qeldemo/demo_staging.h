#pragma once
// The add-on's source sets that the staging copies into CFS3, and the CFS3
// folders they go to. Per war period: the terrain files, the front line in
// mission-file lines (from demo/maps/fronts.txt), the global layer and the
// quick-combat locations (the period maps and targets come from
// demo_maps). Per season, sky, detail and difficulty: small placeholder
// textures, models and facilities, one set for each choice the staging can
// make, named so that a staged file tells where it came from.

#include <filesystem>
#include <string>

namespace qel::demo {

// Writes below `sourceRoot` (the "ZU1Rezirav" folder) from the demo sources
// in `demoSources`, and creates the install's staging folders below
// `installRoot`. Returns the number of files written, or -1 with `error` set.
int writeStagingSets(const std::filesystem::path& demoSources, const std::filesystem::path& sourceRoot,
                     const std::filesystem::path& installRoot, std::string& error);

} // namespace qel::demo
