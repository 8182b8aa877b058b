#pragma once
// The mission generator's neighbours as this build has them: the enemy
// flights, the ground spawn facilities, the flight skins and the briefing
// screen are not built yet. The enemy builders add nothing and find no
// squadron, so their loops end at once; the facilities open their block, so
// the mission text stays well formed; every aircraft keeps its stock skin;
// the briefing has no map and nothing to unload.

#include "missiongen/mission_neighbours.h"

namespace qel {

class UnbuiltMissionNeighbours : public MissionNeighbours {
public:
    void BuildEnemyFighterFlights(MissionBriefState&, MissionGeneratorState&) override {}
    void BuildEnemyAceFlight(MissionBriefState&, MissionGeneratorState&) override {}
    void BuildOtherEnemyFighterFlight(MissionBriefState& brief, MissionGeneratorState& generator) override;
    void BuildEnemyBomberFlight(MissionBriefState& brief, MissionGeneratorState& generator) override;
    void BuildSpawnFacilities(MissionBriefState& brief, MissionGeneratorState& generator) override;
    void InstallFriendlySquadronSkin() override {}
    void InstallFriendlyAceSkin() override {}
    void HomeFieldMapPosition() override {}
    void UnloadBriefing() override {}
};

} // namespace qel
