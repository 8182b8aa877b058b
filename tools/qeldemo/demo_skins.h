#pragma once
// Writes the demo's squadron skins and the CFS3 textures they go over: for
// every period of every demo squadron, every rung of the squadron skins'
// ladder (unit and year, unit, squadron and year, squadron, default) and of
// its aces' (their own by squadron and by unit, their squadron's for their
// type) in "Skins\", some spelt "Qel_" and some "QEL_" as the installers
// find either; optional skins that carry the player aircraft's key (one of
// them with a suffix that keeps it off); and the textures folders of the
// squadron's variants with their stock textures. Two variants keep their
// texture only under the "qel_" name, and one computer-flown variant has
// none. Every file is a tiny placeholder DDS.

#include "data/squadron_period.h"

#include <filesystem>
#include <string>
#include <vector>

namespace qel::demo {

// The squadron variant whose texture the demo keeps only as "qel_" + stem.
inline constexpr const char* QEL_NAMED_VARIANT = "FokkerDr1_Sqd";
// The same for a variant of the computer-flown flights.
inline constexpr const char* QEL_NAMED_FLIGHT_VARIANT = "DH4_SQ2";
// A computer-flown variant whose texture the demo lacks: its flight keeps
// what it wears, and the log says so.
inline constexpr const char* TEXTURELESS_FLIGHT_VARIANT = "Spad13_SQ4";

struct DemoSquadronPeriod {
    std::string squadron;  // the squadron's name: its file in "ScratchPad\"
    SquadronPeriodRecord record;
};

// A 4 x 4 uncompressed RGBA texture in one colour drawn from the name, so
// that each placeholder is a DDS a viewer opens and two differ.
std::string placeholderDds(const std::string& name);

// Every period of every plain squadron file below `sources` (the demo folder).
bool readDemoSquadronPeriods(const std::filesystem::path& sources, std::vector<DemoSquadronPeriod>& periods,
                             std::string& error);

// The same from a folder of plain squadron files ("ScratchPad\" of a copied
// install before its files are enciphered); a missing folder holds none.
bool readPlainSquadronPeriods(const std::filesystem::path& scratchPad, std::vector<DemoSquadronPeriod>& periods,
                              std::string& error);

// Reads the plain squadron period files below `sources` (the demo folder)
// and writes into `installRoot`; returns the number of files written, or -1
// with `error` set.
int writeDemoSkins(const std::filesystem::path& sources, const std::filesystem::path& installRoot, std::string& error);

} // namespace qel::demo
