/*
 * Runs the static weather picker against a small weather installation built on disk and checks the
 * file it chooses, the state it sets and the messages it shows. A pick goes from the level and
 * cover to a name list, from a random draw to an entry, and from that entry's file to the
 * weather's name, with fog drawn again outside the morning. Scripted draws make the entry
 * predictable, and the number of draws tells whether a fog was replaced. The failure cases damage
 * the installation in one place each and check that the error flag goes up while the earlier
 * weather name stays.
 */
#include "weather/static_weather_picker.h"

#include "support/test_context.h"
#include "weather_install.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace qel {
namespace {

using namespace test;

// Set to level 3 and ten in the morning, an hour at which a fog weather is no longer allowed to
// stand, so tests that leave the hour alone exercise the replacement.
struct StaticWeatherTest : ::testing::Test {
    TestContext t;
    SharedState& s = t.state;
    WeatherInstall install;
    StaticWeatherPicker picker{t.context};

    StaticWeatherTest() {
        install.useIn(s);
        s.GSeason = "Summer";
        s.GHour = 10;
        s.GDay = 3;
        s.WeatherLevel = 3;
        // A fog weather first, a clear one second: a draw below 0.5 takes the fog.
        install.nameList("Medium", {"MorningFog.xml", "MediumSky.xml"});
        install.stockWeather("MorningFog.xml", "Morning Fog", {"<Fog />"});
    }
    std::string errorBoxes() const { return ::testing::PrintToString(t.ui.texts("messageBox")); }
};

TEST_F(StaticWeatherTest, AFogWeatherStandsOnlyInTheMorning) {
    // In a campaign flight the hour decides, and fog stands from 4 to 9, both included. In quick
    // combat only time of day types 0 and 1 keep it.
    struct Case { bool quickCombat; int tod; int hour; std::string expected; };
    const std::vector<Case> cases{
        {false, 2, 6, "MorningFog.xml"}, {false, 2, 4, "MorningFog.xml"}, {false, 2, 9, "MorningFog.xml"},
        {false, 2, 10, "MediumSky.xml"}, {false, 2, 3, "MediumSky.xml"},
        // Quick combat goes by its own time of day, whatever the hour.
        {true, 0, 14, "MorningFog.xml"}, {true, 1, 14, "MorningFog.xml"}, {true, 2, 6, "MediumSky.xml"},
        {true, 3, 6, "MediumSky.xml"},   {true, 4, 6, "MediumSky.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.quickCombat ? "quick combat " + std::to_string(c.tod) : "campaign") + " at " +
                     std::to_string(c.hour));
        s.GCFS3QCMode = c.quickCombat;
        s.GQCTODType = c.tod;
        s.GHour = c.hour;
        // With two entries, 0.1 and 0.2 both take the fog and 0.8 takes the clear sky. Where fog
        // may stand the first draw is final; otherwise the third one ends the search.
        t.random.script({0.1f, 0.2f, 0.8f});
        picker.Pick_Static_Weather();
        ASSERT_FALSE(s.GDataFileError) << errorBoxes();
        EXPECT_EQ(s.GWeatherText, c.expected);
        EXPECT_EQ(s.GWeatherName, c.expected == "MorningFog.xml" ? "Morning Fog" : "Medium Sky");
    }
}

TEST_F(StaticWeatherTest, FogInLowerCaseIsNoFogWeather) {
    install.nameList("Medium", {"Morningfog.xml"});
    install.stockWeather("Morningfog.xml", "Mist", {"<Mist />"});
    picker.Pick_Static_Weather();
    EXPECT_EQ(s.GWeatherText, "Morningfog.xml");
    // The hour is 10, so a name recognised as fog would have been drawn again. The single draw
    // shows that the match on "Fog" minds the case.
    EXPECT_EQ(t.random.draws(), 1);
}

// The re-pick is bounded: at the bound the list's first clear entry is taken,
// or, in a list of fog alone, the last pick, and the log says so.
TEST_F(StaticWeatherTest, ReplacingFogEndsAfterABoundedNumberOfPicks) {
    TempDir logDir;
    ASSERT_TRUE(t.log.open(logDir.path() / "QELLog.txt"));
    t.random.script({0.0f});  // always the first entry, a fog
    picker.Pick_Static_Weather();
    EXPECT_EQ(s.GWeatherText, "MediumSky.xml");
    // Every draw gives the fog again, so the picker uses up its whole allowance before it falls
    // back to the clear entry.
    EXPECT_EQ(t.random.draws(), MAX_FOG_PICKS);

    install.nameList("Medium", {"MorningFog.xml", "EveningFog.xml"});
    install.stockWeather("EveningFog.xml", "Evening Fog", {"<Fog />"});
    // With two entries 0.9 takes the second, so the weather kept at the bound is the last one
    // picked and not the first in the list.
    t.random.script({0.9f});
    picker.Pick_Static_Weather();
    EXPECT_FALSE(s.GDataFileError) << errorBoxes();
    EXPECT_EQ(s.GWeatherText, "EveningFog.xml");
    t.log.close();
    const std::string log = logDir.read("QELLog.txt");
    EXPECT_NE(log.find("??Weather: 50 fog weathers picked from"), std::string::npos);
    EXPECT_NE(log.find("taking EveningFog.xml"), std::string::npos);
}

TEST_F(StaticWeatherTest, TheNameIsTakenFromTheFirstThreeLinesOnly) {
    install.nameList("Medium", {"Late.xml"});
    install.installFile("Late.xml", {"<?xml version=\"1.0\"?>", "<!-- stock -->", "<Weather Name=\"Third Line\">",
                                     "<BackgroundWeather>", "</BackgroundWeather>", "</Weather>"});
    picker.Pick_Static_Weather();
    EXPECT_FALSE(s.GDataFileError) << errorBoxes();
    EXPECT_EQ(s.GWeatherName, "Third Line");

    // A marker value, which shows below that a failed pick leaves the earlier name in place.
    s.GWeatherName = "Before";
    install.installFile("Late.xml", {"<?xml version=\"1.0\"?>", "<!-- stock -->", "<!-- -->",
                                     "<Weather Name=\"Fourth Line\">", "</Weather>"});
    picker.Pick_Static_Weather();
    EXPECT_TRUE(s.GDataFileError);
    // The list holds one message only, so the pick from the third line raised none.
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{"Weather Name not found"});
    EXPECT_EQ(t.ui.calls.back().icon, BoxIcon::Critical);
    EXPECT_EQ(s.GWeatherName, "Before");
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "CampaignDayLast", "none"), "3");  // from the first pick only
}

