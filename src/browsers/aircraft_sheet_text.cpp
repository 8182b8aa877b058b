/*
 * Turns the lines of one aircraft record into the sheet's text in two steps.
 * readAircraftSheetFields picks out the lines it needs and converts the months and the last year
 * to numbers, failing on the first that is not whole. aircraftSheetText then fills the sentences,
 * with the role choosing the crew wording and the last month and year choosing the closing
 * sentence.
 */
#include "browsers/aircraft_sheet_text.h"

#include "data/calendar.h"
#include "data/record_fields.h"

#include <array>

namespace qel {

namespace {

// What the role line says of a type, and who flies it.
struct RoleText {
    std::string_view roleSentence;  // follows "... role was that of a " + role
    std::string_view crew;          // line 4 of the sheet
};

// The sheet's wording, spelling and blanks included, as players have always read it.
constexpr RoleText FIGHTER_TEXT{
    " but she was also used in an escort role flying top cover for 2 seater bombers and recconaisance craft.",
    "Crew: 1 "};
constexpr RoleText OTHER_TEXT{" but she was also used in a recconaisance role.", "Crew: 2  Pilot and Gunner/Observer"};

// Compared exactly, with case.
constexpr std::array<std::string_view, 2> FIGHTER_ROLES{"Fighter", "fighter"};

// The Armistice: a type in service in this month or later saw the war out.
constexpr int ARMISTICE_YEAR = 1918;
constexpr int ARMISTICE_MONTH = 11;

constexpr std::string_view LINE_END = "\r\n";

// at() throws on an index outside the record, so callers check the size first.
const std::string& line(const std::vector<std::string>& lines, int k) { return lines.at(static_cast<size_t>(k)); }

} // namespace

Result<AircraftSheetFields> readAircraftSheetFields(const std::vector<std::string>& lines) {
    if (lines.size() <= static_cast<size_t>(AIRCRAFT_SHEET_LAST_LINE))
        return ReadError{"", 0, "the record ends before line " + std::to_string(AIRCRAFT_SHEET_LAST_LINE)};
    AircraftSheetFields f;
    f.maxSpeed = line(lines, 2);
    f.maxRange = line(lines, 3);
    f.maxCeiling = line(lines, 4);
    f.displayName = line(lines, 10);
    f.introducedYear = line(lines, 13);
    f.lastYearText = line(lines, 16);
    f.role = line(lines, 17);
    f.powerplant = line(lines, 20);
    f.armament = line(lines, 21);
    // Pairs each line number with the field it fills and stops at the first bad one. Only
    // wholeness is tested, not the range, so a month of 13 passes.
    for (auto [k, into] : {std::pair{12, &f.introducedMonth}, std::pair{15, &f.lastMonth}, std::pair{16, &f.lastYear}}) {
        auto number = wholeNumber(line(lines, k));
        if (!number) return ReadError{"", k, "record line " + std::to_string(k) + " is not a whole number"};
        *into = *number;
    }
    return f;
}

bool isFighterRole(std::string_view role) {
    for (std::string_view fighter : FIGHTER_ROLES)
        if (role == fighter) return true;
    return false;
}

bool servedToArmistice(int lastMonth, int lastYear) {
    // The month counts only in 1918 itself: October 1918 gives false, November 1918 true, and
    // January 1919 true although its month is lower.
    return lastYear > ARMISTICE_YEAR || (lastYear == ARMISTICE_YEAR && lastMonth >= ARMISTICE_MONTH);
}

std::string aircraftSheetText(const AircraftSheetFields& f) {
    const RoleText& role = isFighterRole(f.role) ? FIGHTER_TEXT : OTHER_TEXT;
    // Only the second wording uses the last month and year; the first names no date.
    const std::string service =
        servedToArmistice(f.lastMonth, f.lastYear)
            ? std::string("This type was still in service at the end of the war.")
            : "This type generally saw service until " + std::string(monthName(f.lastMonth)) + " " + f.lastYearText +
                  " after which she was superceded by better types.";
    // The array's size and order are the sheet's layout, and the two empty strings are its blank
    // lines.
    const std::array<std::string, 11> lines{
        "The " + f.displayName + " " + f.role + " was introduced to the airmen at the front from around " +
            std::string(monthName(f.introducedMonth)) + " " + f.introducedYear + " onwards.",
        " Her primary role was that of a " + f.role + std::string(role.roleSentence),
        "",
        std::string(role.crew),
        "Maximum Speed: " + f.maxSpeed + " mph at Sea Level",
        "Maximum Ceiling: " + f.maxCeiling + " feet",
        "Maximum Range: " + f.maxRange + " miles",
        "Powerplant: " + f.powerplant,
        "Armament: " + f.armament,
        "",
        service,
    };
    std::string text;
    // The last line gets its CR LF too, so the text ends with a line break.
    for (const std::string& l : lines) text += l + std::string(LINE_END);
    return text;
}

} // namespace qel
