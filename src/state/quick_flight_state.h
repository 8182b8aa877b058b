#pragma once
// Shared variables that the quick-flight screens' aircraft look-ups set for
// the rest of a quick flight: the CFS3 models and the variants flown, the
// payload chosen. The look-ups also set the player's performance and payloads
// (squadron_state.h) and the enemy's speeds (GFlightSpeed1..3).

#include <string>

namespace qel {

struct QuickFlightState {
    std::string GQCPlayerAircraft;   // CFS3 model of the player's aircraft (record line 1)
    std::string GQCPlayerModel;      // the variant flown: the model's "_QC1" variant
    int GPayloadChoice = 0;          // the payload chosen, 16-bit; 0 none chosen yet
    std::string GQCEnemyAircraft;    // CFS3 model of the enemy aircraft
    std::string GQCEnemyModel;       // the enemy's variant flown ("_QC1")
    std::string GEnemyCraftVariant;  // the enemy's current variant; finds the enemy by model when GEnemyCraft is empty
    bool GPilotNeverDies = false;    // a practice flight (the "pilot never dies" option): it leaves no log entry
    // The quick flights' snow-cover choice: "None", "Light Snow", "Medium Snow"
    // or "Full Snow"; it replaces the weather's cover of a quick flight.
    std::string GSnowCover = "None";
    // The quick combat's time of day: 0 dawn, 1 morning, 2 afternoon, 3 dusk, 4 night.
    int GQCTODType = 2;
    // "Night" was chosen on a time-of-day list (set with GCampaignNightFlight;
    // any other time of day chosen there clears it).
    bool GQCNight = false;

    // The single mission chosen outside the campaign: a scenario file of the
    // player's nation, or "QEL_QC_Mission.xml" of the quick combat; empty for none.
    std::string GScenarioFile;
    // The quick-combat choices written into CFS3's user selections, 16-bit.
    int GFlakSkillType = 0;          // 0 low, 1 medium, 2 high
    int GEnemyGroundSkillType = 1;   // 1 rookie, 2 veteran, 3 ace
    int GEnemyPilotSkillType = 1;    // 1 rookie .. 4 random
    int GQCType = 0;                 // the flight type
    int GQCLocationType = 1;         // 1..5
    int GQCSituationType = 0;        // 0 normal, 1 advantage, 2 disadvantage
    int GQCEnemyNumWingmen = 1;      // enemy aircraft, 1..6
    int GColdSeason = 0;             // 0 spring or summer, 1 autumn or winter
};

} // namespace qel
