#pragma once
// CFS3's user selections, "uisel.xml": the master copy in
// "campaigns\CampaignData\Default", which the program edits, and the live
// copy in CFS3's user folder, which each flight's staging makes from it.

#include <string_view>

namespace qel {

inline constexpr std::string_view UISEL_CLOSING_LINE = "</UserSelections>";

// The master is read whole into the program's whole-file buffer: its closing
// line must come within this many lines. The edits of the live copy and of
// the multiplayer block go through the line edit's smaller buffer
// (LINE_EDIT_LIMIT).
inline constexpr int UISEL_MASTER_LIMIT = 50000;

// What the player reads when a copy's closing line does not come within its limit.
inline constexpr std::string_view UISEL_EXCEEDS_MESSAGE =
    "Uisel File exceeds expected length...aborting - Goto Workshops and Reset CFS3!!";

} // namespace qel
