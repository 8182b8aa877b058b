#pragma once
// The aircraft lists of the quick-combat screens: every type of a nation by
// its display name (line 10 of each aircraft record), in file order, from the
// base aircraft file or from the packs that exist. Nothing is sorted, filtered
// or merged, so a type in the base file and in a pack is listed twice.
//
// Both quick-combat screens fill their player and enemy lists through this one
// routine: the base member first, since it clears the list, then the pack
// member of the same list.

#include "data/list_sink.h"
#include "data/quick_flight_screen.h"

#include <string>

namespace qel {

struct AppContext;

enum class AircraftListMember {
    FillAircraftList,           // the player's list from the base file; shows GPlayerAircraftName
    FillPackAircraftList,       // adds the player's packs
    FillEnemyAircraftList,      // the enemy list from the base file; QELQuickCombat shows its first item
    FillEnemyPackAircraftList,  // adds the enemy's packs
};

// Fills `list` for `nation` as `member` of `screen` does: the player's members
// take GPlayerNation, the enemy's the text of the opposing-nation list. An empty
// nation leaves the list as it was. A damaged or missing file shows the
// member's two error boxes and ends the member, keeping the items already
// added (a failing pack ends the walk of the packs); no error flag is set.
void fillAircraftList(AppContext& ctx, QuickFlightScreen screen, AircraftListMember member, const std::string& nation,
                      ListSink& list);

// The squadron history's member: every CFS3 model (line 1 of each record) of
// GPlayerNation, base file and packs in one call, then the list's text set
// to its first item. It needs the models, not the names, since it tests a
// squadron's model against them. A damaged or missing file (a missing base
// file included) shows two error boxes, sets GDataFileError and ends the
// member, keeping the models already listed and leaving the text as it was.
void fillSquadHistoryAircraftList(AppContext& ctx, ListSink& list);

} // namespace qel
