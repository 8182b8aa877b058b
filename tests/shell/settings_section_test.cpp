/*
 * Checks the way of the options between the shared state and the settings store: a reading fills
 * the state from stored texts or defaults, a save writes the Settings and Patch sections, and
 * reset and clear bring back defaults or drop keys. Choosing an option changes a button and the
 * variables that follow from it, so tests look at both. Another run of the program is imitated by
 * a new SharedState and context on the same store. Keys are read in a fixed order and a bad value
 * does not stop the reading, so a later key can overrule an earlier one.
 */
#include "shell/settings_section.h"

#include "platform/ini_settings_store.h"
#include "shell/settings_table.h"
#include "support/temp_dir.h"
#include "support/test_context.h"
#include "weather/workshops_options.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using C = OptionControl;

// A store whose writes start failing after a given number of them.
class FailingStore : public MemorySettingsStore {
public:
    // Large enough that no write fails until a test sets its own number.
    int writesLeft = 1 << 30;
    bool set(std::string_view app, std::string_view section, std::string_view key, std::string_view value) override {
        // The count is tested before it drops. With 3 left, three writes see 3, 2 and 1 and pass;
        // the fourth sees 0 and is refused, and so is each one after it until the count is set
        // again.
        if (writesLeft-- <= 0) return false;
        return MemorySettingsStore::set(app, section, key, value);
    }
};

struct SettingsFixture : ::testing::Test {
    test::TestContext t;
    // A short name for t.state, not a copy. It has to be declared after t, as has options, which
    // works on the same context.
    SharedState& s = t.state;
    WorkshopsOptions options{t.context};

    // These helpers go straight to the store, so they show the saved text and not what a reading
    // would make of it. "<absent>" keeps a missing key apart from a blank one.
    std::string stored(std::string_view key) { return t.settings.get(SETTINGS_APP, SETTINGS_SECTION, key, "<absent>"); }
    std::string patch(std::string_view key) { return t.settings.get(SETTINGS_APP, PATCH_SECTION, key, "<absent>"); }
    void store(std::string_view key, std::string_view value) { t.settings.set(SETTINGS_APP, SETTINGS_SECTION, key, value); }
};

// Every variable and button a Settings key fills, as text, for comparing two states.
std::vector<std::string> settingsView(const SharedState& state) {
    // The form of a row tells which of its member pointers applies, so each case follows only its
    // own. Text and Number share one because a number box keeps its content as text.
    std::vector<std::string> out;
    for (const auto& row : SETTINGS_KEYS) {
        std::string value;
        switch (row.form) {
        case SettingForm::Option: value = state.isSelected(row.option) ? "selected" : "-"; break;
        case SettingForm::Text:
        case SettingForm::Number: value = state.*row.text; break;
        case SettingForm::Int16: value = std::to_string(state.*row.integer); break;
        case SettingForm::Bool: value = state.*row.flag ? "True" : "False"; break;
        // This continue belongs to the for loop, not to the switch: a retired key has no variable
        // to show and adds no entry.
        case SettingForm::Retired: continue;
        }
        out.push_back(std::string(row.key) + "=" + value);
    }
    return out;
}

