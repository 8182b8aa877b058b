/*
 * Drives the seasonal weather model one generation at a time and reads the outcome from the shared
 * state, the recorded user interface calls and the log. A scripted random source stands in for
 * chance, so each expected level, front day and phrase follows from known draws. Tests that carry
 * state from one generation to the next use the fixture, while tables of cases build a new context
 * per row so that no counter leaks between rows. Many cases set the day or front counters just
 * short of a change and then run WeatherGen, which counts first and acts on the new value. The
 * closing tests leave generation aside and check what the daily save writes, how a refused write
 * is reported and what a reset clears.
 */
#include "weather/seasonal_front_model.h"

#include "shell/settings_table.h"
#include "support/temp_dir.h"
#include "support/test_context.h"
#include "recording_writers.h"
#include "weather/weather_writers.h"
#include "weather/workshops_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace qel {
namespace {

using namespace test;

// The cover as the weather sets it: the type, with "F" or "T" for the two
// texture sets of type 7 and "Q" for type 6 with the plain winter textures.
// Fails unless exactly three of the fourteen flags are set.
std::string coverCode(const SharedState& s) {
    const bool* flags[] = {&s.Autumn, &s.AutumnLight, &s.Winter, &s.WinterLight, &s.WinterMed,
                           &s.WinterFull, &s.Summer, &s.Spring, &s.TexturesSummerSpring, &s.TexturesAutumn,
                           &s.TexturesAutumnLight, &s.TexturesWinter, &s.TexturesWinterMed, &s.TexturesWinterFull};
    // Counting before decoding turns a flag left over from an earlier cover into "flags:4" instead
    // of a plausible code, and the failed comparison then shows the number.
    int set = 0;
    for (const bool* f : flags) set += *f ? 1 : 0;
    if (set != 3) return "flags:" + std::to_string(set);
    std::string code = std::to_string(s.SeasonalCoverType);
    // The full winter textures are asked for first. A type 7 with neither texture set becomes
    // "7?", which matches no expected code.
    if (s.SeasonalCoverType == 7) code += s.TexturesWinterFull ? "F" : s.TexturesWinterMed ? "T" : "?";
    if (s.SeasonalCoverType == 6 && s.TexturesWinter) code += "Q";
    return code;
}

// A model of its own on a fresh shared state, for one case of a table.
struct Fresh {
    // The context has to stay the first member: the model is built from t.context and writers, and
    // members are initialised in the order they are declared. The three references below are only
    // short names for parts of the same context.
    TestContext t;
    RecordingWriters writers;
    SeasonalFrontModel model{t.context, writers};
    SharedState& state = t.state;
    ScriptedRandom& random = t.random;
    RecordingUi& ui = t.ui;
};

// One context and one model for a whole test, starting on a spring day. GDay is one past
// CampaignDayLast, so a test that wants the day lock to hold must first make the two equal.
struct SeasonalFrontModelTest : ::testing::Test {
    TestContext t;
    SharedState& s = t.state;
    RecordingWriters writers;
    SeasonalFrontModel model{t.context, writers};

