#pragma once
// Draws the map sprites into the demo install's "Sprites\" folder: the home
// dromes, waypoints, target icons and nation emblems, each a picture on pure
// black with its mask (pure black where the picture covers the map, pure
// white elsewhere), as the map views draw them.

#include <filesystem>
#include <string>
#include <vector>

namespace qel::demo {

// The file names written, sprites and masks, without folder.
std::vector<std::string> spriteFileNames();

// Writes every sprite and mask below `campaignData`; returns the number
// written, or -1 with `error` set.
int writeDemoSprites(const std::filesystem::path& campaignData, std::string& error);

} // namespace qel::demo
