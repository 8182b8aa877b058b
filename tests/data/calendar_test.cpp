/*
 * Pins down the calendar rules: how times and dates are written, which season a month belongs to,
 * which hours are daylight, and how a day past the end of its month is carried forward. The first
 * four are plain functions checked by their results, while AdvanceMonth changes a campaign state
 * in place. Tables of cases cover the edges of each range.
 */
#include "data/calendar.h"

#include "state/campaign_state.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(Calendar, ClockTextPadsHourAndMinuteToTwoDigits) {
    // Hour and minute are padded separately: 9 and 5 both gain a zero, while 10 and 7 gain one
    // only in the minute.
    struct Case { int hour, minute; const char* text; };
    for (const Case& c : {Case{0, 0, "00h00"}, Case{9, 5, "09h05"}, Case{14, 30, "14h30"}, Case{10, 7, "10h07"},
                          Case{23, 59, "23h59"}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(clockText(c.hour, c.minute), c.text);
    }
}

TEST(Calendar, DateTextsHaveNoLeadingZeros) {
    EXPECT_EQ(dateText(5, 4, 1917), "5 April 1917");
    // The mission form puts the month first, so 5 April becomes 4/5, and it uses the month's
    // number instead of its name.
    EXPECT_EQ(missionDateText(5, 4, 1917), "4/5/1917");
    EXPECT_EQ(dateText(31, 12, 1916), "31 December 1916");
    // A month outside the year has no name.
    EXPECT_EQ(dateText(3, 13, 1917), "3  1917");
}

TEST(Calendar, SeasonsFollowTheMonthAndLeaveBadMonthsAlone) {
    // Indexed by month - 1. Seasons are whole quarters of the year, so December counts as autumn
    // and March as winter.
    const char* expected[] = {"Winter", "Winter", "Winter", "Spring", "Spring", "Spring",
                              "Summer", "Summer", "Summer", "Autumn", "Autumn", "Autumn"};
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_EQ(seasonOfMonth(month), expected[month - 1]);
    }
    // The result tests as false when there is no season, so a caller can keep the one it has.
    EXPECT_FALSE(seasonOfMonth(0));
    EXPECT_FALSE(seasonOfMonth(13));
}

TEST(Calendar, DaylightIsLongerInSpringAndSummer) {
    // The cases sit at the edges: 5 and 18 are day in summer but not in autumn, and winter days
    // include 6 and 17. An empty season gets no early daylight at 5.
    struct Case { const char* season; int hour; bool day; };
    for (const Case& c : {Case{"Summer", 5, true}, Case{"Summer", 18, true}, Case{"Spring", 4, false},
                          Case{"Spring", 19, false}, Case{"Autumn", 5, false}, Case{"Autumn", 18, false},
                          Case{"Winter", 6, true}, Case{"Winter", 17, true}, Case{"", 5, false}, Case{"", 12, true}}) {
        SCOPED_TRACE(std::string(c.season) + " " + std::to_string(c.hour));
        EXPECT_EQ(isDaytime(c.season, c.hour), c.day);
    }
}

TEST(Calendar, AdvanceMonthRollsUntilTheDayFits) {
    struct Case { int day, month, year; int toDay, toMonth, toYear; bool changed; };
    // Month lengths are taken off one at a time. 75 January leaves 75 - 31 = 44 February, then 44
    // - 28 = 16 March. 70 December 1917 becomes 39 January 1918, then 8 February.
    const Case cases[] = {
        {31, 4, 1917, 1, 5, 1917, true},    // 31 April
        {29, 2, 1917, 1, 3, 1917, true},    // no leap years
        {32, 1, 1917, 1, 2, 1917, true},
        {30, 4, 1917, 30, 4, 1917, false},
        {31, 1, 1917, 31, 1, 1917, false},
        {28, 2, 1916, 28, 2, 1916, false},  // 1916 is no leap year here either
        {32, 12, 1916, 1, 1, 1917, true},
        {75, 1, 1917, 16, 3, 1917, true},   // over two months
        {70, 12, 1917, 8, 2, 1918, true},    // over two months and the year
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month));
        CampaignState s;
        s.GDay = c.day;
        s.GMonth = c.month;
        s.GYear = c.year;
        AdvanceMonth(s);
        EXPECT_EQ(s.GDay, c.toDay);
        EXPECT_EQ(s.GMonth, c.toMonth);
        EXPECT_EQ(s.GYear, c.toYear);
        // The flag tells whether the date was rolled; a day that already fits must leave it false.
        EXPECT_EQ(s.GDayChanged, c.changed);
    }
}

} // namespace
} // namespace qel