    SeasonalFrontModelTest() {
        s.GSeason = "Spring";
        s.GDay = 12;
        s.CampaignDayLast = 11;
        s.GPlayerNation = "Britain";
        // A script of one number serves every draw, so unless a test scripts its own numbers each
        // draw gives its lowest result.
        t.random.script({0.0f});
    }
    // Runs `n` generations and returns the level of each.
    std::vector<int> generate(int n) {
        std::vector<int> levels;
        for (int i = 0; i < n; ++i) {
            model.WeatherGen();
            levels.push_back(s.WeatherLevel);
        }
        return levels;
    }
};

TEST_F(SeasonalFrontModelTest, TheFirstSpringGenerationCountsADayAndDrawsTheFrontDayWithinTheParameters) {
    struct Case { float draw; int frontDay; };
    // The expected days fit 3 + int(5 * draw): 0.5 gives 3 + 2 = 5 and 0.99 gives 3 + 4 = 7. The
    // same number also serves the level, where 0.5 gives 1 + int(1.5) = 2 and 0.99 gives 1 +
    // int(2.97) = 3.
    for (const Case& c : {Case{0.0f, 3}, Case{0.5f, 5}, Case{0.99f, 7}}) {
        SCOPED_TRACE(c.draw);
        Fresh fresh;
        fresh.state.GSeason = "Spring";
        fresh.state.GDay = 3;
        fresh.random.script({c.draw});
        fresh.model.WeatherGen();
        const SharedState& f = fresh.state;
        EXPECT_EQ(f.SpDay, 1);
        EXPECT_EQ(f.SpFrontDay, c.frontDay);
        EXPECT_EQ(f.WeatherLevel, 1 + static_cast<int>(3 * c.draw));
        EXPECT_FALSE(f.SpPrecip);
        EXPECT_FALSE(f.GForecastPending);
        EXPECT_EQ(f.GForecastText, "");
        // The spring cover sets the Autumn flag together with Spring, so Autumn alone does not
        // tell which season is running.
        EXPECT_TRUE(f.Autumn && f.Spring && f.TexturesSummerSpring);
        EXPECT_EQ(coverCode(f), "1");
        EXPECT_EQ(f.AIWeatherOptionLast, f.WeatherLevel);
        EXPECT_EQ(f.GLighting, "Normal");
        EXPECT_TRUE(f.GFlightsPossible);
        EXPECT_EQ(fresh.writers.calls, std::vector<std::string>{"dynamic"});
        EXPECT_EQ(fresh.ui.texts("notice"), std::vector<std::string>{"Checking Weather...."});
        // Stops here on an empty list, because back() on an empty vector is undefined.
        ASSERT_FALSE(fresh.ui.calls.empty());
        EXPECT_EQ(fresh.ui.calls.back().kind, "closeNotice");
    }
}

TEST_F(SeasonalFrontModelTest, ASpringFrontWorsensThenRainsThenClearsWithItsThreeSentences) {
    // The first generation counts SpDay from 1 to 2, and the fourth reaches the front day 5 and
    // begins the front.
    s.SpDay = 1;
    s.SpFrontDay = 5;
    s.GCFS3QCMode = true;  // keeps each sentence bare
    std::vector<int> levels;
    std::vector<std::string> forecasts;
    std::vector<int> fronts;
    for (int i = 0; i < 7; ++i) {
        model.WeatherGen();
        levels.push_back(s.WeatherLevel);
        forecasts.push_back(s.GForecastText);
        fronts.push_back(s.SpFront);
        // Emptied by hand so that each recorded text belongs to its own generation and a silent
        // generation shows as an empty string.
        s.GForecastText.clear();
    }
    // SpDay 2, 3, 4; the front begins; SpFront 2; SpFront 3 (the half); SpFront 4 ends it.
    EXPECT_EQ(levels, (std::vector<int>{3, 4, 5, 6, 6, 5, 3}));
    // With the default duration of 4, the seventh generation counts SpFront to 4, ends the front
    // and sets the counter back, so the list closes with 0 and not with 4.
    EXPECT_EQ(fronts, (std::vector<int>{0, 0, 0, 1, 2, 3, 0}));
    EXPECT_EQ(forecasts, (std::vector<std::string>{
                             "", " clouds are brewing - weather will deteriorate in the next day or so", "",
                             " the rain will continue for a few days", "", "",
                             " weather will hold clear for some time so let's get cracking"}));
    EXPECT_FALSE(s.SpPrecip);
    EXPECT_EQ(s.SpDay, 0);

    // The upper ends of the draws: 5 two days before, 6 from the half.
    Fresh high;
    // SpDay goes from 2 to 3, two days before the front day 5. The low draw gave level 4 at this
    // point above, the high draw gives 5.
    high.state.GSeason = "Spring";
    high.state.SpDay = 2;
    high.state.SpFrontDay = 5;
    high.random.script({0.99f});
    high.model.WeatherGen();
    EXPECT_EQ(high.state.WeatherLevel, 5);
    // Puts the model inside a front by hand. SpFront counts from 2 to 3, the half of a duration of
    // 4, where the low draw gave 5 and the high one gives 6.
    high.state.SpPrecip = true;
    high.state.SpFront = 2;
    high.model.WeatherGen();
    EXPECT_EQ(high.state.WeatherLevel, 6);
}

// The generation that begins the front already counts as its first, so with a length of 1 the end
// follows in the same call. The text left behind is the ending sentence, not the one that
// announces rain or snow. The two autumn rows show that the clearing level still depends on the
// draw: 3 at 0.0 and 4 at 0.99.
TEST_F(SeasonalFrontModelTest, ADurationOfOneBeginsAndEndsTheFrontInOneGeneration) {
    struct Case { const char* season; float draw; int level; const char* ending; };
    const Case cases[] = {
        {"Spring", 0.99f, 3, " weather will hold clear for some time so let's get cracking"},
        {"Summer", 0.99f, 3, " clear weather is expected for at least a few days"},
        {"Autumn", 0.0f, 3, " the weather is clearing and reports indiucate that good weather should hold for a few days"},
        {"Autumn", 0.99f, 4, " the weather is clearing and reports indiucate that good weather should hold for a few days"},
        {"Winter", 0.99f, 4, " the worst is over - reports indicate that the weather will continue to improve"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.season) + " " + std::to_string(c.draw));
        Fresh fresh;
        SharedState& f = fresh.state;
        f.GSeason = c.season;
        // A single mission keeps the sentence bare, so it can be compared without a greeting and
        // sign-off.
        f.GSingleMissionMode = true;
        // The parameters and counters of all four seasons are set alike, which lets one set-up
        // serve each row; GSeason alone decides which of them the generation uses.
        f.SpringFrontDuration = f.SummerFrontDuration = f.AutumnFrontDuration = f.WinterFrontDuration = "1";
        f.SpDay = f.SDay = f.ADay = f.WDay = 4;
        f.SpFrontDay = f.SFrontDay = f.AFrontDay = f.WFrontDay = 5;
        fresh.random.script({c.draw});
        fresh.model.WeatherGen();
        EXPECT_EQ(f.WeatherLevel, c.level);
        EXPECT_EQ(f.GForecastText, c.ending);
        EXPECT_FALSE(f.SpPrecip || f.SPrecip || f.APrecip || f.WPrecip);
    }
}

