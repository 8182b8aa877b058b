#pragma once
// What the mission generator reaches that this build does not have: the
// briefing screen, which has no map to mark and nothing to unload. The enemy
// flights, the facilities and the skins are built: subclasses that hold the
// program's context put them in (EnemyFlightNeighbours, CampaignMissionNeighbours).

#include "missiongen/mission_neighbours.h"

namespace qel {

class UnbuiltMissionNeighbours : public MissionNeighbours {
public:
    void HomeFieldMapPosition() override {}
    void UnloadBriefing() override {}
};

} // namespace qel
