/*
 * Checks that the dynamic weather writer turns the day's settings into one XML weather file, and
 * that a failed write leaves the previous file untouched. A fixture prepares a test install and
 * fills the shared state with a summer morning near 50N 3E. A test then adjusts that state,
 * scripts the random draws where the result depends on chance, calls Write_Dynamic_Weather and
 * reads back the file, the flags, the saved settings or the page shown. Writer and test work on
 * the same state, so settings must be made before the call and results read after it. Failures are
 * tried in a fresh install each, and the arithmetic of the grid's origin is tested by itself.
 */
#include "weather/dynamic_weather_writer.h"

#include "platform/text_file.h"
#include "support/posix_only.h"
#include "support/test_context.h"
#include "weather_install.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#endif

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace qel {
namespace {

using namespace test;

// Set QEL_UPDATE_GOLDEN=1 to rewrite the golden files from the writer.
std::string golden(const std::string& name, const std::string& actual) {
    // With the variable set, the file is written before it is read, so the comparison passes
    // whatever the writer produced. A golden file that cannot be read gives a text with its path,
    // which then shows as the difference in the failed check.
    const std::filesystem::path file = std::filesystem::path(QEL_WEATHER_GOLDEN) / name;
    if (std::getenv("QEL_UPDATE_GOLDEN")) writeFileAtomic(file, actual);
    return readFileBytes(file).value_or("(no golden file " + file.string() + ")");
}

// Members are built in the order declared: s refers into t and the writer takes t.context, so t
// has to come first. Tests change s and the writer sees the change, since both reach the same
// state.
struct DynamicWeatherTest : ::testing::Test {
    TestContext t;
    SharedState& s = t.state;
    WeatherInstall install;
    DynamicWeatherWriter writer{t.context};

    DynamicWeatherTest() {
        install.useIn(s);
        // The minutes and seconds play no part in the grid: N50*12'30 and E3*40'0 give an origin
        // of 49 and 2 degrees.
        s.GHomeFieldLat = "N50*12'30";
        s.GHomeFieldLon = "E3*40'0";
        s.GSeason = "Summer";
        s.GHour = 10;
        s.GDay = 14;
        s.Seastate = 3;
        s.GWind = true;
        s.SeasonalCoverType = 2;
        // Autumn stands for the snowless ground cover here and is raised together with Summer; it
        // does not contradict GSeason.
        s.Autumn = s.Summer = s.TexturesSummerSpring = true;
    }
    // Reads the file from disk at each call, so lines kept from before a second write are out of
    // date.
    std::vector<std::string> fileLines() const { return splitCrlfLines(install.dynamicFile()); }
    std::vector<std::string> objectHeaders() const {
        std::vector<std::string> headers;
        // rfind with position 0 can match only at the start of the line, which makes it a test for
        // a prefix.
        for (const std::string& line : fileLines())
            if (line.rfind("<WeatherObject", 0) == 0) headers.push_back(line);
        return headers;
    }
};

// A level-2 day at 50N 3E: a 4 x 4 grid of 30-minute cells one degree apart,
// starting one degree south and west of the field; the wind on.
TEST_F(DynamicWeatherTest, ALevelTwoDayMatchesItsGoldenFile) {
    s.WeatherLevel = 2;
    // Level 2 picks from the Light list. Two entries give the scripted draws something to choose
    // between, so the golden file covers the picks as well as the grid.
    install.nameList("Light", {"LightSky.xml", "LightHaze.xml"});
    install.stockWeather("LightHaze.xml", "Light Haze", {"<Haze Depth=\"300\" />", "<CloudLayer Kind=\"Haze\" />"});
    t.random.script({0.3f, 0.7f, 0.1f, 0.9f, 0.55f});
    writer.Write_Dynamic_Weather();
    // Stops on failure and prints the message boxes as the reason, as the checks below would
    // otherwise compare a file that was not written.
    ASSERT_FALSE(s.GDataFileError) << ::testing::PrintToString(t.ui.texts("messageBox"));
    const std::string file = install.dynamicFile();
    EXPECT_EQ(file, golden("dynamic_level2.xml", file));
    EXPECT_EQ(objectHeaders().size(), 16u);
    EXPECT_EQ(s.GWeatherText, "QELDynamicMissionWeather.xml");
    EXPECT_EQ(s.GWeatherName, "QELDynamicWeather");
    EXPECT_EQ(s.GLighting, "Normal");
    // The day is kept in the state as a number and in the settings as text. The failure tests use
    // the empty settings as proof that nothing was saved.
    EXPECT_EQ(s.CampaignDayLast, 14);
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "CampaignDayLast", ""), "14");
}