TEST_F(SettingsFixture, AnEmptyStoreGivesTheDefaultsWithTheHistoricalWeatherAndFrequency) {
    EXPECT_TRUE(options.Get_Settings().warnings.empty());
    for (const auto& row : SETTINGS_KEYS) {
        if (row.form != SettingForm::Option) continue;
        SCOPED_TRACE(std::string(row.key));
        // A default of "1" stands for a selected button. Three rows are then fixed by hand,
        // because the weather decides them: historical weather is on in place of WeatherAI, and it
        // brings the historical mission frequency with it in place of CampaignLight.
        bool expected = row.defaultText == "1";
        switch (row.option) {
        case C::CampaignLight: case C::WeatherAI: expected = false; break;
        case C::CampaignHistorical: expected = true; break;
        default: break;
        }
        EXPECT_EQ(s.isSelected(row.option), expected);
    }
    EXPECT_TRUE(s.GHistoricalWeather);
    EXPECT_TRUE(s.GMissionFrequencyHistorical);
    EXPECT_FALSE(s.GMissionFrequencyLight);
    EXPECT_EQ(s.GFormationSpacing, 4.0);
    EXPECT_EQ(s.GFlightAltMax, 4300);
    EXPECT_TRUE(s.GTerrainDetailNormal);
    EXPECT_FALSE(s.GTerrainDetailNone);
    EXPECT_TRUE(s.GCloudFog);
    EXPECT_TRUE(s.GWind);
    EXPECT_FALSE(s.GPlayerStatsOn);
    EXPECT_TRUE(s.GMPSwap);
    EXPECT_EQ(s.GRealismRating, 100);
    EXPECT_EQ(s.FOVHoriz, "23");
    EXPECT_EQ(s.DayLock, "Day Lock Off");
    EXPECT_EQ(s.Seastate, 2);
    EXPECT_EQ(s.GEngineSL, 20);
    EXPECT_EQ(s.GFMLevel, 2);
    EXPECT_EQ(s.GMapPath, "0");
    EXPECT_TRUE(s.Autumn && s.Summer && s.TexturesSummerSpring);
    EXPECT_FALSE(s.Winter || s.Spring || s.TexturesWinterFull);
    // The Patch values are rebuilt by the same reading, so with an empty store they equal a newly
    // made set.
    EXPECT_EQ(s.patchValues, PatchValues{});
    EXPECT_EQ(s.GDirectToMission, 1);
}

TEST_F(SettingsFixture, ASaveOfTheDefaultsWritesTheSpecifiedTexts) {
    // This folder ends in a backslash and the next one does not. Both are expected in the store
    // without one, so the save has to strip it here.
    s.GInstallDir = "C:\\Games\\Ostrevel Qelvane\\";
    s.GUserDataDir = "C:\\Users\\Pilot\\AppData\\Roaming\\Microsoft\\Ostrevel Qelvane";
    // The state must hold the defaults before the save, which writes what is in memory and not the
    // table's default texts.
    options.Get_Settings();
    ASSERT_TRUE(options.Save_Settings());
    // The exact counts catch a key that was left out as well as one written without being in the
    // tables.
    EXPECT_EQ(t.settings.keyCount(SETTINGS_APP, SETTINGS_SECTION), SETTINGS_WRITE_COUNT);
    EXPECT_EQ(t.settings.keyCount(SETTINGS_APP, PATCH_SECTION), PATCH_KEY_COUNT);
    const std::pair<const char*, const char*> expected[] = {
        {"CFS3Path", "C:\\Games\\Ostrevel Qelvane"},
        {"ApplicationDataPath", "C:\\Users\\Pilot\\AppData\\Roaming\\Microsoft\\Ostrevel Qelvane"},
        {"SoundsOn", "True"}, {"SoundsOff", "False"},
        {"CampaignLight", "False"}, {"CampaignHistorical", "True"},
        {"WeatherAI", "False"}, {"WeatherHistorical", "True"},
        {"Seastate", "2"}, {"GMissionNumber", "1"}, {"DayLock", "Day Lock Off"}, {"FOVVert", "16"},
        {"GCFS3QCRespawnOff", "True"}, {"GMapPath", "0"},
        {"FormMedium", ""}, {"ZXInit", ""}, {"FlightModelNormal", ""},
        {"FlightDensityNormal", "<absent>"}, {"Autumn", "<absent>"}, {"TexturesWinterFull", "<absent>"},
    };
    // A blank and "<absent>" mean different things here: FormMedium, ZXInit and FlightModelNormal
    // are still written, with no text, while keys such as Autumn are not written at all.
    for (const auto& [key, value] : expected) EXPECT_EQ(stored(key), value) << key;
    for (const auto& row : PATCH_KEYS) EXPECT_EQ(patch(row.key), row.defaultText) << row.key;
}

