#pragma once
// Draws the pictures the information page names into the demo install:
// "Nations\<name>.bmp" (with the "G" variants for German pilots) and
// "Medals\<medal>.bmp". All of it is drawn here; nothing is downloaded.

#include <filesystem>
#include <string>
#include <vector>

namespace qel::demo {

// The page pictures, without folder and extension.
std::vector<std::string> pagePictureNames();
// The medal names the dossiers and the evaluation use.
std::vector<std::string> medalNames();

// Writes every picture below `campaignData`; returns the number written, or
// -1 with `error` set.
int writePagePictures(const std::filesystem::path& campaignData, std::string& error);

} // namespace qel::demo
