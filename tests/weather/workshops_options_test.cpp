/*
 * Checks the rules the option table keeps, that a start-up and a click lead to the same variables,
 * and what single options do, all without a screen. A select that is a change clears the option's
 * frame, marks the option and runs its handler; a start-up goes the other way, from the marked
 * selections to the variables, in two passes. Both work on the SharedState of a TestContext, so
 * the checks read that state, the settings store and the recorded messages.
 */
#include "weather/workshops_options.h"

#include "shell/settings_table.h"
#include "support/test_context.h"
#include "weather/workshops_option_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace qel {
namespace {

using C = OptionControl;

TEST(WorkshopsOptionTable, RowsFollowTheButtonsAndEachFrameIsAPairOrOneHot) {
    std::map<OptionFrame, std::vector<const OptionRow*>> frames;
    for (std::size_t i = 0; i < OPTION_ROWS.size(); ++i) {
        // A row's place must equal the number of its control, since the designed selections below
        // are indexed by that same number. A row inserted out of order fails here.
        EXPECT_EQ(static_cast<std::size_t>(OPTION_ROWS[i].control), i);
        frames[OPTION_ROWS[i].frame].push_back(&OPTION_ROWS[i]);
    }
    const auto design = designSelections();
    for (const auto& [frame, rows] : frames) {
        SCOPED_TRACE(static_cast<int>(frame));
        EXPECT_GE(rows.size(), 2u);
        int designed = 0;
        // Member pointers have no order, so distinct ones are counted by hand.
        std::vector<bool SharedState::*> flags;
        std::set<bool> values;
        for (const OptionRow* row : rows) {
            designed += design[static_cast<std::size_t>(row->control)];
            if (!row->flag) continue;
            values.insert(row->flagValue);
            if (std::find(flags.begin(), flags.end(), row->flag) == flags.end()) flags.push_back(row->flag);
        }
        EXPECT_LE(designed, 1);
        int defaults = 0;
        for (const OptionRow* row : rows) {
            defaults += row->startupDefault;
            if (row->startupDefault) {
                EXPECT_NE(row->flag, nullptr);
            }
            EXPECT_EQ(row->effect == OptionEffect::PatchValue, row->patch != nullptr);
            if (row->screen != OptionScreenEffect::SelectLinked) continue;
            // A link leads into another frame, and every button there links back into this one.
            const OptionRow& target = optionRow(row->linked);
            EXPECT_NE(target.frame, frame);
            EXPECT_EQ(target.screen, OptionScreenEffect::SelectLinked);
            // The links need not join the same two buttons: Light leads to the AI generator, whose
            // own link leads to Medium. It is enough that the way back ends in this frame.
            EXPECT_EQ(optionRow(target.linked).frame, frame);
        }
        EXPECT_LE(defaults, 1);
        // One distinct Boolean makes the frame a pair and several make it one-hot. A frame whose
        // rows name none passes both checks.
        if (flags.size() == 1) {
            EXPECT_EQ(values.size(), 2u) << "a pair sets its Boolean true and false";
        }
        if (flags.size() > 1) {
            EXPECT_EQ(flags.size(), rows.size()) << "a one-hot frame names one Boolean per button";
            EXPECT_EQ(values, std::set<bool>{true});
        }
    }
}

// Every variable the option table sets, for comparing two states.
struct OptionVariables {
    std::vector<bool> flags;  // by row, false for rows without one
    int flightDensity, airActivityOption, flightAltMax, flightAltMin;
    double formationSpacing;
    PatchValues patch;
    // The comparison covers exactly the members listed here, so a variable newly set by an option
    // must be added both to this struct and to optionVariables.
    bool operator==(const OptionVariables&) const = default;
};

OptionVariables optionVariables(const SharedState& s) {
    // The values follow the order of the members. Four of them are plain ints, so a swapped pair
    // would still compile.
    OptionVariables v{{}, s.GFlightDensity, s.GAirActivityOption, s.GFlightAltMax, s.GFlightAltMin,
                      s.GFormationSpacing, s.patchValues};
    // A row without a Boolean has a null member pointer; the test before && keeps it from being
    // followed.
    for (const OptionRow& row : OPTION_ROWS) v.flags.push_back(row.flag && s.*row.flag);
    return v;
}

void startUp(WorkshopsOptions& options) {
    // The order is that of a program start: one pass before the start-up file is read and one
    // after it. Neither may return anything but null.
    EXPECT_EQ(options.applySelections(StartupPass::BeforeStartupFile), nullptr);
    EXPECT_EQ(options.applySelections(StartupPass::AfterStartupFile), nullptr);
}

TEST(WorkshopsOptionTable, TheStartUpAndAClickOnTheSameOptionGiveTheSameVariables) {
    for (const OptionRow& row : OPTION_ROWS) {
        SCOPED_TRACE(static_cast<int>(row.control));
        // Both begin as a start-up over the designed selections leaves them,
        // so the frames the option does not reach agree already.
        test::TestContext clicked, started;
        // Set before any start-up runs, since the air activity options take their density from
        // these levels. Three different numbers make a mixed-up level show in the comparison.
        for (SharedState* s : {&clicked.state, &started.state}) {
            s->GAirActivityLight = 2;
            s->GAirActivityMedium = 5;
            s->GAirActivityHeavy = 9;
        }
        WorkshopsOptions clicking(clicked.context);
        startUp(clicking);
        // Many options are selected by design, and selecting them again would run nothing.
        // Clearing first makes the select a change for every row.
        clicking.clear(row.control);
        EXPECT_TRUE(clicking.select(row.control));

        // The start-up reads what the click left selected, linked frames included.
        started.state.optionSelected = clicked.state.optionSelected;
        WorkshopsOptions starting(started.context);
        startUp(starting);
        EXPECT_EQ(optionVariables(started.state), optionVariables(clicked.state));
        for (std::string_view key : {PATCH_GUN_JAM_PLAYER.key, PATCH_TOTAL_DAMAGE_ENDS_MISSION.key})
            EXPECT_EQ(started.settings.get(SETTINGS_APP, PATCH_SECTION, key, "<absent>"),
                      clicked.settings.get(SETTINGS_APP, PATCH_SECTION, key, "<absent>"));
    }
}

TEST(WorkshopsOptionTable, TheStartUpKeepsTheDefaultOfAFrameWithoutASelection) {
    test::TestContext t;
    WorkshopsOptions options(t.context);
    for (OptionControl c : {C::PlayerGunsEasy, C::PlayerGunsNormal, C::PlayerGunsHard}) options.clear(c);
    // The opposite of the expected value, so that the true below can come from nothing but the
    // start-up.
    t.state.GPlayerGunsHard = false;
    startUp(options);
    EXPECT_TRUE(t.state.GPlayerGunsHard);
    EXPECT_TRUE(t.state.GRealismNormal);  // its frame has its selection: the default is that one
}

struct OptionsFixture : ::testing::Test {
    test::TestContext t;
    // Built from t.context, so t must stay declared above it: members are initialised in the order
    // of their declaration.
    WorkshopsOptions options{t.context};
    SharedState& s = t.state;

