#pragma once
// The in-memory copy of the "Patch" section that the patcher library reads
// when a flight starts. One field per key, named after the key, holding the
// key's default until a reading or a writer changes it. `directToMission`
// has no field here: it lives in the shared `GDirectToMission`.

#include <string>

namespace qel {

struct PatchValues {
    std::string dialogWidth = "755px";
    std::string dialogHeight = "907px";
    std::string dialogLeft = "97px";
    std::string dialogTop = "55px";
    std::string fileToPatch = "GetFromQEL";  // the CFS3.exe the library starts
    int patchAndSave = 0;
    int patchAndRun = 1;
    int exeInWindow = 0;
    int waitForExe = 1;
    int warp = 1;
    int warpValue = 60;
    int takeoffThrottle = 1;
    int takeoffThrottleValue = 100;
    int takeoffSpeed = 1;
    int takeoffSpeedValue = 20;
    int gunneryFixes = 1;
    int gunJamPlayer = 1;             // 0 or 1, from the option "Gun Jams"
    int gunRange = 1;
    double gunRangeValue = 300;       // AI air-to-air gun range
    int gunRangeA2S = 1;
    double gunRangeA2SValue = 750;    // AI air-to-ground gun range
    int gunNoise = 1;
    double gunNoiseValue = 1;
    double aceThreshValue = 10;
    double veteranThreshValue = 15;
    double rookieThreshValue = 20;
    int fixRollRate = 1;
    int fixPitchRate = 1;
    int fixPilotNames = 1;
    int fixTerrainError = 1;
    int fixCollisionSensor = 1;
    int fixSlowCruiseIssue = 1;
    int fixAltitudeControl = 1;
    int fixLowAltCrashers = 1;
    int endMissionEndsGame = 1;
    int exitGameClosesMission = 1;
    int totalDamageEndsMission = 1;   // 0 or 1, from the option "Craft Damage"
    int totalDamageDelayValue = 6;
    int saveOutcomesData = 1;
    int recordingIntervalValue = 5;
    double AIEventRadiusValue = 2;
    int mindReader = 0;
    int optionsMenu = 0;
    int removeMissionResolved = 1;
    int removePointlessPrompt = 1;
    int cancelAirLaunchTrim = 1;
    int crashTape = 0;
    int recordAlerts = 0;
    int saveXdpErrors = 0;
    int windowSizeValue = 1024;
    int timeCompression = 1;
    int fixVistaHangOnExit = 1;
    int permitLargeTextures = 1;
    int fixCantKeepUp = 1;
    int tailEvasionRange = 1;
    int tailEvasionRangeValue = 200;  // at most 1000
    int disableDeadPlanes = 1;
    int fixWingmanCrashers = 1;
    int fixWingmanCircles = 1;
    int fixLoiterSpeed = 1;
    int fixLeaderTurns = 0;
    int adjustLeaderClimb = 1;
    int adjustWingmanClimb = 1;
    int reduceCloudTurbulence = 80;

    bool operator==(const PatchValues&) const = default;
};

} // namespace qel
