#pragma once
// The steps the mission generator's driver calls, in the order the driver
// calls them: the campaign data readers, this subsystem's route planning and
// flight builders, and the neighbours' enemy flights, spawn facilities and
// briefing screen. CampaignMissionSteps is the program's; the driver's tests
// record the order.

#include "missiongen/route_plan.h"

namespace qel {

class MissionSteps {
public:
    virtual ~MissionSteps() = default;

    // The campaign data readers.
    virtual void ChooseMissionType() = 0;
    virtual void ChooseTarget() = 0;
    virtual void AppendFrontLines() = 0;

    // Route planning reports a target too far away for the driver to choose
    // another mission. It and the friendly flight builders report their own
    // failures; the other friendly builders set FriendlyFlightsExhausted when
    // no squadron or aircraft is left (the bomber builder clears it first).
    virtual RouteResult PlanRoute() = 0;
    virtual void BuildPlayerFlight() = 0;
    virtual void BuildFriendlyAceFlight() = 0;
    virtual void BuildOtherFriendlyFighterFlight() = 0;
    virtual void BuildOtherFriendlyBomberFlight() = 0;

    // The enemy flights and the ground spawn facilities, which opens the
    // "<Facilities>" block.
    virtual void BuildEnemyFighterFlights() = 0;
    virtual void BuildEnemyAceFlight() = 0;
    virtual void BuildOtherEnemyFighterFlight() = 0;
    virtual void BuildEnemyBomberFlight() = 0;
    virtual void BuildSpawnFacilities() = 0;

    // The briefing screen: the home field's pixel on its map, and unloading it.
    virtual void HomeFieldMapPosition() = 0;
    virtual void UnloadBriefing() = 0;
};

} // namespace qel
