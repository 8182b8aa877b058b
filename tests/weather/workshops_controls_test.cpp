/*
 * Checks the Workshops screen's control tables and the stepping of its field-of-view values. Rows
 * must match their enum order, and presets and defaults must lie within their bounds, while a
 * value already stored may lie outside them.
 */
#include "weather/workshops_controls.h"

#include "shell/settings_table.h"

#include <gtest/gtest.h>

#include <set>

namespace qel {
namespace {

TEST(WorkshopsControls, RowsFollowTheirControlsAndKeepToTheirBounds) {
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < SOUND_LEVEL_ROWS.size(); ++i) {
        const SoundLevelRow& row = SOUND_LEVEL_ROWS[i];
        EXPECT_EQ(row.row, int(i) + 1);
        EXPECT_EQ(static_cast<std::size_t>(row.level), i);
        // Boxes and both kinds of button share one set, so a name may not recur even across the
        // three columns.
        for (std::string_view name : {row.box, row.upButton, row.downButton}) EXPECT_TRUE(names.insert(name).second);
    }
    for (const SoundPresetRow& preset : SOUND_PRESET_ROWS)
        for (int level : preset.levels) {
            EXPECT_GE(level, SOUND_FLOOR);
            EXPECT_LE(level, SOUND_CAP);
        }
    for (std::size_t i = 0; i < FOV_BOX_ROWS.size(); ++i) {
        const FovBoxRow& row = FOV_BOX_ROWS[i];
        EXPECT_EQ(static_cast<std::size_t>(row.box), i);
        // The box's default, which its label names, lies within its bounds.
        const SettingKey* key = findSettingKey(row.name);
        ASSERT_NE(key, nullptr) << row.name;
        const int fallback = std::stoi(std::string(key->defaultText));
        EXPECT_NE(row.label.find("(Default " + std::string(key->defaultText) + ")"), std::string_view::npos);
        EXPECT_GE(fallback, row.floor);
        EXPECT_LE(fallback, row.cap);
    }
    for (const LevelList* list : {&FLIGHT_MODEL_LIST, &WEAPONS_LIST}) {
        std::set<int> levels;
        for (const LevelListEntry& entry : list->entries) levels.insert(entry.level);
        // Comparing sets ignores the order of the entries but demands that levels 0, 1 and 2 all
        // occur and no other.
        EXPECT_EQ(levels, (std::set<int>{0, 1, 2})) << list->name;
    }
}

TEST(WorkshopsControls, AStoredFieldOfViewOutsideItsBoundsStepsFromWhereItStands) {
    SharedState s;
    s.FOVHoriz = "45";
    stepFieldOfView(s, FovBox::Horizontal, true);
    EXPECT_EQ(s.FOVHoriz, "46");
    s.FOVVert = "16.5";
    stepFieldOfView(s, FovBox::Vertical, true);
    EXPECT_EQ(s.FOVVert, "17.5");
}

} // namespace
} // namespace qel
