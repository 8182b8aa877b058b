#pragma once
// The campaign's mission as this build makes it: the generator on the
// program's own steps with the enemy flights, the spawn facilities and the
// skins of every flight, and the briefing room's map beside it. It keeps the
// generator's state for the run, as the briefing room keeps its record, so a
// second mission numbers and logs afresh on the same state.

#include "app/enemy_flight_neighbours.h"
#include "missiongen/mission_generator_state.h"

#include <functional>
#include <string>

namespace qel {

struct AppContext;
struct MissionBriefState;

// What the generator asks of the briefing room's screen; either may be
// absent (no screen: the generator alone).
struct BriefingScreenCalls {
    std::function<void()> HomeFieldMapPosition;
    std::function<void()> UnloadBriefing;
};

// The flights, facilities and skins, and the briefing room's map.
class CampaignMissionNeighbours : public EnemyFlightNeighbours {
public:
    CampaignMissionNeighbours(AppContext& context, char decimalSeparator, BriefingScreenCalls briefing = {})
        : EnemyFlightNeighbours(context, decimalSeparator), m_briefing(std::move(briefing)) {}
    void BuildSpawnFacilities(MissionBriefState& brief, MissionGeneratorState& generator) override;
    void InstallEnemySquadronSkin() override;
    void InstallEnemyAceSkin() override;
    void InstallFriendlySquadronSkin() override;
    void InstallFriendlyAceSkin() override;
    void HomeFieldMapPosition() override;
    void UnloadBriefing() override;

private:
    BriefingScreenCalls m_briefing;
};

class CampaignMission {
public:
    // `decimalSeparator`: the user's regional one (userDecimalSeparator()).
    CampaignMission(AppContext& context, char decimalSeparator, BriefingScreenCalls briefing = {})
        : m_context(context), m_separator(decimalSeparator), m_neighbours(context, decimalSeparator, std::move(briefing)) {}

    // Today's mission type, flight, target, route and briefing words; false,
    // with GMissionCreationError set and the player told, when none could be set up.
    bool SetupFlights(MissionBriefState& brief);
    // The whole mission text; a failing step sets GMissionCreationError.
    void CreateMissionFile(MissionBriefState& brief);
    // Writes the mission into CFS3's historical missions; false when it could
    // not be written (the player has been told).
    bool WriteMissionFile(const MissionBriefState& brief);

    const MissionGeneratorState& generator() const { return m_generator; }

private:
    AppContext& m_context;
    char m_separator;
    MissionGeneratorState m_generator;
    CampaignMissionNeighbours m_neighbours;
};

} // namespace qel