TEST_F(SeasonalFrontModelTest, AutumnAndWinterLayTheirCoverByPrecipitationRate) {
    struct Case { const char* season; const char* rate; const char* duration; const char* thaw;
                  std::vector<std::string> covers; };
    const std::vector<Case> cases = {
        // Five front generations, the fifth the first of the thaw; 7T replaced by the thaw's end.
        {"Winter", "High", "5", "3", {"7F", "7F", "8", "8", "8", "8", "5"}},
        {"Winter", "Med", "5", "3", {"6", "6", "7F", "7F", "7T", "7T", "5"}},
        {"Winter", "Low", "5", "3", {"5", "5", "6", "6", "6", "6", "5"}},
        {"Autumn", "Med", "5", "3", {"4", "4", "4", "4", "4", "4", "3"}},
        {"Autumn", "Low", "5", "1", {"3", "3", "4", "4", "3", "3", "3"}},
        {"Autumn", "Heavy", "5", "1", {"3", "3", "4", "4", "3", "3", "3"}},  // any other word is Low
    };
    // Take winter at Med, duration 5 and thaw 3. WDay reaches 5 and the front begins: counts 1 and
    // 2 lay 6, counts 3 and 4 lie from the half on and lay 7F. Count 5 ends the front and is also
    // thaw day 1, so it lays 7T, as does thaw day 2. Thaw day 3 ends the thaw and brings back the
    // base cover 5. That makes 5 + 3 - 1 = 7 generations.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.season) + " " + c.rate);
        Fresh fresh;
        SharedState& f = fresh.state;
        f.GSeason = c.season;
        // Rate, duration and thaw go to both seasons' parameters, since a row names only the
        // season that runs.
        f.WinterPrecipRate = f.AutumnPrecipRate = c.rate;
        f.WinterFrontDuration = f.AutumnFrontDuration = c.duration;
        f.WinterThawRate = f.AutumnThawRate = c.thaw;
        f.WDay = f.ADay = 4;
        f.WFrontDay = f.AFrontDay = 5;
        std::vector<std::string> covers;
        for (std::size_t i = 0; i < c.covers.size(); ++i) {
            fresh.model.WeatherGen();
            covers.push_back(coverCode(f));
        }
        EXPECT_EQ(covers, c.covers);
    }
}

TEST_F(SeasonalFrontModelTest, AnAutumnThawOfOneStartsAndEndsWithTheFront) {
    s.GSeason = "Autumn";
    s.AutumnPrecipRate = "High";
    s.AutumnThawRate = "1";
    // Starts in the middle of a front instead of generating up to it. AFront counts to 5 and ends
    // the front, the thaw begins at 1, and as 1 is already its full length it ends too. Both flags
    // and both counters are therefore down after one call, and the cover is the autumn base.
    s.APrecip = true;
    s.AFront = 4;  // duration 5
    model.WeatherGen();
    EXPECT_FALSE(s.APrecip);
    EXPECT_FALSE(s.AThawing);
    EXPECT_EQ(s.AThaw, 0);
    EXPECT_EQ(s.AFront, 0);
    EXPECT_EQ(coverCode(s), "3");
}

