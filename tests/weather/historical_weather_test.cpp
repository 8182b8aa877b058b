/*
 * Checks how the day's weather is taken from a yearly record file and passed on to the weather
 * pickers. Each test writes a record file made from Day values, sets date, season and nation in
 * the shared state and calls WeatherRead. RecordingWriters stands in for the pickers and notes
 * which one was called, so the tests see the hand-over without a weather file being made. A good
 * record sets level, forecast, cover and sea state before one picker runs; a bad one raises the
 * error flag, shows two boxes and calls no picker. The notice opened at the start is expected to
 * be closed in both outcomes.
 */
#include "weather/historical_weather.h"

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

// One day of the record, lines 4 to 11.
struct Day {
    // The date has no defaults, so a test has to give it. The fields after it can be left off from
    // the end: {9, 4, 1917, "3"} is a level 3 day with no forecast and no snow.
    int day, month, year;
    // Held as text, like the fields below, so that a test can also write values that are not
    // numbers, such as "rain".
    std::string level = "2";
    std::string forecast = "none";
    std::string airFactor = "2";
    std::string precipitation = "None";
    std::string snow = "None";
};

// A record file: count, 13 lines to a record (one line past the ones read).
std::string recordFile(const std::vector<Day>& days) {
    // The 13 must match the lines written for each day below: three leading lines, the eight
    // fields of Day, one unread line and EOR. Two days therefore give the 2 header lines and 26
    // more.
    std::string text = std::to_string(days.size()) + "\r\n13\r\n";
    int r = 0;
    for (const Day& d : days) {
        // Records are numbered from 1, and the error boxes count them the same way.
        ++r;
        for (const std::string& line :
             {std::to_string(r), std::string("12"), std::string("4"), std::to_string(d.day), std::to_string(d.month),
              std::to_string(d.year), d.level, d.forecast, d.airFactor, d.precipitation, d.snow,
              std::string("unread"), std::string("EOR")})
            text += line + "\r\n";
    }
    return text;
}

// The weather object is built from the context and the writers, so both are declared above it.
struct HistoricalWeatherTest : ::testing::Test {
    TestContext t;
    SharedState& s = t.state;
    TempDir dir;
    RecordingWriters writers;
    HistoricalWeather weather{t.context, writers};

    HistoricalWeatherTest() {
        // The folder must end with a backslash, because the rest of the path is appended to it
        // directly.
        s.GCampaignDataDir = dir.path().string() + "\\";
        s.GYear = 1917;
        s.GMonth = 4;
        s.GDay = 9;
        s.GSeason = "Spring";
        s.GPlayerNation = "Britain";
        t.random.script({0.0f});
    }
    // The name is written in lower case, while the program asks for
    // Weather\QELHistoricalWeather1917.txt. The file is found only if the lookup ignores case and
    // accepts backslashes.
    void record(const std::vector<Day>& days) { dir.write("weather/qelhistoricalweather1917.txt", recordFile(days)); }
    std::vector<std::string> boxes() const { return t.ui.texts("messageBox"); }
};

TEST_F(HistoricalWeatherTest, TheExactDateOrTheNextRecordedDayIsTaken) {
    // The records stand in order of date, and the first one not before the wanted day is taken. 8
    // April gets the record of the 9th, level 3. 30 April gets 1 May, level 4, so the month must
    // be compared before the day.
    record({{7, 4, 1917, "1"}, {9, 4, 1917, "3"}, {12, 4, 1917, "5"}, {1, 5, 1917, "4"}});
    struct Case { int day, month, level; };
    for (const Case& c : {Case{9, 4, 3}, Case{8, 4, 3}, Case{10, 4, 5}, Case{1, 1, 1}, Case{30, 4, 4}}) {
        SCOPED_TRACE(std::to_string(c.day) + "/" + std::to_string(c.month));
        s.GDay = c.day;
        s.GMonth = c.month;
        weather.WeatherRead();
        EXPECT_FALSE(s.GDataFileError) << ::testing::PrintToString(boxes());
        EXPECT_EQ(s.WeatherLevel, c.level);
        EXPECT_EQ(s.AIWeatherOptionLast, c.level);
    }
    // Five reads lead to five calls: each read hands over to a picker exactly once.
    EXPECT_EQ(writers.calls.size(), 5u);
    EXPECT_EQ(t.ui.texts("notice"), std::vector<std::string>(5, "Checking Historical Weather...."));
    EXPECT_EQ(t.ui.texts("closeNotice").size(), 5u);
}