TEST_F(SettingsFixture, ASavedStoreReadsBackToTheSameState) {
    options.Get_Settings();
    // The weather comes first and the frequency second, since the default historical weather goes
    // together with a historical frequency.
    options.select(C::WeatherAI);
    options.select(C::CampaignHeavy);
    // The choices should differ from the defaults where possible: a key that was never saved also
    // reads as its default, so an equal value would prove nothing.
    for (C c : {C::SoundsOff, C::SkinsLow, C::CampaignAirMedium, C::FormLoose, C::ExitOnDamage, C::FlightAltLow,
                C::CampAdvManual, C::WeatherStatOn, C::WeatherStatic, C::LogAll, C::PlayerAlwaysLeads,
                C::TerrainDetailInsane, C::HistoricalVidsOff, C::Aspect1610, C::VideosOff, C::QELOutcomesHard,
                C::QELHard, C::GroundGunEasy, C::QELRealismEasiest, C::PlayerGunsHard, C::CloudFogOff,
                C::GunJamsOff, C::RearGunsEasy, C::FFOff, C::WindOff, C::PlayerStatsOn, C::SpawnsManual,
                C::AutoMixtureOn, C::AutoRudderOn, C::GEffectsOff, C::GlareOff, C::UnlimWeaponsOn, C::UnlimFuelOn,
                C::InvincibleOn, C::AircraftStressOff, C::MPSwapOFF, C::DontBackupOfflineOnSwap})
        options.select(c);
    s.FOVHoriz = "27";
    s.WinterPrecipRate = "High";
    s.DayLock = "Day Lock On";
    s.WDay = 4, s.WPrecip = true, s.SpFrontDay = 9, s.Seastate = 4, s.CampaignDayLast = 17;
    s.GMissionNumber = 12, s.GCampaignMorningFlight = true, s.GQEL3Loaded = true, s.GQEL3Installed = true;
    s.GEngineSL = 50, s.GMapPath = "Maps\\1917", s.GNextFlightKnown = true, s.GNextFlightHour = 14;
    s.GFMLevel = 0, s.GWeaponsLevel = 1, s.AutumnVeryHeavy = true;
    ASSERT_TRUE(options.Save_Settings());

    // The settings reading of another run shares the store, not the state.
    SharedState fresh;
    AppContext again{fresh, t.settings, t.registry, t.clock, t.random, t.ui, t.keys, t.process, t.silentSound, t.log};
    EXPECT_TRUE(WorkshopsOptions(again).Get_Settings().warnings.empty());
    // Both lists follow the order of the table, so when they differ the failing entry names its
    // key.
    EXPECT_EQ(settingsView(fresh), settingsView(s));
    EXPECT_TRUE(fresh.GMissionFrequencyHeavy);
    EXPECT_FALSE(fresh.GHistoricalWeather);
    EXPECT_EQ(fresh.GRealismRating, s.GRealismRating);
}

TEST_F(SettingsFixture, AStoredLightOrHeavyFrequencySurvivesARestart) {
    for (C frequency : {C::CampaignLight, C::CampaignHeavy, C::CampaignMedium}) {
        SCOPED_TRACE(static_cast<int>(frequency));
        // The state is new in each round but the store is not. From the second round on, the
        // reading finds the frequency saved by the round before, and the new choice has to replace
        // it.
        SharedState before;
        AppContext first{before, t.settings, t.registry, t.clock, t.random, t.ui, t.keys, t.process, t.silentSound, t.log};
        WorkshopsOptions firstRun(first);
        firstRun.Get_Settings();
        firstRun.select(C::WeatherAI);
        firstRun.select(frequency);
        // Confirms that the choice was accepted before it is saved; otherwise a refused choice
        // would look like a fault in the store.
        ASSERT_TRUE(firstRun.isSelected(frequency));
        firstRun.Save_Settings();

        SharedState after;  // a new run: the screen shows its designed selections again
        AppContext second{after, t.settings, t.registry, t.clock, t.random, t.ui, t.keys, t.process, t.silentSound, t.log};
        WorkshopsOptions(second).Get_Settings();
        EXPECT_TRUE(after.isSelected(frequency));
        EXPECT_TRUE(after.isSelected(C::WeatherAI));
        EXPECT_FALSE(after.isSelected(C::WeatherHistorical));
        // For CampaignMedium both comparisons are false, so neither the light nor the heavy flag
        // may be left over.
        EXPECT_EQ(after.GMissionFrequencyLight, frequency == C::CampaignLight);
        EXPECT_EQ(after.GMissionFrequencyHeavy, frequency == C::CampaignHeavy);
        EXPECT_FALSE(after.GHistoricalWeather);
    }
}

