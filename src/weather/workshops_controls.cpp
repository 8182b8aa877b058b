/*
 * Applies clicks to the Workshops boxes and lists through table rows whose member pointers say
 * which SharedState fields to change, so one routine serves every control of a kind. Sound levels
 * and lists keep a text and a number that belong together, and one helper writes both, while a
 * field-of-view step touches the text alone. showLevelTexts goes the other way and rebuilds the
 * texts from the stored numbers.
 */
#include "workshops_controls.h"

#include "shell/realism_rating.h"
#include "shell/settings_table.h"
#include "state/vb.h"

#include <algorithm>
#include <cstddef>

namespace qel {

namespace {
using S = SharedState;
using L = SoundLevel;
} // namespace

// soundLevelRow indexes by enum value, so the rows must stay in SoundLevel order.
const std::array<SoundLevelRow, 4> SOUND_LEVEL_ROWS{{
    // row level             box                caption     "U"                  "D"                  text                 variable
    {1, L::Engine,        "EngineSL",        "Engine",   "EngineSLUp",        "EngineSLDn",        &S::EngineSL,        &S::GEngineSL},
    {2, L::Effects,       "EffectsSL",       "Effects",  "EffectsSLUp",       "EffectsSLDn",       &S::EffectsSL,       &S::GEffectsSL},
    {3, L::Cockpit,       "CockpitSL",       "Cockpit",  "CockpitSLUp",       "CockpitSLDn",       &S::CockpitSL,       &S::GCockpitSL},
    {4, L::UserInterface, "UserInterfaceSL", "User I/F", "UserInterfaceSLUp", "UserInterfaceSLDn", &S::UserInterfaceSL, &S::GUserInterfaceSL},
}};

const SoundLevelRow& soundLevelRow(SoundLevel level) { return SOUND_LEVEL_ROWS[static_cast<std::size_t>(level)]; }

// The levels are read by SoundLevel value: the realistic cockpit level of 90 stands at index 2.
const std::array<SoundPresetRow, 2> SOUND_PRESET_ROWS{{
    // preset              button             caption             tool tip                                               engine effects cockpit user i/f
    {SoundPreset::Realistic, "RealisticSounds", "Realistic Sounds", "Sets up the sliders to the most realistic settings", {50, 100, 90, 100}},
    {SoundPreset::Ambient,   "HollywoodSounds", "Ambient Sounds",   "Sets up the sliders to full immersion settings",     {20, 100, 100, 100}},
}};

const std::array<FovBoxRow, 2> FOV_BOX_ROWS{{
    // box              name        label                      "U"       "D"       text           floor cap
    {FovBox::Horizontal, "FOVHoriz", "FOV Horiz (Default 23):", "FOVHUp", "FOVHDn", &S::FOVHoriz, 20, 30},
    {FovBox::Vertical,   "FOVVert",  "FOV Vert (Default 16):",  "FOVVUp", "FOVVDn", &S::FOVVert,  13, 20},
}};

const FovBoxRow& fovBoxRow(FovBox box) { return FOV_BOX_ROWS[static_cast<std::size_t>(box)]; }

const LevelList FLIGHT_MODEL_LIST{"FMSetting", {{{"Realistic", 2}, {"Medium", 1}, {"Easy", 0}}}, &S::GFMLevel, &S::FMSetting};
const LevelList WEAPONS_LIST{"WeaponsSetting", {{{"Normal", 0}, {"Strong", 1}, {"Strongest", 2}}}, &S::GWeaponsLevel,
                             &S::WeaponsSetting};

namespace {

void setSoundLevel(SharedState& state, const SoundLevelRow& row, int value) {
    state.*row.text = std::to_string(value);
    state.*row.variable = value;
}

// The texts are exact: the lists offer nothing else.
void pickLevel(SharedState& state, const LevelList& list, std::string_view text) {
    state.*list.text = std::string(text);
    for (const LevelListEntry& entry : list.entries)
        if (entry.text == text) state.*list.level = entry.level;
    // Comes last so that the rating is worked out from the new level.
    Rate_Settings(state);
}

} // namespace

void stepSoundLevel(SharedState& state, SoundLevel level, bool up) {
    const SoundLevelRow& row = soundLevelRow(level);
    // The box only ever holds what a step, a preset or the start-up put there.
    const int own = vb::CInt(state.*row.text).value_or(state.*row.variable);
    // May leave the range for a moment; the clamp below turns 95 + 10 = 105 into 100 and 5 - 10 =
    // -5 into 0.
    const int next = up ? own + SOUND_STEP : own - SOUND_STEP;
    setSoundLevel(state, row, std::clamp(next, SOUND_FLOOR, SOUND_CAP));
}

void applySoundPreset(SharedState& state, SoundPreset preset) {
    const SoundPresetRow& p = SOUND_PRESET_ROWS[static_cast<std::size_t>(preset)];
    for (const SoundLevelRow& row : SOUND_LEVEL_ROWS) setSoundLevel(state, row, p.levels[static_cast<std::size_t>(row.level)]);
}

void stepFieldOfView(SharedState& state, FovBox box, bool up) {
    const FovBoxRow& row = fovBoxRow(box);
    double own = 0;
    // A box that does not read as a number starts from its settings default, or from 0 when that
    // gives no number either.
    if (auto number = vb::CDbl(state.*row.text)) {
        own = *number;
    } else if (const SettingKey* key = findSettingKey(row.name)) {
        own = vb::CDbl(key->defaultText).value_or(0);
    }
    double next = up ? own + 1 : own - 1;
    // From the horizontal cap of 30 a step up gives 31, which equals 30 + 1 and goes back to 30.
    // In the same way the vertical floor turns 13 - 1 = 12 back into 13.
    if (up && next == row.cap + 1) next = row.cap;
    if (!up && next == row.floor - 1) next = row.floor;
    state.*row.text = vb::Str(next);
}

void FMSetting_Click(SharedState& state, std::string_view text) { pickLevel(state, FLIGHT_MODEL_LIST, text); }

void WeaponsSetting_Click(SharedState& state, std::string_view text) { pickLevel(state, WEAPONS_LIST, text); }

std::string levelListText(const LevelList& list, int& level) {
    // The level is a reference, so the caller's stored value is mended too: 7 becomes 2, which
    // reads "Realistic" in the flight model list and "Strongest" in the weapons list.
    if (level < 0 || level > 2) level = 2;
    for (const LevelListEntry& entry : list.entries)
        if (entry.level == level) return std::string(entry.text);
    // Reached only by a list that lacks the level; both lists above hold 0, 1 and 2.
    return {};
}

void showLevelTexts(SharedState& s) {
    s.EngineSL = std::to_string(s.GEngineSL);
    s.EffectsSL = std::to_string(s.GEffectsSL);
    s.CockpitSL = std::to_string(s.GCockpitSL);
    s.UserInterfaceSL = std::to_string(s.GUserInterfaceSL);
    s.FMSetting = levelListText(FLIGHT_MODEL_LIST, s.GFMLevel);
    s.WeaponsSetting = levelListText(WEAPONS_LIST, s.GWeaponsLevel);
}

} // namespace qel
