#pragma once
// CFS3's aircraft folders of the demo's machines, which the installation
// check of the enlistment screens looks for.

#include <filesystem>
#include <string>

namespace qel::demo {

// "aircraft\<variant>\<variant>.xdp" and its ".bdp" below the install root
// (two levels above `campaignData`) for the player's and the squadron's
// variant of every model of the plain aircraft files, but for
// AIRCRAFT_NOT_INSTALLED, so that the demo shows a squadron whose machine is
// missing; and the folder of shared parts "aircraft\shared". Run before the aircraft
// files are enciphered. Returns the number of files written, or -1.
int writeAircraftFolders(const std::filesystem::path& campaignData, std::string& error);

// The model the demo leaves out of CFS3's aircraft folders.
inline constexpr const char* AIRCRAFT_NOT_INSTALLED = "GothaG5";

} // namespace qel::demo
