#include "demo_settings.h"

#include "platform/ini_settings_store.h"
#include "support/temp_dir.h"
#include "support/test_context.h"
#include "weather/seasonal_front_model.h"
#include "weather/weather_writers.h"
#include "weather/workshops_options.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using namespace test;

// The demo's first start reads the settings the installer left: the weather
// model starts from its default parameters and an empty season state, and
// its first generation runs on them.
TEST(DemoWeather, TheInstallersSettingsGiveTheDefaultParametersAndAnEmptySeasonState) {
    TempDir dir;
    std::string error;
    ASSERT_EQ(demo::writeInstallerSettings(dir.path() / "settings.ini", error), 1) << error;
    IniSettingsStore store(dir.path() / "settings.ini");
    TestContext t;
    AppContext context{t.state, store, t.registry, t.clock, t.random, t.ui, t.keys, t.process, t.silentSound, t.log};
    WorkshopsOptions(context).Get_Settings();

    const SharedState defaults;
    const SharedState& s = t.state;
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

    StandInWeatherWriters writers(context);
    SeasonalFrontModel model(context, writers);
    t.state.GSeason = "Autumn";
    t.state.GDay = 1;
    model.WeatherGen();
    EXPECT_EQ(s.ADay, 1);
    EXPECT_GE(s.AFrontDay, 4);
    EXPECT_LE(s.AFrontDay, 7);
    EXPECT_EQ(store.get("QELManager", "Settings", "ADay", ""), "1");
}

} // namespace
} // namespace qel
