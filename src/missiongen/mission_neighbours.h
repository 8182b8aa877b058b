#pragma once
// What the mission generator reaches in the enemy flights (they append their
// formations to the same mission in the same line forms and continue its ID
// counters) and in the briefing screen. A part that is not in this build
// stands in for itself so that the mission stays whole.

namespace qel {

struct MissionBriefState;
struct MissionGeneratorState;

class MissionNeighbours {
public:
    virtual ~MissionNeighbours() = default;

    // Enemy flights and skins. They report their own failures.
    virtual void BuildEnemyFighterFlights(MissionBriefState& brief, MissionGeneratorState& generator) = 0;
    virtual void BuildEnemyAceFlight(MissionBriefState& brief, MissionGeneratorState& generator) = 0;
    // One other enemy fighter (bomber) flight: clears EnemyFlightsExhausted at
    // its start and sets it when no squadron or aircraft is left.
    virtual void BuildOtherEnemyFighterFlight(MissionBriefState& brief, MissionGeneratorState& generator) = 0;
    virtual void BuildEnemyBomberFlight(MissionBriefState& brief, MissionGeneratorState& generator) = 0;
    // Restarts NextSpawnFacilityID at 9550, appends "<Facilities>" and the
    // spawn facility lines; on error "Spawns Error" and GMissionCreationError.
    virtual void BuildSpawnFacilities(MissionBriefState& brief, MissionGeneratorState& generator) = 0;

    // The skins of the flights the generator writes. The squadron skin goes
    // onto GFlightCraftVariant of the friendly flight just written; the ace
    // skins onto the aces' variants. They report their own failures.
    virtual void InstallFriendlySquadronSkin() = 0;
    virtual void InstallFriendlyAceSkin() = 0;

    // The briefing screen: the home field's pixel that centres its map.
    virtual void HomeFieldMapPosition() = 0;
    // Unloads the briefing screen when it is loaded.
    virtual void UnloadBriefing() = 0;
};

} // namespace qel