TEST_F(SeasonalFrontModelTest, AnySeasonWordButSpringSummerAndAutumnRunsWinter) {
    // The season words are compared exactly, so lower case, an empty text and a foreign word all
    // land in the winter branch.
    for (const char* word : {"Winter", "", "winter", "Fall"}) {
        SCOPED_TRACE(word);
        Fresh fresh;
        fresh.state.GSeason = word;
        fresh.random.script({0.0f});
        fresh.model.WeatherGen();
        EXPECT_EQ(fresh.state.WDay, 1);
        EXPECT_EQ(fresh.state.WFrontDay, 3);
        // The sum shows that none of the other seasons' day counters moved.
        EXPECT_EQ(fresh.state.SpDay + fresh.state.SDay + fresh.state.ADay, 0);
        EXPECT_EQ(coverCode(fresh.state), "5");
    }
}

TEST_F(SeasonalFrontModelTest, TheDayLockRepeatsTheLastLevelAndHoldsTheClearDays) {
    // The lock holds only when the option is on and the last campaign day equals the current one;
    // the loop at the end of this test lifts one of the two conditions at a time.
    s.DayLock = "Day Lock On";
    s.CampaignDayLast = s.GDay;
    s.SpDay = 2;
    s.SpFrontDay = 6;
    s.AIWeatherOptionLast = 3;
    t.random.script({0.99f});
    model.WeatherGen();
    // The level comes from AIWeatherOptionLast, which keeps its value, so repeated generations on
    // a locked day give the same level each time.
    EXPECT_EQ(s.WeatherLevel, 3);
    EXPECT_EQ(s.AIWeatherOptionLast, 3);
    EXPECT_EQ(s.SpDay, 2);
    EXPECT_EQ(s.SpFrontDay, 6);
    EXPECT_FALSE(s.GForecastPending);
    EXPECT_EQ(coverCode(s), "1");

    // Winter in a thaw: the thaw does not advance either, and the cover is the season's base.
    s.GSeason = "Winter";
    // The same fixture moves on to winter while the lock still holds; the counters are one step
    // into a clear spell and one step into a thaw.
    s.WDay = 1;
    s.WFrontDay = 5;
    s.WThawing = true;
    s.WThaw = 1;
    model.WeatherGen();
    EXPECT_EQ(s.WDay, 1);
    EXPECT_EQ(s.WThaw, 1);
    EXPECT_TRUE(s.WThawing);
    EXPECT_EQ(coverCode(s), "5");

    // Another day, or the lock off, moves on.
    for (auto unlock : {+[](SharedState& x) { x.GDay += 1; }, +[](SharedState& x) { x.DayLock = "Day Lock Off"; }}) {
        // Each pass starts again from day 2, so SpDay 3 afterwards proves that exactly one day was
        // counted. The plus before each lambda in the loop head turns it into a plain function
        // pointer, which gives the list a single element type.
        s.SpDay = 2;
        s.GSeason = "Spring";
        unlock(s);
        model.WeatherGen();
        EXPECT_EQ(s.SpDay, 3);
        // Locks the day again for the next pass. The first pass moved GDay on, so CampaignDayLast
        // must catch up, or the second pass would be free for that reason and not because the
        // option is off.
        s.DayLock = "Day Lock On";
        s.CampaignDayLast = s.GDay;
    }
}

// The lock holds back clear days and thaws but not a running front, whose counter keeps rising.
// What it holds back is the end: the front outlives its duration until a generation on another
// day.
TEST_F(SeasonalFrontModelTest, UnderTheDayLockAFrontGoesOnAndEndsOnTheNextFreeDay) {
    s.GSeason = "Winter";
    s.DayLock = "Day Lock On";
    s.CampaignDayLast = s.GDay;
    s.WPrecip = true;
    s.WFront = 4;  // duration 5
    model.WeatherGen();
    // The counter has reached the duration of 5, which would end the front on a free day.
    EXPECT_EQ(s.WFront, 5);
    EXPECT_TRUE(s.WPrecip);
    EXPECT_EQ(s.WeatherLevel, 6);
    EXPECT_EQ(coverCode(s), "7F");  // Med, from the half
    model.WeatherGen();
    EXPECT_EQ(s.WFront, 6);
    EXPECT_TRUE(s.WPrecip);

    // On the free day the count is already past 5, so the end has to be tested as "at least the
    // duration"; a test for equality would miss it and the front would go on.
    s.GDay += 1;
    model.WeatherGen();
    EXPECT_FALSE(s.WPrecip);
    EXPECT_EQ(s.WFront, 0);
    EXPECT_TRUE(s.WThawing);
    EXPECT_EQ(s.WThaw, 1);
}

