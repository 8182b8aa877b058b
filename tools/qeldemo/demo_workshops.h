#pragma once
// Draws the Workshops screen's three background pictures into the demo
// install's "ScratchPad" folder: the hangar wall behind the upper band, the
// workbench behind the option columns and the rail behind the exits. All of
// it is drawn here.

#include <filesystem>
#include <string>

namespace qel::demo {

// Writes the pictures below `campaignData`; returns the number written, or
// -1 with `error` set.
int writeWorkshopsPictures(const std::filesystem::path& campaignData, std::string& error);

} // namespace qel::demo
