#pragma once
// Draws the campaign office's pictures into the demo install's
// "ScratchPad" folder: the day and night pictures of its clock, the clock
// face and the three bands of its background, the three pieces of the
// Duty Room's and the enlistment's three. All of it is drawn here.

#include <filesystem>
#include <string>
#include <vector>

namespace qel::demo {

// The file names written, without folder.
std::vector<std::string> officePictureNames();

// Writes every office picture below `campaignData`; returns the number
// written, or -1 with `error` set.
int writeOfficePictures(const std::filesystem::path& campaignData, std::string& error);

} // namespace qel::demo
