/*
 * Builds the enlistment screens' date and season texts from plain numbers, taking the names from
 * the calendar.
 */
#include "enlist/enlist_dates.h"

#include "data/calendar.h"

namespace qel {

std::string dateOfEnlistmentText(int day, int month, int year) {
    std::string name(monthName(month));
    // Day 14, month 13, year 1917 thus ends in "14 / 13 / 1917".
    if (name.empty()) name = std::to_string(month);
    return "Date of Enlistment: " + std::to_string(day) + " / " + name + " / " + std::to_string(year);
}

std::string chosenDateOfEnlistmentText(int day, int month, int year) {
    return "Date of Enlistment: " + std::to_string(day) + " " + std::string(monthName(month)) + " " +
           std::to_string(year);
}

std::optional<std::string> enlistSeasonText(int month) {
    auto season = seasonOfMonth(month);
    if (!season) return std::nullopt;
    return " " + std::string(*season);
}

} // namespace qel
