#pragma once
// CFS3's aircraft folders of the demo's machines, with the files and the
// certificate that the aircraft check of the program reads.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qel::demo {

// "aircraft\<variant>\" below the install root (two levels above
// `campaignData`) for the player's, the squadron's and the computer-flown
// flights' variant of every model of the plain aircraft files, but for
// AIRCRAFT_NOT_INSTALLED, so that the demo shows a squadron whose machine is
// missing; and "_AC1" to "_AC5" of every aces' variant of the plain squadron
// files in "ScratchPad\", but for ACE_CRAFT_NOT_INSTALLED. Each folder holds a small ".xdp" (unit data with the spawn flag in
// each spelling by turns) and its compiled ".bdp", a model, ".air" and
// "aircraft.cfg" file and the certificate of their lengths, enciphered with
// `keyBase`; the certificate of CERTIFICATE_MISMATCH records a wrong ".air"
// length. The folder of shared parts "aircraft\shared" is written too. Run
// before the aircraft files are enciphered. Returns the number of files
// written, or -1.
int writeAircraftFolders(const std::filesystem::path& campaignData, std::string_view keyBase, std::string& error);

// Line 1 of every record of a plain record file: the models of an aircraft
// file; none when the file cannot be read or is no record file.
std::vector<std::string> modelsOf(const std::filesystem::path& file);

// The model the demo leaves out of CFS3's aircraft folders.
inline constexpr const char* AIRCRAFT_NOT_INSTALLED = "GothaG5";
// The aces' variant the demo leaves out, so that their flight falls back to
// the squadron's own machine (the French pilot's aces on his first day).
inline constexpr const char* ACE_CRAFT_NOT_INSTALLED = "Nieuport17_AC1";
// The folders the demo installs for a squadron's aces' variant: "_AC1" to
// "_AC5" of "<model>_AC1"; none for "NULL", another kind of variant, or
// ACE_CRAFT_NOT_INSTALLED.
std::vector<std::string> installedAceVariants(const std::string& aceAircraft);
// The variant whose files do not match its certificate.
inline constexpr const char* CERTIFICATE_MISMATCH = "Pup_SQ1";

} // namespace qel::demo
