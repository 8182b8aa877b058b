/*
 * Checks the weather panel's step boxes against their table, then drives the panel's buttons and
 * reads the results back from the shared state. The table test proves the links the button tests
 * lean on: a row's place, its stored setting, its partner and its blocking counter. The fixture
 * reaches a box's text through the member pointer in its row, so a test writes state, calls the
 * panel and looks at that same state. One panel and one context serve a whole test, so the case
 * loops start by resetting the state. Dialog answers are queued before a click, and the dialogs
 * shown are read from the recorded calls.
 */
#include "weather/weather_panel.h"

#include "shell/settings_table.h"
#include "support/test_context.h"
#include "weather/weather_panel_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace qel {
namespace {

using B = StepBox;

// Row number, enum value and array index are tied together here (row = index + 1, enum = index),
// so a box inserted in the middle has to go into the enum and the table at the same place.
TEST(WeatherPanelTable, EveryBoxIsAStoredWholeNumberWithinItsSeasonsRow) {
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < STEP_BOX_ROWS.size(); ++i) {
        const StepBoxRow& row = STEP_BOX_ROWS[i];
        SCOPED_TRACE(std::string(row.name));
        EXPECT_EQ(row.row, int(i) + 1);
        EXPECT_EQ(static_cast<std::size_t>(row.box), i);
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_LT(row.floor, row.cap);
        // The box's default lies within its range, and the store keeps it under the box's name.
        const SettingKey* key = findSettingKey(row.name);
        // An assertion rather than an expectation, because the lines below dereference the key.
        ASSERT_NE(key, nullptr);
        EXPECT_EQ(key->text, row.text);
        const int fallback = std::stoi(std::string(key->defaultText));
        EXPECT_GE(fallback, row.floor);
        EXPECT_LE(fallback, row.cap);
        // Compares addresses, so two rows with the same season and role would fail here: the
        // lookup could return just one of them.
        EXPECT_EQ(stepBoxOf(row.season, row.role), &row);
        const SeasonRow& season = seasonRow(row.season);
        if (row.role == StepRole::PeriodMin || row.role == StepRole::PeriodMax) {
            // The pair couples within one season and blocks on its clear-day counter.
            const StepBoxRow& other = stepBoxRow(row.partner);
            // Following the partner twice must lead back to this row; a one-way link would let one
            // box move without its pair.
            EXPECT_EQ(other.partner, row.box);
            EXPECT_EQ(other.season, row.season);
            EXPECT_NE(other.role, row.role);
            EXPECT_EQ(row.counter, season.day);
            // Lowering is refused while the value is at most counter + offset. With the day at 5 a
            // maximum of 7 stays, since 7 <= 5 + 2; with the day at 1 a minimum of 2 stays, since
            // 2 <= 1 + 1.
            EXPECT_EQ(row.blockOffset, row.role == StepRole::PeriodMax ? 2 : 1);
        } else {
            // A box outside the period pair names itself as partner, so code that follows the
            // partner still lands on a valid row.
            EXPECT_EQ(row.partner, row.box);
            EXPECT_EQ(row.counter, row.role == StepRole::Thaw ? season.thaw : season.front);
            EXPECT_EQ(row.blockOffset, 1);
        }
    }
}

class WeatherPanelTest : public ::testing::Test {
protected:
    // Returns a reference into the state, so a test can also store text that is no number.
    std::string& text(B box) { return t.state.*stepBoxRow(box).text; }
    void set(B box, int value) { text(box) = std::to_string(value); }
    // std::stoi throws on text without leading digits; a test that stores such text compares
    // text() instead.
    int value(B box) { return std::stoi(text(box)); }

    // Must stay declared before the panel, which is built from its context: members are
    // initialised in the order of declaration.
    test::TestContext t;
    WeatherPanel panel{t.context};
};

