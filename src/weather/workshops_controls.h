#pragma once
// The Workshops controls that are not option buttons: the sound-level boxes
// with their step buttons and presets, the field-of-view boxes and the two
// drop-down lists of the runtime settings. Like the option buttons they live
// in the shared state (the boxes and lists as their texts); the screen shows
// them and forwards clicks here.

#include "state/shared_state.h"

#include <array>
#include <string>
#include <string_view>

namespace qel {

enum class SoundLevel { Engine, Effects, Cockpit, UserInterface };

struct SoundLevelRow {
    int row;                           // 1-based, in the order of SoundLevel
    SoundLevel level;
    std::string_view box;              // the box's control name
    std::string_view caption;          // the label over the box
    std::string_view upButton;         // "U"; its handler is the name and "_Click"
    std::string_view downButton;       // "D"
    std::string SharedState::*text;    // the box's text: a whole number
    int SharedState::*variable;        // what CFS3's user selections get, 0..100
};

extern const std::array<SoundLevelRow, 4> SOUND_LEVEL_ROWS;
const SoundLevelRow& soundLevelRow(SoundLevel level);

inline constexpr int SOUND_STEP = 10;   // per click of "U" or "D"
inline constexpr int SOUND_FLOOR = 0;
inline constexpr int SOUND_CAP = 100;

enum class SoundPreset { Realistic, Ambient };

struct SoundPresetRow {
    SoundPreset preset;
    std::string_view button;           // the button's control name
    std::string_view caption;
    std::string_view toolTip;
    std::array<int, 4> levels;         // by SoundLevel
};

extern const std::array<SoundPresetRow, 2> SOUND_PRESET_ROWS;

enum class FovBox { Horizontal, Vertical };

struct FovBoxRow {
    FovBox box;
    std::string_view name;             // the box's control name, also its settings key
    std::string_view label;            // beside the box
    std::string_view upButton;
    std::string_view downButton;
    std::string SharedState::*text;    // degrees
    // A step that lands exactly one beyond a bound is taken back to it; the
    // boxes start inside, so the steps keep them there.
    int floor;
    int cap;
};

extern const std::array<FovBoxRow, 2> FOV_BOX_ROWS;
const FovBoxRow& fovBoxRow(FovBox box);

// A drop-down list of three texts, each standing for a level 0..2.
struct LevelListEntry {
    std::string_view text;
    int level;
};

struct LevelList {
    std::string_view name;             // the list's control name
    std::array<LevelListEntry, 3> entries;  // in the order the list shows them
    int SharedState::*level;
    std::string SharedState::*text;    // the list's text
};

extern const LevelList FLIGHT_MODEL_LIST;  // "Player Flight Model": GFMLevel
extern const LevelList WEAPONS_LIST;       // "Players Guns Only": GWeaponsLevel

// The "U" (up) or "D" button of a sound level: ten up or down within 0 to
// 100; the box and its variable take the result.
void stepSoundLevel(SharedState& state, SoundLevel level, bool up);
// "Realistic Sounds" or "Ambient Sounds": every box and variable at once.
void applySoundPreset(SharedState& state, SoundPreset preset);
// The "U" or "D" button of a field-of-view box. Only the box changes: "SET
// FOV" applies the boxes.
void stepFieldOfView(SharedState& state, FovBox box, bool up);

// The list's handlers: the entry picked sets its level (a text the list does
// not hold leaves the level as it was), then the rating follows.
void FMSetting_Click(SharedState& state, std::string_view text);
void WeaponsSetting_Click(SharedState& state, std::string_view text);

// The list's text for its level; a level out of range is taken as 2 first.
std::string levelListText(const LevelList& list, int& level);

// The texts the screen shows for the levels read from the settings: the
// four sound boxes and the two lists (levels out of range mended as above).
void showLevelTexts(SharedState& state);

} // namespace qel
