/*
 * Describes the office's clickable labels in one constant table and answers two questions from it:
 * which row belongs to a label, and which colour it has for the present mouse position. No hover
 * state is kept here; the caller passes it in.
 */
#include "office_labels.h"

namespace qel {

// The labels with false under "shown" start hidden and are revealed by the office entry when the
// state of the campaign calls for them. "Today's News!" alone has its own pair of colours.
const std::array<OfficeLabelRow, OFFICE_LABEL_COUNT> OFFICE_LABELS{{
    // row label                         name                caption               left   top    width height shown  normal        hover
    {1,  OfficeLabel::BrowseAces,        "BrowseAces",       "Ace Dossiers",       330,   9810,  1935, 480,  true,  LABEL_NORMAL, LABEL_HOVER},
    {2,  OfficeLabel::BrowsePilotStats,  "BrowsePilotStats", "Pilot Dossier",      2658,  9810,  2055, 480,  true,  LABEL_NORMAL, LABEL_HOVER},
    {3,  OfficeLabel::AircraftStats,     "AircraftStats",    "Aircraft Stats",     5106,  9810,  1935, 480,  true,  LABEL_NORMAL, LABEL_HOVER},
    {4,  OfficeLabel::GoDutyRoom,        "GoDutyRoom",       "Duty Room",          10122, 9810,  2190, 480,  true,  LABEL_NORMAL, LABEL_HOVER},
    {5,  OfficeLabel::GoMission,         "GoMission",        " Briefing Room",     12705, 9810,  2295, 480,  false, LABEL_NORMAL, LABEL_HOVER},
    {6,  OfficeLabel::Exits,             "Exits",            "Main Menu",          270,   10305, 1815, 435,  false, LABEL_NORMAL, LABEL_HOVER},
    {7,  OfficeLabel::News,              "News",             "Today's News!",      1950,  10305, 2340, 435,  false, NEWS_NORMAL,  NEWS_HOVER},
    {8,  OfficeLabel::ReplayMission,     "ReplayMission",    "Review Mission",     5865,  10305, 2490, 435,  true,  LABEL_NORMAL, LABEL_HOVER},
    {9,  OfficeLabel::FlyLast,           "FlyLast",          "Fly Last Mission!",  8220,  10305, 2850, 435,  false, LABEL_NORMAL, LABEL_HOVER},
    {10, OfficeLabel::GoMapRoom,         "GoMapRoom",        "Intell Room",        10860, 10305, 2190, 435,  true,  LABEL_NORMAL, LABEL_HOVER},
    {11, OfficeLabel::NextMission,       "NextMission",      "Time Advance",       12870, 10305, 2160, 435,  true,  LABEL_NORMAL, LABEL_HOVER},
}};

const OfficeLabelRow& officeLabelRow(OfficeLabel label) {
    for (const OfficeLabelRow& row : OFFICE_LABELS)
        if (row.label == label) return row;
    return OFFICE_LABELS.front();  // unreachable: every label has its row
}

// Meant to be asked for each label with the same `over`: with the mouse on News, News gets its
// hover colour and the others their normal one. An empty `over` gives the normal colour
// throughout, which undoes an earlier highlight.
BgrColour hoverColour(OfficeLabel label, std::optional<OfficeLabel> over) {
    const OfficeLabelRow& row = officeLabelRow(label);
    return over && *over == label ? row.hover : row.normal;
}

} // namespace qel
