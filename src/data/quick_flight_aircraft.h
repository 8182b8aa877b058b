#pragma once
// The aircraft look-ups of the quick-flight screens: the player's aircraft by
// its display name in the player's nation's aircraft data, the enemy aircraft
// by its display name (or, when none is chosen, by its current model) in the
// opposing nation's. Each searches the nation's base aircraft file and, when
// the type is not there, its packs 1..50, and sets the shared variables the
// rest of the quick flight reads: the model and the variant flown, payloads,
// range and ceiling for the player, speeds where the screen reads them.
//
// Both screens call the same two routines; how they differ (speeds, controls,
// reports) is the table in quick_flight_lookup_table.h.

#include "data/quick_flight_screen.h"

#include <string>

namespace qel {

struct AppContext;

// Looks GPlayerAircraftName up in the aircraft data of GPlayerNation. Sets
// GQCPlayerAircraft, GAircraftCruiseSpeed, GAircraftRange,
// GAircraftCeilingFeet, GAircraftCeiling, the payloads, GPayloadChoice (0) and,
// where the table says, GPlayerSpeed1..3; on success also GQCPlayerModel and
// GPlayerAircraft, and the screen's AircraftName. A failure, the type found
// nowhere included, sets GDataFileError and shows the screen's boxes; the
// values already taken from a matched record stay.
void ReadPlayerAircraftRecord(AppContext& ctx, QuickFlightReaders& screen);

// Looks the enemy aircraft up in the aircraft data of `opposingNation` (the
// text of the screen's nations list): GEnemyCraft by display name, or, when
// GEnemyCraft is empty, GEnemyCraftVariant against the model in any letter
// case, which then also sets GEnemyCraft. Sets GQCEnemyAircraft, where the
// table says GFlightSpeed1..3, and on success GQCEnemyModel,
// GEnemyCraftVariant and the screen's enemy controls. A failure shows the
// screen's boxes and sets no flag.
void ReadEnemyAircraftRecord(AppContext& ctx, QuickFlightReaders& screen, const std::string& opposingNation);

} // namespace qel