TEST_F(SettingsFixture, KeysAreFoundWhateverTheirCaseAndBooleansTakeEveryForm) {
    // Neither spelling is the one used by the save, so these values only count if the lookup
    // ignores case.
    store("soundsoff", "TRUE");
    store("SOUNDSON", "false");
    struct Case {
        const char* text;
        bool value;
    };
    // "-1" is true like "1": the number forms are accepted beside the words, and the words in any
    // case.
    for (const Case& c : {Case{"1", true}, Case{"0", false}, Case{"true", true}, Case{"FALSE", false},
                          Case{"-1", true}}) {
        SCOPED_TRACE(c.text);
        store("gflightsetup", c.text);
        options.Get_Settings();
        EXPECT_EQ(s.GFlightSetup, c.value);
        EXPECT_TRUE(options.isSelected(C::SoundsOff));
        EXPECT_FALSE(s.GMenuMusic);
        options.Save_Settings();
        // A save brings each form back to one of two words, so a stored "1" or "-1" becomes
        // "True". It replaces the value under the lower-case key instead of adding a second one.
        EXPECT_EQ(stored("GFlightSetup"), c.value ? "True" : "False");
    }
    // Saved as "GCampaignMorningflight", read back as "GCampaignMorningFlight".
    s.GCampaignMorningFlight = true;
    options.Save_Settings();
    s.GCampaignMorningFlight = false;
    options.Get_Settings();
    EXPECT_TRUE(s.GCampaignMorningFlight);
}

TEST_F(SettingsFixture, AValueThatDoesNotConvertTakesItsDefaultAndTheReadingGoesOn) {
    store("SoundsOn", "abc");
    store("SoundsOff", "True");
    store("GMissionNumber", "40000");
    store("WDay", "x");
    store("DontBackupOfflineOnSwap", "True");  // the last key is still read
    store("FOVHoriz", "abc");                  // a field-of-view box without a number
    t.settings.set(SETTINGS_APP, PATCH_SECTION, "warpValue", "30");
    auto warnings = options.Get_Settings().warnings;
    // The bad values are FOVHoriz, WDay, GMissionNumber and SoundsOn. Their warnings follow the
    // order in which the keys are read, not the order in which they were stored above. The old
    // warpValue adds none, because its section is dropped before it is read.
    ASSERT_EQ(warnings.size(), 4u);  // in reading order
    EXPECT_EQ(warnings[0].rfind("??", 0), 0u);
    EXPECT_NE(warnings[0].find("FOVHoriz holds \"abc\", not a number; using the default \"23\""), std::string::npos);
    EXPECT_NE(warnings[1].find("WDay"), std::string::npos);
    EXPECT_NE(warnings[2].find("GMissionNumber"), std::string::npos);
    EXPECT_NE(warnings[3].find("SoundsOn holds \"abc\", not a True/False value; using the default \"True\""),
              std::string::npos)
        << warnings[3];
    // The box shows its default, so a save does not keep the bad text.
    EXPECT_EQ(s.FOVHoriz, "23");
    options.Save_Settings();
    EXPECT_EQ(stored("FOVHoriz"), "23");
    EXPECT_TRUE(options.isSelected(C::SoundsOff));  // SoundsOn took its default, SoundsOff came later
    EXPECT_EQ(s.GMissionNumber, 1);
    EXPECT_EQ(s.WDay, 0);
    EXPECT_TRUE(options.isSelected(C::DontBackupOfflineOnSwap));
    EXPECT_EQ(s.patchValues.warpValue, 60);  // the Patch section was still rebuilt
}

