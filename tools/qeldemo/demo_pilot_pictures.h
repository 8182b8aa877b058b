#pragma once
// Draws the pictures of the Pilot Dossiers screen into the demo install: the
// nations' roundels ("Nations\<nation>.bmp"), the squadron emblems and the
// nations' blank emblems ("ScratchPad\"), and the demo pilots' photos
// ("PilotPhotos\<nation>\Pilot<N - 1>.bmp"). All of it is drawn here.

#include <filesystem>
#include <string>
#include <vector>

namespace qel::demo {

// The files written, relative to the campaign data folder ("/"-separated).
std::vector<std::string> pilotPictureFiles();

// Writes them below `campaignData`; returns the number written, or -1 with `error` set.
int writePilotPictures(const std::filesystem::path& campaignData, std::string& error);

} // namespace qel::demo
