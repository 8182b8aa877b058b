#pragma once
// Shared variables of the squadrons of the sector, the squadron pickers, the
// mission type and the objective of the campaign mission.

#include <string>
#include <vector>

namespace qel {

// Entries 1..100 of a sector list; element 0 is unused.
inline constexpr int SECTOR_LIST_SIZE = 100;
// Entries 1..200 of the squadron list buffer; element 0 is unused.
inline constexpr int SQUADRON_LIST_BUFFER_SIZE = 200;

struct MissionSetupState {
    // Squadrons active in the player's sector on the campaign date: file names
    // (the period file's name without ".txt") in entries 1..count, the rest empty.
    std::vector<std::string> GFriendlyFighterSquads = std::vector<std::string>(SECTOR_LIST_SIZE + 1);
    std::vector<std::string> GFriendlyBomberSquads = std::vector<std::string>(SECTOR_LIST_SIZE + 1);
    std::vector<std::string> GEnemyFighterSquads = std::vector<std::string>(SECTOR_LIST_SIZE + 1);
    std::vector<std::string> GEnemyBomberSquads = std::vector<std::string>(SECTOR_LIST_SIZE + 1);
    int GFriendlyFighterSquadCount = 0;  // 0..100
    int GFriendlyBomberSquadCount = 0;   // 0..100
    int GEnemyFighterSquadCount = 0;     // 0..100
    int GEnemyBomberSquadCount = 0;      // 0..100
    // The squadron last examined or picked, per side.
    std::string GFriendlySquadron;
    std::string GEnemySquadron;
    // Region line of the squadron whose flight is being built (or last examined).
    std::string GFlightRegion;
    // Names of the list file last read by a file picker (1..200); not cleared between calls.
    std::vector<std::string> GSquadronListBuffer = std::vector<std::string>(SQUADRON_LIST_BUFFER_SIZE + 1);

    // The mission type of the pending mission.
    int GMissionTypeNum = 0;           // 1 is the transfer flight; kept with GFlightSetup in the settings
    std::string GMissionType;          // type name, e.g. "Balloon Busting"
    std::string GActionWaypointType;   // with its quotation marks, e.g. "\"loiter\""
    std::string GEndWaypointType;      // with its quotation marks, e.g. "\"endloop\""
    int GPatrolMinutes = 0;            // minutes in the patrol area, 0 without a patrol loop
    std::string GTargetName;           // the objective's name, empty when there is none

    // Read here, owned by the readers of the squadron period, allegiance,
    // aircraft and order-of-battle files, the options and the campaign day.
    std::string GSquadronRegion;       // the squadron's sector; "North" stands for "Flanders"
    std::string GSquadronRole;         // "Fighter", "Bomber" or "HomeDefence"
    bool GSquadronOffensive = false;   // the squadron's attitude is offensive
    std::string GHomeFieldKey;         // key of the squadron's airfield
    std::string GEnemyCountry;         // "Germany" for the Allied side, "Britain" for the German side
    int GAllegianceSide = 0;           // 1 Allied, 0 German, anything else unknown
    std::vector<std::string> GAllegianceList1;  // countries of the Allied side, in file order (at most 64)
    std::vector<std::string> GAllegianceList0;  // countries of every other side number (at most 64)
    int GAlliedAttitude = 0;           // Allied attitude in the sector, from the order of battle
    int GGermanAttitude = 0;           // German attitude in the sector, from the order of battle
    int GPayload1 = 0;                 // first payload of the player's aircraft, 0 = none
    int GPayload2 = 0;                 // second payload of the player's aircraft, 0 = none
    std::string GPlayerAircraftName;   // display name of the player's aircraft
    int GFlightAltMin = 3500;          // metres, bounds of the flight-altitude option
    int GFlightAltMax = 6500;
    bool GFlightSetup = false;         // a mission is pending; its type is reused
    bool GTransferFlight = false;      // today's mission is the squadron's transfer flight
};

} // namespace qel
