/*
 * Holds the newspaper's top lines and finds one by its number.
 */
#include "campaign/news_headlines_table.h"

#include <algorithm>

namespace qel {

// Keep the rows in number order without gaps: the lookup goes by position and does not read n.
const std::array<NewsHeadlineRow, NEWS_HEADLINE_COUNT> NEWS_HEADLINES{{
    { 1, "British Transport Sunk By Submarine : 1000 Lives Lost"},
    { 2, "German Troop Casualties High : 7000 Lives Lost!"},
    { 3, "French Commander Resigns : See Page 3"},
    { 4, "British Troops : Morale High Despite Heavy Casualties"},
    { 5, "British Troops Advance Slowly at High Cost!"},
    { 6, "French Morale Low"},
    { 7, "Disaster: Machine Gun Claims 1000s of Lives"},
    { 8, "War Machines Carry the Day : The Tank on Page 4"},
    { 9, "British Airmen : Heavy Losses"},
    {10, "German Troops Well Bunkered In!"},
}};

// Out of range numbers are clamped before indexing: 0 gives the first row, 14 the tenth.
std::string_view newsHeadline(int n) {
    const int row = std::clamp(n, 1, static_cast<int>(NEWS_HEADLINE_COUNT));
    return NEWS_HEADLINES[static_cast<std::size_t>(row - 1)].text;
}

} // namespace qel
