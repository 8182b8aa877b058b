/*
 * Builds the closing part of the briefing text from the shared state and the briefing record,
 * changing neither. A transfer flight takes an early return with its own wording; any other flight
 * gets its destination, a patrol time if the waypoint calls for one, the form-up reminder, the
 * loadout and the leadership line. The category table turns target spellings into readable words.
 */
#include "missiongen/briefing_words.h"

#include "data/mission_brief_state.h"
#include "data/mission_type.h"
#include "missiongen/mission_file_lines.h"
#include "state/shared_state.h"
#include "state/vb.h"

namespace qel {

// clang-format off
const std::array<CategoryWord, 10> CATEGORY_WORDS{{
    { 1, "frontsectors", "Front Sectors"  },
    { 2, "FrontSectors", "Front Sectors"  },
    { 3, "railyards",    "Railway Yards"  },
    { 4, "Railyards",    "Railway Yards"  },
    { 5, "towns",        "Town Factories" },
    { 6, "Towns",        "Town Factories" },
    { 7, "troops",       "Ground Troops"  },
    { 8, "Troops",       "Ground Troops"  },
    { 9, "Airfields",    "Air Fields"     },
    {10, "airfields",    "Air Fields"     },
}};
// clang-format on

std::string_view categoryWord(std::string_view category) {
    // The comparison is exact, so each category stands once per spelling: "towns" and "Towns" both
    // give "Town Factories", while "TOWNS" matches no row.
    for (const CategoryWord& row : CATEGORY_WORDS)
        if (row.category == category) return row.word;
    // This is the caller's own view handed back, so it stays valid only as long as the caller's
    // text does.
    return category;
}

std::string briefingWords(const SharedState& s, const MissionBriefState& brief, char decimalSeparator) {
    const auto number = [decimalSeparator](double value) { return vb::decimalText(value, decimalSeparator); };
    const std::string br(CRLF);
    std::string words;
    if (s.GTransferFlight) {
        words += " Your new Home Field is " + s.GTargetName + ". " + "Approx Distance: " + number(s.GTargetDistance) +
                 " Miles.";
        words += br + br + "Time To Destination: " + number(s.GMinutesToTarget) +
                 " Minute(s).";
        words += br + " Be Careful - Enemy Craft are in the area!";
        return words;
    }

    // The alternative target replaces only the category; the side below is read from TargetSide in
    // both cases.
    const std::string& category = brief.AlternativeTargetChosen ? brief.AlternativeTargetKind : brief.TargetKind;
    // The side's words begin with a blank of their own, so two stand after "is".
    words += ". Our destination is ";
    // Any side other than exactly "Friendly" reads as the enemy's.
    words += brief.TargetSide == "Friendly" ? " our own " : " the enemy's ";
    words += categoryWord(category);
    words += " at the location depicted on the map.";
    if (s.GActionWaypointType == START_LOOP_WAYPOINT)
        words += br + " We must patrol the area for at least " + std::to_string(s.GPatrolMinutes) +
                 " minutes.";
    if (s.GActionWaypointType == LOITER_WAYPOINT)
        words += br + " We must remain in the area for at least " + std::to_string(s.GPatrolMinutes) +
                 " minutes.";
    words += br + " Remember you will circle the field at least once to form up!";
    words += br + brief.LoadoutText;
    if (s.GRankLevel == 1) words += br + "You are Flight Leader";
    // Rank level 1 is left out because the line above has already named that player Flight Leader,
    // so at most one of the two lines appears.
    if (brief.MissionDirective == "strike" && s.GRankLevel != 1)
        words += br + "You have been elected to Lead this Strike!";
    words += br + "Good Luck!";
    return words;
}

} // namespace qel
