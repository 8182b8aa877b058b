#pragma once
// The mission generator's own members of the briefing screen: what its steps
// leave for the next step and for the enemy flights, which append to the same
// mission in the same forms. The briefing screen owns one beside its
// MissionBriefState (the mission type and objective that the data readers
// fill) and keeps it while it is loaded; nothing here is cleared between
// missions, each step overwrites what it writes.
//
// Positions are position texts (data/lat_long_text.h), never numbers.

#include <string>
#include <vector>

namespace qel {

// First values of the mission's ID counters: every mission numbers its
// formations, routes, units and hidden target facilities from these, however
// many were built before in the run.
inline constexpr int FIRST_AIR_FORMATION_ID = 6000;
inline constexpr int FIRST_ROUTE_ID = 5000;
inline constexpr int FIRST_UNIT_ID = 9570;
inline constexpr int FIRST_TARGET_FACILITY_ID = 4000;
inline constexpr int FIRST_SPAWN_FACILITY_ID = 9550;

// Entries of the mission's list of variants given to other friendly squadrons.
inline constexpr int FRIENDLY_USED_CRAFT_SIZE = 500;
// The same for the variants flown by enemy squadrons.
inline constexpr int ENEMY_USED_CRAFT_SIZE = 500;

struct MissionGeneratorState {
    // The generator log of the mission being built; every flight builder
    // appends its own lines. Shown in the briefing and kept in the runtime log.
    std::string MissionLog;
    // Set by an other-friendly (other-enemy) flight builder when no squadron
    // or aircraft is left; ends its loop.
    bool FriendlyFlightsExhausted = false;
    bool EnemyFlightsExhausted = false;
    // Entries of the lists of aircraft already given to other flights of this mission.
    int FriendlyUsedCraftCount = 0;
    int EnemyUsedCraftCount = 0;
    // Entries 1..FriendlyUsedCraftCount: a variant, ";" and the squadron it
    // was given to, so two squadrons of one mission fly apart variants.
    std::vector<std::string> FriendlyUsedCraft = std::vector<std::string>(FRIENDLY_USED_CRAFT_SIZE + 1);
    // Entries 1..EnemyUsedCraftCount, in the same form, for the enemy squadrons.
    std::vector<std::string> EnemyUsedCraft = std::vector<std::string>(ENEMY_USED_CRAFT_SIZE + 1);

    // The enemy flight being built: its pilots' skill (2, or 3 for an elite
    // squadron) and its formation's directive. The enemy ace flight flies
    // with what the sweep left.
    int EnemySkill = 2;
    std::string EnemyDirective;

    // The route style of the last other friendly flight, and the altitude of
    // its climb-out turn: kept from flight to flight until a climb-out route
    // draws it anew (0 until the first does).
    bool ClimbOutRoute = false;
    int ClimbOutAltitude = 0;

    // The hidden target facility line of the player flight (empty, or one
    // line with its line end), emitted when the facilities close.
    std::string TargetFacilityText;
    // ID of the next element of each kind (16-bit); restarted for every mission.
    int NextAirFormationID = FIRST_AIR_FORMATION_ID;
    int NextUnitID = FIRST_UNIT_ID;
    int NextRouteID = FIRST_ROUTE_ID;
    int NextTargetFacilityID = FIRST_TARGET_FACILITY_ID;
    int NextSpawnFacilityID = FIRST_SPAWN_FACILITY_ID;
    // GInstallDir + "Missions\Historical\", where the mission is written; set
    // when the briefing screen loads.
    std::string MissionFolder;

    // Size of the next patrol triangle, set by the caller before every call:
    // east-west half-width and north-south half-height, degrees; need not be equal.
    double PatrolHalfWidth = 0;
    double PatrolHalfHeight = 0;

    // The route of the mission, planned once its target is chosen. A point
    // the mission needs not (a loop point without loop legs, every point of
    // a mission without target) keeps what an earlier mission left.
    // The turning point on the way out.
    std::string Waypoint1LatText;
    std::string Waypoint1LonText;
    // The loop point beyond the target, flown round by the loop legs.
    std::string Waypoint2LatText;
    std::string Waypoint2LonText;
    // Where an escort meets its charges on the way out and leaves them.
    std::string RendezvousLatText;
    std::string RendezvousLonText;
    std::string DetachLatText;
    std::string DetachLonText;
    // The same points on the briefing map, in its pixels (MapProjection):
    // neither rounded nor clamped.
    double HomeFieldMapX = 0, HomeFieldMapY = 0;
    double TargetMapX = 0, TargetMapY = 0;
    double Waypoint1MapX = 0, Waypoint1MapY = 0;
    double Waypoint2MapX = 0, Waypoint2MapY = 0;
    double RendezvousMapX = 0, RendezvousMapY = 0;
    double DetachMapX = 0, DetachMapY = 0;
    // Far targets met one after another in this build; SetupFlights gives
    // up after the 50th regeneration.
    int TooFarCount = 0;

    // Corners of the last patrol triangle: 1 north-west, 2 north-east, 3 the
    // southern apex. Shared by four operations, so a second triangle
    // overwrites the first.
    std::string Patrol1LatText;
    std::string Patrol1LonText;
    std::string Patrol2LatText;
    std::string Patrol2LonText;
    std::string Patrol3LatText;
    std::string Patrol3LonText;
    // The second corner set, written only by PatrolTriangleAlt, so the player
    // flight can hold two triangles at once.
    std::string AltPatrol1LatText;
    std::string AltPatrol1LonText;
    std::string AltPatrol2LatText;
    std::string AltPatrol2LonText;
    std::string AltPatrol3LatText;
    std::string AltPatrol3LonText;

    // The player flight: the payload of his aircraft and his AI pilots (0
    // until the briefing or the flight chooses one), and the flight text as
    // appended to the mission, which the briefing's payload choice replaces.
    int PlayerPayloadNumber = 0;
    std::string PlayerFlightText;
    // The squadron of the player flight's escort partner, or whatever
    // squadron was last examined when there is none.
    std::string PartnerSquadron;
    // The partner as the briefing shows it: its aircraft's display name, the
    // aircraft in its flight, its airfield and that field's pixel on the map.
    std::string PartnerCraftName;
    int PartnerFlightSize = 0;
    std::string PartnerFieldName;
    double PartnerFieldMapX = 0, PartnerFieldMapY = 0;

    // A randomly displaced copy of the target or the home field.
    std::string JitterLatText;
    std::string JitterLonText;
};

} // namespace qel
