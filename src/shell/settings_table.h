#pragma once
// Every key of the settings store's two sections, declared once: its name,
// the default text the reading passes, its form and where its value lives.
// The Settings table stands in reading order; the writing order is a list of
// its own, since the two differ.

#include "state/shared_state.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace qel {

inline constexpr std::string_view SETTINGS_APP = "QELManager";
inline constexpr std::string_view SETTINGS_SECTION = "Settings";
inline constexpr std::string_view PATCH_SECTION = "Patch";

enum class SettingForm {
    Option,   // an option button: "True" selects it, "False" clears it
    Text,     // read and written unchanged
    Number,   // a text box for a number: its text unchanged, or the default when it holds no number
    Int16,    // decimal text, -32768..32767
    Bool,     // "True"/"False" (any case) or a number, 0 meaning false
    Retired,  // read and discarded; saved as empty text
};

struct SettingKey {
    int row;                          // 1-based position in the reading order
    std::string_view key;             // as the reading spells it
    std::string_view defaultText;     // what an absent key reads as
    SettingForm form;
    OptionControl option;             // Option: the button the key sets
    std::string SharedState::*text;   // Text, Number: the variable it fills
    int SharedState::*integer;        // Int16: the variable it fills
    bool SharedState::*flag;          // Bool: the variable it fills
};

inline constexpr std::size_t SETTINGS_KEY_COUNT = 194;
inline constexpr std::size_t SETTINGS_WRITE_COUNT = 182;
extern const std::array<SettingKey, SETTINGS_KEY_COUNT> SETTINGS_KEYS;
// Keys written by a save, in order, as the save spells them; the names not in
// SETTINGS_KEYS are the three keys that are written and never read.
extern const std::array<std::string_view, SETTINGS_WRITE_COUNT> SETTINGS_WRITE_ORDER;

// The Settings key of that name, matched without regard to case; nullptr when none.
const SettingKey* findSettingKey(std::string_view key);

enum class PatchForm { Text, Int16, Double };

struct PatchKey {
    int row;                          // 1-based position in the reading order
    std::string_view key;
    std::string_view defaultText;
    PatchForm form;
    std::string PatchValues::*text;   // Text
    int PatchValues::*integer;        // Int16; nullptr for "directToMission", kept in GDirectToMission
    double PatchValues::*number;      // Double
};

inline constexpr std::size_t PATCH_KEY_COUNT = 65;
extern const std::array<PatchKey, PATCH_KEY_COUNT> PATCH_KEYS;
// Indexes into PATCH_KEYS in the order a save writes them.
extern const std::array<std::size_t, PATCH_KEY_COUNT> PATCH_WRITE_ORDER;

const PatchKey* findPatchKey(std::string_view key);

// The Patch keys that parts of the program write one at a time, typed by
// their form so that a value of another form cannot reach them. Their rows in
// PATCH_KEYS take the name from here.
struct PatchTextKey { std::string_view key; };
struct PatchIntKey { std::string_view key; };
struct PatchDoubleKey { std::string_view key; };

inline constexpr PatchTextKey PATCH_FILE_TO_PATCH{"fileToPatch"};
inline constexpr PatchIntKey PATCH_GUN_JAM_PLAYER{"gunJamPlayer"};
inline constexpr PatchDoubleKey PATCH_GUN_RANGE_VALUE{"gunRangeValue"};
inline constexpr PatchDoubleKey PATCH_GUN_RANGE_A2S_VALUE{"gunRangeA2SValue"};
inline constexpr PatchDoubleKey PATCH_GUN_NOISE_VALUE{"gunNoiseValue"};
inline constexpr PatchIntKey PATCH_DIRECT_TO_MISSION{"directToMission"};
inline constexpr PatchIntKey PATCH_END_MISSION_ENDS_GAME{"endMissionEndsGame"};
inline constexpr PatchIntKey PATCH_TOTAL_DAMAGE_ENDS_MISSION{"totalDamageEndsMission"};
inline constexpr PatchIntKey PATCH_SAVE_OUTCOMES_DATA{"saveOutcomesData"};
inline constexpr PatchIntKey PATCH_TAIL_EVASION_RANGE_VALUE{"tailEvasionRangeValue"};

// Keys of the Settings section that other parts read and write themselves;
// the Workshops reading and saving leave them alone, a reset deletes them.
struct BoolSetting { std::string_view section; std::string_view key; bool defaultValue; };
struct IntSetting { std::string_view section; std::string_view key; int defaultValue; };
struct TextSetting { std::string_view section; std::string_view key; std::string_view defaultValue; };

inline constexpr BoolSetting CAMPAIGN_STARTED{SETTINGS_SECTION, "GCampaignStarted", false};
inline constexpr IntSetting CAMPAIGN_PILOT_ID{SETTINGS_SECTION, "GCampaignPilotID", 0};
inline constexpr IntSetting ENEMY_GROUND_SKILL_TYPE{SETTINGS_SECTION, "GEnemyGroundSkillType", 1};
inline constexpr IntSetting QC_NUM_WINGMEN{SETTINGS_SECTION, "GQCNumWingmen", 0};
inline constexpr IntSetting QC_ENEMY_NUM_WINGMEN{SETTINGS_SECTION, "GQCEnemyNumWingmen", 1};
inline constexpr IntSetting ENEMY_PILOT_SKILL_TYPE{SETTINGS_SECTION, "GEnemyPilotSkillType", 2};
inline constexpr IntSetting QC_LOCATION_TYPE{SETTINGS_SECTION, "GQCLocationType", 1};
inline constexpr IntSetting FLAK_SKILL_TYPE{SETTINGS_SECTION, "GFlakSkillType", 2};
inline constexpr IntSetting QC_TOD_TYPE{SETTINGS_SECTION, "GQCTODType", 2};
inline constexpr IntSetting QC_SITUATION_TYPE{SETTINGS_SECTION, "GQCSituationType", 0};
inline constexpr IntSetting QC_TYPE{SETTINGS_SECTION, "GQCType", 4};
inline constexpr IntSetting QC_MISSION_TYPE{SETTINGS_SECTION, "GQCMissionType", 4};
inline constexpr TextSetting QC_ENEMY_NATION{SETTINGS_SECTION, "GQCEnemyNation", "Britain"};
inline constexpr TextSetting ENEMY_CRAFT{SETTINGS_SECTION, "GEnemyCraft", "SE5a Hispano-Suiza"};

// Keys the main menu reads itself before the Workshops reading first runs.
inline constexpr BoolSetting MENU_ASPECT43{SETTINGS_SECTION, "Aspect43", true};
inline constexpr BoolSetting MENU_ASPECT1610{SETTINGS_SECTION, "Aspect1610", false};
inline constexpr BoolSetting MENU_QEL3_LOADED{SETTINGS_SECTION, "GQEL3Loaded", false};
inline constexpr BoolSetting MENU_QEL3_INSTALLED{SETTINGS_SECTION, "GQEL3Installed", false};

} // namespace qel
