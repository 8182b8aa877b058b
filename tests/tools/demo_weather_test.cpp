/*
 * Runs the weather code on a freshly copied demo install: settings, seasonal model, dynamic and
 * static writers, weather lists and historical records. Most tests call installDemoWeather first,
 * which builds the folders and points the shared state at them; the writers and models then take
 * their paths and choices from that state and leave their results in it. Failures of the data
 * files are seen through GDataFileError, and the briefs shown to the player through the pages the
 * test UI collects.
 */
#include "demo_sea.h"
#include "demo_settings.h"
#include "demo_tree.h"

#include "data/record_file.h"
#include "platform/ini_settings_store.h"
#include "platform/text_file.h"
#include "support/temp_dir.h"
#include "support/test_context.h"
#include "weather/historical_weather.h"
#include "weather/seasonal_front_model.h"
#include "weather/weather_files.h"
#include "weather/weather_level_table.h"
#include "weather/weather_writers.h"
#include "weather/workshops_options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace qel {
namespace {

using namespace test;

// The demo's install and source folders as the builder lays them out, with
// the shared state pointed at them and the home field of No. 56 Squadron at
// Estrée-Blanche.
::testing::AssertionResult installDemoWeather(const TempDir& dir, SharedState& s) {
    // Shared by the three steps. The chain stops at the first one that writes nothing, so the text
    // reported comes from the step that failed.
    std::string error;
    if (demo::copyTree(QEL_DEMO_SOURCES "/install", dir.path() / "install", error) <= 0 ||
        demo::copyTree(QEL_DEMO_SOURCES "/source", dir.path() / "ZU1Rezirav", error) <= 0 ||
        demo::writeSeaTextures(dir.path() / "ZU1Rezirav", error) <= 0)
        return ::testing::AssertionFailure() << error;
    // The trailing backslash matters: the campaign data folder on the next line is made by plain
    // joining, so this must be set first.
    s.GInstallDir = (dir.path() / "install").string() + "\\";
    s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
    s.GScenerySourceDir = (dir.path() / "ZU1Rezirav").string();
    s.GHomeFieldLat = "N50*36'30";
    s.GHomeFieldLon = "E2*16'40";
    s.GPlayerNation = "Britain";
    s.GHour = 10;
    return ::testing::AssertionSuccess();
}

// The demo's first start reads the settings the installer left: the weather
// model starts from its default parameters and an empty season state, and
// its first generation runs on them and writes the flight's weather.
TEST(DemoWeather, TheInstallersSettingsGiveTheDefaultParametersAndAnEmptySeasonState) {
    TempDir dir;
    std::string error;
    ASSERT_EQ(demo::writeInstallerSettings(dir.path() / "settings.ini", error), 1) << error;
    IniSettingsStore store(dir.path() / "settings.ini");
    TestContext t;
    // Built by hand to swap in the INI-backed store, while everything else comes from the test
    // context. Settings are thus read from the installer's real file, and what the model saves can
    // be read back from the store below.
    AppContext context{t.state, store, t.registry, t.clock, t.random, t.ui, t.keys, t.process, t.silentSound, t.log};
    WorkshopsOptions(context).Get_Settings();

    const SharedState defaults;
    // A reference, not a copy: the checks after WeatherGen see the values it changed, while
    // defaults stays an untouched state to compare with.
    const SharedState& s = t.state;
    // Pointers to members let one loop compare each text setting with its freshly constructed
    // default, so a changed default needs no edit here.
    for (auto text : {&SharedState::SpringFrontPeriodMin, &SharedState::SpringFrontPeriodMax,
                      &SharedState::SummerFrontPeriodMin, &SharedState::SummerFrontPeriodMax,
                      &SharedState::AutumnFrontPeriodMin, &SharedState::AutumnFrontPeriodMax,
                      &SharedState::WinterFrontPeriodMin, &SharedState::WinterFrontPeriodMax,
                      &SharedState::SpringFrontDuration, &SharedState::SummerFrontDuration,
                      &SharedState::AutumnFrontDuration, &SharedState::WinterFrontDuration,
                      &SharedState::AutumnPrecipRate, &SharedState::WinterPrecipRate, &SharedState::AutumnThawRate,
                      &SharedState::WinterThawRate, &SharedState::DayLock})
        EXPECT_EQ(s.*text, defaults.*text);
    EXPECT_EQ(std::vector<int>({s.WDay, s.WFront, s.WThaw, s.WFrontDay, s.ADay, s.AFront, s.AThaw, s.AFrontDay,
                                s.SDay, s.SFront, s.SFrontDay, s.SpDay, s.SpFront, s.SpFrontDay}),
              std::vector<int>(14, 0));
    EXPECT_FALSE(s.WPrecip || s.WThawing || s.APrecip || s.AThawing || s.SPrecip || s.SpPrecip);

    // Comes after the settings checks and fills in the folders, home field, nation and hour that
    // the generation below runs with.
    ASSERT_TRUE(installDemoWeather(dir, t.state));
    FlightWeatherWriters writers(context);
    SeasonalFrontModel model(context, writers);
    t.state.GSeason = "Autumn";
    t.state.GDay = 1;
    model.WeatherGen();
    EXPECT_FALSE(s.GDataFileError) << ::testing::PrintToString(t.ui.texts("messageBox"));
    // One generation moves the autumn day from the 0 checked above to 1.
    EXPECT_EQ(s.ADay, 1);
    // The front day is held to a range, 4 to 7 inclusive, and not to one value.
    EXPECT_GE(s.AFrontDay, 4);
    EXPECT_LE(s.AFrontDay, 7);
    // The empty fallback makes a key that was never saved fail here, so this proves the day
    // reached the store as well as the state.
    EXPECT_EQ(store.get("QELManager", "Settings", "ADay", ""), "1");
    EXPECT_EQ(s.GWeatherText, "QELDynamicMissionWeather.xml");
}

// Every level under either cover writes its dynamic file and picks a static
// weather from the demo's lists, templates and stock weathers.
TEST(DemoWeather, EveryLevelWritesBothWaysOnTheDemoInstall) {
    TempDir dir;
    TestContext t;
    ASSERT_TRUE(installDemoWeather(dir, t.state));
    SharedState& s = t.state;
    s.GWind = true;
    s.GWeatherStats = true;
    // Fixed draws keep the random picks the same from run to run.
    t.random.script({0.1f, 0.7f, 0.4f, 0.95f, 0.25f});
    FlightWeatherWriters writers(t.context);
    for (bool snow : {false, true}) {
        // The same flag goes to weatherLevelRow below; the two must agree, or the expected list
        // name would be for the other cover.
        s.Winter = snow;
        for (int level = 1; level <= 6; ++level) {
            SCOPED_TRACE("level " + std::to_string(level) + (snow ? " snow" : ""));
            s.WeatherLevel = level;
            writers.Write_Dynamic_Weather();
            ASSERT_FALSE(s.GDataFileError) << ::testing::PrintToString(t.ui.texts("messageBox"));
            // Drops the trailing backslash and joins with forward slashes, since a backslash is an
            // ordinary file name character outside Windows.
            const auto written = readTextLines(s.GInstallDir.substr(0, s.GInstallDir.size() - 1) +
                                               "/Weather/QELDynamicMissionWeather.xml");
            ASSERT_TRUE(written);
            // The first line names the list of the level's row, which shows that the writer chose
            // the row for this level and cover.
            EXPECT_EQ(written->front(), "<Weather Name=\"QELDynamicWeather " +
                                            std::string(weatherLevelRow(level, snow)->list) + "\">");
            writers.Pick_Static_Weather();
            ASSERT_FALSE(s.GDataFileError) << ::testing::PrintToString(t.ui.texts("messageBox"));
            EXPECT_FALSE(s.GWeatherName.empty());
        }
    }
    // Two covers, six levels and two writers, with one page each: 2 * 6 * 2 = 24.
    EXPECT_EQ(t.ui.pages.size(), 24u);
}

TEST(DemoWeather, TheListsNameStockWeathersAndSomeAreFog) {
    TempDir dir;
    TestContext t;
    ASSERT_TRUE(installDemoWeather(dir, t.state));
    int fog = 0;
    for (const WeatherLevelRow& row : WEATHER_LEVELS) {
        SCOPED_TRACE(std::string(row.list));
        const CountedList list = readWeatherList(t.state, row.list);
        ASSERT_TRUE(list.ok());
        ASSERT_GE(list.count, 1);
        for (const std::string& entry : list.items) {
            SCOPED_TRACE(entry);
            const auto lines = readWeatherFolderLines(t.state, entry);
            EXPECT_TRUE(weatherNameOf(lines).has_value());
            EXPECT_FALSE(stockWeatherBody(lines).empty());
            // Matches "Fog" with that exact capital, and counts a weather again for each list that
            // names it.
            fog += entry.find("Fog") != std::string::npos ? 1 : 0;
        }
        // Each level's sea must be one of the demo's sea sets.
        EXPECT_NE(std::find(demo::seaSetNames().begin(), demo::seaSetNames().end(), row.sea),
                  demo::seaSetNames().end());
    }
    EXPECT_GE(fog, 2);
}

// The historical record of each demo year has one record a day, in order,
// with levels 1 to 6 and a few days without flights.
TEST(DemoWeather, TheHistoricalRecordsCoverEveryDayOfTheDemoYears) {
    using namespace std::chrono;
    for (int year : {1917, 1918}) {
        SCOPED_TRACE(year);
        const auto bytes = readFileBytes(std::string(QEL_DEMO_SOURCES) +
                                         "/install/Campaigns/CampaignData/Weather/QELHistoricalWeather" +
                                         std::to_string(year) + ".txt");
        ASSERT_TRUE(bytes);
        std::vector<std::string> lines;
        // Walks the calendar beside the file, one day per record. Counting in sys_days leaves
        // month lengths to the library: 31 January plus one day is 1 February.
        sys_days expected = sys_days{std::chrono::year{year} / January / 1};
        int grounded = 0;
        const RecordFileScan scan = scanRecordFile(
            *bytes, nullptr, EorCheck::EveryRecord, lines,
            [&](const std::vector<std::string>& record, int) {
                HistoricalDay day;
                const year_month_day ymd{expected};
                // The library's day and month convert explicitly to unsigned and not straight to
                // int, hence the double cast.
                const DayMonthYear date{static_cast<int>(unsigned(ymd.day())), static_cast<int>(unsigned(ymd.month())), year};
                // The visitor made for the expected date must accept this very record. After a
                // missing or doubled day the calendar and the file are out of step, and the
                // records that follow fail too.
                EXPECT_EQ(historicalDayVisitor(date, day)(record, 1), RecordStep::Take);
                EXPECT_EQ(std::tie(day.date.day, day.date.month), std::tie(date.day, date.month));
                grounded += day.airFactor == 0 ? 1 : 0;
                expected += days{1};
                // Next carries the scan on to the following record, so the whole file is checked
                // and not just the first match.
                return RecordStep::Next;
            },
            HISTORICAL_RECORD_LINES);
        EXPECT_TRUE(scan.ok()) << scan.detail;
        // Catches a file that ends early, which the checks inside the callback cannot notice: 365
        // records from 1 January 1917 must arrive at 1 January 1918.
        EXPECT_EQ(expected, sys_days{std::chrono::year{year + 1} / January / 1});
        EXPECT_GE(grounded, 3);
    }
}

TEST(DemoWeather, AGroundedDayOfTheRecordCallsOffTheFlightsAndStillWritesTheWeather) {
    TempDir dir;
    TestContext t;
    ASSERT_TRUE(installDemoWeather(dir, t.state));
    SharedState& s = t.state;
    s.GYear = 1917;
    s.GMonth = 8;
    s.GDay = 1;  // the rain of the first day of Third Ypres
    s.GSeason = "Summer";
    FlightWeatherWriters writers(t.context);
    HistoricalWeather(t.context, writers).WeatherRead();
    EXPECT_FALSE(s.GDataFileError) << ::testing::PrintToString(t.ui.texts("messageBox"));
    EXPECT_FALSE(s.GFlightsPossible);
    // Fatal on failure because the next line indexes the first page.
    ASSERT_EQ(t.ui.pages.size(), 1u);
    EXPECT_EQ(t.ui.pages[0].heading, "WEATHER BRIEF: All Flights Cancelled!!");
    // Calling off the flights does not skip the writing: the dynamic weather file is still the one
    // selected.
    EXPECT_EQ(s.GWeatherText, "QELDynamicMissionWeather.xml");
}

} // namespace
} // namespace qel
