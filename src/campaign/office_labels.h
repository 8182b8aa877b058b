#pragma once
// The campaign office's eleven label buttons as one table: design place,
// caption, visibility at load and the two colours of the hover family.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace qel {

enum class OfficeLabel {
    BrowseAces, BrowsePilotStats, AircraftStats, GoDutyRoom, GoMission,
    Exits, News, ReplayMission, FlyLast, GoMapRoom, NextMission,
};

// A colour as the window system takes it: 0x00BBGGRR.
using BgrColour = std::uint32_t;

inline constexpr BgrColour LABEL_NORMAL = 0x0080C7E1;
inline constexpr BgrColour LABEL_HOVER = 0x00D0E9EC;
inline constexpr BgrColour NEWS_NORMAL = 0x000000C0;
inline constexpr BgrColour NEWS_HOVER = 0x00C9C9FE;

struct OfficeLabelRow {
    int row;                    // 1-based, in the order of the design's table
    OfficeLabel label;
    std::string_view name;      // the control's name
    std::string_view caption;   // " Briefing Room" keeps its leading blank
    int left, top, width, height;  // twips at the 1024 x 768 design (15 a pixel)
    bool shownAtLoad;
    BgrColour normal;           // foreground while the mouse is elsewhere
    BgrColour hover;            // foreground while the mouse is over this label
};

inline constexpr std::size_t OFFICE_LABEL_COUNT = 11;
extern const std::array<OfficeLabelRow, OFFICE_LABEL_COUNT> OFFICE_LABELS;

const OfficeLabelRow& officeLabelRow(OfficeLabel label);

// The colour of `label` while the mouse moves over `over`: its hover colour
// when it is the label under the mouse, its normal colour otherwise. Every
// hover handler sets all eleven, so `over` empty (the bare screen, the
// background pictures, the four lists) puts every label back to normal.
BgrColour hoverColour(OfficeLabel label, std::optional<OfficeLabel> over);

} // namespace qel
