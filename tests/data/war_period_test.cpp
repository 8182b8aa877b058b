/*
 * Checks the table that divides the war into periods, the lookup from a month to the folder of its
 * period, and the paths built from that folder. The lookup relies on the table being in date
 * order, which the first test enforces.
 */
#include "data/war_period.h"

#include <gtest/gtest.h>

#include <set>

namespace qel {
namespace {

TEST(WarPeriods, RowsAreNumberedInDateOrderWithUniqueFolders) {
    std::set<std::string_view> folders;
    for (size_t i = 0; i < WAR_PERIODS.size(); ++i) {
        const WarPeriodRow& row = WAR_PERIODS[i];
        SCOPED_TRACE(row.row);
        EXPECT_EQ(row.row, static_cast<int>(i) + 1);
        // insert reports false for a folder that is already in the set, which catches duplicates.
        EXPECT_TRUE(folders.insert(row.folder).second);
        EXPECT_GE(row.fromMonth, 1);
        EXPECT_LE(row.fromMonth, 12);
        if (i > 0) {
            const WarPeriodRow& before = WAR_PERIODS[i - 1];
            EXPECT_TRUE(row.year > before.year || (row.year == before.year && row.fromMonth > before.fromMonth));
            // A new year has to start with a January row, or its first months would have no period
            // of their own.
            if (row.year != before.year) {
                EXPECT_EQ(row.fromMonth, 1);
            }
        }
    }
}

TEST(WarPeriods, EachMonthOfTheWarHasItsFolder) {
    struct Case {
        int year, month;
        std::string_view folder;
    };
    // A month belongs to the latest row of its year that starts no later than it does: March 1918
    // still takes "1918+2", April moves on to "1918+4".
    const Case cases[] = {
        {1914, 8, "1914"},   {1915, 12, "1915"},  {1916, 5, "1916"},   {1916, 6, "1916+6"},
        {1917, 5, "1917"},   {1917, 6, "1917+6"}, {1918, 1, "1918"},   {1918, 2, "1918+2"},
        {1918, 3, "1918+2"}, {1918, 4, "1918+4"}, {1918, 5, "1918+4"}, {1918, 6, "1918+6"},
        {1918, 8, "1918+6"}, {1918, 9, "1918+9"}, {1918, 10, "1918+9"}, {1918, 11, "1918+11"},
        {1918, 12, "1918+11"},
        {1918, 0, "1918"},   {1916, 13, "1916+6"},  // months out of range fall to the year's ends
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.month) + "/" + std::to_string(c.year));
        EXPECT_EQ(periodFolder(c.year, c.month), c.folder);
    }
    EXPECT_FALSE(periodFolder(1913, 12).has_value());
    EXPECT_FALSE(periodFolder(1919, 1).has_value());
}

TEST(WarPeriods, PathsOfAPeriod) {
    // Folder paths end in a backslash, so a file name can be appended directly; the map picture is
    // a complete file path.
    EXPECT_EQ(periodTargetsDir("C:\\Games\\ZU1Rezirav", "1916+6"), "C:\\Games\\ZU1Rezirav\\Period\\1916+6\\targets\\");
    EXPECT_EQ(periodMapPicture("C:\\Games\\ZU1Rezirav", "1914"), "C:\\Games\\ZU1Rezirav\\Period\\1914\\map\\alt_low.bmp");
    EXPECT_EQ(battleMapsDir("S"), "S\\Period\\Battlemaps\\");
}

} // namespace
} // namespace qel
