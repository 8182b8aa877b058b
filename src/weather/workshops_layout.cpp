#include "workshops_layout.h"

#include <cstddef>

namespace qel {

ScaleFactors workshopsLoadFactors(DisplayState& display, int displayWidth, int displayHeight, double innerWidthPx) {
    applyDisplaySizeRule(display, displayWidth, displayHeight);
    display.GStretchForm = true;
    display.GResizeArmed = false;
    return screenScaleFactors(display, innerWidthPx, WORKSHOPS_SCALE_RULE);
}

namespace {
using Sec = WorkshopsSection;
using F = WorkshopsFrame;
using C = OptionControl;

// The lower band's six columns.
constexpr int COL_W = 167;
constexpr int C1 = 6, C2 = 175, C3 = 344, C4 = 513, C5 = 682, C6 = 851;
// The runtime settings' grid of three columns.
constexpr int G1 = 486, G2 = 664, G3 = 842, GRID_W = 174, GRID_H = 42;
} // namespace

const std::array<BackgroundPicture, 3> WORKSHOPS_PICTURES{{
    {"Image1", "ScratchPad\\WorkshopsTop.bmp",    {0, 0, DESIGN_WIDTH, 352}},
    {"Image2", "ScratchPad\\WorkshopsBottom.bmp", {0, 352, DESIGN_WIDTH, 384}},
    {"Image4", "ScratchPad\\WorkshopsStrip.bmp",  {0, 736, DESIGN_WIDTH, 32}},
}};

const std::array<SectionRow, 9> WORKSHOPS_SECTIONS{{
    {1, Sec::Weather,         "Weather",          {14, 4, 200, 26}},
    {2, Sec::RuntimeSettings, "Runtime Settings", {488, 4, 240, 26}},
    {3, Sec::Maintenance,     "Maintenance",      {488, 308, 118, 26}},
    {4, Sec::UserInterface,   "User Interface",   {C1 + 4, 355, COL_W, 24}},
    {5, Sec::Statistics,      "Statistics",       {C2 + 4, 355, COL_W, 24}},
    {6, Sec::Campaign,        "Campaign",         {C3 + 4, 355, COL_W, 24}},
    {7, Sec::Flight,          "Flight",           {C4 + 4, 355, COL_W, 24}},
    {8, Sec::GraphicsDetails, "Graphics Details", {C5 + 4, 355, COL_W, 24}},
    {9, Sec::Difficulty,      "Difficulty",       {C6 + 4, 355, COL_W, 24}},
}};

const std::array<FrameRow, 45> WORKSHOPS_FRAMES{{
    // row frame                   section               name                          caption                        tool tip  rect                          hidden
    { 1, F::WeatherMode,           Sec::Weather,         "FrameWeatherMode",           "Weather Mode",                "", {12, 32, 226, 72},                false},
    { 2, F::WeatherDynamics,       Sec::Weather,         "FrameWeatherDynamics",       "Weather Dynamics",            "", {244, 32, 224, 72},               false},
    { 3, F::AIWeatherGenerator,    Sec::Weather,         "FrameAIWeatherGenerator",    "AI Weather Generator",
         "Sets up the parameters of the AI weather generator - see read.me for more details", {12, 110, 456, 238}, false},
    { 4, F::SoundLevels,           Sec::RuntimeSettings, "FrameSoundLevels",           "Sound Levels",                "", {G1, 32, 530, 58},                false},
    { 5, F::AutoMixture,           Sec::RuntimeSettings, "FrameAutoMixture",           "Auto Mixture",                "", {G1, 124, GRID_W, GRID_H},        false},
    { 6, F::AutoRudder,            Sec::RuntimeSettings, "FrameAutoRudder",            "Auto Rudder",                 "", {G1, 168, GRID_W, GRID_H},        false},
    { 7, F::Invincible,            Sec::RuntimeSettings, "FrameInvincible",            "Invincible",                  "", {G1, 212, GRID_W, GRID_H},        false},
    { 8, F::UnlimWeapons,          Sec::RuntimeSettings, "FrameUnlimWeapons",          "Unlim Weapons",               "", {G2, 124, GRID_W, GRID_H},        false},
    { 9, F::UnlimFuel,             Sec::RuntimeSettings, "FrameUnlimFuel",             "Unlim Fuel",                  "", {G2, 168, GRID_W, GRID_H},        false},
    {10, F::SunGlare,              Sec::RuntimeSettings, "FrameSunGlare",              "Sun Glare",                   "", {G2, 212, GRID_W, GRID_H},        false},
    {11, F::GEffects,              Sec::RuntimeSettings, "FrameGEffects",              "G Effects",                   "", {G2, 256, GRID_W, GRID_H},        false},
    {12, F::AircraftStress,        Sec::RuntimeSettings, "FrameAircraftStress",        "Aircraft Stress",             "", {G3, 124, GRID_W, GRID_H},        false},
    {13, F::ForceFeedback,         Sec::RuntimeSettings, "FrameForceFeedback",         "Force Feedback",              "", {G3, 168, GRID_W, GRID_H},        false},
    {14, F::PlayerFlightModel,     Sec::RuntimeSettings, "FramePlayerFlightModel",     "Player Flight Model",         "", {G3, 212, GRID_W, GRID_H},        false},
    {15, F::PlayersGunsOnly,       Sec::RuntimeSettings, "FramePlayersGunsOnly",       "Players Guns Only",           "Affects Players guns ONLY!!", {G3, 256, GRID_W, GRID_H}, false},
    {16, F::MenuMusic,             Sec::UserInterface,   "FrameMenuMusic",             " Menu Music",                 "", {C1, 380, COL_W, 40},             false},
    {17, F::IntroVideo,            Sec::UserInterface,   "FrameIntroVideo",            "Intro Video",                 "", {C1, 422, COL_W, 40},             false},
    {18, F::CampaignVideos,        Sec::UserInterface,   "FrameCampaignVideos",        "Campaign Videos",             "", {C1, 464, COL_W, 40},             false},
    {19, F::Aspect,                Sec::UserInterface,   "FrameAspect",                "Aspect (Widescreen)",         "", {C1, 506, COL_W, 40},             false},
    {20, F::AutoExit,              Sec::UserInterface,   "FrameAutoExit",              "Auto Exit CFS3",              "", {C1, 548, COL_W, 40},             false},
    {21, F::MPAircraftConfig,      Sec::UserInterface,   "FrameMPAircraftConfig",      "MP Aircraft Config",          "", {C1, 590, COL_W, 142},            false},
    {22, F::PersistentWeatherStats, Sec::Statistics,     "FramePersistentWeatherStats", "Persistent Weather Stats",   "", {C2, 380, COL_W, 40},             false},
    {23, F::FlightEvaluationLog,   Sec::Statistics,      "FrameFlightEvaluationLog",   "Flight Evaluation / Log",     "", {C2, 422, COL_W, 40},             false},
    {24, F::PlayerStats,           Sec::Statistics,      "FramePlayerStats",           "Player Stats",                "", {C2, 464, COL_W, 40},             false},
    {25, F::CraftDamage,           Sec::Statistics,      "FrameCraftDamage",           "Craft Damage",                "", {C2, 506, COL_W, 58},             true},
    {26, F::CampaignDateAdvance,   Sec::Campaign,        "FrameCampaignDateAdvance",   "Campaign Date Advance",       "", {C3, 380, COL_W, 40},             false},
    {27, F::CampaignMissionFreq,   Sec::Campaign,        "FrameCampaignMissionFreq",   "Campaign Mission Freq",       "", {C3, 422, COL_W, 84},             false},
    {28, F::RegionalAirActivity,   Sec::Campaign,        "FrameRegionalAirActivity",   "Regional Air Activity",       "", {C3, 508, COL_W, 40},             false},
    {29, F::AircraftSpawnControl,  Sec::Campaign,        "FrameAircraftSpawnControl",  "Aircraft Spawn Control",      "", {C3, 550, COL_W, 56},             false},
    {30, F::PlayerFormation,       Sec::Flight,          "FramePlayerFormation",       "Player Formation",            "", {C4, 380, COL_W, 56},             false},
    {31, F::PlayerFlightAltitude,  Sec::Flight,          "FramePlayerFlightAltitude",  "Player Flight Altitude",      "", {C4, 438, COL_W, 72},             false},
    {32, F::PlayerFlightPosition,  Sec::Flight,          "FramePlayerFlightPosition",  "Player Flight Position",      "", {C4, 512, COL_W, 40},             false},
    {33, F::PlayerFieldOfView,     Sec::Flight,          "FramePlayerFieldOfView",     "Player Field Of View",        "", {C4, 554, COL_W, 90},             false},
    {34, F::Wind,                  Sec::Flight,          "FrameWind",                  "Wind",                        "", {C4, 646, 82, 40},                false},
    {35, F::GunJams,               Sec::Flight,          "FrameGunJams",               "Gun Jams",                    "", {C4 + 85, 646, 82, 40},           false},
    {36, F::AircraftSkins,         Sec::GraphicsDetails, "FrameAircraftSkins",         "Aircraft Skins",              "", {C5, 380, COL_W, 72},             false},
    {37, F::GroundObjectDensity,   Sec::GraphicsDetails, "FrameGroundObjectDensity",   "Ground Object Density",       "", {C5, 454, COL_W, 40},             false},
    {38, F::InCloudFog,            Sec::GraphicsDetails, "FrameInCloudFog",            "In Cloud Fog",                "", {C5, 496, COL_W, 40},             false},
    {39, F::GraphicsAndDetails,    Sec::GraphicsDetails, "FrameGraphicsAndDetails",    "Graphics And Details",        "", {C5, 538, COL_W, 150},            false},
    {40, F::Realism,               Sec::Difficulty,      "FrameRealism",               "Realism",                     "Realism - Claims Promotions etc", {C6, 380, COL_W, 70}, false},
    {41, F::AIGunRange,            Sec::Difficulty,      "FrameAIGunRange",            "AI Gun Range (Air)",
         "Adjusts AI ONLY Gun Range Effectiveness Air to Air and Air to Ground", {C6, 452, COL_W, 70}, false},
    {42, F::Outcomes,              Sec::Difficulty,      "FrameOutcomes",              "Outcomes",                    "", {C6, 524, COL_W, 70},             false},
    {43, F::MainGuns,              Sec::Difficulty,      "FrameMainGuns",              "Main Guns ",                  "Affects All Front Firing Guns - AI and Player!", {C6, 596, 82, 70}, false},
    {44, F::RearGuns,              Sec::Difficulty,      "FrameRearGuns",              "Rear Guns ",                  "Affects All Rear Firing Guns - AI and Player!", {C6 + 85, 596, 82, 70}, false},
    {45, F::GroundGunAccuracy,     Sec::Difficulty,      "FrameGroundGunAccuracy",     "Ground Gun Accuracy/RoF",
         "Adjusts Flak and MG Ground units Accuracy and RoF", {C6, 668, COL_W, 64}, false},
}};

const FrameRow& frameRow(WorkshopsFrame frame) { return WORKSHOPS_FRAMES[static_cast<std::size_t>(frame)]; }

namespace {

// The option buttons of the weather panel; the other groups' buttons join
// this list when their options are placed.
const OptionPlace OPTION_PLACES[] = {
    {C::WeatherAI,         F::WeatherMode,     "WeatherAI", "AI Weather Gen",                        "Non historical weather patterns", {8, 20, 214, 20}},
    {C::WeatherHistorical, F::WeatherMode,     "WeatherHistorical", "Historical (Campaign Mission Freq)",
        "Historical weather mode forces Campaign mission frequency to historic and vice versa", {8, 44, 214, 20}},
    {C::WeatherDynamic,    F::WeatherDynamics, "WeatherDynamic", "Dynamic (changing weather as you fly)", "Weather changes as you fly", {8, 20, 212, 20}},
    {C::WeatherStatic,     F::WeatherDynamics, "WeatherStatic", "Static (one weather type in theatre)",  "Weather is consistent throughout the region", {8, 44, 212, 20}},
    {C::WeatherStatOn,     F::PersistentWeatherStats, "WeatherStatOn", "On",
        "Sets the weather manager to announce basic weather patterns for every flight", {10, 18, 64, 18}},
    {C::WeatherStatOff,    F::PersistentWeatherStats, "WeatherStatOff", "Off",
        "Sets the weather manager to only announce weather changes", {84, 18, 64, 18}},
    {C::WindOn,            F::Wind,            "WindOn", "On",  "", {6, 18, 36, 18}},
    {C::WindOff,           F::Wind,            "WindOff", "Off", "", {42, 18, 38, 18}},
};

} // namespace

std::span<const OptionPlace> optionPlaces() { return OPTION_PLACES; }

} // namespace qel
