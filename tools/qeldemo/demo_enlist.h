#pragma once
// What the enlistment screens show of the demo beyond its data files: an
// emblem for every squadron of the squadron lists and a blank one for each
// nation ("ScratchPad\"), and CFS3's aircraft folders of the squadrons'
// machines, which the installation check looks for.

#include <filesystem>
#include <string>

namespace qel::demo {

// "ScratchPad\<squadron>.bmp" for every squadron listed in the nations'
// squadron lists, and "ScratchPad\<nation>blank.bmp"; the number written, or -1.
int writeSquadronEmblems(const std::filesystem::path& campaignData, std::string& error);

// "aircraft\<variant>\<variant>.xdp" below the install root (two levels above
// `campaignData`) for the player's and the squadron's variant of every model
// of the plain aircraft files, but for AIRCRAFT_NOT_INSTALLED, so that the
// demo shows a squadron whose machine is missing. Run before the aircraft
// files are enciphered. Returns the number of files written, or -1.
int writeAircraftFolders(const std::filesystem::path& campaignData, std::string& error);

// The model the demo leaves out of CFS3's aircraft folders.
inline constexpr const char* AIRCRAFT_NOT_INSTALLED = "GothaG5";

} // namespace qel::demo
