#pragma once
// The option buttons of the Workshops screen as data: the frame each belongs
// to (one selection per frame), the shared variable its handler sets, and
// what else the handler does.

#include "state/shared_state.h"

#include <array>
#include <cstddef>

namespace qel {

enum class OptionFrame {
    MenuMusic, AircraftSkins, AutoExit, MissionFrequency, AirActivity, Formation, CraftDamage,
    FlightAltitude, DateAdvance, WeatherStats, WeatherMode, WeatherDynamics, FlightLog, FlightPosition,
    GroundDensity, CampaignVideos, Aspect, IntroVideo, Outcomes, AIGunRange, GroundGunnery, Realism,
    MainGuns, CloudFog, GunJams, RearGuns, ForceFeedback, Wind, PlayerStats, SpawnControl, AutoMixture,
    AutoRudder, GEffects, SunGlare, UnlimitedWeapons, UnlimitedFuel, Invincible, AircraftStress,
    MPConfig, MPBackup,
};

// What a handler does after setting its variable.
enum class OptionEffect {
    None,
    AirActivity,         // GFlightDensity := the start-up file's level; GAirActivityOption := value1
    FormationSpacing,    // GFormationSpacing := value1
    FlightAltitude,      // GFlightAltMax := value1, GFlightAltMin := value2
    GunJamsPatch,        // Patch "gunJamPlayer" := value1, in the copy and the store at once
    DamagePatch,         // Patch "totalDamageEndsMission" := value1, likewise
    AspectNotice,        // the restart notice, unless starting up or resetting
    FrequencyToAI,       // GHistoricalWeather false; the weather mode goes to the AI generator
    FrequencyToHistory,  // GHistoricalWeather true; the weather mode goes to the historical record
    ModeToAI,            // GHistoricalWeather false; the mission frequency goes to medium
    ModeToHistory,       // GHistoricalWeather true; the mission frequency goes to historical
};

struct OptionRow {
    OptionControl control;
    OptionFrame frame;
    bool SharedState::*flag;      // set to flagValue; nullptr when the selection alone is the option
    bool flagValue;
    OptionEffect effect;
    int value1;                   // see OptionEffect
    int value2;
    int SharedState::*level;      // AirActivity: the start-up file's level for this button
    bool rated;                   // the handler ends with Rate_Settings
};

extern const std::array<OptionRow, OPTION_CONTROL_COUNT> OPTION_ROWS;

// The row of a button (rows stand in the order of OptionControl).
const OptionRow& optionRow(OptionControl control);

} // namespace qel
