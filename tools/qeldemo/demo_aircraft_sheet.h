#pragma once
// Draws the aircraft data sheet's pictures into the demo install: a
// snapshot "Aircraft\<model>_Sqd.bmp" of most demo types (the Sopwith Pup
// has none, so its sheet shows its nation's blank), a blank snapshot
// "Aircraft\<nation>blank.bmp" of each nation, America's included, and the
// page's three nation backgrounds "ScratchPad\AircraftSheet<nation>.bmp".
// All of it is drawn here.

#include <filesystem>
#include <string>
#include <vector>

namespace qel::demo {

// The models that have a snapshot of their own.
std::vector<std::string> aircraftSnapshotModels();
// The nations that have a blank snapshot.
std::vector<std::string> blankSnapshotNations();

// Writes every picture below `campaignData`; returns the number written, or
// -1 with `error` set.
int writeAircraftSheetPictures(const std::filesystem::path& campaignData, std::string& error);

} // namespace qel::demo
