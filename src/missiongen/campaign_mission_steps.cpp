/*
 * Carries out each mission step by passing it to the code that does the work. Type, target and
 * front lines go to free functions, the route and the friendly flights to builder objects, and the
 * enemy flights, spawn facilities, home-field position and unloading to the neighbours. All the
 * builders are given the same brief and generator state, so what one step records there is what
 * the next one finds.
 */
#include "missiongen/campaign_mission_steps.h"

#include "data/front_lines.h"
#include "data/mission_targets.h"
#include "data/mission_type.h"
#include "missiongen/escort_partner.h"
#include "missiongen/mission_generator_state.h"
#include "missiongen/mission_neighbours.h"
#include "missiongen/player_flight.h"

namespace qel {

// The context, brief, generator and neighbours are kept by reference, so they must outlive this
// object.
CampaignMissionSteps::CampaignMissionSteps(AppContext& ctx, MissionBriefState& brief,
                                           MissionGeneratorState& generator, MissionNeighbours& neighbours,
                                           char decimalSeparator)
    : m_ctx(ctx), m_brief(brief), m_generator(generator), m_neighbours(neighbours), m_separator(decimalSeparator),
      m_route(ctx, brief, generator, decimalSeparator),
      m_aces(ctx, brief, generator, neighbours, decimalSeparator),
      m_otherFriendly(ctx, brief, generator, neighbours, decimalSeparator) {}

// The qel:: prefix is needed here and in the next two steps: without it the name would find the
// member itself, which takes no arguments, and the call would not compile.
void CampaignMissionSteps::ChooseMissionType() { qel::ChooseMissionType(m_ctx, m_brief); }
void CampaignMissionSteps::ChooseTarget() { qel::ChooseTarget(m_ctx, m_brief); }
void CampaignMissionSteps::AppendFrontLines() { qel::AppendFrontLines(m_ctx, m_brief); }
RouteResult CampaignMissionSteps::PlanRoute() { return m_route.PlanRoute(); }

// The partner and the player flight are made afresh for each call, so anything that has to last
// beyond it must be in the context, the brief or the generator. The partner is declared first
// because the player flight works through it.
void CampaignMissionSteps::BuildPlayerFlight() {
    EscortPartner partner(m_ctx, m_brief, m_generator, m_neighbours, m_separator);
    PlayerFlight(m_ctx, m_brief, m_generator, partner, m_separator).SetupPlayerFlight();
}

void CampaignMissionSteps::BuildFriendlyAceFlight() { m_aces.SetupFriendlyAceFlight(); }
void CampaignMissionSteps::BuildOtherFriendlyFighterFlight() { m_otherFriendly.SetupOtherFriendlyFighterFlight(); }
void CampaignMissionSteps::BuildOtherFriendlyBomberFlight() { m_otherFriendly.SetupOtherFriendlyBomberFlight(); }

// The neighbours are handed the brief and generator with each flight call.
void CampaignMissionSteps::BuildEnemyFighterFlights() { m_neighbours.BuildEnemyFighterFlights(m_brief, m_generator); }
void CampaignMissionSteps::BuildEnemyAceFlight() { m_neighbours.BuildEnemyAceFlight(m_brief, m_generator); }
void CampaignMissionSteps::BuildOtherEnemyFighterFlight() {
    m_neighbours.BuildOtherEnemyFighterFlight(m_brief, m_generator);
}
void CampaignMissionSteps::BuildEnemyBomberFlight() { m_neighbours.BuildEnemyBomberFlight(m_brief, m_generator); }
void CampaignMissionSteps::BuildSpawnFacilities() { m_neighbours.BuildSpawnFacilities(m_brief, m_generator); }
void CampaignMissionSteps::HomeFieldMapPosition() { m_neighbours.HomeFieldMapPosition(); }
void CampaignMissionSteps::UnloadBriefing() { m_neighbours.UnloadBriefing(); }

} // namespace qel
