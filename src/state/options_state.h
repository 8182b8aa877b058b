#pragma once
// Shared variables of the Workshops options and the start-up tuning values.
// The defaults match the options the Workshops screen shows before the
// settings are read.

#include <string>

namespace qel {

struct OptionsState {
    bool GMenuMusic = true;  // the option "Menu Music"

    // One-hot groups and switches set by the Workshops option handlers.
    bool GSkinsHi = false, GSkinsNormal = true, GSkinsLow = false;
    bool GAutoExit = true;
    bool GMissionFrequencyLight = false, GMissionFrequencyMedium = true;
    bool GMissionFrequencyHeavy = false, GMissionFrequencyHistorical = false;
    bool GHistoricalWeather = true;  // historical weather record instead of the seasonal model
    int GFlightDensity = 1;          // regional air activity level, 1..10
    int GAirActivityOption = 5;      // 5 light, 6 medium, 7 heavy
    double GFormationSpacing = 3;    // 3 tightest, 4 tight, 8 loose
    bool GExitOnDamage = false;
    int GFlightAltMax = 6500;        // waypoint altitude bounds
    int GFlightAltMin = 3500;
    bool GCampAdvAuto = true;
    bool GWeatherStats = false;
    bool GDynamicWeather = true;
    bool GLogAll = false;
    bool GPlayerInRank = true;
    bool GTerrainDetailNone = true, GTerrainDetailNormal = false, GTerrainDetailInsane = false;
    bool GHistoricalVidsOn = true;
    bool GVideosOn = true;
    bool GOutcomesEasy = false, GOutcomesNormal = true, GOutcomesHard = false;
    bool GAIGunRangeEasy = false, GAIGunRangeNormal = true, GAIGunRangeHard = false;
    bool GGroundGunEasy = false, GGroundGunNormal = true, GGroundGunHard = false;
    bool GRealismEasy = false, GRealismNormal = true, GRealismEasiest = false;
    bool GPlayerGunsEasy = false, GPlayerGunsNormal = true, GPlayerGunsHard = false;
    bool GCloudFog = false;
    bool GGunJams = true;
    bool GRearGunsEasy = false, GRearGunsNormal = true, GRearGunsHard = false;
    bool GWind = false;
    bool GPlayerStatsOn = true;
    bool GSpawnsManual = false, GSpawnsAuto = true;
    bool GMPSwap = false;
    bool GBackupOfflineOnSwap = false;

    // The regional air activity options pick their level from the start-up
    // file values GAirActivityLight, GAirActivityMedium, GAirActivityHeavy
    // (startup_state.h).

    // Kept in the Settings section for other parts of the program.
    bool AutumnHeavy = false, AutumnVeryHeavy = false;
    int GMissionNumber = 1;
    bool GMissionSetInitialized = false;
    bool GCampaignMorningFlight = false, GCampaignAfternoonFlight = false, GCampaignNightFlight = false;
    bool GQEL3Loaded = false;     // the add-on's files are staged in CFS3
    bool GQEL3Installed = false;  // the add-on is installed
    int GMissionTypeNum = 0;      // the pending campaign mission's type number
    bool GFlightSetup = false;    // its flights are set up
    bool GCFS3QCRespawnOn = false, GCFS3QCRespawnOff = true;
    int GEngineSL = 20, GEffectsSL = 100, GCockpitSL = 100, GUserInterfaceSL = 100;  // 0..100
    std::string GMapPath = "0";          // the period map folder
    std::string GBriefingMapPath = "0";  // the briefing map picture
    bool GNextFlightKnown = false;
    int GNextFlightHour = 0, GNextFlightMins = 0;
    int GAmmoPercentage = 100, GFuelPercentage = 100;
    int GFMLevel = 2;       // flight model: 0 Easy, 1 Medium, 2 Realistic
    int GWeaponsLevel = 0;  // player's guns: 0 Normal, 1 Strong, 2 Strongest

    // Set by the start-up from the options, for the other parts.
    bool GShowNonCriticalErrors = false;
    double GFovHoriz = 23, GFovVert = 16;      // field of view, degrees
    std::string GFirstWaypointType = "takeoff";  // the player flight's first waypoint
    int GMissionEnemyGroundSkill = 100;          // per cent
    int GMissionEnemySkill = 100;

    // The realism rating of the current options and the options that lowered it.
    int GRealismRating = 100;
    std::string GExceptionsText;
};

} // namespace qel