TEST_F(SeasonalFrontModelTest, ACounterStoredBeyondItsLengthEndsItsFrontOrThaw) {
    // A stored counter can lie above its length, for example when the duration was shortened in
    // between. The front must still end at the next generation instead of running on.
    s.SpPrecip = true;
    s.SpFront = 6;  // duration 4
    model.WeatherGen();
    EXPECT_FALSE(s.SpPrecip);
    EXPECT_EQ(s.SpFront, 0);
    EXPECT_EQ(s.WeatherLevel, 3);
    // This flight is neither quick combat nor a single mission, so the ending sentence is held for
    // announcement.
    EXPECT_TRUE(s.GForecastPending);

    s.GSeason = "Winter";
    s.WThawing = true;
    s.WThaw = 5;  // thaw length 3
    // WDay 1 against a front day of 6 keeps winter well away from a new front, so the base cover 5
    // can only come from the end of the thaw.
    s.WDay = 1;
    s.WFrontDay = 6;
    model.WeatherGen();
    EXPECT_FALSE(s.WThawing);
    EXPECT_EQ(s.WThaw, 0);
    EXPECT_EQ(coverCode(s), "5");
}

TEST_F(SeasonalFrontModelTest, AFrontCutOffByTheSeasonsEndLeavesNoCounterBehind) {
    // Winter is set and left again without a generation between, which stands for a season that
    // changes while its front is running.
    s.GSeason = "Winter";
    s.WPrecip = true;
    s.WFront = 2;
    s.GSeason = "Spring";
    model.WeatherGen();
    // Running spring already takes down winter's precipitation flag, although winter's counter
    // stays until winter runs again.
    EXPECT_FALSE(s.WPrecip);
    EXPECT_EQ(s.WFront, 2);  // the other season's state waits for its turn

    s.GSeason = "Winter";
    model.WeatherGen();
    // Once winter runs again, the leftover count is dropped and the season starts as on its first
    // day: WDay 1, and a front day drawn as 3 by the 0.0 draw.
    EXPECT_EQ(s.WFront, 0);
    EXPECT_EQ(s.WDay, 1);
    EXPECT_EQ(s.WFrontDay, 3);  // a new front is drawn
}

TEST_F(SeasonalFrontModelTest, QuickFlightsDropTheAnnouncement) {
    // The loop goes over pointers to members, so each pass raises exactly one of the two mode
    // flags.
    for (auto mode : {&SharedState::GCFS3QCMode, &SharedState::GSingleMissionMode}) {
        Fresh fresh;
        SharedState& f = fresh.state;
        f.GSeason = "Summer";
        // SDay counts from 4 to 5 and starts the front in this generation, which is when its
        // sentence is written.
        f.SDay = 4;
        f.SFrontDay = 5;
        f.*mode = true;
        fresh.model.WeatherGen();
        EXPECT_TRUE(f.SPrecip);
        // The text is still filled in, but the pending flag stays down and no greeting or sign-off
        // is added.
        EXPECT_FALSE(f.GForecastPending);
        EXPECT_EQ(f.GForecastText, " the rain will continue for a few days - expect poor visibility out there and check six");
    }
}

