#pragma once
// The words the briefing adds to the mission type's description once the
// route is planned: where the flight goes and for how long, the form-up
// reminder, the loadout and who leads; for a transfer flight the new field,
// its distance and the flying time instead.

#include <array>
#include <string>
#include <string_view>

namespace qel {

struct MissionBriefState;
struct SharedState;

// A target category as the mission-type files spell it, and the words the
// briefing names it by.
struct CategoryWord {
    int row;
    std::string_view category;  // compared exactly, case and all
    std::string_view word;
};
extern const std::array<CategoryWord, 10> CATEGORY_WORDS;

// The word of the first row whose category is `category`; a category no row
// names stands for itself.
std::string_view categoryWord(std::string_view category);

// The text to append to MissionDetail, lines joined by CR LF. Reads the
// target's name and side, its (alternative) category, the waypoint action,
// the patrol minutes, the loadout, the rank level and the directive;
// GTargetDistance and GMinutesToTarget are written in their shortest form
// with `decimalSeparator` (the user's regional one).
std::string briefingWords(const SharedState& s, const MissionBriefState& brief, char decimalSeparator);

} // namespace qel
