#pragma once
// Draws the briefing room's two pictures into the demo install's
// "ScratchPad" folder: the panel under the orders column and the strip
// under the map. All of it is drawn here.

#include <filesystem>
#include <string>

namespace qel::demo {

// Writes both pictures below `campaignData`; returns the number written, or
// -1 with `error` set.
int writeBriefingPictures(const std::filesystem::path& campaignData, std::string& error);

} // namespace qel::demo