// A level-6 day at 0 degrees east with the wind off: 64 cells of 15 minutes,
// the band from 45 to 60 minutes left out, longitude "W" and every wind 0.
TEST_F(DynamicWeatherTest, ALevelSixDayWithTheWindOffMatchesItsGoldenFile) {
    s.WeatherLevel = 6;
    s.GWind = false;
    // One degree less than 0 is -1, which is written as 1 degree W.
    s.GHomeFieldLon = "E0*30'0";
    t.random.script({0.2f, 0.8f, 0.45f, 0.05f, 0.6f, 0.95f, 0.35f});
    writer.Write_Dynamic_Weather();
    ASSERT_FALSE(s.GDataFileError) << ::testing::PrintToString(t.ui.texts("messageBox"));
    const std::string file = install.dynamicFile();
    EXPECT_EQ(file, golden("dynamic_level6.xml", file));
    const auto headers = objectHeaders();
    // Asserted before the loop, since a loop over an empty list would check nothing.
    ASSERT_EQ(headers.size(), 64u);
    for (const std::string& header : headers) EXPECT_NE(header.find("Windspeed=\"0\" windDir=\"0\""), std::string::npos);
    EXPECT_EQ(s.GWindDirection, 0);
    EXPECT_EQ(s.GLighting, "Heavy");
    EXPECT_TRUE(s.GHeavySky);
}

// The lines of an object are checked by their distance from its opening line i: <Bounds> at i + 1,
// the points at i + 2 to i + 5 and </Bounds> at i + 6.
TEST_F(DynamicWeatherTest, EveryObjectHasFourPointsInTheOrderOfTheFormat) {
    for (int level : {1, 3}) {
        SCOPED_TRACE(level);
        s.WeatherLevel = level;
        writer.Write_Dynamic_Weather();
        const auto lines = fileLines();
        size_t objects = 0;
        for (size_t i = 0; i < lines.size(); ++i) {
            if (lines[i].rfind("<WeatherObject", 0) != 0) continue;
            ++objects;
            ASSERT_EQ(lines[i + 1], "<Bounds>");
            for (size_t p = 2; p < 6; ++p) EXPECT_EQ(lines[i + p].rfind("<Point Lat=\"N", 0), 0u);
            EXPECT_EQ(lines[i + 6], "</Bounds>");
        }
        EXPECT_EQ(objects, level == 1 ? 16u : 64u);
    }
    // The first object of the 50N 3E example, level 3: 15-minute cells.
    const auto lines = fileLines();
    // The file is still the one of level 3, the last round of the loop. The points run north-west,
    // north-east, south-west, south-east: the edge at N49 15 comes first, then the one at N49 0,
    // each from E2 0 to E2 15.
    const auto first = std::find(lines.begin(), lines.end(), "<Bounds>");
    ASSERT_NE(first, lines.end());
    EXPECT_EQ(std::vector<std::string>(first + 1, first + 5),
              (std::vector<std::string>{"<Point Lat=\"N49 15\" Lon=\"E2 0\" />", "<Point Lat=\"N49 15\" Lon=\"E2 15\" />",
                                        "<Point Lat=\"N49 0\" Lon=\"E2 0\" />", "<Point Lat=\"N49 0\" Lon=\"E2 15\" />"}));
}

TEST_F(DynamicWeatherTest, TheDaysWindNeverBlowsFromTheSouthernQuarter) {
    s.WeatherLevel = 1;
    struct Case { float draw; int direction; };
    // d = nearest(Rnd x 358) + 1, folded about 180 between 90 and 270.
    for (const Case& c : {Case{0.0f, 1}, Case{0.2f, 73}, Case{0.25f, 89}, Case{0.5f, 0}, Case{0.8f, 287},
                          Case{0.999f, 359}}) {
        SCOPED_TRACE(c.draw);
        t.random.script({c.draw});
        writer.Write_Dynamic_Weather();
        EXPECT_EQ(s.GWindDirection, c.direction);
    }
}

