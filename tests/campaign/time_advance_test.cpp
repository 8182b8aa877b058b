/*
 * Runs TimeAdvance on a prepared campaign state and checks the clock, date, pages, rank and result
 * it produces. The larger steps it calls are replaced by a recorder, so their order can be
 * compared and a failing refresh can be simulated. The fixture starts at 10h00 on 15 May 1917 with
 * a Lieutenant of 56Sqn and British rank files in a temporary directory. State, pages and recorded
 * calls live on between the cases of a test, so each loop resets what it is about to compare.
 */
#include "campaign/time_advance.h"

#include "data/mission_brief_state.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// Stands in for the real steps and notes each call in one list, so the order across different
// steps is visible. The steps succeed unless refreshFails is set.
class RecordingSteps : public TimeAdvanceSteps {
public:
    void unloadInformationPage() override { calls.push_back("unloadInformationPage"); }
    bool SetPeriod() override {
        calls.push_back("SetPeriod");
        return true;
    }
    RefreshOutcome DataRefresh() override {
        calls.push_back("DataRefresh");
        // Reports the failure in both ways, by the flag in the shared state and by the return
        // value. This needs the state pointer, which SetUp sets before any test runs.
        if (refreshFails) state->GDataFileError = true;
        return refreshFails ? RefreshOutcome::DataError : RefreshOutcome::Done;
    }
    bool DutyRoster() override {
        calls.push_back("DutyRoster");
        return true;
    }
    // Keeps the date line in the recorded text and drops the second argument, so tests compare the
    // date line alone.
    void showBriefingDate(std::string_view dateLine, std::string_view) override {
        calls.push_back("showBriefingDate " + std::string(dateLine));
    }
    std::vector<std::string> calls;
    // Points at the fixture's state and does not own it.
    SharedState* state = nullptr;
    bool refreshFails = false;
};

const char* const BRITISH_RANKS = "5\r\n3\r\n2nd Lieutenant\r\n2Lt\r\nEOR\r\nLieutenant\r\nLt\r\nEOR\r\n"
                                  "Captain\r\nCapt\r\nEOR\r\nMajor\r\nMaj\r\nEOR\r\nLieutenant Colonel\r\nLt Col\r\nEOR\r\n";

class TimeAdvanceTest : public ::testing::Test {
protected:
    // Provides rank files for the army, the naval squadrons and the RAF, but none for France; the
    // tests that need a missing rank file switch the nation. The wingman index of 1 matters too,
    // since an index outside the roster makes the advance fail before its first step.
    void SetUp() override {
        SharedState& s = t.state;
        steps.state = &s;
        s.GCampaignDataDir = dir.path().string() + "\\";
        dir.write("Pilots/BritainRanks.txt", BRITISH_RANKS);
        dir.write("Pilots/BritainNavalRanks.txt", "2\r\n3\r\nFlight Sub-Lieutenant\r\nFSL\r\nEOR\r\nLieutenant\r\nLt\r\nEOR\r\n");
        dir.write("Pilots/BritainRAFRanks.txt", "2\r\n3\r\nLieutenant\r\nLt\r\nEOR\r\nFlight Commander\r\nFC\r\nEOR\r\n");
        s.GPlayerNation = "Britain";
        s.GPlayerSquadron = "56Sqn";
        s.GPlayerRank = "Lieutenant";
        s.GPlayerFirstName = "Arthur";
        s.GPlayerLastName = "Rhys Davids";
        s.GPromotionThreshold = 500;
        s.GDay = 15, s.GMonth = 5, s.GYear = 1917, s.GHour = 10, s.GMinute = 0;
        s.GSeason = "Spring";
        s.GMissionFrequencyMedium = false;
        s.GFlightsPossible = true;
        s.GSquadronPilotsNum = 0;  // the squad update only clears the day's events
        s.GWingmanIndex = 1;
    }
    // Writes all four options together so that none is left on from an earlier case.
    void frequency(bool light, bool medium, bool heavy, bool historical) {
        SharedState& s = t.state;
        s.GMissionFrequencyLight = light;
        s.GMissionFrequencyMedium = medium;
        s.GMissionFrequencyHeavy = heavy;
        s.GMissionFrequencyHistorical = historical;
    }
    TimeAdvanceEnd advance() { return TimeAdvance(t.context, brief, steps); }
    // Headings in the order the pages were shown, which lets a test check both which pages came
    // and their sequence.
    std::vector<std::string> headings() const {
        std::vector<std::string> out;
        for (const auto& page : t.ui.pages) out.push_back(page.heading);
        return out;
    }

