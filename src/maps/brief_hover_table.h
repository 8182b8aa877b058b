#pragma once
// The hover highlight of the briefing room's ten button labels: what a mouse
// move over each part of the screen lights. Nothing is remembered between
// moves; every move that the table names sets all ten colours afresh.

#include <array>
#include <optional>

namespace qel {

enum class BriefLabel {
    ZoomIn,
    ZoomOut,
    ZoomMax,
    ZoomMin,
    Centre,
    Back,
    AcceptMission,          // "Fly Later"
    Fly,                    // "Go to Field!"
    SecondaryTargetOption,  // "Alternative Target"
    OptionalFlight,
};
inline constexpr int BRIEF_LABEL_COUNT = 10;
inline constexpr std::array<BriefLabel, BRIEF_LABEL_COUNT> BRIEF_LABELS{
    BriefLabel::ZoomIn, BriefLabel::ZoomOut,       BriefLabel::ZoomMax, BriefLabel::ZoomMin,
    BriefLabel::Centre, BriefLabel::Back,          BriefLabel::AcceptMission, BriefLabel::Fly,
    BriefLabel::SecondaryTargetOption, BriefLabel::OptionalFlight};

// Where the mouse moves: over a label, over one of the three surfaces that
// put every label back, or over any other control (which changes nothing).
enum class BriefHoverArea {
    ZoomIn, ZoomOut, ZoomMax, ZoomMin, Centre, Back, AcceptMission, Fly, SecondaryTargetOption, OptionalFlight,
    Background,  // the screen's bare background
    MapPicture,
    Image3,      // the strip under the map
    Other,       // the text boxes, the pan buttons, the set-up controls
};

struct BriefHoverRow {
    int row;
    BriefHoverArea over;
    std::optional<BriefLabel> lit;  // drawn in the highlight; the other labels in the normal colour
};

inline constexpr std::array<BriefHoverRow, 13> BRIEF_HOVER{{
    // row over                                     lit
    { 1, BriefHoverArea::ZoomIn,                BriefLabel::ZoomIn},
    { 2, BriefHoverArea::ZoomOut,               BriefLabel::ZoomOut},
    { 3, BriefHoverArea::ZoomMax,               BriefLabel::ZoomMax},
    { 4, BriefHoverArea::ZoomMin,               BriefLabel::ZoomMin},
    { 5, BriefHoverArea::Centre,                BriefLabel::Centre},
    { 6, BriefHoverArea::Back,                  BriefLabel::Back},
    { 7, BriefHoverArea::AcceptMission,         BriefLabel::AcceptMission},
    { 8, BriefHoverArea::Fly,                   BriefLabel::Fly},
    { 9, BriefHoverArea::SecondaryTargetOption, BriefLabel::SecondaryTargetOption},
    {10, BriefHoverArea::OptionalFlight,        BriefLabel::OptionalFlight},
    {11, BriefHoverArea::Background,            std::nullopt},
    {12, BriefHoverArea::MapPicture,            std::nullopt},
    {13, BriefHoverArea::Image3,                std::nullopt},
}};

// The row of `area`, or nothing when a move over it changes no colour.
const BriefHoverRow* briefHoverRow(BriefHoverArea area);

} // namespace qel
