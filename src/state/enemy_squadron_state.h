#pragma once
// Shared variables of the enemy squadron whose flight is being built: what
// its posting for the campaign date says. Each enemy flight builder
// overwrites them; the enemy ace flight flies with what the sweep left, and
// the skin installers read them once a flight is closed. The squadron's name
// (GEnemySquadron), model (GFlightCraftBase), region and field key
// (GEnemySquadronRegion, GEnemyFieldKey) and the variant it flies
// (GEnemyCraftVariant) are shared with the friendly and quick flights.

#include <array>
#include <string>

namespace qel {

struct EnemySquadronState {
    std::string GEnemyFieldName;            // the squadron's airfield
    std::string GEnemySquadronDefaultSkin;  // skin used when no skin of the unit's own is found
    std::string GEnemySquadronSkinType;     // the aircraft type in skin file names
    // 1..10; element 1: the variant the squadron's aces fly, "NULL" for none.
    std::array<std::string, 11> GEnemyAceCraft;
    std::string GEnemyAceSkin;              // the aces' skin id, its first "_AC1" turned into "_Ace"
    std::string GEnemySquadronUnitName;     // the unit's name for the period
    std::string GEnemySquadronQuality;      // "Poor", "Average", "Good", "Elite" ...
};

} // namespace qel
