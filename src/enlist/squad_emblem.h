#pragma once
// The squadron emblem of the enlistment screens: the unit's emblem for the
// period, else the squadron's own, else the nation's blank one, all in the
// campaign data's "ScratchPad\" folder.

#include <filesystem>
#include <optional>
#include <string_view>

namespace qel {

struct SharedState;

inline constexpr std::string_view EMBLEM_MISSING_TEXT = " Warning Emblem file not found in \\scratchpad";

// The first candidate that exists (GSquadronEmblem, GPlayerSquadron + ".bmp",
// GPlayerNation + "blank.bmp"); nothing when none does.
std::optional<std::filesystem::path> squadEmblemFile(const SharedState& s);

} // namespace qel