// Outside quick combat the hour and the season decide and the tod is ignored: with tod 2, 5
// o'clock in summer is dawn. In quick combat the tod alone decides, so 1 gives day even at 3
// o'clock, and 1 and 2 both mean day.
TEST_F(DynamicWeatherTest, TheTimeOfDayFollowsTheHourOrTheQuickCombatsChoice) {
    struct Case { bool quickCombat; int tod; std::string season; int hour; std::string expected; };
    const std::vector<Case> cases{
        {false, 2, "Summer", 5, "dawn"},  {false, 2, "Summer", 6, "day"},  {false, 2, "Winter", 7, "dawn"},
        {false, 2, "Autumn", 8, "day"},   {false, 2, "Spring", 15, "day"}, {false, 2, "Spring", 16, "dusk"},
        {true, 0, "Summer", 12, "dawn"},  {true, 1, "Summer", 3, "day"},   {true, 2, "Summer", 20, "day"},
        {true, 3, "Summer", 10, "dusk"},  {true, 4, "Winter", 10, "night"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.season + " " + std::to_string(c.hour) + " tod " + std::to_string(c.tod));
        s.GCFS3QCMode = c.quickCombat;
        s.GQCTODType = c.tod;
        s.GSeason = c.season;
        s.GHour = c.hour;
        s.WeatherLevel = 7;  // the flags are set whatever the level
        writer.Write_Dynamic_Weather();
        // Joins the names of all raised flags. Two flags at once would give a text such as
        // "dawnday", and a flag left over from the case before would fail the check in the same
        // way.
        const std::string got = std::string(s.GTimeOfDayDawn ? "dawn" : "") + (s.GTimeOfDayDay ? "day" : "") +
                                (s.GTimeOfDayDusk ? "dusk" : "") + (s.GTimeOfDayNight ? "night" : "");
        EXPECT_EQ(got, c.expected);
    }
}

// 0 and 7 lie just outside the valid range. The time of day is set even so, which shows that it is
// worked out before the level is refused.
TEST_F(DynamicWeatherTest, ALevelOutsideOneToSixWritesNothingAndSetsTheErrorFlag) {
    for (int level : {0, 7}) {
        SCOPED_TRACE(level);
        // Cleared in each round, so that the flag seen below was raised by this call.
        s.GDataFileError = false;
        s.WeatherLevel = level;
        writer.Write_Dynamic_Weather();
        EXPECT_TRUE(s.GDataFileError);
        EXPECT_TRUE(s.GTimeOfDayDay);
        EXPECT_FALSE(std::filesystem::exists(install.root() / "install/Weather/QELDynamicMissionWeather.xml"));
        EXPECT_EQ(t.settings.keyCount("QELManager", "Settings"), 0u);
    }
}

// The season stays Summer in both runs. Swapping the cover flag Autumn for AutumnLight is enough
// to turn SPrecip into WPrecip in the name.
TEST_F(DynamicWeatherTest, LevelSixSnowsUnderASnowCoverAndRainsOtherwise) {
    s.WeatherLevel = 6;
    writer.Write_Dynamic_Weather();
    EXPECT_EQ(fileLines().front(), "<Weather Name=\"QELDynamicWeather SPrecip\">");
    s.Autumn = false;
    s.AutumnLight = true;
    writer.Write_Dynamic_Weather();
    EXPECT_EQ(fileLines().front(), "<Weather Name=\"QELDynamicWeather WPrecip\">");
}