    // The fallback text tells a key that was never written from one stored as "0".
    std::string patch(std::string_view key) { return t.settings.get(SETTINGS_APP, PATCH_SECTION, key, "<absent>"); }
};

TEST_F(OptionsFixture, SelectingClearsTheFrameAndRunsTheHandlerOnlyOnAChange) {
    options.select(C::GunJamsOn);  // already selected: nothing runs
    EXPECT_EQ(patch("gunJamPlayer"), "<absent>");

    options.select(C::GunJamsOff);
    EXPECT_FALSE(options.isSelected(C::GunJamsOn));
    EXPECT_FALSE(s.GGunJams);
    EXPECT_EQ(s.patchValues.gunJamPlayer, 0);
    EXPECT_EQ(patch("gunJamPlayer"), "0");  // at once, before any save
    EXPECT_NE(s.GExceptionsText.find("GunJams=off ; "), std::string::npos);

    options.clear(C::GunJamsOff);  // clearing runs nothing and leaves the frame empty
    EXPECT_FALSE(options.isSelected(C::GunJamsOn));
    EXPECT_FALSE(options.isSelected(C::GunJamsOff));
    // Still false from the select of GunJamsOff; clearing that option did not put the Boolean
    // back.
    EXPECT_FALSE(s.GGunJams);
}

TEST_F(OptionsFixture, OneHotFramesSetEveryBooleanOfTheFrame) {
    options.select(C::QELHard);
    EXPECT_TRUE(s.GAIGunRangeHard);
    EXPECT_FALSE(s.GAIGunRangeNormal);
    EXPECT_FALSE(s.GAIGunRangeEasy);
    options.select(C::SkinsLow);
    EXPECT_TRUE(s.GSkinsLow);
    EXPECT_FALSE(s.GSkinsNormal);
    options.select(C::TerrainDetailInsane);
    EXPECT_TRUE(s.GTerrainDetailInsane);
    EXPECT_FALSE(s.GTerrainDetailNone);
}

TEST_F(OptionsFixture, HandlersWithValuesSetThem) {
    // A level unlike the option's code: 9 must reach GFlightDensity while GAirActivityOption gets
    // 7, so neither can pass for the other.
    s.GAirActivityHeavy = 9;
    options.select(C::CampaignAirHeavy);
    EXPECT_EQ(s.GFlightDensity, 9);  // the start-up file's level, not the code
    EXPECT_EQ(s.GAirActivityOption, 7);

    options.select(C::FormLoose);
    EXPECT_EQ(s.GFormationSpacing, 8.0);
    options.select(C::FlightAltLow);
    EXPECT_EQ(s.GFlightAltMax, 3000);
    EXPECT_EQ(s.GFlightAltMin, 2000);

    options.select(C::ExitOnDamage);
    EXPECT_TRUE(s.GExitOnDamage);
    EXPECT_EQ(s.patchValues.totalDamageEndsMission, 1);
    EXPECT_EQ(patch("totalDamageEndsMission"), "1");
    options.select(C::NoExitOnDamage);
    EXPECT_EQ(patch("totalDamageEndsMission"), "0");
}

TEST_F(OptionsFixture, WithHistoricalWeatherALightFrequencyFirstTurnsTheWeatherToTheAIGenerator) {
    ASSERT_TRUE(options.isSelected(C::WeatherHistorical));
    ASSERT_TRUE(options.isSelected(C::CampaignMedium));
    options.select(C::CampaignHistorical);
    EXPECT_TRUE(options.isSelected(C::WeatherHistorical));
    EXPECT_TRUE(s.GHistoricalWeather);
    EXPECT_TRUE(s.GMissionFrequencyHistorical);

    // The click is spent on the link: the weather leaves historical for the AI generator, and that
    // brings Medium. Light itself is not kept, so it has to be selected a second time.
    options.select(C::CampaignLight);
    EXPECT_TRUE(options.isSelected(C::CampaignMedium));
    EXPECT_FALSE(options.isSelected(C::CampaignLight));
    EXPECT_TRUE(options.isSelected(C::WeatherAI));
    EXPECT_FALSE(options.isSelected(C::WeatherHistorical));
    EXPECT_TRUE(s.GMissionFrequencyMedium);
    EXPECT_FALSE(s.GMissionFrequencyLight);
    EXPECT_FALSE(s.GHistoricalWeather);

    options.select(C::CampaignLight);  // the AI generator is selected now: Light takes
    EXPECT_TRUE(options.isSelected(C::CampaignLight));
    EXPECT_TRUE(s.GMissionFrequencyLight);
    EXPECT_FALSE(s.GMissionFrequencyMedium);

    // Now the link starts from the weather: historical weather brings the historical frequency,
    // and the AI generator below brings Medium, whatever was selected before.
    options.select(C::WeatherHistorical);
    EXPECT_TRUE(options.isSelected(C::CampaignHistorical));
    EXPECT_TRUE(s.GMissionFrequencyHistorical);
    EXPECT_FALSE(s.GMissionFrequencyLight);

    options.select(C::WeatherAI);
    EXPECT_TRUE(options.isSelected(C::CampaignMedium));
    EXPECT_TRUE(s.GMissionFrequencyMedium);
    EXPECT_FALSE(s.GMissionFrequencyHistorical);
}

TEST_F(OptionsFixture, TheAspectNoticeShowsOnlyInNormalUse) {
    struct Case {
        bool initialising, defaultsReset, manualInstall, notice;
    };
    for (const Case& c : {Case{false, false, false, true}, Case{true, false, false, false},
                          Case{false, true, false, false}, Case{false, false, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.initialising << c.defaultsReset << c.manualInstall);
        // Messages pile up in the fake, so those of the case before must go or they would be
        // counted again.
        t.ui.calls.clear();
        s.GInitialising = c.initialising;
        s.DefaultsResetActive = c.defaultsReset;
        s.ManualInstallActive = c.manualInstall;
        options.select(C::Aspect1610);
        EXPECT_TRUE(s.GAspect1610);  // the option changes in every case
        // Going back to 4:3 gives the second notice in normal use and makes 16:10 a change again
        // for the next case.
        options.select(C::Aspect43);
        EXPECT_FALSE(s.GAspect1610);
        const auto expected = c.notice ? std::vector<std::string>(2, "You may need to exit QEL to make this change take full effect")
                                       : std::vector<std::string>{};
        EXPECT_EQ(t.ui.texts("message"), expected);
    }
}

TEST_F(OptionsFixture, RatedHandlersRecomputeTheRating) {
    // The base is read after this select, so the wind's share is in both sides. From there the
    // deductions add up: 40, then 40 more to 80, then 100 more to 180.
    options.select(C::WindOn);
    const int before = s.GRealismRating;
    options.select(C::AutoRudderOn);
    EXPECT_EQ(s.GRealismRating, before - 40);
    options.select(C::LogAll);
    EXPECT_EQ(s.GRealismRating, before - 80);
    options.select(C::SpawnsManual);
    EXPECT_EQ(s.GRealismRating, before - 180);
    EXPECT_FALSE(s.GSpawnsAuto);
}

} // namespace
} // namespace qel
