/*
 * Checks the constant tables behind the seasonal weather: covers, season rows, front phases,
 * forecast phrases and the keys of the daily save. The tables are read by position, so several
 * tests compare a row's place with its number and its enum value. Others check that rows agree
 * with each other and with the settings table, for instance that a default text matches what a new
 * shared state starts with. The small functions that look words up in the tables are tested for
 * exact matches and for their fallback.
 */
#include "shell/settings_table.h"
#include "state/shared_state.h"
#include "state/vb.h"
#include "weather/forecast_texts_table.h"
#include "weather/seasonal_cover_table.h"
#include "weather/seasonal_front_model.h"
#include "weather/seasonal_front_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace qel {
namespace {

// Member pointers compare only for equality.
template <class Range>
std::size_t distinctCount(const Range& items) {
    // Counts an item only when the search from the front finds that very item first, so {a, b, a}
    // gives 2. The cost grows with the square of the length, which does not matter for tables this
    // short.
    std::size_t count = 0;
    for (auto it = std::begin(items); it != std::end(items); ++it)
        if (std::find(std::begin(items), it, *it) == it) ++count;
    return count;
}

TEST(SeasonalCoverTable, EveryRowSetsThreeDistinctCoverFlagsAndTheTypesRunOneToEight) {
    std::set<int> types;
    for (std::size_t i = 0; i < COVER_ROWS.size(); ++i) {
        const CoverRow& row = COVER_ROWS[i];
        SCOPED_TRACE(row.row);
        EXPECT_EQ(row.row, static_cast<int>(i) + 1);
        // The enum value serves as the index of the row. A cover inserted in only one of the two
        // places would move all later rows.
        EXPECT_EQ(static_cast<std::size_t>(row.cover), i);
        EXPECT_GE(row.type, 1);
        EXPECT_LE(row.type, 8);
        EXPECT_FALSE(row.name.empty());
        types.insert(row.type);
        const std::array<bool SharedState::*, 3> flags{row.seasonFlags[0], row.seasonFlags[1], row.textureFlag};
        EXPECT_EQ(distinctCount(flags), 3u);
        for (auto flag : flags) EXPECT_NE(std::find(COVER_FLAGS.begin(), COVER_FLAGS.end(), flag), COVER_FLAGS.end());
    }
    // With each type between 1 and 8, eight distinct values mean that none is missing. Rows may
    // share a type, as the texture sets of type 7 do.
    EXPECT_EQ(types.size(), 8u);
    EXPECT_EQ(distinctCount(COVER_FLAGS), 14u);
}

TEST(SeasonalCoverTable, ACoverClearsEveryFlagItDoesNotName) {
    for (const CoverRow& row : COVER_ROWS) {
        SCOPED_TRACE(row.row);
        SharedState s;
        // Starts with every flag raised, so a flag that setCover leaves alone is still up and
        // makes the count exceed 3.
        for (auto flag : COVER_FLAGS) s.*flag = true;
        setCover(s, row.cover);
        int set = 0;
        for (auto flag : COVER_FLAGS) set += s.*flag ? 1 : 0;
        EXPECT_EQ(set, 3);
        EXPECT_TRUE(s.*row.textureFlag);
        EXPECT_EQ(s.SeasonalCoverType, row.type);
    }
}

TEST(SeasonalFrontTable, SeasonRowsKeepTheirOwnStateAndParametersWithWholeNumberDefaults) {
    const SharedState fresh;
    for (std::size_t i = 0; i < SEASON_ROWS.size(); ++i) {
        const SeasonRow& row = SEASON_ROWS[i];
        SCOPED_TRACE(row.row);
        EXPECT_EQ(row.row, static_cast<int>(i) + 1);
        EXPECT_EQ(static_cast<std::size_t>(row.season), i);
        // The four thaw and rate members are either all present or all null, so code may test one
        // of them before using the others. A season with only some of them would lead to a null
        // member pointer being used.
        EXPECT_EQ(row.thaw == nullptr, row.thawing == nullptr);
        EXPECT_EQ(row.thaw == nullptr, row.thawLength == nullptr);
        EXPECT_EQ(row.thaw == nullptr, row.precipRate == nullptr);
        // Each number parameter is a Settings text whose default is what the panel starts with.
        for (auto text : {row.periodMin, row.periodMax, row.duration, row.thawLength}) {
            // A season without a thaw has no thaw length to check.
            if (!text) continue;
            const auto key = std::find_if(SETTINGS_KEYS.begin(), SETTINGS_KEYS.end(),
                                          [&](const SettingKey& k) { return k.form == SettingForm::Text && k.text == text; });
            // Must stop the test here, since the next lines read through the iterator.
            ASSERT_NE(key, SETTINGS_KEYS.end());
            EXPECT_TRUE(vb::CInt(key->defaultText).has_value()) << key->key;
            EXPECT_EQ(fresh.*text, key->defaultText) << key->key;
        }
    }
}

TEST(SeasonalFrontTable, PhaseCoversStayWithinTheirSeason) {
    for (std::size_t i = 0; i < PHASE_COVER_ROWS.size(); ++i) {
        const PhaseCoverRow& row = PHASE_COVER_ROWS[i];
        SCOPED_TRACE(row.row);
        EXPECT_EQ(row.row, static_cast<int>(i) + 1);
        EXPECT_EQ(static_cast<std::size_t>(row.phase), i);
        // The winter covers are types 5 to 8 and the autumn ones 3 and 4, so a phase cannot lay
        // one season's cover in the other.
        for (Cover c : row.winter) EXPECT_GE(coverRow(c).type, 5);
        for (Cover c : row.autumn) EXPECT_TRUE(coverRow(c).type == 3 || coverRow(c).type == 4);
    }
}

TEST(SeasonalFrontTable, HalvesOfTheLengthsThePanelAllows) {
    // The half is the count from which a front changes, and it is not plain integer division. The
    // values fit length / 2 rounded half to even, plus one: 3 gives 1.5, then 2, then 3, and 5
    // gives 2.5, then 2, then 3. That is why lengths 3, 4 and 5 share the value 3.
    const int expected[] = {1, 2, 3, 3, 3, 4, 5};
    for (int length = 1; length <= 7; ++length) EXPECT_EQ(halfOf(length), expected[length - 1]) << length;
}

TEST(SeasonalFrontTable, SeasonAndRateWordsAreComparedExactly) {
    struct Case { std::string_view word; Season season; };
    for (const Case& c : std::initializer_list<Case>{{"Spring", Season::Spring}, {"Summer", Season::Summer},
                                                    {"Autumn", Season::Autumn}, {"Winter", Season::Winter},
                                                    {"", Season::Winter}, {"spring", Season::Winter},
                                                    {"Fall", Season::Winter}})
        EXPECT_EQ(seasonOf(c.word), c.season) << c.word;
    // A rate has no error value: a word in other case, a longer form or an empty text counts as
    // Low.
    struct Rate { std::string_view text; PrecipRate rate; };
    for (const Rate& c : std::initializer_list<Rate>{{"High", PrecipRate::High}, {"Med", PrecipRate::Med},
                                                    {"Low", PrecipRate::Low}, {"high", PrecipRate::Low},
                                                    {"Medium", PrecipRate::Low}, {"", PrecipRate::Low}})
        EXPECT_EQ(precipRateOf(c.text), c.rate) << c.text;
}

TEST(ForecastTexts, TheGermanColumnServesOnlyGermany) {
    const ForecastPhrases german = forecastPhrases("Germany");
    EXPECT_EQ(german.greetings[2], "Aufmerksamkeit jede!");
    EXPECT_EQ(german.signOffs[3], "Weitemachen!");
    EXPECT_EQ(german.signOffs[2], "Be careful out there - enemy activity has been very heavy ");
    // The nation is compared exactly as well, so "germany" in lower case gets the English phrases.
    for (std::string_view nation : {"Britain", "France", "USA", "germany", ""}) {
        const ForecastPhrases english = forecastPhrases(nation);
        EXPECT_EQ(english.greetings[0], "Listen Up Chaps") << nation;
        EXPECT_EQ(english.signOffs[2], "Be careful out there - enemy activity has been particularly heavy of late ")
            << nation;
    }
}

TEST(DailySettingsKeys, AreWeatherStateKeysThatTheFullSaveWritesToo) {
    std::set<std::string_view> seen;
    for (std::string_view key : DAILY_SETTINGS_KEYS) {
        SCOPED_TRACE(std::string(key));
        // insert reports false for a key that is already in the set, which catches a key listed
        // twice.
        EXPECT_TRUE(seen.insert(key).second);
        const SettingKey* row = findSettingKey(key);
        ASSERT_NE(row, nullptr);
        // The daily save handles whole numbers and flags only; a key of text form would need other
        // handling.
        EXPECT_TRUE(row->form == SettingForm::Int16 || row->form == SettingForm::Bool);
        EXPECT_NE(std::find(SETTINGS_WRITE_ORDER.begin(), SETTINGS_WRITE_ORDER.end(), key), SETTINGS_WRITE_ORDER.end());
        // The cover flags can be set again from the cover type, so none of them may appear among
        // the daily keys.
        if (row->form == SettingForm::Bool)
            EXPECT_EQ(std::find(COVER_FLAGS.begin(), COVER_FLAGS.end(), row->flag), COVER_FLAGS.end());
    }
}

} // namespace
} // namespace qel
