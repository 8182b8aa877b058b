#pragma once
// Where a squadron's emblem picture is found, in "ScratchPad\" of the
// campaign data folder: the unit's emblem of the period, else the
// squadron's, else the nation's blank one.

#include <optional>
#include <string>
#include <string_view>

namespace qel {

// The text of the warning when no candidate exists or the one found is no picture.
inline constexpr std::string_view EMBLEM_NOT_FOUND_TEXT = " Warning Emblem file not found in \\scratchpad";

// The path of the first candidate that exists: `unitEmblemFile` (already
// ending in ".bmp"), then `squadron` + ".bmp", then `nation` + "blank.bmp".
// Nothing when none does. An empty name never matches a folder.
std::optional<std::string> findSquadronEmblem(const std::string& campaignDataDir, std::string_view unitEmblemFile,
                                              std::string_view squadron, std::string_view nation);

// "Nations\" + nation + ".bmp" below the campaign data folder, resolved case-blind.
std::string nationRoundelPath(const std::string& campaignDataDir, std::string_view nation);

} // namespace qel
