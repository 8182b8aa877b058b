#pragma once
// The date of enlistment as the enlistment screens show it.

#include <optional>
#include <string>

namespace qel {

// "Date of Enlistment: 14 / April / 1917"; a month outside 1..12 shows its number.
std::string dateOfEnlistmentText(int day, int month, int year);
// The same date as the squadron history's Done writes it: "Date of
// Enlistment: 5 March 1917"; a month outside 1..12 shows no name.
std::string chosenDateOfEnlistmentText(int day, int month, int year);
// " Spring" for months 4-6, " Summer" 7-9, " Autumn" 10-12, " Winter" 1-3
// (with the leading blank); nothing for any other number.
std::optional<std::string> enlistSeasonText(int month);

} // namespace qel
