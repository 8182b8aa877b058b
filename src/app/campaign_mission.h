#pragma once
// The campaign's mission as this build makes it: the generator on the
// program's own steps with the enemy flights, the spawn facilities and the
// skins of every flight, the briefing screen standing aside
// (UnbuiltMissionNeighbours). It keeps the
// generator's state for the run, as the briefing screen will while it is
// loaded, so a second mission numbers and logs afresh on the same state.

#include "app/enemy_flight_neighbours.h"
#include "missiongen/mission_generator_state.h"

#include <string>

namespace qel {

struct AppContext;
struct MissionBriefState;

// The neighbours not built yet stand aside; the flights, facilities and skins are built.
class CampaignMissionNeighbours : public EnemyFlightNeighbours {
public:
    CampaignMissionNeighbours(AppContext& context, char decimalSeparator)
        : EnemyFlightNeighbours(context, decimalSeparator) {}
    void BuildSpawnFacilities(MissionBriefState& brief, MissionGeneratorState& generator) override;
    void InstallEnemySquadronSkin() override;
    void InstallEnemyAceSkin() override;
    void InstallFriendlySquadronSkin() override;
    void InstallFriendlyAceSkin() override;
};

class CampaignMission {
public:
    // `decimalSeparator`: the user's regional one (userDecimalSeparator()).
    CampaignMission(AppContext& context, char decimalSeparator)
        : m_context(context), m_separator(decimalSeparator), m_neighbours(context, decimalSeparator) {}

    // Today's mission type, flight, target, route and briefing words; false,
    // with GMissionCreationError set and the player told, when none could be set up.
    bool SetupFlights(MissionBriefState& brief);
    // The whole mission text; a failing step sets GMissionCreationError.
    void CreateMissionFile(MissionBriefState& brief);
    // Until the briefing room exists nobody can accept the mission there: it
    // is written at once into CFS3's historical missions and the player is
    // told where. False when it could not be written (the player has been told).
    bool WriteAndAnnounce(const MissionBriefState& brief);

    // What the player reads once the mission is written.
    static std::string writtenText();

    const MissionGeneratorState& generator() const { return m_generator; }

private:
    AppContext& m_context;
    char m_separator;
    MissionGeneratorState m_generator;
    CampaignMissionNeighbours m_neighbours;
};

} // namespace qel
