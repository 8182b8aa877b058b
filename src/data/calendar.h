#pragma once
// The campaign calendar: twelve months without leap years, the season of a
// month and the three texts of date and time the rest of the program shows
// and writes.

#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct CampaignState;

// Days in `month` (1..12): 30, 28 (no year is a leap year) or 31. Any other
// month counts 31 days, as the month-end rule of the clock does.
int monthLength(int month);

// "January".."December"; empty outside 1..12.
std::string_view monthName(int month);
// "Jan".."Dec" for the office's month box; empty outside 1..12.
std::string_view shortMonthName(int month);

// "Spring" for months 4-6, "Summer" 7-9, "Autumn" 10-12, "Winter" 1-3;
// nothing outside 1..12 (the season then stays as it was).
std::optional<std::string_view> seasonOfMonth(int month);

// "5 April 1917".
std::string dateText(int day, int month, int year);
// "4/5/1917": the date written into mission files.
std::string missionDateText(int day, int month, int year);
// "09h05": hour and minute with at least two digits each.
std::string clockText(int hour, int minute);

// Daylight on the office's clock: hours 5 to 18 in spring and summer, 6 to
// 17 under any other season text (an empty one too).
bool isDaytime(std::string_view season, int hour);

// Rolls a day past the end of its month into the months after it, setting
// GDayChanged; a day that fits changes nothing. Repeats until the day fits,
// so a long absence that added more days than the rest of the month and the
// whole next month still ends on a real date (75 January is 16 March).
// Rebuilds no text; the caller does that and stages the period.
void AdvanceMonth(CampaignState& calendar);

} // namespace qel
