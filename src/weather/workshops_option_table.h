#pragma once
// The option buttons of the Workshops screen as data: the frame each belongs
// to (one selection per frame), the shared variables selecting it sets, and
// what else its handler does. The handlers and the start-up's reading of the
// selections both work from these rows; no rule of an option is written twice.

#include "shell/settings_table.h"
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

// What selecting a button sets besides its Boolean.
enum class OptionEffect {
    None,
    AirActivity,       // GFlightDensity := the start-up file's level; GAirActivityOption := value1
    FormationSpacing,  // GFormationSpacing := value1
    FlightAltitude,    // GFlightAltMax := value1, GFlightAltMin := value2
    PatchValue,        // the Patch value `patch` := value1, in the copy and the store at once
};

// What the handler does beyond the shared variables. The start-up, which
// sets the variables of every selected button at once, does none of it.
enum class OptionScreenEffect {
    None,
    AspectNotice,  // the restart notice, unless starting up or resetting
    SelectLinked,  // the frame `linked` belongs to follows: its variables at once, and its
                   // selection, whose handler runs when that changes the selection
};

struct OptionRow {
    OptionControl control;
    OptionFrame frame;
    // Set to flagValue. In a frame of two both buttons name the same Boolean
    // with opposite values; in a larger frame each names its own, which is set
    // true and the frame's others false. nullptr when the selection alone is the option.
    bool SharedState::*flag;
    bool flagValue;
    OptionEffect effect;
    int value1;                    // see OptionEffect
    int value2;
    int SharedState::*level;       // AirActivity: the start-up file's level for this button
    const PatchIntKey* patch;      // PatchValue: the key
    OptionScreenEffect screen;
    OptionControl linked;          // SelectLinked: the button of the other frame
    bool rated;                    // the handler ends with Rate_Settings
    // The start-up sets this Boolean true before it applies the selections,
    // so that a frame the settings left without a selection keeps it.
    bool startupDefault;
};

extern const std::array<OptionRow, OPTION_CONTROL_COUNT> OPTION_ROWS;

// The row of a button (rows stand in the order of OptionControl).
const OptionRow& optionRow(OptionControl control);

// The air activity needs the start-up file's levels, so the start-up applies
// its selection only after reading that file; every other button before.
bool needsStartupFile(const OptionRow& row);

} // namespace qel
