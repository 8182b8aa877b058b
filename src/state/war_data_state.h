#pragma once
// Shared variables of the airfield, ace, squadron roster and order-of-battle
// readers, with the inputs they are handed by the squadron, pilot, mission
// and enemy-flight code.

#include <array>
#include <string>

namespace qel {

// Slots 1..10 (element 0 unused), as the squadron period file numbers them.
using AceSlots = std::array<std::string, 11>;
// Roster positions 1..50 (element 0 unused).
using RosterSlots = std::array<std::string, 51>;

struct WarDataState {
    // Inputs set by the pilot dossier and the flight builders before these
    // readers run. The squadron's own (GHomeFieldKey, GSquadronRegion,
    // GSquadAceKeys, GEnemyCountry) are in squadron_state.h, the air activity
    // level GFlightDensity in options_state.h.
    std::string GFlightFieldKey;        // home-field key of the friendly squadron whose flight is being built
    std::string GEnemyFieldKey;         // home-field key of the enemy squadron whose flight is being built
    std::string GEnemySquadronRegion;   // its region
    AceSlots GFlightAceKeys;            // ace keys of the friendly flight being built
    AceSlots GEnemyFlightAceKeys;       // ace keys of the enemy flight being built
    int GEnemyFlightAceCount = 0;       // how many of them the flight carries (the builder caps it at 5)
    std::array<std::string, 17> GSquadRoster;  // 1..16: "rank;first;last;claims;kills;status", "N/A" when empty
    int GSquadronPilotsNum = 0;         // squadron mates in the roster, 0..16 (dossier line 81)
    int GWingmanIndex = 0;              // roster position of the player's wingman

    // The player's home field: own position, second and third point (position texts, copied unchanged).
    std::string GHomeFieldLat;
    std::string GHomeFieldLon;
    std::string GHomeFieldLat2;
    std::string GHomeFieldLon2;
    std::string GHomeFieldLat3;
    std::string GHomeFieldLon3;

    // The briefing's field look-ups: the friendly flight's field (with its name)
    // and the enemy flight's field; a flag true means the flight is given up.
    std::string FlightFieldName;
    std::string FlightFieldLat;
    std::string FlightFieldLon;
    std::string FlightFieldLat2;
    std::string FlightFieldLon2;
    std::string FlightFieldLat3;
    std::string FlightFieldLon3;
    bool FlightFieldMissing = false;
    std::string EnemyFieldLat;
    std::string EnemyFieldLon;
    std::string EnemyFieldLat2;
    std::string EnemyFieldLon2;
    std::string EnemyFieldLat3;
    std::string EnemyFieldLon3;
    bool EnemyFieldMissing = false;

    // The player squadron's aces, one per key slot.
    AceSlots GSquadAceFirstNames;
    AceSlots GSquadAceLastNames;
    AceSlots GSquadAceRanks;
    AceSlots GSquadAceStatus;           // " \"KIA\"", " \"Active\"" (also an ace who lived through the war), or empty (no ace)
    int GSquadAceCount = 0;             // slots marked Active
    AceSlots SquadAceMachineFiles;      // machine-history file under "Aces\" of each ace found

    // The aces of the enemy flight: the first name (or the nation of a nameless
    // airman) and the last name ("Airman"), which also names the ace's skin.
    AceSlots GEnemyAceLastNames;
    AceSlots GEnemyAceSkills;
    // The aces of the friendly flight.
    AceSlots GFlightAceFirstNames;
    AceSlots GFlightAceLastNames;

    // The six parts of each roster entry.
    RosterSlots GSquadRanks;
    RosterSlots GSquadFirstNames;
    RosterSlots GSquadLastNames;
    RosterSlots GSquadClaims;
    RosterSlots GSquadKills;
    RosterSlots GSquadStatus;

    // Today's order of battle. Activities are scaled by GFlightDensity, at least 1.
    int GFriendlyAirActivity = 0;
    int GEnemyAirActivity = 0;
    int GAlliedAttitude = 0;            // 1..10: below 5 defensive, 5 neutral, above 5 aggressive
    int GGermanAttitude = 0;
    bool GAirWarOn = false;
    std::string GAirWarName;
    bool GBattleOn = false;
    std::string GBattleName;
    std::string GBattleKey;             // file stem of the battle's facility and map
    std::string GBattleRegion;
    std::string GBattleAttacker;        // "Allied" when the Allies attack
    std::string GBattleAlliedForces;
    std::string GBattleCentralForces;
    std::string GBattleSummary;
    int GBattleUpperHand = 0;           // 1 the Allies, otherwise the Germans
    int GBattleGas = 0;                 // above 0 when gas is used
    // The sector's activities as the file gives them, before scaling: a squadron
    // outside the four sectors carries these on, scaled afresh at each reading.
    int unscaledFriendlyAirActivity = 0;
    int unscaledEnemyAirActivity = 0;
};

} // namespace qel