// The cases trace the pair's rule: a step that would leave less than 3 between minimum and maximum
// moves the partner too. From 3 and 7, lowering the maximum gives 3/6, then 2/5; a third step is
// refused because the minimum is at its floor of 2. Raising the minimum gives 4/7, then 5/8, and
// 16/18 stays because the maximum cannot pass 18. A duration of 4 is held by a front counter of 3
// but drops to 3 at a counter of 2. The thaw box falls to 1 even with its counter at 9.
TEST_F(WeatherPanelTest, StepButtonsKeepFloorsCapsCountersAndThePeriodPair) {
    enum Step { Up, Down };
    struct Case {
        const char* name;
        B box;
        Step step;
        int times;
        int min, max;           // the season's period boxes before (max of the same season)
        int counter;            // the blocking counter of `box`
        int ownBefore;          // `box` itself, when it is no period box
        int minAfter, maxAfter, ownAfter;
    };
    // For the period boxes `ownBefore` and `ownAfter` are unused (0).
    const Case cases[] = {
        {"spring max down once",             B::SpringFrontPeriodMax, Down, 1, 3, 7, 0, 0, 3, 6, 0},
        {"spring max down twice pulls min",  B::SpringFrontPeriodMax, Down, 2, 3, 7, 0, 0, 2, 5, 0},
        {"spring max down thrice: floors",   B::SpringFrontPeriodMax, Down, 3, 3, 7, 0, 0, 2, 5, 0},
        {"spring min up once",               B::SpringFrontPeriodMin, Up,   1, 3, 7, 0, 0, 4, 7, 0},
        {"spring min up twice pushes max",   B::SpringFrontPeriodMin, Up,   2, 3, 7, 0, 0, 5, 8, 0},
        {"winter min down to its floor 1",   B::WinterFrontPeriodMin, Down, 5, 3, 7, 0, 0, 1, 7, 0},
        {"winter max down to its floor 4",   B::WinterFrontPeriodMax, Down, 5, 1, 7, 0, 0, 1, 4, 0},
        {"winter min stops above WDay 1",    B::WinterFrontPeriodMin, Down, 5, 3, 7, 1, 0, 2, 7, 0},
        {"max down blocked two above WDay",  B::WinterFrontPeriodMax, Down, 1, 3, 7, 5, 0, 3, 7, 0},
        {"max down blocked by min at floor", B::AutumnFrontPeriodMax, Down, 1, 2, 4, 9, 0, 2, 4, 0},
        {"max up stays at 18",               B::SummerFrontPeriodMax, Up,   1, 3, 18, 0, 0, 3, 18, 0},
        {"min up stays at 10",               B::SummerFrontPeriodMin, Up,   1, 10, 15, 0, 0, 10, 15, 0},
        {"min up blocked under max at 18",   B::SummerFrontPeriodMin, Up,   1, 16, 18, 0, 0, 16, 18, 0},
        {"min down leaves max",              B::AutumnFrontPeriodMin, Down, 1, 4, 6, 0, 0, 3, 6, 0},
        {"max up leaves min",                B::AutumnFrontPeriodMax, Up,   1, 4, 6, 0, 0, 4, 7, 0},
        {"duration blocked by front 3",      B::WinterFrontDuration,  Down, 1, 3, 7, 3, 4, 3, 7, 4},
        {"duration lowered at front 2",      B::WinterFrontDuration,  Down, 1, 3, 7, 2, 4, 3, 7, 3},
        {"spring duration caps at 6",        B::SpringFrontDuration,  Up,   3, 3, 7, 0, 5, 3, 7, 6},
        {"autumn duration caps at 7",        B::AutumnFrontDuration,  Up,   3, 3, 7, 0, 6, 3, 7, 7},
        {"winter thaw caps at 7",            B::WinterThawRate,       Up,   2, 3, 7, 0, 7, 3, 7, 7},
        {"autumn thaw caps at 5",            B::AutumnThawRate,       Up,   2, 3, 7, 0, 4, 3, 7, 5},
        {"thaw floors at 1",                 B::AutumnThawRate,       Down, 3, 3, 7, 9, 2, 3, 7, 1},
        {"a stored value above the cap",     B::SpringFrontDuration,  Up,   1, 3, 7, 0, 9, 3, 7, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the boxes and counters the previous case left behind; the panel keeps working on
        // the same state object.
        t.state = SharedState{};
        const StepBoxRow& row = stepBoxRow(c.box);
        const bool period = row.role == StepRole::PeriodMin || row.role == StepRole::PeriodMax;
        // Finds the season's minimum box from whichever box is stepped. For a duration or thaw box
        // the pair is looked up by role, so the case also proves that such a step leaves the pair
        // alone.
        const B minBox = period ? (row.role == StepRole::PeriodMin ? row.box : row.partner)
                                : stepBoxOf(row.season, StepRole::PeriodMin)->box;
        const B maxBox = stepBoxRow(minBox).partner;
        set(minBox, c.min);
        set(maxBox, c.max);
        // For a period box this must be skipped: its unused 0 would overwrite the minimum or
        // maximum just set.
        if (!period) set(c.box, c.ownBefore);
        t.state.*row.counter = c.counter;
        for (int i = 0; i < c.times; ++i) c.step == Up ? panel.stepUp(c.box) : panel.stepDown(c.box);
        EXPECT_EQ(value(minBox), c.minAfter);
        EXPECT_EQ(value(maxBox), c.maxAfter);
        if (!period) EXPECT_EQ(value(c.box), c.ownAfter);
    }
}

// The text must be a whole number in full. "2.5" gives 3, one below the default 4, and not a step
// from the 2 that std::stoi would read.
TEST_F(WeatherPanelTest, ABoxWithoutAWholeNumberStepsFromItsDefault) {
    text(B::WinterThawRate) = "x";  // default "3"
    panel.stepUp(B::WinterThawRate);
    EXPECT_EQ(text(B::WinterThawRate), "4");
    text(B::SpringFrontDuration) = "2.5";  // default "4"
    panel.stepDown(B::SpringFrontDuration);
    EXPECT_EQ(text(B::SpringFrontDuration), "3");
}

// The day is first raised to at least 2, and the front day is then set two after it: day 0 gives 2
// and 4, day 1 gives 2 and 4, day 5 stays and gives 7.
TEST_F(WeatherPanelTest, MakeFrontForcesTheFrontTwoGenerationsOnAfterYes) {
    struct Case {
        const char* season;
        int SharedState::*day;
        int SharedState::*frontDay;
        int dayBefore, dayAfter, frontDayAfter;
    };
    const Case cases[] = {
        {"Winter", &SharedState::WDay, &SharedState::WFrontDay, 0, 2, 4},
        {"Spring", &SharedState::SpDay, &SharedState::SpFrontDay, 1, 2, 4},
        {"Summer", &SharedState::SDay, &SharedState::SFrontDay, 5, 5, 7},
        {"Autumn", &SharedState::ADay, &SharedState::AFrontDay, 3, 3, 5},
        {"", &SharedState::WDay, &SharedState::WFrontDay, 0, 2, 4},  // any other word runs winter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season);
        t.state = SharedState{};
        // The recorded calls add up over the cases, so without this the exact dialog lists below
        // would also hold earlier ones.
        t.ui.calls.clear();
        t.state.GSeason = c.season;
        t.state.*c.day = c.dayBefore;
        t.ui.confirmAnswers = {true};
        panel.MakeFront_Click();
        EXPECT_EQ(t.state.*c.day, c.dayAfter);
        EXPECT_EQ(t.state.*c.frontDay, c.frontDayAfter);
        EXPECT_EQ(t.ui.texts("confirm"), std::vector<std::string>{"Make a Weather Front??"});
        EXPECT_EQ(t.ui.texts("message"),
                  std::vector<std::string>{"Front is building and poor weather can be expected in a day or so"});
    }
}

// Both ways out leave the counters alone, but they differ in what the player sees: a declined
// question shows no message, while a running front shows its message and asks nothing.
TEST_F(WeatherPanelTest, MakeFrontChangesNothingOnNoOrDuringAFront) {
    t.state.GSeason = "Winter";
    t.ui.confirmAnswers = {false};
    panel.MakeFront_Click();
    EXPECT_EQ(t.state.WDay, 0);
    EXPECT_EQ(t.state.WFrontDay, 0);
    EXPECT_TRUE(t.ui.texts("message").empty());

    t.state.WPrecip = true;
    // A forced front would lift this 1 to 2, so the unchanged value below shows that the click
    // stopped early.
    t.state.WDay = 1;
    t.state.WFront = 2;
    // Drops the question recorded in the first half, which would otherwise break the check that
    // none was asked.
    t.ui.calls.clear();
    panel.MakeFront_Click();
    EXPECT_EQ(t.ui.texts("message"), std::vector<std::string>{" Front is already here!"});
    EXPECT_TRUE(t.ui.texts("confirm").empty());
    EXPECT_EQ(t.state.WDay, 1);
    EXPECT_EQ(t.state.WFrontDay, 0);
    EXPECT_EQ(t.state.WFront, 2);
}

// Although the season is Winter, the reset also clears the autumn thaw flag and the spring front
// day. The last campaign day, the last weather option, the cover type and the sea state keep their
// values.
TEST_F(WeatherPanelTest, ResetEndsAWinterFrontAndTouchesNothingElse) {
    t.state.GSeason = "Winter";
    t.state.WPrecip = true;
    t.state.WFront = 3;
    t.state.WDay = 6;
    t.state.WFrontDay = 6;
    t.state.AThawing = true;
    t.state.SpFrontDay = 9;
    t.state.CampaignDayLast = 12;
    t.state.AIWeatherOptionLast = 6;
    t.state.SeasonalCoverType = 7;
    t.state.Seastate = 4;
    panel.WeatherReset_Click();
    EXPECT_FALSE(t.state.WPrecip);
    EXPECT_EQ(t.state.WFront, 0);
    EXPECT_EQ(t.state.WDay, 0);
    EXPECT_EQ(t.state.WFrontDay, 0);
    EXPECT_FALSE(t.state.AThawing);
    EXPECT_EQ(t.state.SpFrontDay, 0);
    EXPECT_EQ(t.state.CampaignDayLast, 12);
    EXPECT_EQ(t.state.AIWeatherOptionLast, 6);
    EXPECT_EQ(t.state.SeasonalCoverType, 7);
    EXPECT_EQ(t.state.Seastate, 4);
    EXPECT_EQ(t.ui.texts("message"), std::vector<std::string>{"Weather System Reset!"});
    EXPECT_EQ(t.settings.keyCount("QELManager", "Settings"), 0u) << "the reset saves nothing";
}

} // namespace
} // namespace qel
