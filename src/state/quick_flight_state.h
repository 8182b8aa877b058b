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
};

} // namespace qel