TEST_F(SeasonalFrontModelTest, TheForecastIsWrappedInTheGreetingAndSignOffOfThePilotsSide) {
    struct Case { const char* nation; const char* season; float greeting; float signOff; const char* text; };
    // The draws pick phrases in a way that fits int(5 * draw): 0.4 gives entry 2 and 0.6 gives
    // entry 3. France stands for the nations served by the English phrases.
    const Case cases[] = {
        {"Germany", "Winter", 0.4f, 0.4f,
         "Aufmerksamkeit jede!! Here is the latest from the Met Office: the weather is expected to deteriorate over "
         "the next few days with a high posibility of snow. Be careful out there - enemy activity has been very heavy "},
        {"Germany", "Autumn", 0.6f, 0.0f,
         "Before you go! Here is the latest from the Met Office:  a pressure system is building, so expect the weather "
         "to deteriorate over the next few days. Viel Glueck!"},
        {"Germany", "Spring", 0.0f, 0.6f,
         "JagdFlieger!!! Here is the latest from the Met Office:  clouds are brewing - weather will deteriorate in the "
         "next day or so. Weitemachen!"},
        {"Britain", "Summer", 0.2f, 0.4f,
         "Quiet Down Please! Here is the latest from the Met Office:  rain is expected in the next few days. Be careful "
         "out there - enemy activity has been particularly heavy of late "},
        {"France", "Autumn", 0.99f, 0.99f,
         "Quiet now!! Here is the latest from the Met Office:  a pressure system is building, so expect the weather to "
         "deteriorate over the next few days. Remember Chaps be on constant watch for the enemy!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.nation) + " " + c.season);
        Fresh fresh;
        SharedState& f = fresh.state;
        f.GPlayerNation = c.nation;
        f.GSeason = c.season;
        // Two clear days before the front: the level, its rise, then greeting, sign-off and sea state.
        f.SpDay = f.SDay = f.ADay = f.WDay = 2;
        // Day 2 counts to 3, two days short of the front day 5. On that day each of the four
        // seasons announces its coming front.
        f.SpFrontDay = f.SFrontDay = f.AFrontDay = f.WFrontDay = 5;
        fresh.random.script({0.0f, 0.0f, c.greeting, c.signOff, 0.0f});
        fresh.model.WeatherGen();
        EXPECT_TRUE(f.GForecastPending);
        // The whole text is compared, spacing included. Three of the sentences begin with a space
        // of their own, which gives two spaces after the colon, while the winter one does not.
        EXPECT_EQ(f.GForecastText, c.text);
    }
}

TEST_F(SeasonalFrontModelTest, AQuickFlightsSnowChoiceReplacesTheCover) {
    // The choice counts only in a quick flight and only where the season allows it. Light snow
    // lays 4 in autumn and leaves spring at 1, full snow leaves autumn at its base 3, and the last
    // row shows that a campaign flight ignores the choice. "6Q" is type 6 with the plain winter
    // textures, unlike the "6" a front lays.
    struct Case { const char* snow; const char* season; bool quick; const char* cover; };
    const Case cases[] = {
        {"Full Snow", "Winter", true, "8"},   {"Medium Snow", "Winter", true, "7T"},
        {"Light Snow", "Winter", true, "6Q"}, {"Light Snow", "Autumn", true, "4"},
        {"Light Snow", "Spring", true, "1"},  {"Full Snow", "Autumn", true, "3"},
        {"None", "Winter", true, "5"},        {"Full Snow", "Winter", false, "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.snow) + " " + c.season + (c.quick ? " quick" : ""));
        Fresh fresh;
        fresh.state.GSeason = c.season;
        fresh.state.GSnowCover = c.snow;
        fresh.state.GCFS3QCMode = c.quick;
        fresh.model.WeatherGen();
        EXPECT_EQ(coverCode(fresh.state), c.cover);
    }
}

TEST_F(SeasonalFrontModelTest, SeaStateAndAirFactorFollowTheLevel) {
    // The day lock repeats a level, so each level can be set directly.
    struct Case { int level; float draw; int seastate; int airFactor; };
    // Up to level 4 the expected sea states fit 1 + int(3 * draw), so 0.5 gives 2 and 0.99 gives
    // 3, while levels 5 and 6 give 4. The air factor drops from 2 to 1 between levels 3 and 4.
    const Case cases[] = {{1, 0.0f, 1, 2}, {2, 0.5f, 2, 2}, {3, 0.99f, 3, 2}, {4, 0.99f, 3, 1},
                          {5, 0.0f, 4, 1}, {6, 0.5f, 4, 1}};
    s.DayLock = "Day Lock On";
    s.CampaignDayLast = s.GDay;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        s.AIWeatherOptionLast = c.level;
        t.random.script({c.draw});
        model.WeatherGen();
        EXPECT_EQ(s.WeatherLevel, c.level);
        EXPECT_EQ(s.Seastate, c.seastate);
        EXPECT_EQ(s.GWeatherAirFactor, c.airFactor);
    }
}

TEST_F(SeasonalFrontModelTest, AClearDayCounterBeyondItsFrontDayStartsAgain) {
    s.SpDay = 8;
    s.SpFrontDay = 5;  // the season that runs
    s.SDay = 9;
    s.SFrontDay = 4;   // a season that waits
    s.ADay = 2;
    s.AFrontDay = 4;
    // SpDay 8 lies past the front day 5, so this generation sets it to 0 and does not count a day.
    // The check covers waiting seasons too: summer's 9 against 4 is cleared, while autumn's 2
    // against 4 is in order and stays.
    model.WeatherGen();
    EXPECT_EQ(s.SpDay, 0);
    EXPECT_EQ(s.SDay, 0);
    EXPECT_EQ(s.ADay, 2);
}

TEST_F(SeasonalFrontModelTest, AParameterThatIsNoWholeNumberTakesItsDefaultWithAWarning) {
    TempDir dir;
    ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    for (const char* text : {"x", "4.5", ""}) {
        SCOPED_TRACE(text);
        s.SpringFrontDuration = text;
        // Every pass ends the front, so the flag and the counter are put back before the next text
        // is tried. SpFront goes from 3 to 4 and ends the front only if the default of 4 is in
        // use.
        s.SpPrecip = true;
        s.SpFront = 3;  // the default duration 4 ends the front now
        model.WeatherGen();
        EXPECT_FALSE(s.SpPrecip);
    }
    // The log is closed before it is read, so that everything written is in the file.
    t.log.close();
    const std::string log = dir.read("QELLog.txt");
    EXPECT_NE(log.find("??Weather: SpringFrontDuration holds \"x\", not a whole number; using 4\r\n"), std::string::npos)
        << log;
    EXPECT_NE(log.find("holds \"4.5\""), std::string::npos);
    EXPECT_NE(log.find("holds \"\""), std::string::npos);
}

TEST_F(SeasonalFrontModelTest, TheStaticOptionChoosesTheWriter) {
    // The options share the model's context and the model looks at the choice in each generation,
    // so one model can switch writers back and forth. The first call shows that dynamic applies
    // before anything is selected.
    WorkshopsOptions options(t.context);
    model.WeatherGen();
    options.select(OptionControl::WeatherStatic);
    model.WeatherGen();
    options.select(OptionControl::WeatherDynamic);
    model.WeatherGen();
    EXPECT_EQ(writers.calls, (std::vector<std::string>{"dynamic", "static", "dynamic"}));
}

// Records the order of the keys written.
struct RecordingStore : MemorySettingsStore {
    // Notes the key and then hands the write on to the memory store, so the test can check the
    // order as well as read the values back.
    bool set(std::string_view app, std::string_view section, std::string_view key, std::string_view value) override {
        keys.emplace_back(key);
        return MemorySettingsStore::set(app, section, key, value);
    }
    std::vector<std::string> keys;
};

TEST(SaveDailySettings, WritesTheWeatherStateKeysInOrderAndTheyReadBack) {
    TestContext t;
    RecordingStore store;
    // Built by hand so that the recording store takes the place of the context's own settings;
    // everything else comes from t.
    AppContext context{t.state, store, t.registry, t.clock, t.random, t.ui, t.keys, t.process, t.silentSound, t.log};
    SharedState& s = t.state;
    // Nearly all numbers differ, so two keys that swapped their fields would show up when the
    // state is read back.
    s.WDay = 1; s.WFront = 2; s.WThaw = 3; s.WFrontDay = 4; s.WThawing = true; s.WPrecip = false;
    s.WeatherRandomNumber = 5; s.CampaignDayLast = 6;
    s.ADay = 7; s.AFront = 8; s.AThaw = 9; s.AFrontDay = 10; s.AThawing = false; s.APrecip = true;
    s.SDay = 11; s.SFront = 12; s.SFrontDay = 13; s.SPrecip = true;
    s.SpDay = 14; s.SpFront = 15; s.SpFrontDay = 16; s.SpPrecip = true;
    s.AIWeatherOptionLast = 6; s.SeasonalCoverType = 7; s.Seastate = 4;
    s.Winter = true;  // a cover flag: never saved

    RecordingWriters writers;
    SeasonalFrontModel model(context, writers);
    EXPECT_TRUE(model.Save_Daily_Settings());
    EXPECT_EQ(store.keys, (std::vector<std::string>{
                              "WDay", "WFront", "WThaw", "WFrontDay", "WThawing", "WPrecip", "WeatherRandomNumber",
                              "CampaignDayLast", "ADay", "AFront", "AThaw", "AFrontDay", "AThawing", "APrecip", "SDay",
                              "SFront", "SFrontDay", "SPrecip", "SpDay", "SpFront", "SpFrontDay", "SpPrecip",
                              "AIWeatherOptionLast", "AISeasonOptionLast", "Seastate"}));
    EXPECT_EQ(store.get("QELManager", "Settings", "WThawing", ""), "True");
    EXPECT_EQ(store.get("QELManager", "Settings", "WPrecip", ""), "False");
    // The cover type is stored under a key whose name differs from the field: SeasonalCoverType 7
    // is kept as AISeasonOptionLast.
    EXPECT_EQ(store.get("QELManager", "Settings", "AISeasonOptionLast", ""), "7");

    // A fresh run reads the same state back through the settings reading.
    TestContext next;
    // The second context shares nothing with the first but the store, so every value found in it
    // must have travelled through the saved settings.
    AppContext nextContext{next.state, store, next.registry, next.clock, next.random, next.ui, next.keys,
                           next.process, next.silentSound, next.log};
    WorkshopsOptions(nextContext).Get_Settings();
    const SharedState& r = next.state;
    EXPECT_EQ(std::vector<int>({r.WDay, r.WFront, r.WThaw, r.WFrontDay, r.WeatherRandomNumber, r.CampaignDayLast,
                                r.ADay, r.AFront, r.AThaw, r.AFrontDay, r.SDay, r.SFront, r.SFrontDay, r.SpDay,
                                r.SpFront, r.SpFrontDay, r.AIWeatherOptionLast, r.SeasonalCoverType, r.Seastate}),
              std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 6, 7, 4}));
    EXPECT_EQ(std::vector<bool>({r.WThawing, r.WPrecip, r.AThawing, r.APrecip, r.SPrecip, r.SpPrecip}),
              std::vector<bool>({true, false, false, true, true, true}));
    // Only the cover's type number is saved, so the flag set above does not come back.
    EXPECT_FALSE(r.Winter);
}

