#pragma once
// Where the enemy flight builders hand a closed flight to its skins. The
// builders call these once a flight is in the mission; the installers read
// the enemy squadron state (GEnemyCraftVariant, GEnemySquadron,
// GEnemyCountry, GEnemySquadronSkinType, GEnemySquadronUnitName,
// GEnemySquadronDefaultSkin; the aces' names and GEnemyAceSkin) and report
// their own failures.

namespace qel {

class EnemySkinCalls {
public:
    virtual ~EnemySkinCalls() = default;
    virtual void InstallEnemySquadronSkin() = 0;
    virtual void InstallEnemyAceSkin() = 0;
};

} // namespace qel