// The closing "/>" of the template's line becomes ">", so that the body of a stock weather can
// stand inside the element before its closing tag. The XML comment ahead of the background is
// passed over.
TEST_F(DynamicWeatherTest, TheBackgroundLineIsTakenFromTheTemplateAndOpened) {
    s.WeatherLevel = 1;
    install.installFile("QELGoodskybox.xml", {"<Weather Name=\"QELGood\">", "<!-- the background follows -->",
                                              "<BackgroundWeather Visibility=\"9\" />", "</Weather>"});
    writer.Write_Dynamic_Weather();
    const auto lines = fileLines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[1], "<BackgroundWeather Visibility=\"9\" >");
    EXPECT_EQ(lines[2], "<CloudLayer Kind=\"Good\" />");
    EXPECT_EQ(lines[3], "</BackgroundWeather>");
}

// A failure leaves the old file as it was and is reported; nothing is saved.
TEST(DynamicWeatherFailures, LeaveTheOldFileWholeAndSetTheErrorFlag) {
    namespace fs = std::filesystem;
    // Each case spoils a sound install in one place: damage may change the files, the state or
    // both.
    struct Case { std::string what; std::function<void(const WeatherInstall&, SharedState&)> damage; };
    const std::vector<Case> cases{
        {"no template", [](auto& in, auto&) { fs::remove(in.root() / "install/Weather/QELGoodskybox.xml"); }},
        {"a template closed before its background",
         [](auto& in, auto&) {
             // The search for the background ends at </Weather>, so a line after it does not
             // count.
             in.installFile("QELGoodskybox.xml", {"<Weather Name=\"QELGood\">", "</Weather>", "<BackgroundWeather />"});
         }},
        {"no background in the first 10 lines",
         [](auto& in, auto&) {
             std::vector<std::string> lines{"<Weather Name=\"QELGood\">"};
             for (int i = 0; i < 9; ++i) lines.push_back("<!-- -->");
             lines.push_back("<BackgroundWeather />");
             in.installFile("QELGoodskybox.xml", lines);
         }},
        {"no list", [](auto& in, auto&) { fs::remove(in.root() / "install/Campaigns/CampaignData/Weather/Good.txt"); }},
        {"a count that is no number",
         [](auto& in, auto&) { in.file("install/Campaigns/CampaignData/Weather/Good.txt", {"x", "GoodSky.xml"}); }},
        {"a list shorter than its count",
         [](auto& in, auto&) { in.file("install/Campaigns/CampaignData/Weather/Good.txt", {"3", "GoodSky.xml"}); }},
        {"an entry that leaves the weather folder", [](auto& in, auto&) { in.nameList("Good", {"..\\QELINI.txt"}); }},
        {"an entry with a folder", [](auto& in, auto&) { in.nameList("Good", {"Sub\\GoodSky.xml"}); }},
        // Met while the cells are written, after the background was taken.
        {"a stock weather missing halfway", [](auto& in, auto&) { in.nameList("Good", {"GoodSky.xml", "Gone.xml"}); }},
        {"a stock weather that never closes",
         [](auto& in, auto&) {
             in.installFile("GoodSky.xml", {"<Weather Name=\"Good\">", "<BackgroundWeather>", "<Cloud />"});
         }},
        {"a home field that cannot be read", [](auto&, auto& s) { s.GHomeFieldLat = "N50"; }},
    };
    // These are the bytes installFile is expected to leave below, since the check compares the
    // whole file and not only its lines.
    const std::string old = WeatherInstall::joined({"<Weather Name=\"Yesterday\">", "</Weather>"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new context and install for each case keep one damage from reaching the next.
        TestContext t;
        WeatherInstall install;
        install.useIn(t.state);
        t.state.GHomeFieldLat = "N50*0'0";
        t.state.GHomeFieldLon = "E3*0'0";
        t.state.WeatherLevel = 1;
        install.installFile("QELDynamicMissionWeather.xml", {"<Weather Name=\"Yesterday\">", "</Weather>"});
        t.random.script({0.0f, 0.0f, 0.9f});  // the first cell's pick takes the second entry
        // Runs after the set-up, as one case overwrites the home field set above.
        c.damage(install, t.state);
        DynamicWeatherWriter(t.context).Write_Dynamic_Weather();
        EXPECT_TRUE(t.state.GDataFileError);
        EXPECT_EQ(t.ui.texts("messageBox"),
                  std::vector<std::string>{"Dynamic Weather File Error, or Dynamic Weather XML File missing. Try "
                                           "un-installing and re-installing QEL!"});
        EXPECT_EQ(install.dynamicFile(), old);
        EXPECT_EQ(t.settings.keyCount("QELManager", "Settings"), 0u);
    }
}

// The file-size limit stops the writer in the middle of the new file: once by
// killing the process, as a crash would, and once by failing the write.
TEST_F(DynamicWeatherTest, AWriteStoppedHalfWayLeavesTheOldFileWhole) {
    QEL_POSIX_ONLY("the writer is stopped by the file-size limit and its signal");
#ifndef _WIN32
    // The code from here on is compiled only off Windows, because setrlimit and SIGXFSZ belong to
    // POSIX.
    s.WeatherLevel = 3;
    std::vector<std::string> body;
    // The 200 lines come to 4,490 bytes with their line ends. Written 65 times, for the background
    // and 64 cells, they make about 292,000 bytes, so the limit of 100,000 falls inside the file.
    for (int i = 0; i < 200; ++i) body.push_back("<Cloud Index=\"" + std::to_string(i) + "\" />");
    install.stockWeather("MediumSky.xml", "Medium", body);
    install.installFile("QELDynamicMissionWeather.xml", {"<Weather Name=\"Yesterday\">", "</Weather>"});
    const std::string old = install.dynamicFile();
    // Meant for a child process only: it lowers the file-size limit, changes the signal's handling
    // and does not return. With the default action SIGXFSZ kills the process at the limit; when it
    // is ignored, the write itself fails and the writer can report it.
    auto writeUnderLimit = [this](bool killed) {
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 100000;  // the new file is about 300 kB
        setrlimit(RLIMIT_FSIZE, &limit);
        signal(SIGXFSZ, killed ? SIG_DFL : SIG_IGN);
        writer.Write_Dynamic_Weather();
        // The child's memory is lost to the parent, so the flag travels as the exit code. _Exit
        // ends the child at once, without exit handlers or destructors.
        std::_Exit(s.GDataFileError ? 1 : 0);
    };
    // EXPECT_EXIT runs the call in a child, so the limit and the signal action do not reach this
    // process, while the file on disk is the same for both.
    EXPECT_EXIT(writeUnderLimit(true), ::testing::KilledBySignal(SIGXFSZ), "");
    EXPECT_EQ(install.dynamicFile(), old);
    EXPECT_EXIT(writeUnderLimit(false), ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(install.dynamicFile(), old);

    // Without the limit the write succeeds, so nothing the two stopped runs left behind gets in
    // the way of a later one.
    writer.Write_Dynamic_Weather();
    EXPECT_FALSE(s.GDataFileError);
    EXPECT_NE(install.dynamicFile(), old);
#endif
}

// Level 1 needs the Calm folder. The settings stay empty when it is gone, which shows that they
// are saved only after the textures have been copied.
TEST_F(DynamicWeatherTest, MissingSeaTexturesFailAfterTheFileIsWritten) {
    s.WeatherLevel = 1;
    std::filesystem::remove_all(install.root() / "ZU1Rezirav/Sea/Calm");
    writer.Write_Dynamic_Weather();
    EXPECT_TRUE(s.GDataFileError);
    EXPECT_EQ(t.settings.keyCount("QELManager", "Settings"), 0u);
}

TEST_F(DynamicWeatherTest, TheFileIsCreatedWhenAbsentAndLongBodiesAreWrittenInFull) {
    s.WeatherLevel = 3;
    std::vector<std::string> body;
    for (int i = 0; i < 1500; ++i) body.push_back("<Cloud Index=\"" + std::to_string(i) + "\" />");
    install.stockWeather("MediumSky.xml", "Medium", body);
    writer.Write_Dynamic_Weather();
    ASSERT_FALSE(s.GDataFileError);
    const auto lines = fileLines();
    // The background and 64 cells, each carrying the whole body.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "<Cloud Index=\"1499\" />"), 65);
    // The 3 lines are the opening <Weather> and the two tags of the background; the last 1 is
    // </Weather>. A cell adds 8 lines around its body: its own two tags, the two of <Bounds> and
    // four points. That makes 1,503 + 64 x 1,508 + 1 = 98,016 lines.
    EXPECT_EQ(lines.size(), 3u + 1500u + 64u * (8u + 1500u) + 1u);
    EXPECT_EQ(lines.back(), "</Weather>");
}

// Level 5 takes the Medium waves where level 1 takes Calm, although Seastate is 3 in both tests:
// the folder goes by the weather level.
TEST_F(DynamicWeatherTest, TheSeaTexturesOfTheLevelAreCopied) {
    s.WeatherLevel = 5;
    writer.Write_Dynamic_Weather();
    ASSERT_FALSE(s.GDataFileError);
    EXPECT_EQ(install.read("install/effects/fxtextures/MediumWaves.dds"), "DDS Medium\r\n");
    EXPECT_EQ(install.read("install/effects/fxtextures/MediumWaves.txt"), "Medium\r\n");
    EXPECT_TRUE(s.GHeavySky);  // "Overcast"
}

TEST_F(DynamicWeatherTest, TheStatisticsPageShowsTheLastCellsSpeedAndTheDaysWind) {
    s.GWeatherStats = true;
    s.WeatherLevel = 2;
    // SPrecip is what puts "Front: Raining" on the page; the cover type 2 from the fixture is
    // shown as "Summer".
    s.SPrecip = true;
    s.SDay = 4;
    s.SFront = 2;
    // The day's wind: nearest(0.5 x 358) + 1 = 180, folded to 0; every cell
    // draws speed nearest(0.5 x 2) + 1 = 2 and no turn.
    t.random.script({0.5f});
    writer.Write_Dynamic_Weather();
    ASSERT_EQ(t.ui.pages.size(), 1u);
    EXPECT_EQ(t.ui.pages[0].heading, "WEATHER STATISTICS");
    EXPECT_EQ(t.ui.pages[0].picture, "Weather");
    EXPECT_EQ(t.ui.pages[0].text1,
              "Weather: Light Clouds\r\n Lighting: Normal\r\n SeaState: 3\r\n Seasonal Cover Type: Summer\r\n"
              " Front: Raining\r\n SummerDay: 4\r\n SummerFront: 2\r\n Average Windspeed Knots: 2\r\n"
              " Average WindDirection (degrees): 0");

    // Pages pile up in the test's list, so the second call's page is at index 1. With the wind off
    // both figures are 0, although draws of 0.5 are still scripted.
    s.GPlayerNation = "Germany";
    s.GWind = false;
    writer.Write_Dynamic_Weather();
    ASSERT_EQ(t.ui.pages.size(), 2u);
    EXPECT_EQ(t.ui.pages[1].heading, "WETTERREPORT");
    EXPECT_EQ(t.ui.pages[1].picture, "WeatherG");
    EXPECT_NE(t.ui.pages[1].text1.find("Knots: 0\r\n Average WindDirection (degrees): 0"), std::string::npos);
}

// The number falls by one on either side of the meridian: E3 gives 2 E and W2 gives 1 W. From E0
// it would be -1, so the hemisphere changes and the result is 1 W; W1 gives 0 and keeps its W.
TEST(GridOrigin, StartsOneDegreeSouthAndOneDegreeLowerInLongitudeNumber) {
    struct Case { std::string lat, lon; int latDeg, lonDeg; char hemisphere; };
    for (const Case& c : {Case{"N50*12'30", "E3*40'0", 49, 2, 'E'}, Case{"N50*0'0", "E0*30'0", 49, 1, 'W'},
                          Case{"N51*0'0", "W1*5'0", 50, 0, 'W'}, Case{"N51*0'0", "W2*5'0", 50, 1, 'W'}}) {
        SCOPED_TRACE(c.lat + " " + c.lon);
        const auto origin = gridOrigin(c.lat, c.lon);
        ASSERT_TRUE(origin);
        EXPECT_EQ(origin->latDeg, c.latDeg);
        EXPECT_EQ(origin->lonDeg, c.lonDeg);
        EXPECT_EQ(origin->hemisphere, c.hemisphere);
    }
    // A position that cannot be read gives no origin instead of a default one.
    EXPECT_FALSE(gridOrigin("", "E3*0'0"));
}

}  // namespace
}  // namespace qel
