#pragma once
// The mission generator's neighbours as this build has them: the enemy
// flights and the briefing screen are not built yet. The enemy builders add
// nothing and find no squadron, so their loops end at once; the briefing has
// no map and nothing to unload. The facilities and the skins are built: a
// subclass that holds the program's context puts them in.

#include "missiongen/mission_neighbours.h"

namespace qel {

class UnbuiltMissionNeighbours : public MissionNeighbours {
public:
    void BuildEnemyFighterFlights(MissionBriefState&, MissionGeneratorState&) override {}
    void BuildEnemyAceFlight(MissionBriefState&, MissionGeneratorState&) override {}
    void BuildOtherEnemyFighterFlight(MissionBriefState& brief, MissionGeneratorState& generator) override;
    void BuildEnemyBomberFlight(MissionBriefState& brief, MissionGeneratorState& generator) override;
    void HomeFieldMapPosition() override {}
    void UnloadBriefing() override {}
};

} // namespace qel
