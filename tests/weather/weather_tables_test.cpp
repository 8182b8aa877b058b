/*
 * Checks the constant tables behind the weather levels and the historical covers, row by row. The
 * level tests tie numbering, names and grid sizes together and then look rows up by level and
 * snow. The cover test follows a historical row to its cover, gathers the flags the two name, and
 * applies the row to a state to see that exactly that many flags remain.
 */
#include "weather/historical_cover_table.h"
#include "weather/seasonal_cover_table.h"
#include "weather/weather_level_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace qel {
namespace {

TEST(WeatherLevelTable, EveryRowIsNumberedAndShapesAGridOfWholeCells) {
    std::set<std::string_view> lists;
    for (size_t i = 0; i < WEATHER_LEVELS.size(); ++i) {
        const WeatherLevelRow& row = WEATHER_LEVELS[i];
        SCOPED_TRACE(row.row);
        EXPECT_EQ(row.row, static_cast<int>(i) + 1);
        EXPECT_TRUE(lists.insert(row.list).second) << "list used twice";
        // rfind with position 0 can match just at the start, so this asks whether the template
        // name begins with "QEL" and the list name.
        EXPECT_TRUE(row.templateName.rfind("QEL" + std::string(row.list), 0) == 0);
        // A heavy template belongs to level 6 rows and to no lower level.
        EXPECT_EQ(row.heavyTemplateName.empty(), row.level < 6);
        EXPECT_TRUE(row.lighting == "Normal" || row.lighting == "Heavy" || row.lighting == "Overcast");
        EXPECT_FALSE(row.sea.empty());
        // The cells of one degree: minutes 0, step, ... below the limit.
        EXPECT_EQ(row.limit % row.step, 0);
        // Comes down to a limit of at most 60; with step 30 and limit 60 the minutes are 0 and 30.
        EXPECT_LE(row.limit + row.step, 60 + row.step);
        EXPECT_EQ(row.grid, row.step == 30 ? 4 : 8);
    }
}

TEST(WeatherLevelTable, EveryLevelFromOneToSixHasARowUnderEitherCover) {
    for (bool snow : {false, true}) {
        for (int level = 1; level <= 6; ++level) {
            const WeatherLevelRow* row = weatherLevelRow(level, snow);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->level, level);
        }
        EXPECT_EQ(weatherLevelRow(0, snow), nullptr);
        EXPECT_EQ(weatherLevelRow(7, snow), nullptr);
    }
    EXPECT_EQ(weatherLevelRow(6, true)->list, "WPrecip");
    EXPECT_EQ(weatherLevelRow(6, false)->list, "SPrecip");
}

TEST(HistoricalCoverTable, EverySeasonEndsInARowForAnyWordAndSetsAKnownCover) {
    for (size_t i = 0; i < HISTORICAL_COVER_ROWS.size(); ++i) {
        const HistoricalCoverRow& row = HISTORICAL_COVER_ROWS[i];
        SCOPED_TRACE(row.row);
        EXPECT_EQ(row.row, static_cast<int>(i) + 1);
        // The cover's three flags and the snow flag, each by its place among the fourteen.
        const CoverRow& cover = coverRow(row.cover);
        std::set<long> flags;
        for (bool SharedState::*flag : {cover.seasonFlags[0], cover.seasonFlags[1], cover.textureFlag, row.snowFlag}) {
            // A cover may leave a flag slot null; at least three distinct flags must still remain.
            if (!flag) continue;
            const auto at = std::find(COVER_FLAGS.begin(), COVER_FLAGS.end(), flag);
            ASSERT_NE(at, COVER_FLAGS.end());
            EXPECT_TRUE(flags.insert(at - COVER_FLAGS.begin()).second) << "flag set twice";
        }
        EXPECT_GE(flags.size(), 3u);
        SharedState s;
        // Starts with all flags on, so one that setHistoricalCover fails to clear raises the count
        // below.
        for (auto flag : COVER_FLAGS) s.*flag = true;
        setHistoricalCover(s, row, 1);
        EXPECT_EQ(s.SeasonalCoverType, cover.type);
        long set = 0;
        for (auto flag : COVER_FLAGS) set += s.*flag ? 1 : 0;
        EXPECT_EQ(set, static_cast<long>(flags.size()));
        EXPECT_NE(row.frontFlag, nullptr);
    }
    // An unknown word must end in a row with an empty snow word, the season's catch-all.
    for (Season season : {Season::Spring, Season::Summer, Season::Autumn, Season::Winter})
        EXPECT_TRUE(historicalCoverRow(season, "no such word").snowWord.empty());
}

}  // namespace
}  // namespace qel
