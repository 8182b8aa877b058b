#pragma once
// Shared variables of the start-up: the tuning values of "QELINI.txt".

namespace qel {

struct StartupState {
    int GSpeedAdjust1 = 0;         // per cent added to speed 1 of every aircraft read
    int GSpeedAdjust2 = 0;         // the same for speed 2, the cruise speed
    int GSpeedAdjust3 = 0;         // the same for speed 3
    int GPromotionThreshold = 0;   // score gain that earns the next promotion
    int GAirActivityLight = 1;     // 1..10: the air activity level of the option "Light"
    int GAirActivityMedium = 1;    // 1..10: "Medium"
    int GAirActivityHeavy = 1;     // 1..10: "Heavy"
    int GIniLine8 = 0;             // read to keep the file's layout; not used
    int GIniLine9 = 0;
    double GFormUpCircuitSize = 0;  // degrees: half the side of the form-up circuit
    bool GCircuitSizeSet = false;   // GFormUpCircuitSize is not 0
    double GHomeCircuitSize = 0;    // degrees: half the side of the home circuit
    int GAIGunRangeBase = 0;        // the AI's air-to-air gun range
    int GAIGunRangeA2SBase = 0;     // the AI's air-to-ground gun range
};

} // namespace qel