// The option is set through the same context the reader uses, so the choice reaches it without
// being passed along.
TEST_F(HistoricalWeatherTest, TheStaticOptionChoosesTheStaticPicker) {
    record({{9, 4, 1917}});
    WorkshopsOptions(t.context).select(OptionControl::WeatherStatic);
    weather.WeatherRead();
    EXPECT_EQ(writers.calls, std::vector<std::string>{"static"});
}

// The 9th lies after both records, so the search runs off the end and reports number 3, one past
// the total of 2. "EOR" in the box comes from the last record that was read.
TEST_F(HistoricalWeatherTest, ADateAfterTheLastRecordFailsWithTheRecordAfterTheLast) {
    record({{7, 4, 1917}, {8, 4, 1917}});
    // Set to something other than the default, so that the check for "Normal" below proves that a
    // failure resets it.
    s.GLighting = "Heavy";
    weather.WeatherRead();
    EXPECT_TRUE(s.GDataFileError);
    const std::string path = s.GCampaignDataDir + "Weather\\QELHistoricalWeather1917.txt";
    EXPECT_EQ(boxes(), (std::vector<std::string>{
                           "Historical Weather Data File Error EOR Check = EOR Record Number 3",
                           path + " Total Records: 2 Lines Per Record: 13 Try reinstalling QEL to remove this error!"}));
    // Call 0 is the notice, which makes call 1 the first message box.
    EXPECT_EQ(t.ui.calls[1].icon, BoxIcon::Critical);
    EXPECT_EQ(s.GWeatherAirFactor, 2);
    EXPECT_TRUE(s.GFlightsPossible);
    EXPECT_EQ(s.GLighting, "Normal");
    EXPECT_TRUE(writers.calls.empty());
    EXPECT_EQ(t.ui.calls.back().kind, "closeNotice");
}

