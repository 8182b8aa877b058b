#pragma once
// The texture of a quick flight's variant that a chosen skin goes over.
//
// The skins offered for a model follow the campaign's key rules and exclusion
// pairs, started from the model itself (campaign/skin_lists.h); the textures
// follow the computer-flown flights' stem rows (enemy/flight_skins.h), the
// last matching row winning and only row 19 ("Re") comparing case. Only the
// enemy of CFS3's own quick combat spells two textures its own way.

#include <string>
#include <string_view>

namespace qel {

enum class QuickTextureColumn {
    Player,            // both sides of the main menu's quick combat, and CFS3's quick-combat player
    QuickCombatEnemy,  // the enemy of CFS3's own quick combat: rows 16 and 17 differ
};

// The texture stem of the flown variant, by the rows of `column`.
std::string quickTextureStem(std::string_view variant, QuickTextureColumn column);

// The stem with the quick flights' "_QC1" added, except for a stem lying
// within "Model_T_Ford , bicycle " or one that carries "QC1" already (both
// case-blind): what "_t.dds" (or "qel_" before it) completes to the texture.
std::string quickTextureName(std::string_view variant, QuickTextureColumn column);

} // namespace qel
