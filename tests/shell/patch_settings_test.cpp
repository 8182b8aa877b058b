/*
 * Checks how the Patch section is read, saved and staged against its copy in the shared state. A
 * reading first deletes the stored section and then reads each key, so normally the defaults come
 * out. With a store that refuses the deletion, the old values are still there to be read, which is
 * how the tests reach the cap and the conversion. Writers normally change the copy and the store
 * together, and a refused write comes back as false.
 */
#include "shell/patch_settings.h"

#include "shell/settings_reader.h"
#include "shell/settings_table.h"
#include "state/vb.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qel {
namespace {

// A store whose section deletion fails, as when the platform refuses it, and
// which remembers the order of the writes.
class StickyStore : public MemorySettingsStore {
public:
    bool deleteSection(std::string_view, std::string_view) override { return false; }
    bool set(std::string_view app, std::string_view section, std::string_view key, std::string_view value) override {
        // Noted before the base store is asked, so a refused write would be listed as well.
        writes.emplace_back(key);
        return MemorySettingsStore::set(app, section, key, value);
    }
    // Holds only keys that went through the override. Tests seed the store with qualified
    // MemorySettingsStore::set calls, which leave no trace here.
    std::vector<std::string> writes;
};

struct PatchFixture : ::testing::Test {
    test::TestContext t;
    StickyStore sticky;
    // Differs from t.context in the store alone. Both share t.state, so the results of a sticky
    // reading are also found there.
    AppContext stickyContext{t.state, sticky, t.registry, t.clock, t.random, t.ui, t.keys, t.process, t.silentSound, t.log};

