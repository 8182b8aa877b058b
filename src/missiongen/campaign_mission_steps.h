#pragma once
// The program's mission steps: the campaign data readers, this subsystem's
// builders as far as they are built, and the neighbours for the rest.

#include "missiongen/friendly_ace_flight.h"
#include "missiongen/mission_steps.h"
#include "missiongen/other_friendly_flights.h"
#include "missiongen/route_plan.h"

namespace qel {

struct AppContext;
struct MissionBriefState;
struct MissionGeneratorState;
class MissionNeighbours;

class CampaignMissionSteps : public MissionSteps {
public:
    // `decimalSeparator`: the user's regional one (userDecimalSeparator()).
    CampaignMissionSteps(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                         MissionNeighbours& neighbours, char decimalSeparator);

    void ChooseMissionType() override;
    void ChooseTarget() override;
    void AppendFrontLines() override;

    RouteResult PlanRoute() override;
    // The player's flight with its escort partner.
    void BuildPlayerFlight() override;
    void BuildFriendlyAceFlight() override;
    void BuildOtherFriendlyFighterFlight() override;
    void BuildOtherFriendlyBomberFlight() override;

    void BuildEnemyFighterFlights() override;
    void BuildEnemyAceFlight() override;
    void BuildOtherEnemyFighterFlight() override;
    void BuildEnemyBomberFlight() override;
    void BuildSpawnFacilities() override;
    void HomeFieldMapPosition() override;
    void UnloadBriefing() override;

private:
    AppContext& m_ctx;
    MissionBriefState& m_brief;
    MissionGeneratorState& m_generator;
    MissionNeighbours& m_neighbours;
    char m_separator;
    RoutePlanner m_route;
    FriendlyAceFlight m_aces;
    OtherFriendlyFlights m_otherFriendly;
};

} // namespace qel
