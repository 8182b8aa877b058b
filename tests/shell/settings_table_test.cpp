/*
 * Holds the settings and patch tables to their layout rules, so a bad edit to a row fails with its
 * key in the trace. Both tables get a similar walk: position against row number, keys compared
 * without case, default text against the form, and the pointers that form calls for. Further tests
 * compare the tables with what refers to them: option controls, write orders and typed patch keys.
 * Adding, moving or retiring a row can therefore mean changing a count or a list here too.
 */
#include "shell/settings_table.h"

#include "state/vb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>

namespace qel {
namespace {

// Lower-cases byte by byte so that keys differing only in case collide in a set. The cast to
// unsigned char is needed because tolower is undefined for most negative values, which a plain
// char can hold.
std::string folded(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Option, Bool and Retired share one conversion, so a retired row still needs a default that reads
// as a boolean. Text accepts everything, the empty string included.
bool convertsToForm(std::string_view text, SettingForm form) {
    switch (form) {
    case SettingForm::Option:
    case SettingForm::Bool:
    case SettingForm::Retired: return vb::CBool(text).has_value();
    case SettingForm::Int16: return vb::CInt(text).has_value();
    case SettingForm::Text: return true;
    case SettingForm::Number: return vb::CDbl(text).has_value();
    }
    return false;
}

TEST(SettingsTable, EveryRowIsNumberedUniqueAndHasAUsableDefault) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < SETTINGS_KEYS.size(); ++i) {
        const auto& row = SETTINGS_KEYS[i];
        SCOPED_TRACE(std::string(row.key));
        EXPECT_EQ(row.row, static_cast<int>(i) + 1);
        EXPECT_FALSE(row.key.empty());
        EXPECT_TRUE(seen.insert(folded(row.key)).second) << "duplicate key";
        EXPECT_TRUE(convertsToForm(row.defaultText, row.form));
        // Number rows use the text pointer, as Text rows do. Option and Retired rows must leave
        // all three pointers null.
        EXPECT_EQ(row.text != nullptr, row.form == SettingForm::Text || row.form == SettingForm::Number);
        EXPECT_EQ(row.integer != nullptr, row.form == SettingForm::Int16);
        EXPECT_EQ(row.flag != nullptr, row.form == SettingForm::Bool);
    }
}

TEST(SettingsTable, EveryOptionButtonHasExactlyOneKeyAndSeventeenKeysAreRetired) {
    std::vector<int> keysPerControl(OPTION_CONTROL_COUNT, 0);
    int retired = 0;
    for (const auto& row : SETTINGS_KEYS) {
        if (row.form == SettingForm::Option) ++keysPerControl[static_cast<std::size_t>(row.option)];
        if (row.form == SettingForm::Retired) ++retired;
    }
    // A control without a key stays at 0 and one with two keys reaches 2, so neither adds to this
    // count.
    EXPECT_EQ(std::count(keysPerControl.begin(), keysPerControl.end(), 1), 93);
    EXPECT_EQ(retired, 17);
    EXPECT_EQ(findSettingKey("MPSwapOff")->option, OptionControl::MPSwapOFF);
}

TEST(SettingsTable, TheSaveWritesEveryKeyButTheSeasonFlagsAndFlightDensityNormal) {
    // Keys that may be written without having a table row. They stand in lower case because the
    // check below looks up the folded key.
    const std::set<std::string> writeOnly{"cfs3path", "applicationdatapath", "flightmodelnormal"};
    std::set<std::string> written;
    for (std::string_view key : SETTINGS_WRITE_ORDER) {
        SCOPED_TRACE(std::string(key));
        EXPECT_TRUE(written.insert(folded(key)).second) << "written twice";
        EXPECT_TRUE(findSettingKey(key) || writeOnly.count(folded(key)));
    }
    std::set<std::string> notWritten;
    for (const auto& row : SETTINGS_KEYS) {
        // The match ignores case but the table's own spelling is stored, so the expected names
        // must be spelled exactly as in their rows.
        if (!written.count(folded(row.key))) notWritten.insert(std::string(row.key));
    }
    EXPECT_EQ(notWritten, (std::set<std::string>{"Autumn", "AutumnLight", "Winter", "WinterLight", "WinterMed",
                                                  "WinterFull", "Spring", "Summer", "TexturesSummerSpring",
                                                  "TexturesAutumn", "TexturesAutumnLight", "TexturesWinter",
                                                  "TexturesWinterMed", "TexturesWinterFull", "FlightDensityNormal"}));
}

TEST(PatchTable, EveryRowIsNumberedUniqueAndHasAUsableDefault) {
    std::set<std::string> seen;
    for (std::size_t i = 0; i < PATCH_KEYS.size(); ++i) {
        const auto& row = PATCH_KEYS[i];
        SCOPED_TRACE(std::string(row.key));
        EXPECT_EQ(row.row, static_cast<int>(i) + 1);
        EXPECT_TRUE(seen.insert(folded(row.key)).second);
        switch (row.form) {
        case PatchForm::Text: EXPECT_NE(row.text, nullptr); break;
        case PatchForm::Int16:
            EXPECT_TRUE(vb::CInt(row.defaultText).has_value());
            // Both sides are booleans: directToMission must have no integer pointer, and every
            // other Int16 row must have one.
            EXPECT_EQ(row.integer == nullptr, row.key == "directToMission");
            break;
        case PatchForm::Double:
            EXPECT_TRUE(vb::CDbl(row.defaultText).has_value());
            EXPECT_NE(row.number, nullptr);
            break;
        }
    }
}

TEST(PatchTable, TheWriteOrderSwapsExactlyTwoPairs) {
    std::vector<std::string_view> moved;
    for (std::size_t i = 0; i < PATCH_WRITE_ORDER.size(); ++i) {
        // Each entry is a zero-based row index, so an entry equal to its position has not moved.
        // An order of 0, 2, 1 would collect the keys at index 2 and then 1, which is why two swaps
        // give four names, listed in write order.
        if (PATCH_WRITE_ORDER[i] != i) moved.push_back(PATCH_KEYS[PATCH_WRITE_ORDER[i]].key);
    }
    EXPECT_EQ(moved, (std::vector<std::string_view>{"AIEventRadiusValue", "recordingIntervalValue", "fixCantKeepUp",
                                                    "permitLargeTextures"}));
}

TEST(PatchTable, EveryTypedKeyNamesARowOfItsForm) {
    struct Case {
        std::string_view key;
        PatchForm form;
    };
    const Case cases[] = {
        {PATCH_FILE_TO_PATCH.key, PatchForm::Text},
        {PATCH_GUN_JAM_PLAYER.key, PatchForm::Int16},
        {PATCH_GUN_RANGE_VALUE.key, PatchForm::Double},
        {PATCH_GUN_RANGE_A2S_VALUE.key, PatchForm::Double},
        {PATCH_GUN_NOISE_VALUE.key, PatchForm::Double},
        {PATCH_DIRECT_TO_MISSION.key, PatchForm::Int16},
        {PATCH_END_MISSION_ENDS_GAME.key, PatchForm::Int16},
        {PATCH_TOTAL_DAMAGE_ENDS_MISSION.key, PatchForm::Int16},
        {PATCH_SAVE_OUTCOMES_DATA.key, PatchForm::Int16},
        {PATCH_TAIL_EVASION_RANGE_VALUE.key, PatchForm::Int16},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const PatchKey* row = findPatchKey(c.key);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->key, c.key);  // spelled as the table spells it
        EXPECT_EQ(row->form, c.form);
    }
}

} // namespace
} // namespace qel
