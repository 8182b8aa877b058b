/*
 * Turns a date into a period folder by a walk through WAR_PERIODS, and joins the source folder
 * with that name into the paths of the period's files.
 */
#include "data/war_period.h"

namespace qel {

std::optional<std::string_view> periodFolder(int year, int month) {
    std::optional<std::string_view> folder;
    // A later match replaces an earlier one, so a year's rows must stand in rising month order:
    // May 1918 passes "1918" and "1918+2" and ends with "1918+4".
    for (const WarPeriodRow& period : WAR_PERIODS) {
        if (period.year != year) continue;
        if (!folder || month >= period.fromMonth) folder = period.folder;
    }
    return folder;
}

StagedPeriod stagedPeriodFolder(int year, int month) {
    if (auto folder = periodFolder(year, month)) return {*folder, false};
    // The table has no gap between its years, so a year without a folder lies before the first row
    // or after the last: 1912 gives "1914", 1920 gives "1918+11".
    return {year < WAR_PERIODS.front().year ? WAR_PERIODS.front().folder : WAR_PERIODS.back().folder, true};
}

std::string periodTargetsDir(std::string_view sourceDir, std::string_view folder) {
    return std::string(sourceDir) + "\\Period\\" + std::string(folder) + "\\targets\\";
}

std::string periodMapPicture(std::string_view sourceDir, std::string_view folder) {
    return std::string(sourceDir) + "\\Period\\" + std::string(folder) + "\\map\\alt_low.bmp";
}

std::string battleMapsDir(std::string_view sourceDir) { return std::string(sourceDir) + "\\Period\\Battlemaps\\"; }

} // namespace qel
