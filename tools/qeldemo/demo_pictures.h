#pragma once
// Draws the pictures the information page names into the demo install:
// "Nations\<name>.bmp" (with the "G" variants for German pilots) and
// "Medals\<medal>.bmp". All of it is drawn here; nothing is downloaded.

#include <filesystem>
#include <string>
#include <vector>

class QImage;

namespace qel::demo {

// The page pictures, without folder and extension.
std::vector<std::string> pagePictureNames();
// The medal names the dossiers and the evaluation use.
std::vector<std::string> medalNames();

// Writes every picture below `campaignData`, medals included; returns the
// number written, or -1 with `error` set.
int writePagePictures(const std::filesystem::path& campaignData, std::string& error);
// Only the medals ("Medals\<medal>.bmp").
int writeMedalPictures(const std::filesystem::path& campaignData, std::string& error);

// The page picture `name` (one of pagePictureNames()) as drawn; a null image
// for an unknown name. The demo's films are made from these too.
QImage drawPagePicture(const std::string& name);

// Saves `image` as a BMP file, creating its folder; false with `error` set.
bool savePicture(const QImage& image, const std::filesystem::path& file, std::string& error);

} // namespace qel::demo
