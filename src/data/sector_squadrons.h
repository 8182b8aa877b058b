#pragma once
// The squadrons of each side active in the player's sector on the campaign
// date, read from the nations' squadron lists and each squadron's period file.
// The briefing button runs the four in this order and clears
// GSquadResolveError before them; the mission generator and the squadron
// pickers draw from the lists they leave.

namespace qel {

struct AppContext;

void ResolveFriendlyFighters(AppContext& ctx);
void ResolveFriendlyBombers(AppContext& ctx);
void ResolveEnemyFighters(AppContext& ctx);
void ResolveEnemyBombers(AppContext& ctx);

} // namespace qel
