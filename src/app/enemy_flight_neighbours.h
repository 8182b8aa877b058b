#pragma once
// The mission generator joined to the enemy flights: they write their
// flights into the mission, and install their skins through the calls of
// EnemySkinCalls, which CampaignMissionNeighbours joins to the skins; the
// briefing is UnbuiltMissionNeighbours'.

#include "app/unbuilt_mission_neighbours.h"
#include "enemy/enemy_skin_calls.h"

namespace qel {

struct AppContext;

class EnemyFlightNeighbours : public UnbuiltMissionNeighbours, public EnemySkinCalls {
public:
    // `decimalSeparator`: the user's regional one (userDecimalSeparator()).
    EnemyFlightNeighbours(AppContext& context, char decimalSeparator)
        : m_context(context), m_separator(decimalSeparator) {}

    void BuildEnemyFighterFlights(MissionBriefState& brief, MissionGeneratorState& generator) override;
    void BuildEnemyAceFlight(MissionBriefState& brief, MissionGeneratorState& generator) override;
    void BuildOtherEnemyFighterFlight(MissionBriefState& brief, MissionGeneratorState& generator) override;
    void BuildEnemyBomberFlight(MissionBriefState& brief, MissionGeneratorState& generator) override;

protected:
    AppContext& m_context;
    char m_separator;
};

} // namespace qel