TEST(SaveDailySettings, ARefusedWriteIsReportedAndLogged) {
    TestContext t;
    TempDir dir;
    ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    // ADay is the ninth key in the write order, so the refusal comes in the middle of the save.
    // The call must return false and the log must name that key.
    t.settings.refuseKey("ADay");
    RecordingWriters writers;
    SeasonalFrontModel model(t.context, writers);
    EXPECT_FALSE(model.Save_Daily_Settings());
    t.log.close();
    EXPECT_NE(dir.read("QELLog.txt").find("!!Settings: the settings store could not keep the weather state (ADay)"),
              std::string::npos);
}

TEST(WeatherResetNow, ZeroesEverySeasonsStateAndNothingElse) {
    TestContext t;
    SharedState& s = t.state;
    // Every field the reset covers gets a value other than zero or false first, because an
    // untouched field would otherwise pass unnoticed.
    s.WDay = s.WFront = s.WThaw = s.WFrontDay = 3;
    s.ADay = s.AFront = s.AThaw = s.AFrontDay = 3;
    s.SDay = s.SFront = s.SFrontDay = 3;
    s.SpDay = s.SpFront = s.SpFrontDay = 3;
    s.WPrecip = s.WThawing = s.APrecip = s.AThawing = s.SPrecip = s.SpPrecip = true;
    s.CampaignDayLast = 9;
    s.AIWeatherOptionLast = 5;
    s.SeasonalCoverType = 8;
    s.Seastate = 4;
    s.WinterFull = true;
    s.WeatherRandomNumber = 7;
    RecordingWriters writers;
    SeasonalFrontModel(t.context, writers).WeatherResetNow();

    EXPECT_EQ(std::vector<int>({s.WDay, s.WFront, s.WThaw, s.WFrontDay, s.ADay, s.AFront, s.AThaw, s.AFrontDay,
                                s.SDay, s.SFront, s.SFrontDay, s.SpDay, s.SpFront, s.SpFrontDay}),
              std::vector<int>(14, 0));
    EXPECT_FALSE(s.WPrecip || s.WThawing || s.APrecip || s.AThawing || s.SPrecip || s.SpPrecip);
    // The last campaign day, level, cover type, sea state and random number must survive; their
    // values differ so that a mix-up would show.
    EXPECT_EQ(std::vector<int>({s.CampaignDayLast, s.AIWeatherOptionLast, s.SeasonalCoverType, s.Seastate,
                                s.WeatherRandomNumber}),
              std::vector<int>({9, 5, 8, 4, 7}));
    EXPECT_TRUE(s.WinterFull);
    // The reset works in memory alone. The zeroes reach the settings only through a later save.
    EXPECT_EQ(t.settings.keyCount("QELManager", "Settings"), 0u);
}

} // namespace
} // namespace qel