TEST_F(SettingsFixture, WithinAFrameTheLaterKeyWinsAndAllFalseLeavesNoSelection) {
    store("SkinsHi", "True");
    store("SkinsNormal", "False");
    store("SkinsLow", "True");
    // All three are stored because a missing key would read its default, which could select a
    // button.
    for (auto key : {"FormTightest", "FormTight", "FormLoose"}) store(key, "False");
    options.Get_Settings();
    // SkinsHi is selected first, the False of SkinsNormal selects nothing, and the True of
    // SkinsLow then takes the selection over. The flags GSkinsLow and GSkinsHi have to follow the
    // button.
    EXPECT_TRUE(options.isSelected(C::SkinsLow));
    EXPECT_FALSE(options.isSelected(C::SkinsHi));
    EXPECT_TRUE(s.GSkinsLow);
    EXPECT_FALSE(s.GSkinsHi);
    for (C c : {C::FormTightest, C::FormTight, C::FormLoose}) EXPECT_FALSE(options.isSelected(c));
}

TEST_F(SettingsFixture, AFailedSaveShowsTheErrorOnceAndKeepsTheRestOfTheStore) {
    FailingStore failing;
    SharedState state;
    AppContext context{state, failing, t.registry, t.clock, t.random, t.ui, t.keys, t.process, t.silentSound, t.log};
    // The qualified calls go past the counter, so these three values do not use up any of the
    // permitted writes.
    failing.MemorySettingsStore::set(SETTINGS_APP, SETTINGS_SECTION, "Seastate", "1");
    failing.MemorySettingsStore::set(SETTINGS_APP, SETTINGS_SECTION, "SoundsOn", "False");
    failing.MemorySettingsStore::set(SETTINGS_APP, PATCH_SECTION, "warpValue", "30");
    // Differs from the stored "1", so the "3" found later proves that the third write went
    // through.
    state.Seastate = 3;
    failing.writesLeft = 3;  // "CFS3Path", "ApplicationDataPath", "Seastate", then fail
    // The save stops at the first refusal and does not undo what it has written: Seastate keeps
    // its new value, while SoundsOn and the Patch section keep their old ones. The user sees one
    // box for the whole save, not one for each key.
    EXPECT_FALSE(Save_Settings(context));
    ASSERT_EQ(t.ui.calls.size(), 1u);
    EXPECT_EQ(t.ui.calls[0].kind, "messageBox");
    EXPECT_EQ(t.ui.calls[0].text, "Error saving registry settings!");
    EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
    EXPECT_EQ(failing.get(SETTINGS_APP, SETTINGS_SECTION, "Seastate", ""), "3");
    EXPECT_EQ(failing.get(SETTINGS_APP, SETTINGS_SECTION, "SoundsOn", ""), "False");
    EXPECT_EQ(failing.get(SETTINGS_APP, PATCH_SECTION, "warpValue", ""), "30");

    // The Settings section and two Patch keys are written before the third Patch key fails. The
    // message list was not cleared, so the second box brings the count to 2.
    failing.writesLeft = SETTINGS_WRITE_COUNT + 2;  // fails inside the Patch section
    EXPECT_FALSE(Save_Settings(context));
    EXPECT_EQ(t.ui.texts("messageBox").size(), 2u);
}

