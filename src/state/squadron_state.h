#pragma once
// Shared variables written by the squadron period, nations, allegiance and
// aircraft readers: the active pilot's squadron for the campaign date, its
// aircraft, the sides of the war, and the performance of the flights of the
// mission being built. Arrays keep their documented 1-based indices; element
// 0 is unused.

#include <array>
#include <string>
#include <vector>

namespace qel {

struct SquadronState {
    // The squadron period taken for the campaign date.
    std::array<std::string, 11> GSquadAceKeys;  // 1..10: keys in the nation's aces file
    std::string GSquadronRegion;                // "Flanders", "Marne", ...; "North" stands for Flanders
    std::string GSquadronUnitName;              // the unit's name for the period
    std::string GSquadronRole;                  // "Fighter", "Bomber" or "HomeDefence"
    std::string GSquadronAttitude;
    std::string GSquadronMorale;                // "Poor", "Average", "Good" or "Elite"
    std::string GSquadronClass;                 // the same quality word
    bool GSquadronOffensive = false;            // the attitude text says "offensive"
    int GSquadronSkillLevel = 2;                // 1 poor, 2 average, 3 elite
    std::string GSquadronEmblem;                // unit name + ".bmp", in "ScratchPad\"
    std::string GPlayerAircraftName;            // display name of the player's aircraft
    std::string GSquadronAircraftModel;         // CFS3 model the squadron flies
    std::string GSquadronDefaultSkin;
    std::string GSquadronSkinType;              // aircraft type in skin file names
    std::array<std::string, 11> GSquadAceCraft;     // 1..10; element 1: the aces' aircraft
    std::string GPlayerAircraft;                // the player's variant (model + "_QC1")
    std::string GSquadronCraftVariant;          // the squadron's variant (model + "_Sqd")
    std::array<std::string, 11> GSquadAceSkinFiles; // 1..10; element 1: the aces' skin file
    std::string GSquadAceSkin;                  // the aces' skin id, "_AC1" turned into "_Ace"
    std::string GHomeFieldKey;                  // key in the airfields file
    std::string GHomeField;                     // name of the home airfield
    std::string GAssignedAircraft;              // the variant the player's skin choice belongs to
    std::string GPlayerSkinChoice;              // "Spare" is the squadron's default skin
    int GSkinYear = 0;                          // the year in squadron skin file names
    bool GSquadronDataEnded = false;            // no period reaches the date, or the file failed

    // Nations and sides.
    std::string GNewspaperName;                 // the player's nation's newspaper
    std::vector<std::string> GAllegianceList1;  // countries of the Allied side, in file order (at most 64)
    std::vector<std::string> GAllegianceList0;  // countries of every other side number (at most 64)
    int GAllegianceSide = 0;                    // the player's side number: 1 Allied, 0 German
    std::string GEnemyCountry;                  // "Germany" or "Britain" (the whole Allied side)

    // The player's aircraft and the aces' aircraft of the squadron.
    std::string GAircraftCruiseSpeed;           // mph, as the file writes it
    std::string GAircraftRange;                 // miles, as the file writes it
    std::string GAircraftCeilingFeet;           // feet, as the file writes it
    int GAircraftCeiling = 0;                   // metres
    int GPayload1 = 0;                          // payload numbers, 0 = none
    int GPayload2 = 0;
    std::array<int, 8> GPayloadNumbers{};       // 3..7
    std::array<std::string, 8> GPayloadNames;   // 1..7, empty = none
    int GAircraftFormationFlag = 0;             // 0: no ace flight, no player's flight
    int GPlayerSpeed1 = 0;                      // raised by GSpeedAdjust1..3
    int GPlayerSpeed2 = 0;                      // the waypoints' cruise speed
    int GPlayerSpeed3 = 0;
    int GAircraftMaxAces = 0;                   // aces that may fly the type, 0 = no ace flight

    // The aircraft of the flight being generated.
    int GFlightCeiling = 0;                     // metres
    int GFlightSpeed1 = 0;
    int GFlightSpeed2 = 0;                      // the waypoints' cruise speed
    int GFlightSpeed3 = 0;

    // The speed adjustments (GSpeedAdjust1..3) come from the start-up file
    // (startup_state.h); the information page's heading GPageTitle is the shell's.
};

} // namespace qel
