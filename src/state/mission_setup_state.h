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
    // The rest of that squadron's posting, as its flight builder takes it:
    // the home field's name (its key is GFlightFieldKey, war_data_state.h),
    // the aircraft's model and the CFS3 variant that flies it, the names its
    // skin files are found by, and its pilots' skill (2, or 3 when elite).
    // Each builder overwrites them; the skin installer reads them afterwards.
    std::string GFlightFieldName;
    std::string GFlightCraftBase;
    std::string GFlightCraftVariant;
    std::string GFlightDefaultSkin;
    std::string GFlightSkinType;
    std::string GFlightUnitName;
    int FlightSkillLevel = 2;
    // Names of the list file last read by a file picker (1..200); not cleared between calls.
    std::vector<std::string> GSquadronListBuffer = std::vector<std::string>(SQUADRON_LIST_BUFFER_SIZE + 1);

    // The mission type of the pending mission.
    // GMissionTypeNum (1 is the transfer flight) and GFlightSetup are kept in the settings (options_state.h).
    std::string GMissionType;          // type name, e.g. "Balloon Busting"
    std::string GActionWaypointType;   // with its quotation marks, e.g. "\"loiter\""
    std::string GEndWaypointType;      // with its quotation marks, e.g. "\"endloop\""
    int GPatrolMinutes = 0;            // minutes in the patrol area, 0 without a patrol loop
    std::string GTargetName;           // the objective's name, empty when there is none

    // The squadron's, the sides', the aircraft's and the options' variables these
    // readers use live with their owners (squadron_state.h, war_data_state.h,
    // options_state.h).
    bool GTransferFlight = false;      // today's mission is the squadron's transfer flight
    // A British squadron's posting moves it to England: it travels there
    // without a transfer flight, arriving with the next time advance.
    bool GMovedToEngland = false;
};

} // namespace qel
