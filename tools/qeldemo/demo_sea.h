#pragma once
// The sea textures of the demo's source folder: for each sea set the weather
// writers copy into CFS3's effects folder, a water and a foam texture as
// small uncompressed DDS files, drawn here rather than kept as binaries.

#include <filesystem>
#include <string>
#include <vector>

namespace qel::demo {

// The sea sets, as the weather levels name them.
std::vector<std::string> seaSetNames();

// Writes "Sea\<set>\QELSeaWater.dds" and "QELSeaFoam.dds" below `sourceRoot`
// for every set. Returns the number of files written, or -1 with `error` set.
int writeSeaTextures(const std::filesystem::path& sourceRoot, std::string& error);

} // namespace qel::demo
