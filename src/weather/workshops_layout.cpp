/*
 * Holds the fixed geometry and wording of the Workshops screen in design units, plus the step that
 * works out the scale factors for the display at load. The tables form a chain: a frame names its
 * section and has its rectangle on the whole design surface, while an option names its frame and
 * has its rectangle measured from that frame's corner. Moving a frame therefore carries its
 * options along, but resizing one means checking them again. Frames are fetched by enum position,
 * so their order matters; options are handed out as one list.
 */
#include "workshops_layout.h"

#include <cstddef>

namespace qel {

// The order is fixed because each step works on the same DisplayState: the size rule takes the
// display's width and height first, then the two flags are set for this screen, and only then are
// the factors computed. The caller's object keeps these changes, so this is more than a query. The
// inner width takes no part in the size rule and goes straight to the scale calculation.
ScaleFactors workshopsLoadFactors(DisplayState& display, int displayWidth, int displayHeight, double innerWidthPx) {
    applyDisplaySizeRule(display, displayWidth, displayHeight);
    // Both flags are written after the size rule, so the values here hold whatever that rule left
    // in them, and before the scale calculation, which is handed the same display. Moving either
    // line below that call could let the factors be computed with flags left over from another
    // screen.
    display.GStretchForm = true;
    display.GResizeArmed = false;
    // The rule constant is what makes the shared calculation specific to this screen. The tables
    // below stay in design units and are not changed by the result.
    return screenScaleFactors(display, innerWidthPx, WORKSHOPS_SCALE_RULE);
}

namespace {
using Sec = WorkshopsSection;
using F = WorkshopsFrame;
using C = OptionControl;

// The lower band's six columns.
constexpr int COL_W = 167;
// The left edges step by 169, the column width of 167 plus a gap of 2, and the last column ends at
// 851 + 167 = 1018. They are written as plain numbers, so a change of COL_W means working out all
// six again. The grid constants below follow the same scheme with a step of 178, a width of 174
// and a gap of 4, so the third grid column ends at 842 + 174 = 1016.
constexpr int C1 = 6, C2 = 175, C3 = 344, C4 = 513, C5 = 682, C6 = 851;
// The runtime settings' grid of three columns.
constexpr int G1 = 486, G2 = 664, G3 = 842, GRID_W = 174, GRID_H = 42;
} // namespace

// The pictures are stacked so that each starts where the one above ends: 0 + 352 = 352, 352 + 384
// = 736, and the strip closes at 736 + 32 = 768. Changing one height means moving every top below
// it, otherwise a gap or an overlap appears. The frames further down keep clear of the seams:
// those of the upper band end at 348 or higher up, and those of the lower band lie between 380 and
// 732.
const std::array<BackgroundPicture, 3> WORKSHOPS_PICTURES{{
    {"Image1", "ScratchPad\\WorkshopsTop.bmp",    {0, 0, DESIGN_WIDTH, 352}},
    {"Image2", "ScratchPad\\WorkshopsBottom.bmp", {0, 352, DESIGN_WIDTH, 384}},
    {"Image4", "ScratchPad\\WorkshopsStrip.bmp",  {0, 736, DESIGN_WIDTH, 32}},
}};

// These are the headings only; the frames point back to them through their section value. In the
// lower band a heading ends at 355 + 24 = 379, just above the first frames at 380, and is indented
// 4 units from its column, so "Campaign" starts at 344 + 4 = 348. In the upper band the two
// headings at the top end at 4 + 26 = 30, above the frames at 32. Maintenance is the one section
// that no frame names, so a loop over the frames does not meet it.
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

// The order must follow WorkshopsFrame, because frameRow uses the enum value as the index, and a
// row's number is that index plus one. A frame put in the middle therefore shifts the later
// numbers and raises the array size. Neighbours in a lower column are 2 units apart:
// FrameMenuMusic ends at 380 + 40 = 420 and FrameIntroVideo starts at 422. Two half-width frames
// share a column as 82 + 3 + 82 = 167. No frame passes 732, which keeps them above the bottom
// strip at 736. FrameCraftDamage is the one row marked hidden.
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

// The value is used as the index as it stands, so the argument has to be an enumerator with a row,
// and the enumerators have to count from 0 in table order. For SoundLevels to give row 4 its value
// must be 3, since rows are numbered from 1 and the array from 0. The reference points into the
// table, which lives until the program ends, so a caller may keep it.
const FrameRow& frameRow(WorkshopsFrame frame) { return WORKSHOPS_FRAMES[static_cast<std::size_t>(frame)]; }

namespace {

// An On/Off pair across a column's frame, and the same in a half-width frame.
constexpr DesignRect ON{10, 18, 64, 18}, OFF{84, 18, 64, 18};
// Fits a frame 82 wide and 40 high: On covers 6 to 42, Off starts right there and ends at 80, and
// both reach down to 18 + 18 = 36. The full-width pair above ends at 84 + 64 = 148, so it suits
// the columns of 167 as well as the grid of 174. The trio below is also packed edge to edge, 6 to
// 56, 56 to 118 and 118 to 164, so widening one place means shifting those to its right.
constexpr DesignRect HALF_ON{6, 18, 36, 18}, HALF_OFF{42, 18, 38, 18};
// Three across a column's frame.
constexpr DesignRect ACROSS1{6, 18, 50, 18}, ACROSS2{56, 18, 62, 18}, ACROSS3{118, 18, 46, 18};
// Lines of a frame, top to bottom: two in a frame of 56, three in one of 70 or 72.
constexpr DesignRect LINE1{8, 17, 152, 17}, LINE2{8, 35, 152, 17}, LINE3{8, 52, 152, 17};
// The half-width counterparts, used by the two gun frames that stand side by side in the last
// column. They run from 17 to 34, 34 to 51 and 51 to 68 inside a height of 70, and from 6 to 78
// across inside a width of 82. The full-width lines above run from 17 to 34, 35 to 52 and 52 to
// 69, so the second still fits a frame of 56 and the third needs one of about 70.
constexpr DesignRect HALF_LINE1{6, 17, 72, 17}, HALF_LINE2{6, 34, 72, 17}, HALF_LINE3{6, 51, 72, 17};

// The option table picks these by a written index, 0 for light, 1 for medium and 2 for heavy, so
// reordering the strings would put the wrong tip on a button without any compile error. The
// frame's fourth choice, CampaignHistorical, has a text of its own because it is linked to the
// weather mode.
constexpr const char* FREQUENCY_TIP[] = {"Sets the Player mission frequency to light",
                                         "Sets the Player mission frequency to medium",
                                         "Sets the Player mission frequency to heavy"};
// The same three positions for the regional air activity. The two frames belong to one section and
// share the captions "Light", "Medium" and "Heavy", so the separate tips name which of the two
// settings a button changes.
constexpr const char* AIR_TIP[] = {"Sets the Air Activity in Player region to light",
                                   "Sets the Air Activity in Player region to medium",
                                   "Sets the Air Activity in Player region to heavy"};
// One text serves the three altitude buttons: their captions carry the differing heights, and the
// tip adds only that the figure is an average.
constexpr const char* ALTITUDE_TIP = "Player Flight Altitude (Average)";

// A rectangle here counts from its frame: AutoMixtureOn at 10, 18 in a frame at 486, 124 lands at
// 496, 142. Rows are grouped by theme, not in frame order, so Wind stands among the weather rows.
// Six frames have no row, among them FrameSoundLevels and FramePlayerFieldOfView, which hold other
// controls. Some frames need places of their own: FrameGroundGunAccuracy is 64 high, so its lines
// are 15 high and end at 46 + 15 = 61, where LINE3 would end at 69. FormLoose alone sets the
// trailing flag.
const OptionPlace OPTION_PLACES[] = {
    // The weather panel.
    {C::WeatherAI,         F::WeatherMode,     "WeatherAI", "AI Weather Gen",                        "Non historical weather patterns", {8, 20, 214, 20}},
    {C::WeatherHistorical, F::WeatherMode,     "WeatherHistorical", "Historical (Campaign Mission Freq)",
        "Historical weather mode forces Campaign mission frequency to historic and vice versa", {8, 44, 214, 20}},
    {C::WeatherDynamic,    F::WeatherDynamics, "WeatherDynamic", "Dynamic (changing weather as you fly)", "Weather changes as you fly", {8, 20, 212, 20}},
    {C::WeatherStatic,     F::WeatherDynamics, "WeatherStatic", "Static (one weather type in theatre)",  "Weather is consistent throughout the region", {8, 44, 212, 20}},
    {C::WeatherStatOn,     F::PersistentWeatherStats, "WeatherStatOn", "On",
        "Sets the weather manager to announce basic weather patterns for every flight", ON},
    {C::WeatherStatOff,    F::PersistentWeatherStats, "WeatherStatOff", "Off",
        "Sets the weather manager to only announce weather changes", OFF},
    {C::WindOn,            F::Wind,            "WindOn", "On",  "", HALF_ON},
    {C::WindOff,           F::Wind,            "WindOff", "Off", "", HALF_OFF},

    // Runtime settings.
    {C::AutoMixtureOn,     F::AutoMixture,     "AutoMixtureOn",    "On",  "", ON},
    {C::AutoMixtureOff,    F::AutoMixture,     "AutoMixtureOff",   "Off", "", OFF},
    {C::AutoRudderOn,      F::AutoRudder,      "AutoRudderOn",     "On",  "", ON},
    {C::AutoRudderOff,     F::AutoRudder,      "AutoRudderOff",    "Off", "", OFF},
    {C::InvincibleOn,      F::Invincible,      "InvincibleOn",     "On",  "", ON},
    {C::InvincibleOff,     F::Invincible,      "InvincibleOff",    "Off", "", OFF},
    {C::UnlimWeaponsOn,    F::UnlimWeapons,    "UnlimWeaponsOn",   "On",  "", ON},
    {C::UnlimWeaponsOff,   F::UnlimWeapons,    "UnlimWeaponsOff",  "Off", "", OFF},
    {C::UnlimFuelOn,       F::UnlimFuel,       "UnlimFuelOn",      "On",  "", ON},
    {C::UnlimFuelOff,      F::UnlimFuel,       "UnlimFuelOff",     "Off", "", OFF},
    {C::GlareOn,           F::SunGlare,        "GlareOn",          "On",  "", ON},
    {C::GlareOff,          F::SunGlare,        "GlareOff",         "Off", "", OFF},
    {C::GEffectsOn,        F::GEffects,        "GEffectsOn",       "On",  "", ON},
    {C::GEffectsOff,       F::GEffects,        "GEffectsOff",      "Off", "", OFF},
    {C::AircraftStressOn,  F::AircraftStress,  "AircraftStressOn", "On",  "", ON},
    {C::AircraftStressOff, F::AircraftStress,  "AircraftStressOff", "Off", "", OFF},
    {C::FFOn,              F::ForceFeedback,   "FFOn",             "On",  "", ON},
    {C::FFOff,             F::ForceFeedback,   "FFOff",            "Off", "", OFF},

    // User interface.
    {C::SoundsOn,          F::MenuMusic,       "SoundsOn",         "On",  "", ON},
    {C::SoundsOff,         F::MenuMusic,       "SoundsOff",        "Off", "", OFF},
    {C::VideosOn,          F::IntroVideo,      "VideosOn",         "On",  "", ON},
    {C::VideosOff,         F::IntroVideo,      "VideosOff",        "Off", "", OFF},
    {C::HistoricalVidsOn,  F::CampaignVideos,  "HistoricalVidsOn", "On",  "", ON},
    {C::HistoricalVidsOff, F::CampaignVideos,  "HistoricalVidsOff", "Off", "", OFF},
    {C::Aspect43,          F::Aspect,          "Aspect43",         "4:3 Normal", "", {6, 18, 78, 18}},
    {C::Aspect1610,        F::Aspect,          "Aspect1610",       "16:10 Wide", "", {86, 18, 78, 18}},
    {C::AutoExitOn,        F::AutoExit,        "AutoExitOn",       "On",
        "Mission, QC or Campaign Flight End will exit CFS3 directly back to QEL", ON},
    {C::AutoExitOff,       F::AutoExit,        "AutoExitOff",      "Off", "Mission end will revert to CFS3 user interface.", OFF},
    {C::MPSwapOn,          F::MPAircraftConfig, "MPSwapOn",        "Auto MP  Control On",
        "Manager will Auto save current aircraft config files and load Online aircraft config files when starting MP. "
        "If no Online backup exists Manager will load from QEL Default! Manager will then restore Offline Files when MP "
        "session is completed.", {8, 17, 152, 17}},
    {C::MPSwapOFF,         F::MPAircraftConfig, "MPSwapOFF",       "Auto MP Control Off",
        "Manager will not save current aircraft configs to QELline store  or load Online  aircraft configs when "
        "starting MP, nor will it reload Offline configs when exiting MP.", {8, 34, 152, 17}},
    // These two stand in the inner box without a caption (MP_BACKUP_BOX).
    {C::AlwaysBackupOfflineOnSwap, F::MPAircraftConfig, "AlwaysBackupOfflineOnSwap", "Always AutoBack Offline",
        "Manager will always backup current aircraft configs to Offline store  first, then load Online store when "
        "going to MP", {10, 57, 150, 17}},
    {C::DontBackupOfflineOnSwap,   F::MPAircraftConfig, "DontBackupOfflineOnSwap", "Never AutoBack Offline",
        "Manager will NOT  backup current aircraft configs to Offline store when going to MP and only load Online "
        "store.", {10, 74, 150, 17}},

    // Statistics.
    {C::LogAll,            F::FlightEvaluationLog, "LogAll",       "All",
        "Sets the Campaign Manager to log all flights (Mission, QC and Campaign)", {10, 18, 50, 18}},
    {C::LogCampaign,       F::FlightEvaluationLog, "LogCampaign",  "Campaign Only",
        "Sets the Campaign Manager to only log campaign flights", {62, 18, 100, 18}},
    {C::PlayerStatsOn,     F::PlayerStats,     "PlayerStatsOn",    "On",
        "Sets the Campaign manager to track and show statistics - bullets fired, % hit etc", ON},
    {C::PlayerStatsOFF,    F::PlayerStats,     "PlayerStatsOFF",   "Off", "Sets the Campaign manager to not show statistics", OFF},
    {C::ExitOnDamage,      F::CraftDamage,     "ExitOnDamage",     "Auto Exit on Full damage", "Auto Exit On Damage", LINE1},
    {C::NoExitOnDamage,    F::CraftDamage,     "NoExitOnDamage",   "Normal", "No Auto Exit On Damage", LINE2},

    // Campaign.
    {C::CampAdvAuto,       F::CampaignDateAdvance, "CampAdvAuto",  "Auto", "Sets the Campaign to Auto Advance only", {10, 18, 56, 18}},
    {C::CampAdvManual,     F::CampaignDateAdvance, "CampAdvManual", "Manual/Auto",
        "Sets the Campaign to allow for user to advance date", {68, 18, 94, 18}},
    {C::CampaignLight,     F::CampaignMissionFreq, "CampaignLight", "Light",  FREQUENCY_TIP[0], {10, 18, 70, 18}},
    {C::CampaignMedium,    F::CampaignMissionFreq, "CampaignMedium", "Medium", FREQUENCY_TIP[1], {84, 18, 76, 18}},
    {C::CampaignHeavy,     F::CampaignMissionFreq, "CampaignHeavy", "Heavy",  FREQUENCY_TIP[2], {10, 39, 70, 18}},
    {C::CampaignHistorical, F::CampaignMissionFreq, "CampaignHistorical", "Historical (Weather Mde)",
        "Linked to Historical Weather Mode - weather affects mission frequency", {10, 60, 152, 18}},
    {C::CampaignAirLight,  F::RegionalAirActivity, "CampaignAirLight", "Light", AIR_TIP[0], ACROSS1},
    {C::CampaignAirMedium, F::RegionalAirActivity, "CampaignAirMedium", "Medium", AIR_TIP[1], ACROSS2},
    {C::CampaignAirHeavy,  F::RegionalAirActivity, "CampaignAirHeavy", "Heavy", AIR_TIP[2], ACROSS3},
    {C::SpawnsAuto,        F::AircraftSpawnControl, "SpawnsAuto",  "QEL Campaign",
        "Sets the CFS3 Auto Spawns of all aircraft to off - QEL Campaign generates realistic air activity", LINE1},
    {C::SpawnsManual,      F::AircraftSpawnControl, "SpawnsManual", "User Defined (Via CFS3)",
        "Allows the CFS3 spawn system, as defined in the aircraft XDP, to control which aircraft can spawn (not "
        "recommended)", LINE2},

    // Flight.
    {C::FormTightest,      F::PlayerFormation, "FormTightest",     "Tightest Spacing", "Closest Formation Spacing", LINE1},
    {C::FormTight,         F::PlayerFormation, "FormTight",        "Normal Spacing", "Close Formation Spacing", {8, 35, 110, 17}},
    {C::FormLoose,         F::PlayerFormation, "FormLoose",        "Loose", "", {120, 35, 44, 17}, true},
    {C::FlightAltHigh,     F::PlayerFlightAltitude, "FlightAltHigh", "High up to 18000ft", ALTITUDE_TIP, LINE1},
    {C::FlightAltMedium,   F::PlayerFlightAltitude, "FlightAltMedium", "Medium up to  10000ft", ALTITUDE_TIP, LINE2},
    {C::FlightAltLow,      F::PlayerFlightAltitude, "FlightAltLow", "Low up to 3000ft", ALTITUDE_TIP, LINE3},
    {C::PlayerAlwaysLeads, F::PlayerFlightPosition, "PlayerAlwaysLeads", "Always Lead",
        "Sets the Players aircraft to always lead the flight", {10, 18, 84, 18}},
    {C::PlayerInRank,      F::PlayerFlightPosition, "PlayerInRank", "By Rank",
        "Sets the Players position in the flight to be determined by rank", {96, 18, 66, 18}},
    {C::GunJamsOn,         F::GunJams,         "GunJamsOn",        "On",  "", HALF_ON},
    {C::GunJamsOff,        F::GunJams,         "GunJamsOff",       "Off", "", HALF_OFF},

    // Graphics details.
    {C::SkinsLow,          F::AircraftSkins,   "SkinsLow",         "Low Res", "", LINE1},
    {C::SkinsNormal,       F::AircraftSkins,   "SkinsNormal",      "Normal Res", "", LINE2},
    {C::SkinsHi,           F::AircraftSkins,   "SkinsHi",          "Hi Res (No Vis Damage)", "", LINE3},
    {C::TerrainDetailNone, F::GroundObjectDensity, "TerrainDetailNone", "Low", "", ACROSS1},
    {C::TerrainDetailNormal, F::GroundObjectDensity, "TerrainDetailNormal", "Medium", "", ACROSS2},
    {C::TerrainDetailInsane, F::GroundObjectDensity, "TerrainDetailInsane", "High", "", ACROSS3},
    {C::CloudFogOn,        F::InCloudFog,      "CloudFogOn",       "On",  "", ON},
    {C::CloudFogOff,       F::InCloudFog,      "CloudFogOff",      "Off", "", OFF},

    // Difficulty.
    {C::QELRealismNormal,  F::Realism,         "QELRealismNormal", "Normal - Claims ; Promotion", "", LINE1},
    {C::QELRealismEasy,    F::Realism,         "QELRealismEasy",   "Easy - Claims ; Promotion", "", LINE2},
    {C::QELRealismEasiest, F::Realism,         "QELRealismEasiest", "Easiest - Bypass Claims", "", LINE3},
    {C::QELEasy,           F::AIGunRange,      "QELEasy",          "Easy AI Gun Range", "", LINE1},
    {C::QELNormal,         F::AIGunRange,      "QELNormal",        "Normal  AI Gun Range", "", LINE2},
    {C::QELHard,           F::AIGunRange,      "QELHard",          "Hard AI Gun Range", "", LINE3},
    {C::QELOutcomesEasy,   F::Outcomes,        "QELOutcomesEasy",  "Easy - Pilot Never Dies", "", LINE1},
    {C::QELOutcomesNormal, F::Outcomes,        "QELOutcomesNormal", "Normal - Die Roll on Death", "", LINE2},
    {C::QELOutcomesHard,   F::Outcomes,        "QELOutcomesHard",  "Hard - Dead is Dead", "", LINE3},
    {C::PlayerGunsEasy,    F::MainGuns,        "PlayerGunsEasy",   "Accurate", "", HALF_LINE1},
    {C::PlayerGunsNormal,  F::MainGuns,        "PlayerGunsNormal", "Normal", "", HALF_LINE2},
    {C::PlayerGunsHard,    F::MainGuns,        "PlayerGunsHard",   "Less Acc", "", HALF_LINE3},
    {C::RearGunsEasy,      F::RearGuns,        "RearGunsEasy",     "Accurate", "", HALF_LINE1},
    {C::RearGunsNormal,    F::RearGuns,        "RearGunsNormal",   "Normal", "", HALF_LINE2},
    {C::RearGunsHard,      F::RearGuns,        "RearGunsHard",     "Less Acc", "", HALF_LINE3},
    {C::GroundGunEasy,     F::GroundGunAccuracy, "GroundGunEasy",  "Easy Ground Gunnery", "", {8, 16, 152, 15}},
    {C::GroundGunNormal,   F::GroundGunAccuracy, "GroundGunNormal", "Normal  Ground Gunnery", "", {8, 31, 152, 15}},
    {C::GroundGunHard,     F::GroundGunAccuracy, "GroundGunHard",  "Hard Ground Gunnery", "", {8, 46, 152, 15}},
};

} // namespace

// Gives a view of the table, not a copy. It stays valid until the program ends because the array
// has static storage, and its elements cannot be changed through it. The array's length comes from
// its initialiser and travels in the span, so a row can be added without a count to raise, unlike
// the frame table with its fixed 45. The table itself is local to this source file, so other code
// reaches the options through this function.
std::span<const OptionPlace> optionPlaces() { return OPTION_PLACES; }

} // namespace qel