// The first box shows how far the reader came. A bad header gives record 0 and an empty EOR check;
// a bad value in a complete record gives that record's number and its EOR.
TEST_F(HistoricalWeatherTest, ADamagedRecordFailsTheSameWay) {
    struct Case { std::string what; std::string file; std::string firstBox; };
    const std::string eor = "Historical Weather Data File Error EOR Check = ";
    Day badLevel{9, 4, 1917, "9"};
    Day wordLevel{9, 4, 1917, "rain"};
    Day noFactor{9, 4, 1917, "2", "none", "many"};
    std::string noEor = recordFile({{9, 4, 1917}});
    // rfind takes the last "EOR" in the text, which is the end mark of the only record.
    noEor.replace(noEor.rfind("EOR"), 3, "EOF");
    const std::vector<Case> cases{
        {"level 9", recordFile({{8, 4, 1917}, badLevel}), eor + "EOR Record Number 2"},
        {"a level that is no number", recordFile({wordLevel}), eor + "EOR Record Number 1"},
        {"an air factor that is no number", recordFile({noFactor}), eor + "EOR Record Number 1"},
        {"no EOR", noEor, eor + "EOF Record Number 1"},
        {"a count that is no number", "many\r\n13\r\n", eor + " Record Number 0"},
        {"records of 11 lines", "1\r\n11\r\n", eor + " Record Number 0"},
        {"a short file", recordFile({{9, 4, 1917}}).substr(0, 40), eor + " Record Number 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TestContext fresh;
        // Copies the fixture's date, season and nation. The folder must be set after this, or the
        // copy would point it back at the fixture's own.
        fresh.state = s;
        TempDir files;
        fresh.state.GCampaignDataDir = files.path().string() + "\\";
        files.write("Weather/QELHistoricalWeather1917.txt", c.file);
        RecordingWriters none;
        HistoricalWeather(fresh.context, none).WeatherRead();
        EXPECT_TRUE(fresh.state.GDataFileError);
        // Asserted, since the next line reads the first element.
        ASSERT_EQ(fresh.ui.texts("messageBox").size(), 2u);
        EXPECT_EQ(fresh.ui.texts("messageBox")[0], c.firstBox);
        EXPECT_TRUE(none.calls.empty());
        EXPECT_EQ(fresh.ui.calls.back().kind, "closeNotice");
    }
}

// With no file for the year neither header line is read, so both totals in the second box are
// blank and not 0.
TEST_F(HistoricalWeatherTest, AMissingYearFails) {
    s.GYear = 1916;
    weather.WeatherRead();
    EXPECT_TRUE(s.GDataFileError);
    EXPECT_EQ(boxes().at(0), "Historical Weather Data File Error EOR Check =  Record Number 0");
    EXPECT_EQ(boxes().at(1), s.GCampaignDataDir +
                                 "Weather\\QELHistoricalWeather1916.txt Total Records:  Lines Per Record:  Try "
                                 "reinstalling QEL to remove this error!");
}

// The match is by exact spelling: "NoNe" counts as a forecast and is wrapped in the greeting,
// while an accepted spelling is stored as it stands.
TEST_F(HistoricalWeatherTest, OnlyTheThreeSpellingsOfNoneMeanNoForecast) {
    struct Case { std::string forecast; bool pending; };
    for (const Case& c : {Case{"none", false}, Case{"None", false}, Case{"NONE", false}, Case{"NoNe", true},
                          Case{"fog at dawn", true}}) {
        SCOPED_TRACE(c.forecast);
        record({{9, 4, 1917, "2", c.forecast}});
        weather.WeatherRead();
        EXPECT_EQ(s.GForecastPending, c.pending);
        if (c.pending)
            EXPECT_EQ(s.GForecastText, "Listen Up Chaps! Here is the latest from the Met Office: " + c.forecast +
                                           ". Good luck and God speed!");
        else
            EXPECT_EQ(s.GForecastText, c.forecast);
    }
}

// The same text is pending on a normal day. In this mode it is kept without the greeting and is
// not announced.
TEST_F(HistoricalWeatherTest, QuickFlightsDropTheForecast) {
    record({{9, 4, 1917, "2", "fog at dawn"}});
    s.GCFS3QCMode = true;
    weather.WeatherRead();
    EXPECT_FALSE(s.GForecastPending);
    EXPECT_EQ(s.GForecastText, "fog at dawn");
}

// Factor 0 calls the day off: the page, no forecast left for the briefing,
// and still the cover and the weather file for the day.
TEST_F(HistoricalWeatherTest, AnAirFactorOfZeroCallsOffTheDaysFlights) {
    // The ending goes by season and word: heavy falls are "precipitation" in autumn but
    // "snowfalls" in winter, and thundery weather brings "rain". A text that merely starts with
    // NONE adds no ending.
    struct Case { std::string season, nation, precipitation, heading, picture, ending; };
    const std::string called = "! Here is the latest from the Met Office: Unfortunately the weather is poor and all "
                               "operations for today have been called off - ALL FLIGHTS FOR TODAY ARE CANCELLED!!.";
    const std::vector<Case> cases{
        {"Autumn", "Britain", "Heavy", "WEATHER BRIEF: All Flights Cancelled!!", "Weather",
         " Heavy precipitation can be expected"},
        {"Summer", "Britain", "Thundery", "WEATHER BRIEF: All Flights Cancelled!!", "Weather",
         " Thundery rain can be expected"},
        {"Winter", "Germany", "Heavy", "WETTERSCHRIFTSATZ: All Flights Cancelled!! ", "WeatherG",
         " Heavy snowfalls can be expected"},
        {"Winter", "Britain", "NONE expected", "WEATHER BRIEF: All Flights Cancelled!!", "Weather", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season + " " + c.precipitation);
        record({{9, 4, 1917, "6", "storms", "0", c.precipitation}});
        s.GSeason = c.season;
        s.GPlayerNation = c.nation;
        // Pages and calls add up over the cases, so both are emptied before each read to let the
        // checks expect exactly one.
        t.ui.pages.clear();
        writers.calls.clear();
        weather.WeatherRead();
        EXPECT_FALSE(s.GFlightsPossible);
        EXPECT_FALSE(s.GForecastPending);
        EXPECT_EQ(s.GWeatherAirFactor, 0);
        // The British greeting has no mark of its own because the shared text begins with "!"; the
        // German one therefore ends up with three.
        const std::string greeting = c.nation == "Germany" ? "JagdFlieger!!" : "Listen Up Chaps";
        EXPECT_EQ(s.GForecastText, greeting + called + c.ending);
        ASSERT_EQ(t.ui.pages.size(), 1u);
        EXPECT_EQ(t.ui.pages[0].heading, c.heading);
        EXPECT_EQ(t.ui.pages[0].picture, c.picture);
        EXPECT_EQ(t.ui.pages[0].text1, s.GForecastText);
        EXPECT_EQ(writers.calls.size(), 1u);
        EXPECT_EQ(s.Seastate, 4);
    }
}

// The cover by season and the record's snow word; level 6 raises the
// season's own front flag and no other.
TEST_F(HistoricalWeatherTest, TheCoverFollowsTheSeasonAndTheExactSnowWord) {
    // In winter "Light" gives type 6, but "light" is not recognised and falls back to type 5. In
    // spring even "Heavy" leaves the ground free of snow. The blank season with "Heavy" gets full
    // winter cover, type 8, and winter's front flag.
    struct Case { std::string season, snow; int type; std::vector<std::string> flags; std::string front; };
    const std::vector<Case> cases{
        {"Spring", "Heavy", 1, {"Autumn", "Spring", "TexturesSummerSpring"}, "SpPrecip"},
        {"Summer", "None", 2, {"Autumn", "Summer", "TexturesSummerSpring"}, "SPrecip"},
        {"Autumn", "Light", 3, {"Autumn", "Spring", "TexturesAutumn"}, "APrecip"},
        {"Autumn", "Medium", 4, {"AutumnLight", "Spring", "TexturesAutumnLight"}, "APrecip"},
        {"Winter", "light", 5, {"Winter", "Spring", "TexturesWinter"}, "WPrecip"},
        {"Winter", "Light", 6, {"AutumnLight", "WinterLight", "Spring", "TexturesWinter"}, "WPrecip"},
        {"Winter", "Medium", 7, {"AutumnLight", "WinterMed", "Spring", "TexturesWinter"}, "WPrecip"},
        {"", "Heavy", 8, {"AutumnLight", "WinterFull", "Spring", "TexturesWinterFull"}, "WPrecip"},
    };
    // Pairs each name with a pointer to its member, so that the loop below can collect every
    // raised flag of the table. A flag that should have stayed down is then caught as well as one
    // that is missing.
    const std::vector<std::pair<std::string, bool SharedState::*>> named{
        {"Autumn", &SharedState::Autumn}, {"AutumnLight", &SharedState::AutumnLight},
        {"Winter", &SharedState::Winter}, {"WinterLight", &SharedState::WinterLight},
        {"WinterMed", &SharedState::WinterMed}, {"WinterFull", &SharedState::WinterFull},
        {"Summer", &SharedState::Summer}, {"Spring", &SharedState::Spring},
        {"TexturesSummerSpring", &SharedState::TexturesSummerSpring}, {"TexturesAutumn", &SharedState::TexturesAutumn},
        {"TexturesAutumnLight", &SharedState::TexturesAutumnLight}, {"TexturesWinter", &SharedState::TexturesWinter},
        {"TexturesWinterMed", &SharedState::TexturesWinterMed}, {"TexturesWinterFull", &SharedState::TexturesWinterFull},
        {"WPrecip", &SharedState::WPrecip}, {"APrecip", &SharedState::APrecip}, {"SPrecip", &SharedState::SPrecip},
        {"SpPrecip", &SharedState::SpPrecip}};
    for (const Case& c : cases) {
        // Level 5 is the counter-check: the cover is the same but no front flag may be up. The
        // state is reused from run to run, so the read must also clear the flags of the run
        // before.
        for (const std::string level : {"5", "6"}) {
            SCOPED_TRACE(c.season + " " + c.snow + " level " + level);
            record({{9, 4, 1917, level, "none", "1", "None", c.snow}});
            s.GSeason = c.season;
            s.SPrecip = s.WPrecip = true;  // a front of the model's is over
            weather.WeatherRead();
            std::vector<std::string> expected = c.flags;
            if (level == "6") expected.push_back(c.front);
            std::vector<std::string> set;
            for (const auto& [name, flag] : named)
                if (s.*flag) set.push_back(name);
            // Both lists are sorted because only their contents matter; the table and the cases
            // name the flags in different orders.
            std::sort(expected.begin(), expected.end());
            std::sort(set.begin(), set.end());
            EXPECT_EQ(set, expected);
            EXPECT_EQ(s.SeasonalCoverType, c.type);
        }
    }
}

// A winter record without snow would give type 5. The chosen "Full Snow" lifts it to type 8 in
// single mission mode, with the matching textures.
TEST_F(HistoricalWeatherTest, AQuickFlightsSnowReplacesTheRecordsCover) {
    record({{9, 4, 1917, "3", "none", "2", "None", "None"}});
    s.GSeason = "Winter";
    s.GSnowCover = "Full Snow";
    s.GSingleMissionMode = true;
    weather.WeatherRead();
    EXPECT_EQ(s.SeasonalCoverType, 8);
    EXPECT_TRUE(s.WinterFull && s.TexturesWinterFull);
}

// Up to level 4 the draw picks a state from 1 to 3: 0.5 gives 2 and 0.99 gives 3. At level 5 even
// the lowest draw, 0, gives 4.
TEST_F(HistoricalWeatherTest, TheSeaStateIsDrawnAndHeavyAboveLevelFour) {
    struct Case { std::string level; float draw; int sea; };
    for (const Case& c : {Case{"1", 0.0f, 1}, Case{"4", 0.5f, 2}, Case{"4", 0.99f, 3}, Case{"5", 0.0f, 4}}) {
        SCOPED_TRACE(c.level);
        record({{9, 4, 1917, c.level}});
        t.random.script({c.draw});
        weather.WeatherRead();
        EXPECT_EQ(s.Seastate, c.sea);
    }
}

}  // namespace
}  // namespace qel
