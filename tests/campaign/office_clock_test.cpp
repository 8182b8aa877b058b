/*
 * Drives the office clock with a fake wall clock, and checks the campaign date it advances and the
 * hands, texts and pictures it draws. Season_And_Date builds the texts from the date in the shared
 * state, and tmrSec2_Timer handles one tick. View and neighbours write to one journal, which lets
 * a test see what a tick called. GDataFileError links the two methods: while it is set ticks do
 * nothing, and Season_And_Date clears it.
 */
#include "office_fakes.h"

#include "campaign/office_clock.h"
#include "campaign/office_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace qel {
namespace {

using namespace test;

class OfficeClockTest : public ::testing::Test {
protected:
    OfficeClockTest() {
        t.state.GCampaignDataDir = "C:\\QEL\\CampaignData\\";
        // The clock was already built from face when these values are set, yet the hands are
        // expected to use them, so it must refer to this object and not hold a copy.
        face.x1 = 13380;
        face.y1 = 1785;
        face.hourLength = 500;
        face.minuteLength = 800;
        face.secondLength = 850;
    }
    void setDate(int day, int month, int year, int hour, int minute) {
        t.state.GDay = day;
        t.state.GMonth = month;
        t.state.GYear = year;
        t.state.GHour = hour;
        t.state.GMinute = minute;
        // Builds the texts for the new date and clears GDataFileError. The journal is emptied
        // afterwards so that it holds only what the ticks cause.
        clock.Season_And_Date();
        journal.clear();
    }
    void tickAtSecond(int second) {
        // Only the second comes from the wall clock; the campaign's hour and minute are kept in
        // the state.
        t.clock.start.second = second;
        clock.tmrSec2_Timer();
    }
    int periods() const { return int(std::count(journal.begin(), journal.end(), "SetPeriod")); }

