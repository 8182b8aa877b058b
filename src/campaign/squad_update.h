#pragma once
// The daily life of the player's squadron mates, run once per advance of
// campaign time on a day with flights: the statuses carried over settle,
// the day's deaths, leave, missing, injuries and claims are drawn, a killed
// member may be replaced by a new pilot, and the roster lines are rebuilt.
// What happened is left in the day's event record (squad_events_state.h).

namespace qel {

struct AppContext;

// Works on a copy of the squad and commits it whole: on a failure (a rank or
// name file that cannot be read, a claims or kills text that is not a
// number, a squad larger than the roster) it shows "Warning: Problem
// updating squadron members!", logs the cause and changes nothing.
void UpdateSquadMembers(AppContext& ctx);

} // namespace qel
