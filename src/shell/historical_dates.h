#pragma once
// Two services of the Workshops screen that the menu and campaign screens
// call: the end of a campaign at the armistice, and the default aircraft of
// quick combat by the active pilot's side.

namespace qel {

struct AppContext;
struct SharedState;

// Clears GWarOver; on or after 11 November 1918 tells the player on the
// information page, waits until it is closed, sets GWarOver and puts the date
// back to the armistice day. Callers test GWarOver afterwards.
void CheckHistoricalDates(AppContext& context);

// Sets GEnemyCraft, GQCEnemyBomberModel and GQCBomberEscortModel from
// GPlayerNation ("Germany", compared exactly, or any other nation).
void QCCraftSetup(SharedState& state);

} // namespace qel