    TestContext t;
    Journal journal;
    RecordingOfficeView view{journal};
    RecordingCampaignNeighbours neighbours{journal};
    ClockFace face;
    OfficeClock clock{t.context, view, neighbours, face};
};

// The date texts are not padded and the mission date puts the month first, while the clock text
// pads both parts to two digits.
TEST_F(OfficeClockTest, SeasonAndDateBuildsEveryTextAndShowsThem) {
    t.state.GDataFileError = true;
    setDate(5, 4, 1917, 9, 5);
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_EQ(t.state.GSeason, "Spring");
    EXPECT_EQ(t.state.GDateText, "5 April 1917");
    EXPECT_EQ(t.state.GMissionDateText, "4/5/1917");
    EXPECT_EQ(t.state.GClockText, "09h05");
    EXPECT_EQ(view.clockText, "09h05");
    EXPECT_EQ(view.dateLine, "5 April 1917 09h05 Spring");
}

// A new day sets GDayChanged, but SetPeriod is called only when the month changes too: 30 May
// rolls to the 31st with no call, 30 April rolls to 1 May with one.
TEST_F(OfficeClockTest, TheMinuteMovesOnlyOnWallClockSecondZeroAndRollsTheCalendar) {
    struct Case {
        const char* what;
        int day, month, year, hour, minute;
        int second;
        int toDay, toMonth, toYear, toHour, toMinute;
        bool dayChanged;
        int periods;
        const char* dateText;
    };
    const Case cases[] = {
        {"30 April, last minute", 30, 4, 1917, 23, 59, 0, 1, 5, 1917, 0, 0, true, 1, "1 May 1917"},
        {"28 February", 28, 2, 1917, 23, 59, 0, 1, 3, 1917, 0, 0, true, 1, "1 March 1917"},
        {"31 December", 31, 12, 1916, 23, 59, 0, 1, 1, 1917, 0, 0, true, 1, "1 January 1917"},
        {"30 May is no month end", 30, 5, 1917, 23, 59, 0, 31, 5, 1917, 0, 0, true, 0, "31 May 1917"},
        {"an hour", 10, 6, 1917, 14, 59, 0, 10, 6, 1917, 15, 0, false, 0, "10 June 1917"},
        {"a minute", 10, 6, 1917, 14, 29, 0, 10, 6, 1917, 14, 30, false, 0, "10 June 1917"},
        {"any other second", 30, 4, 1917, 23, 59, 1, 30, 4, 1917, 23, 59, false, 0, "30 April 1917"},
        {"second 59", 30, 4, 1917, 23, 59, 59, 30, 4, 1917, 23, 59, false, 0, "30 April 1917"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setDate(c.day, c.month, c.year, c.hour, c.minute);
        // Cleared for each case, so that a day change in an earlier row cannot carry over.
        t.state.GDayChanged = false;
        tickAtSecond(c.second);
        EXPECT_EQ(t.state.GDay, c.toDay);
        EXPECT_EQ(t.state.GMonth, c.toMonth);
        EXPECT_EQ(t.state.GYear, c.toYear);
        EXPECT_EQ(t.state.GHour, c.toHour);
        EXPECT_EQ(t.state.GMinute, c.toMinute);
        EXPECT_EQ(t.state.GDayChanged, c.dayChanged);
        EXPECT_EQ(periods(), c.periods);
        EXPECT_EQ(t.state.GDateText, c.dateText);
        // Every tick redraws, whatever second it falls in.
        EXPECT_EQ(view.dateLine, t.state.GDateText + " " + t.state.GClockText + " " + t.state.GSeason);
        EXPECT_EQ(view.day, c.toDay);
        EXPECT_EQ(view.year, c.toYear);
        EXPECT_NE(std::find(journal.begin(), journal.end(), "drawHands"), journal.end());
    }
}

// The tick renews the day, the month and the date text, but Season_And_Date alone works out the
// season and the mission date. Until it runs, 1 July is still shown as Spring.
TEST_F(OfficeClockTest, ADayRollLeavesTheSeasonAndTheMissionDateForLater) {
    setDate(30, 6, 1917, 23, 59);
    tickAtSecond(0);
    EXPECT_EQ(view.dateLine, "1 July 1917 00h00 Spring");
    EXPECT_EQ(view.month, "Jul");
    EXPECT_EQ(t.state.GSeason, "Spring");
    EXPECT_EQ(t.state.GMissionDateText, "6/30/1917");
    clock.Season_And_Date();
    EXPECT_EQ(t.state.GSeason, "Summer");
    EXPECT_EQ(t.state.GMissionDateText, "7/1/1917");
}

// October is dark at 5 and from 18 on, while in July both hours are day and 19 is night.
TEST_F(OfficeClockTest, DayOrNightPictureFollowsTheSeason) {
    struct Case { int month, hour; const char* picture; };
    for (const Case& c : {Case{10, 5, "Night.bmp"}, Case{10, 18, "Night.bmp"}, Case{10, 6, "Day.bmp"},
                          Case{7, 5, "Day.bmp"}, Case{7, 18, "Day.bmp"}, Case{7, 19, "Night.bmp"}}) {
        SCOPED_TRACE(std::to_string(c.month) + " " + std::to_string(c.hour));
        setDate(12, c.month, 1917, c.hour, 0);
        // Any second but 0 will do: the picture is chosen on this tick, and the hour under test
        // stays put.
        tickAtSecond(30);
        EXPECT_EQ(view.dayNight, c.picture);
    }
}

TEST_F(OfficeClockTest, HandsShowTheTimeAsTheTickFoundIt) {
    setDate(12, 7, 1917, 2, 59);
    tickAtSecond(0);  // the minute becomes 03h00; the hands still show 02h59
    ASSERT_EQ(t.state.GClockText, "03h00");
    // An hour is 30 degrees, and 90 is taken off because angle 0 points to three o'clock. For
    // 02h59 that is 89.5 - 90 = -0.5 degrees, just short of three. The exact comparison needs
    // 3.14159 here, not a closer pi.
    const double hourAngle = (30 * (2 + 59 / 60.0) - 90) * 3.14159 / 180;
    EXPECT_DOUBLE_EQ(view.hands.hour.x1, 13380);
    EXPECT_DOUBLE_EQ(view.hands.hour.y1, 1785);
    EXPECT_DOUBLE_EQ(view.hands.hour.x2, 13380 + 500 * std::cos(hourAngle));
    EXPECT_DOUBLE_EQ(view.hands.hour.y2, 1785 + 500 * std::sin(hourAngle));
    // Minute 59 points just left of twelve; second 0 at twelve (y grows downwards).
    EXPECT_LT(view.hands.minute.x2, 13380);
    // The shortened pi puts the tip about a thousandth of a unit off the axis, hence the
    // tolerance.
    EXPECT_NEAR(view.hands.second.x2, 13380, 0.01);
    EXPECT_NEAR(view.hands.second.y2, 1785 - 850, 0.01);
    tickAtSecond(15);  // the second hand moves every tick: a quarter past
    EXPECT_NEAR(view.hands.second.x2, 13380 + 850, 0.01);
    EXPECT_NEAR(view.hands.second.y2, 1785, 0.01);
}

TEST_F(OfficeClockTest, TheClockStandsStillWhileADataFileErrorIsSet) {
    setDate(30, 4, 1917, 23, 59);
    t.state.GDataFileError = true;
    tickAtSecond(0);
    EXPECT_EQ(t.state.GMinute, 59);
    EXPECT_EQ(t.state.GDay, 30);
    // An empty journal means that the hands were not redrawn either.
    EXPECT_TRUE(journal.empty());
    clock.Season_And_Date();  // clears the flag
    tickAtSecond(0);
    EXPECT_EQ(t.state.GDay, 1);
}

// The first tick moves the minute from 0 to 1 before it finds the picture missing, then sets
// GDataFileError. That flag stops the second tick, so the minute stays at 1 and the message
// appears once.
TEST_F(OfficeClockTest, AMissingDayOrNightPictureStopsTheClockAfterItsMessage) {
    setDate(12, 7, 1917, 12, 0);
    view.pictureMissing = true;
    tickAtSecond(0);
    EXPECT_TRUE(t.state.GDataFileError);
    EXPECT_EQ(t.ui.texts("messageBox"),
              std::vector<std::string>{"Error Finding Core Files!! - Try un-installing and re-installing QEL! "});
    tickAtSecond(0);
    EXPECT_EQ(t.state.GMinute, 1);
    EXPECT_EQ(t.ui.texts("messageBox").size(), 1u);
}

} // namespace
} // namespace qel