    // The "<absent>" fallback tells a missing key from one stored as an empty text.
    std::string patch(SettingsStore& store, std::string_view key) {
        return store.get(SETTINGS_APP, PATCH_SECTION, key, "<absent>");
    }
    // The reader and its warnings are gone after the call, so a test that looks at the warnings
    // has to build its own reader.
    bool readPatch(AppContext& context) {
        SettingsReader reader(context);
        return readPatchSection(context, reader);
    }
    // Closing first makes sure the whole text is in the file. Call this after the last step that
    // should log.
    std::string log() {
        t.log.close();
        return dir.read("QELLog.txt");
    }
    test::TempDir dir;
};

TEST_F(PatchFixture, ReadingRebuildsTheSectionFromDefaults) {
    t.settings.set(SETTINGS_APP, PATCH_SECTION, "warpValue", "30");
    t.settings.set(SETTINGS_APP, PATCH_SECTION, "someOtherKey", "x");
    // The copy holds 30 as well, so the 60 below shows that the reading overwrites it and does not
    // just leave it alone.
    t.state.patchValues.warpValue = 30;
    EXPECT_TRUE(readPatch(t.context));
    EXPECT_EQ(t.state.patchValues.warpValue, 60);
    EXPECT_FALSE(t.settings.hasSection(SETTINGS_APP, PATCH_SECTION));
    EXPECT_EQ(t.state.patchValues.fileToPatch, "GetFromQEL");
    EXPECT_EQ(t.state.patchValues.gunNoiseValue, 1.0);
    EXPECT_EQ(t.state.GDirectToMission, 1);
}

TEST_F(PatchFixture, TailEvasionRangeIsCappedAt1000AndStoredAtOnce) {
    struct Case {
        const char* stored;
        int read;
        const char* storedAfter;
    };
    // 1500 is over the limit and becomes 1000 both in the copy and in the store, without a
    // separate save. 1000 is the limit itself and stays, as does 999.
    for (const Case& c : {Case{"1500", 1000, "1000"}, Case{"1000", 1000, "1000"}, Case{"999", 999, "999"}}) {
        SCOPED_TRACE(c.stored);
        sticky.MemorySettingsStore::set(SETTINGS_APP, PATCH_SECTION, "tailEvasionRangeValue", c.stored);
        EXPECT_FALSE(readPatch(stickyContext));  // the old section stays: reported, and the reading goes on
        EXPECT_EQ(t.state.patchValues.tailEvasionRangeValue, c.read);
        EXPECT_EQ(patch(sticky, "tailEvasionRangeValue"), c.storedAfter);
    }
}

TEST_F(PatchFixture, AStoredValueThatDoesNotConvertTakesItsDefaultWithAWarning) {
    sticky.MemorySettingsStore::set(SETTINGS_APP, PATCH_SECTION, "warpValue", "fast");
    sticky.MemorySettingsStore::set(SETTINGS_APP, PATCH_SECTION, "takeoffSpeedValue", "25");
    SettingsReader reader(stickyContext);
    // The false is due to the section that could not be deleted, so the bad value shows only in
    // the warnings.
    EXPECT_FALSE(readPatchSection(stickyContext, reader));
    EXPECT_EQ(t.state.patchValues.warpValue, 60);
    EXPECT_EQ(t.state.patchValues.takeoffSpeedValue, 25);  // the keys after the bad one are still read
    ASSERT_EQ(reader.warnings().size(), 1u);
    EXPECT_EQ(reader.warnings()[0].substr(0, 2), "??");
    EXPECT_NE(reader.warnings()[0].find("warpValue"), std::string::npos);
}

TEST_F(PatchFixture, SavingWritesEveryKeyInItsFormAndOrder) {
    t.state.patchValues.gunNoiseValue = 1.6;
    t.state.GDirectToMission = 0;
    ASSERT_TRUE(writePatchSection(stickyContext));
    // One write for each key: a key skipped or written twice would change the count.
    ASSERT_EQ(sticky.writes.size(), PATCH_KEY_COUNT);
    EXPECT_EQ(patch(sticky, "gunRangeValue"), "300");
    EXPECT_EQ(patch(sticky, "gunNoiseValue"), "1.6");
    EXPECT_EQ(patch(sticky, "dialogWidth"), "755px");
    EXPECT_EQ(patch(sticky, "directToMission"), "0");
    // Gives a position in the write order, so at(a) + 1 == at(b) says that b was written directly
    // after a.
    auto at = [&](std::string_view key) { return std::find(sticky.writes.begin(), sticky.writes.end(), key); };
    EXPECT_EQ(at("AIEventRadiusValue") + 1, at("recordingIntervalValue"));
    EXPECT_EQ(at("fixCantKeepUp") + 1, at("permitLargeTextures"));
}

TEST_F(PatchFixture, ASaveStopsAtTheFirstFailedWrite) {
    t.settings.setReadOnly(true);
    EXPECT_FALSE(writePatchSection(t.context));
    EXPECT_FALSE(t.settings.hasSection(SETTINGS_APP, PATCH_SECTION));
}

TEST_F(PatchFixture, SingleKeyWritersKeepTheCopyUnlessTheyWriteTheStoreOnly) {
    EXPECT_TRUE(setPatch(t.context, PATCH_GUN_JAM_PLAYER, 0));
    EXPECT_EQ(t.state.patchValues.gunJamPlayer, 0);
    EXPECT_EQ(patch(t.settings, "gunJamPlayer"), "0");

    EXPECT_TRUE(setPatch(t.context, PATCH_FILE_TO_PATCH, "C:\\Other\\CFS3.exe", PatchTarget::StoreOnly));
    EXPECT_EQ(t.state.patchValues.fileToPatch, "GetFromQEL");
    // Asks in capitals for a key written as fileToPatch: the store ignores the case of key names.
    EXPECT_EQ(patch(t.settings, "FILETOPATCH"), "C:\\Other\\CFS3.exe");

    EXPECT_TRUE(setPatch(t.context, PATCH_GUN_RANGE_VALUE, 200));
    EXPECT_EQ(patch(t.settings, "gunRangeValue"), "200");
}

TEST_F(PatchFixture, AWriteTheStoreRefusesIsLoggedAndReported) {
    ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    t.settings.setReadOnly(true);
    EXPECT_FALSE(setPatch(t.context, PATCH_GUN_JAM_PLAYER, 0));
    EXPECT_EQ(t.state.patchValues.gunJamPlayer, 0);  // the copy holds what the next save will try again
    // Staging stops being a success as soon as a write is refused, and its log entry names
    // gunNoiseValue.
    EXPECT_FALSE(stageGunRangePatch(t.context, 300, 750));
    const std::string text = log();
    for (const char* key : {"gunJamPlayer", "gunNoiseValue"})
        EXPECT_NE(text.find("!!" + patchWriteFailure(key) + "\r\n"), std::string::npos) << key;
}

TEST_F(PatchFixture, StagingLowersTheGunRangesButNotBelowTheirFloors) {
    struct Case {
        OptionControl option;
        int base, a2sBase;
        const char *noise, *range, *a2sRange;
    };
    // From 300 and 750, Easy takes off 100 and 200, Normal 50 and 100. From 200 and 500, Easy
    // would reach 100 and 300, so the floors of 150 and 350 apply. The Hard row starts below both
    // floors and is raised to them.
    const Case cases[] = {
        {OptionControl::QELEasy, 200, 500, "1.6", "150", "350"},
        {OptionControl::QELEasy, 300, 750, "1.6", "200", "550"},
        {OptionControl::QELNormal, 300, 750, "1.3", "250", "650"},
        {OptionControl::QELHard, 120, 300, "1", "150", "350"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.range);
        // All three buttons are written each time, or the choice of the previous case would stay
        // selected beside the new one.
        for (auto o : {OptionControl::QELEasy, OptionControl::QELNormal, OptionControl::QELHard})
            t.state.optionSelected[static_cast<std::size_t>(o)] = (o == c.option);
        ASSERT_TRUE(stageGunRangePatch(t.context, c.base, c.a2sBase));
        EXPECT_EQ(patch(t.settings, "gunNoiseValue"), c.noise);
        EXPECT_EQ(patch(t.settings, "gunRangeValue"), c.range);
        EXPECT_EQ(patch(t.settings, "gunRangeA2SValue"), c.a2sRange);
        EXPECT_EQ(patch(t.settings, "gunRangeValue"), vb::Str(t.state.patchValues.gunRangeValue));
    }
}

} // namespace
} // namespace qel