    test::TempDir dir;
    test::TestContext t;
    MissionBriefState brief;
    RecordingSteps steps;
};

// Covers each way the clock can move. A result past the season's day goes to the next morning, one
// before it is raised to the morning of the same day, and the drawn number varies the starting
// hour.
TEST_F(TimeAdvanceTest, TheClockMovesByOptionSeasonAndFlightTime) {
    struct Case {
        const char* name;
        bool light, medium, heavy, historical, quick;
        bool flightsPossible;
        const char* season;
        int hour, minute;
        double flightMinutes;
        float draw;
        // Expected.
        int day, newHour, newMinute;
        bool dayChanged;
    };
    // CInt rounds halves to the even number, so CInt(1.5) is 2 and CInt(0.5) is 0: the winter
    // morning starts at 8 + 2 = 10 and the spring one at 6 + 0 = 6. The minutes are kept: 14h30
    // plus 6 h 40 is 21h10, which becomes 10h10. A quick flight adds 15 minutes to the flight
    // time, so 9h50 + 25 + 15 gives 10h30.
    const std::vector<Case> cases = {
        {"light, summer, 40 minutes' flight", true, false, false, false, false, true, "Summer", 10, 0, 40, 0.5f,
         16, 10, 0, true},
        {"medium, winter, late: the next day from 8 + CInt(1.5)", false, true, false, false, false, true, "Winter",
         14, 30, 0, 0.5f, 16, 10, 10, true},
        {"heavy, spring, early: the same day from 6 + CInt(0.5)", false, false, true, false, false, true, "Spring",
         1, 40, 0, 0.25f, 15, 6, 0, false},
        {"a quick flight of 25 minutes", false, false, false, false, true, true, "Spring", 9, 50, 25, 0.5f, 15, 10,
         30, false},
        {"no option: the clock stays", false, false, false, false, false, true, "Spring", 9, 50, 25, 0.5f, 15, 9, 50,
         false},
        {"historical, a flying day", false, false, false, true, false, true, "Spring", 9, 0, 0, 0.5f, 15, 12, 20,
         false},
        {"historical, no flights: the step is 0 and the day is lost", false, false, false, true, false, false,
         "Spring", 9, 0, 30, 0.5f, 16, 9, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedState& s = t.state;
        frequency(c.light, c.medium, c.heavy, c.historical);
        s.GCFS3QCMode = c.quick;
        s.GFlightsPossible = c.flightsPossible;
        s.GSeason = c.season;
        // The date is set back because the cases that end on a new day leave it at 16 May. The
        // year can stay, as no case leaves May.
        s.GDay = 15, s.GMonth = 5, s.GHour = c.hour, s.GMinute = c.minute;
        s.GFlightMinutes = c.flightMinutes;
        t.random.script({c.draw});
        t.ui = {};
        ASSERT_EQ(advance(), TimeAdvanceEnd::Done);
        EXPECT_EQ(s.GDay, c.day);
        EXPECT_EQ(s.GHour, c.newHour);
        EXPECT_EQ(s.GMinute, c.newMinute);
        EXPECT_EQ(s.GDayChanged, c.dayChanged);
        // The morning page belongs to a new day; an advance within the day shows no page.
        EXPECT_EQ(headings(), c.dayChanged ? std::vector<std::string>{"MORNING BRIEFING"} : std::vector<std::string>{});
    }
}

// Medium from 9h00 reaches 15h40 on the same day, so no page comes between the steps. The
// comparison is exact: a step added, dropped or moved makes it fail.
TEST_F(TimeAdvanceTest, TheStepsRunInTheirOrderAndTheTextsAreRebuilt) {
    SharedState& s = t.state;
    s.GManualTimeAdvance = true;
    frequency(false, true, false, false);
    s.GHour = 9, s.GMinute = 0;
    ASSERT_EQ(advance(), TimeAdvanceEnd::Done);
    // The three texts are rebuilt from the new clock in different forms. The mission date puts the
    // month first, 5/15/1917, unlike the date on the status page after an absence.
    EXPECT_EQ(s.GDateText, "15 May 1917");
    EXPECT_EQ(s.GClockText, "15h40");
    EXPECT_EQ(s.GMissionDateText, "5/15/1917");
    EXPECT_EQ(steps.calls, (std::vector<std::string>{"unloadInformationPage", "unloadInformationPage",
                                                     "showBriefingDate 15 May 1917 Spring 15h40", "SetPeriod",
                                                     "DataRefresh", "DutyRoster"}));
    // The next flight is set to the clock just reached, and the request for a manual advance is
    // used up.
    EXPECT_EQ(s.GNextFlightHour, 15);
    EXPECT_EQ(s.GNextFlightMins, 40);
    EXPECT_FALSE(s.GManualTimeAdvance);
}

// The two transfer flags are spent on arrival: they bring up the welcome page ahead of the morning
// briefing, choose its wording for England and are then cleared. Starting on 31 May also checks
// the step into the next month.
TEST_F(TimeAdvanceTest, ArrivalAtANewFieldWelcomesTheSquadronOnTheNextDay) {
    SharedState& s = t.state;
    brief.NewFieldName = "Bekesbourne";
    s.GMovedToEngland = true;
    s.GTransferFlight = true;
    s.GDay = 31, s.GMonth = 5;
    ASSERT_EQ(advance(), TimeAdvanceEnd::Done);
    EXPECT_EQ(s.GDay, 1);
    EXPECT_EQ(s.GMonth, 6);
    EXPECT_FALSE(s.GTransferFlight);
    EXPECT_FALSE(s.GMovedToEngland);
    EXPECT_EQ(headings(), (std::vector<std::string>{"WELCOME!", "MORNING BRIEFING"}));
    EXPECT_EQ(t.ui.pages[0].text1, "Welcome to Bekesbourne! You are now based in England!");
}

// With an injury and an escape pending together, both absences are added up and applied in one
// move. The injury flag is cleared with the welcome page, while the escape flag is left set, and
// no morning briefing follows.
TEST_F(TimeAdvanceTest, AnAbsenceMovesTheDateOnceAndOnlyTheHospitalWelcomesBack) {
    SharedState& s = t.state;
    s.GOutcomeInjured = s.GOutcomeEscaped = true;
    // 24 + 20 = 44 days: 11 to the end of January, 28 for February 1918 and 5 in March.
    s.GHospitalDays = 24;
    s.GCaptivityDays = 20;
    s.GDay = 20, s.GMonth = 1, s.GYear = 1918;
    s.GHomeField = "Baizieux";
    ASSERT_EQ(advance(), TimeAdvanceEnd::Done);
    // 20 January and 44 days, across the ends of January and February.
    EXPECT_EQ(s.GDay, 5);
    EXPECT_EQ(s.GMonth, 3);
    EXPECT_EQ(headings(), std::vector<std::string>{"CURRENT STATUS"});
    // The date on this page puts the day first, so 5/3/1918 is 5 March.
    EXPECT_EQ(t.ui.pages[0].text1, "Welcome back : Time has advanced by 44 days!\r\n Current date is 5/3/1918\r\n"
                                   " Your Squad is based at: Baizieux");
    EXPECT_FALSE(s.GOutcomeInjured);
    EXPECT_TRUE(s.GOutcomeEscaped);
    EXPECT_FALSE(s.GReturnFromAbsence);
}

TEST_F(TimeAdvanceTest, APageThatGoesEndsTheAdvance) {
    SharedState& s = t.state;
    frequency(true, false, false, false);
    // The scripted answer makes the page count as gone. Its heading is still recorded, which shows
    // that the advance stopped after showing the page and not before.
    t.ui.pageAnswers = {PageAnswer{true, false, true}};
    EXPECT_EQ(advance(), TimeAdvanceEnd::PageGone);
    EXPECT_EQ(headings(), std::vector<std::string>{"MORNING BRIEFING"});

    // Clears the recorded pages, then repeats the check on the other path, where the injury leads
    // to the status page instead of the morning briefing.
    t.ui = {};
    s.GOutcomeInjured = true;
    t.ui.pageAnswers = {PageAnswer{true, false, true}};
    EXPECT_EQ(advance(), TimeAdvanceEnd::PageGone);
    EXPECT_EQ(headings(), std::vector<std::string>{"CURRENT STATUS"});
}

// The light option would bring a new day and its morning page. As no page may appear, the refresh
// has to run, and its failure has to end the advance, before the briefing.
TEST_F(TimeAdvanceTest, ADataErrorAfterTheRefreshIsReported) {
    steps.refreshFails = true;
    frequency(true, false, false, false);
    EXPECT_EQ(advance(), TimeAdvanceEnd::DataError);
    EXPECT_TRUE(t.ui.pages.empty());
}

TEST_F(TimeAdvanceTest, PromotionsByGainRankAndRankFile) {
    struct Case {
        const char* name;
        std::string squadron;
        std::string rank;
        double gain;
        bool easy, easiest;
        // Expected.
        std::string newRank;  // empty: no promotion
        int level;            // 0: unchanged
    };
    // The last case tells the files apart: Lieutenant is the final rank in the naval file and
    // could not rise there, but it is the first in the RAF file and becomes Flight Commander.
    const std::vector<Case> cases = {
        {"a gain equal to the bar", "56Sqn", "Lieutenant", 500, false, false, "", 0},
        {"one more", "56Sqn", "Lieutenant", 501, false, false, "Captain", 6},
        {"rank on record line 1", "56Sqn", "2nd Lieutenant", 501, false, false, "Lieutenant", 9},
        {"rank on line 7", "56Sqn", "Captain", 501, false, false, "Major", 3},
        {"rank on line 10 (Major is a top rank)", "56Sqn", "Major", 501, false, false, "", 1},
        {"the last rank of the file", "56Sqn", "Lieutenant Colonel", 501, false, false, "", 0},
        {"an unknown rank", "56Sqn", "Flight Sergeant", 501, false, false, "", 0},
        {"Easy: the bar is 200", "56Sqn", "Lieutenant", 201, true, false, "Captain", 6},
        {"Easiest: the bar is -300", "56Sqn", "Lieutenant", -299, true, true, "Captain", 6},
        {"a naval squadron in any case", "3 Naval rnas", "Flight Sub-Lieutenant", 501, false, false, "Lieutenant", 9},
        {"RAF wins over a naval marker", "RNAS 203 RAF", "Lieutenant", 501, false, false, "Flight Commander", 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedState& s = t.state;
        frequency(true, false, false, false);
        t.ui = {};
        s.GPlayerSquadron = c.squadron;
        s.GPlayerRank = c.rank;
        s.GRankLevel = 0;
        // A baseline of 1000 makes the prestige 1000 + gain, so a gain of -299 is 701 points. The
        // date is not reset here and simply runs on from case to case.
        s.GPromotionBaseline = 1000;
        s.GPrestigePoints = 1000 + c.gain;
        s.GRealismEasy = c.easy;
        s.GRealismEasiest = c.easiest;
        ASSERT_EQ(advance(), TimeAdvanceEnd::Done);
        ASSERT_EQ(t.ui.pages.size(), 1u);
        const std::string& page = t.ui.pages[0].text1;
        const bool promoted = !c.newRank.empty();
        EXPECT_EQ(s.GPlayerRank, promoted ? c.newRank : c.rank);
        EXPECT_EQ(s.GRankLevel, c.level);
        // A promotion moves the baseline to the current points, so the next gain counts from
        // there. It can move down as well: in the Easiest case it goes from 1000 to 701.
        EXPECT_EQ(s.GPromotionBaseline, promoted ? s.GPrestigePoints : 1000);
        EXPECT_EQ(page.find("Congratulations") != std::string::npos, promoted);
        if (promoted) {
            // Searches for the congratulation together with the heading that follows, so their
            // order and the blank lines between them are checked too.
            EXPECT_NE(page.find("\r\n\r\n\r\nCongratulations Arthur Rhys Davids you have been promoted to " + c.newRank +
                                "\r\n\r\nCURRENT STATUS FROM INTEL:"),
                      std::string::npos);
            // The refresh runs once more for the new rank.
            EXPECT_EQ(std::count(steps.calls.begin(), steps.calls.end(), "DataRefresh"), 2);
        }
        // Without this, the count of refreshes would include those of earlier cases.
        steps.calls.clear();
    }
}

// A failed advance must put back what it had already changed. In the rank file cases the steps
// have run by the time the error occurs, yet day, hour and GDayChanged must read as before. The
// 2000 points against a baseline of 0 make a promotion due, which is what brings the rank file
// into play.
TEST_F(TimeAdvanceTest, AFailureChangesNothing) {
    struct Case {
        const char* name;
        std::function<void(SharedState&)> arrange;
        // The rank file is read by the promotion of the new day, after the
        // day's steps; the roster is checked before anything runs.
        bool failsBeforeTheSteps;
    };
    const std::vector<Case> cases = {
        {"a promotion due and no rank file", [](SharedState& s) { s.GPlayerNation = "France"; }, false},
        {"a rank file that ends before the rank",
         [&](SharedState&) { dir.write("Pilots/BritainRanks.txt", "5\r\n3\r\n2nd Lieutenant\r\n2Lt\r\nEOR\r\n"); },
         false},
        {"a wingman outside the roster", [](SharedState& s) { s.GWingmanIndex = 51; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedState& s = t.state;
        frequency(true, false, false, false);
        s.GPrestigePoints = 2000;
        s.GPromotionBaseline = 0;
        c.arrange(s);
        // Read after arrange, so that the index of 51 is also expected to come back unchanged and
        // not corrected.
        const int wingman = s.GWingmanIndex;
        t.ui = {};
        steps.calls.clear();
        EXPECT_EQ(advance(), TimeAdvanceEnd::Error);
        // The loop does not reset the clock, so a case that failed to restore it would also upset
        // the ones after it.
        EXPECT_EQ(s.GDay, 15);
        EXPECT_EQ(s.GHour, 10);
        EXPECT_FALSE(s.GDayChanged);
        EXPECT_EQ(s.GWingmanIndex, wingman);
        EXPECT_EQ(steps.calls.empty(), c.failsBeforeTheSteps);
        EXPECT_TRUE(t.ui.pages.empty());
        EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{"error advancing time (TimeAdvance)"});
        // Repairs nation, wingman and rank file, since each case is meant to fail for its own
        // reason alone.
        s.GPlayerNation = "Britain";
        s.GWingmanIndex = 1;
        dir.write("Pilots/BritainRanks.txt", BRITISH_RANKS);
    }
}

// Only the morning page of a new day promotes: an advance within the day, or
// one that ends away from the squadron, goes on without the rank file.
TEST_F(TimeAdvanceTest, APromotionDueNeedsTheRankFileOnlyOnTheMorningPage) {
    // The expected day and time after the advance. 10 minutes of flight plus 15 give 10h25 for the
    // quick flight; the hospital case moves from the 15th to the 18th and keeps 10h00, so the
    // flight time is not added there.
    struct Case {
        const char* name;
        std::function<void(SharedState&)> arrange;
        int day, hour, minute;
    };
    const std::vector<Case> cases = {
        {"a quick flight within the day", [](SharedState& s) { s.GCFS3QCMode = true; }, 15, 10, 25},
        {"back from hospital", [](SharedState& s) { s.GOutcomeInjured = true, s.GHospitalDays = 3; }, 18, 10, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SharedState& s = t.state;
        // With all four options off, the clock can be moved only by what arrange sets.
        frequency(false, false, false, false);
        s.GDay = 15, s.GHour = 10, s.GMinute = 0;
        // Quick mode from the first case would otherwise still be on in the second.
        s.GCFS3QCMode = s.GOutcomeInjured = false;
        s.GPlayerNation = "France";  // no French rank file in the data
        s.GPrestigePoints = 2000;
        s.GPromotionBaseline = 0;
        s.GFlightMinutes = 10;
        c.arrange(s);
        t.ui = {};
        EXPECT_EQ(advance(), TimeAdvanceEnd::Done);
        EXPECT_EQ(s.GDay, c.day);
        EXPECT_EQ(s.GHour, c.hour);
        EXPECT_EQ(s.GMinute, c.minute);
        // The promotion is due, as 2000 exceeds 500, but it is left waiting: the rank stays and no
        // error box appears.
        EXPECT_EQ(s.GPlayerRank, "Lieutenant");
        EXPECT_TRUE(t.ui.texts("messageBox").empty());
    }
}

// The row numbers must match the positions, counted from 1, and each step must move the clock
// forward. The last line pins the window for an empty season name, which still gives a latest hour
// of 15.
TEST(TimeAdvanceTables, EveryStepRowHasItsPlace) {
    for (size_t i = 0; i < TIME_STEPS.size(); ++i) {
        EXPECT_EQ(TIME_STEPS[i].row, static_cast<int>(i) + 1);
        EXPECT_GT(TIME_STEPS[i].minutes, 0);
    }
    EXPECT_EQ(dayWindow("Summer").latest, 16);
    EXPECT_EQ(dayWindow("Autumn").earliest, 8);
    EXPECT_EQ(dayWindow("").latest, 15);
}

} // namespace
} // namespace qel