TEST(StaticWeatherFailures, SetTheErrorFlagAndKeepTheirMessages) {
    namespace fs = std::filesystem;
    // Each damage function changes one thing in a working installation. countText is what the
    // message shows after "Total Records: ", the count line as it was read: empty without a list,
    // "one" where it is no number, and "2" where the list holds fewer names than it claims.
    struct Case { std::string what; std::function<void(const WeatherInstall&)> damage; std::string countText; };
    const std::vector<Case> cases{
        {"no list", [](auto& in) { fs::remove(in.root() / "install/Campaigns/CampaignData/Weather/Good.txt"); }, ""},
        {"a count that is no number",
         [](auto& in) { in.file("install/Campaigns/CampaignData/Weather/Good.txt", {"one", "GoodSky.xml"}); }, "one"},
        {"a list shorter than its count",
         [](auto& in) { in.file("install/Campaigns/CampaignData/Weather/Good.txt", {"2", "GoodSky.xml"}); }, "2"},
        {"no weather file", [](auto& in) { fs::remove(in.root() / "install/Weather/GoodSky.xml"); }, "1"},
        {"an entry outside the weather folder", [](auto& in) { in.nameList("Good", {"../GoodSky.xml"}); }, "1"},
        {"a name that ends before it starts",
         [](auto& in) { in.installFile("GoodSky.xml", {"<Weather Name=>", "</Weather>"}); }, "1"},
        {"no sea textures", [](auto& in) { fs::remove_all(in.root() / "ZU1Rezirav/Sea/Calm"); }, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A context and an installation of its own for each case, so neither messages nor damage
        // carry over to the next.
        TestContext t;
        WeatherInstall install;
        install.useIn(t.state);
        // Level 1 picks from the Good list, the one that the cases damage.
        t.state.WeatherLevel = 1;
        t.state.GWeatherName = "Before";
        c.damage(install);
        StaticWeatherPicker(t.context).Pick_Static_Weather();
        EXPECT_TRUE(t.state.GDataFileError);
        EXPECT_EQ(t.ui.texts("messageBox"),
                  (std::vector<std::string>{
                      "Weather File Error, or Weather XML File missing. Try un-installing and re-installing QEL!",
                      t.state.GCampaignDataDir + "Weather\\Good.txt Total Records: " + c.countText}));
        EXPECT_EQ(t.ui.calls.front().icon, BoxIcon::Critical);
        // This holds even for the missing sea textures, where the weather file itself is intact,
        // so the name is taken over only once the rest has succeeded.
        EXPECT_EQ(t.state.GWeatherName, "Before");
        EXPECT_EQ(t.settings.keyCount("QELManager", "Settings"), 0u);
    }
}

TEST_F(StaticWeatherTest, ALevelOutsideOneToSixPicksNothingAndSetsTheErrorFlag) {
    s.WeatherLevel = 0;
    picker.Pick_Static_Weather();
    EXPECT_TRUE(s.GDataFileError);
    // The time of day is worked out before the level is looked at, so it is set although the pick
    // fails.
    EXPECT_TRUE(s.GTimeOfDayDay);
    EXPECT_EQ(t.random.draws(), 0);
}

TEST_F(StaticWeatherTest, LevelSixSnowsUnderAWinterCoverAndThePageSaysSo) {
    s.WeatherLevel = 6;
    s.GSeason = "Winter";
    // The cover is set by hand because the model that normally lays it does not run here. Level 6
    // would mean rain under another cover; under a winter one the pick comes from the snow list.
    s.Winter = true;
    s.Autumn = false;
    s.SeasonalCoverType = 5;
    s.GWeatherStats = true;
    s.GPlayerNation = "Germany";
    s.Seastate = 4;
    s.WDay = 2;
    picker.Pick_Static_Weather();
    ASSERT_FALSE(s.GDataFileError) << errorBoxes();
    EXPECT_EQ(s.GWeatherText, "WPrecipSky.xml");
    EXPECT_EQ(s.GWeatherName, "WPrecip Sky");
    EXPECT_EQ(s.GLighting, "Heavy");
    EXPECT_TRUE(s.GHeavySky);
    EXPECT_EQ(install.read("install/effects/fxtextures/HeavyWaves.dds"), "DDS Heavy\r\n");
    // Stops here if no page was shown, since the next lines read the first one.
    ASSERT_EQ(t.ui.pages.size(), 1u);
    // Heading and picture follow the pilot's side, while the text of the page stays English.
    EXPECT_EQ(t.ui.pages[0].heading, "WETTERREPORT");
    EXPECT_EQ(t.ui.pages[0].picture, "WeatherG");
    EXPECT_EQ(t.ui.pages[0].text1,
              "Weather: Snowing in Places\r\nWeather File: WPrecipSky.xml\r\n Lighting: Heavy\r\n SeaState: 4\r\n"
              " Seasonal Cover Type: Winter\r\n WinterDay: 2\r\n WinterThaw: 0\r\n WinterFront: 0\r\n"
              " WinterFrontLastDay: 0\r\n");
    // A successful pick records the current day, the value the day lock compares with GDay.
    EXPECT_EQ(s.CampaignDayLast, 3);
}

}  // namespace
}  // namespace qel
