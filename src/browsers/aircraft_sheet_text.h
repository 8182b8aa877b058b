#pragma once
// The text of the aircraft data sheet: eleven fixed sentences filled from one
// aircraft record. Nothing is converted or reformatted: the record's speed,
// range, ceiling and year texts show character for character.

#include "platform/result.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel {

// The record lines the sheet prints, by their line number in the record
// (line 1 is the CFS3 model, the key of the search).
struct AircraftSheetFields {
    std::string maxSpeed;        // line 2: mph at sea level, as written
    std::string maxRange;        // line 3: miles, as written
    std::string maxCeiling;      // line 4: feet, as written
    std::string displayName;     // line 10
    int introducedMonth = 0;     // line 12: 1..12 has a name, any other number none
    std::string introducedYear;  // line 13: as written
    int lastMonth = 0;           // line 15: last month in service, as line 12
    int lastYear = 0;            // line 16: last year in service
    std::string lastYearText;    // line 16 as written, which the sheet prints
    std::string role;            // line 17: "Fighter" for fighters
    std::string powerplant;      // line 20
    std::string armament;        // line 21
};

// The last record line the sheet takes; a record needs one more, its "EOR".
inline constexpr int AIRCRAFT_SHEET_LAST_LINE = 21;

// The fields of a loaded record (line k in element k, up to
// AIRCRAFT_SHEET_LAST_LINE). Fails when a month or the last year is not a
// whole number.
Result<AircraftSheetFields> readAircraftSheetFields(const std::vector<std::string>& lines);

// Only these two spellings make a fighter; "FIGHTER" flies as a two-seater.
bool isFighterRole(std::string_view role);

// True when the type flew on to the Armistice (November 1918) or later.
bool servedToArmistice(int lastMonth, int lastYear);

// The sheet's eleven lines, each ended by CR LF.
std::string aircraftSheetText(const AircraftSheetFields& fields);

} // namespace qel