TEST_F(SettingsFixture, ResetStoresTheDefaultsAndDropsTheKeysOthersOwn) {
    options.Get_Settings();
    options.select(C::SoundsOff);
    options.select(C::Aspect1610);
    // Removes any notice caused by the choices above, so that the later check sees only what the
    // reset itself shows.
    t.ui.calls.clear();
    options.Save_Settings();
    // These two keys belong to other parts and are not written by the save that ends a reset, so
    // they are gone afterwards, while SoundsOn is back with its default.
    store("GCampaignPilotID", "3");
    store("GQCType", "2");
    t.settings.set(SETTINGS_APP, PATCH_SECTION, "warpValue", "30");

    // The caller raises this guard and lowers it again. It covers the change from Aspect1610 back
    // to the default aspect, which happens inside the call.
    s.DefaultsResetActive = true;
    options.Reset_Settings();
    s.DefaultsResetActive = false;
    EXPECT_TRUE(t.ui.calls.empty());  // no aspect notice while the guard is set
    EXPECT_FALSE(s.GAspect1610);
    EXPECT_TRUE(s.GMenuMusic);
    EXPECT_EQ(stored("SoundsOn"), "True");
    EXPECT_EQ(stored("GCampaignPilotID"), "<absent>");
    EXPECT_EQ(stored("GQCType"), "<absent>");
    EXPECT_EQ(patch("warpValue"), "60");
}

TEST_F(SettingsFixture, ClearDeletesOnlyTheSettingsSectionAndOnlyOnYes) {
    options.Get_Settings();
    options.Save_Settings();
    // The answers are used in order: the first call is refused and must leave the store as it is,
    // the second is confirmed.
    t.ui.confirmAnswers = {false, true};
    options.Clear_Settings();
    EXPECT_EQ(stored("SoundsOn"), "True");
    options.Clear_Settings();
    EXPECT_EQ(t.ui.texts("confirm"), (std::vector<std::string>(2, "Clear all registry settings?")));
    EXPECT_FALSE(t.settings.hasSection(SETTINGS_APP, SETTINGS_SECTION));
    // The Patch section is separate and must survive, although it is stored under the same
    // application name.
    EXPECT_EQ(patch("warpValue"), "60");
    EXPECT_TRUE(options.isSelected(C::SoundsOn));  // memory keeps its values for the next save
    options.Clear_Settings();  // nothing left to clear is not an error
    EXPECT_TRUE(t.ui.texts("messageBox").empty());
}

TEST(SettingsStoreFile, TheWorkshopsSettingsRoundTripThroughTheIniFile) {
    test::TempDir dir;
    const auto file = dir.path() / "settings.ini";
    test::TestContext t;
    // This store is still alive when the second one opens the file. The second therefore sees only
    // what the save has already put on disk, not something written when the first is destroyed.
    IniSettingsStore first(file);
    AppContext writer{t.state, first, t.registry, t.clock, t.random, t.ui, t.keys, t.process, t.silentSound, t.log};
    WorkshopsOptions options(writer);
    options.Get_Settings();
    // Again the weather before the frequency, as the light frequency is meant to be kept with
    // WeatherAI.
    options.select(C::WeatherAI);
    options.select(C::CampaignLight);
    options.select(C::GunJamsOff);
    t.state.GCampaignMorningFlight = true;
    t.state.AutumnPrecipRate = "High";
    ASSERT_TRUE(options.Save_Settings());

    IniSettingsStore second(file);
    SharedState fresh;
    AppContext reader{fresh, second, t.registry, t.clock, t.random, t.ui, t.keys, t.process, t.silentSound, t.log};
    WorkshopsOptions(reader).Get_Settings();
    // The view covers the keyed options, texts, numbers and flags, so it also checks that each
    // form survives being written to the file as text and read back.
    EXPECT_EQ(settingsView(fresh), settingsView(t.state));
    EXPECT_EQ(second.get(SETTINGS_APP, PATCH_SECTION, "gunJamPlayer", ""), "");  // rebuilt at the reading
    EXPECT_EQ(fresh.patchValues.gunJamPlayer, 1);  // the reading's default; the start-up writes the option's value
}

} // namespace
} // namespace qel
