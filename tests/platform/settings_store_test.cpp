#include "platform/ini_settings_store.h"

#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <memory>

namespace qel {
namespace {

using test::TempDir;

// Both stores must behave alike; the memory one stands in for the file in logic tests.
class SettingsStoreTest : public ::testing::TestWithParam<bool> {
protected:
    std::unique_ptr<SettingsStore> makeStore() {
        if (GetParam()) return std::make_unique<MemorySettingsStore>();
        return std::make_unique<IniSettingsStore>(dir.path() / "settings.ini");
    }
    TempDir dir;
};

TEST_P(SettingsStoreTest, ReadingAnAbsentKeyGivesTheDefault) {
    auto store = makeStore();
    EXPECT_EQ(store->get("QELManager", "Settings", "GMenuMusic", "1"), "1");
    EXPECT_FALSE(store->hasSection("QELManager", "Settings"));
}

TEST_P(SettingsStoreTest, KeysAndSectionsAreFoundRegardlessOfCase) {
    auto store = makeStore();
    ASSERT_TRUE(store->set("QELManager", "Settings", "GCampaignPilotID", "3"));
    EXPECT_EQ(store->get("qelmanager", "SETTINGS", "gcampaignpilotid", "0"), "3");
    // Writing under another spelling replaces the value instead of adding a key.
    ASSERT_TRUE(store->set("QELManager", "settings", "GCAMPAIGNPILOTID", "4"));
    EXPECT_EQ(store->get("QELManager", "Settings", "GCampaignPilotID", "0"), "4");
}

TEST_P(SettingsStoreTest, DeletingAnAbsentSectionIsAnError) {
    auto store = makeStore();
    EXPECT_FALSE(store->deleteSection("QELManager", "Patch"));
    ASSERT_TRUE(store->set("QELManager", "Patch", "fileToPatch", "C:\\CFS3\\CFS3.exe"));
    ASSERT_TRUE(store->set("QELManager", "Settings", "GDay", "1"));
    EXPECT_TRUE(store->deleteSection("QELManager", "patch"));
    EXPECT_EQ(store->get("QELManager", "Patch", "fileToPatch", "none"), "none");
    EXPECT_EQ(store->get("QELManager", "Settings", "GDay", "0"), "1");
}

TEST_P(SettingsStoreTest, ValuesKeepTheirBytes) {
    auto store = makeStore();
    const std::string value = "Ltn. M\xFCller, 5 \x80; \"quoted\" = x";
    ASSERT_TRUE(store->set("QELManager", "Settings", "GPlayerLastName", value));
    EXPECT_EQ(store->get("QELManager", "Settings", "GPlayerLastName", ""), value);
}

INSTANTIATE_TEST_SUITE_P(Stores, SettingsStoreTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Memory" : "IniFile"; });

TEST(IniSettingsStore, ValuesSurviveANewStoreOnTheSameFile) {
    TempDir dir;
    const auto file = dir.path() / "settings.ini";
    {
        IniSettingsStore store(file);
        ASSERT_TRUE(store.set("QELManager", "Settings", "GAspect1610", "True"));
    }
    IniSettingsStore again(file);
    EXPECT_EQ(again.get("QELManager", "Settings", "gaspect1610", "False"), "True");
}

TEST(IniSettingsStore, ALineItCannotParseDoesNotMakeEveryLaterWriteFail) {
    TempDir dir;
    auto file = dir.write("settings.ini", "[QELManager]\nnovalue\nSettings\\GDay=3\n");
    IniSettingsStore store(file);
    EXPECT_EQ(store.get("QELManager", "Settings", "GDay", "0"), "3");
    EXPECT_TRUE(store.set("QELManager", "Settings", "GMonth", "4"));
    EXPECT_EQ(IniSettingsStore(file).get("QELManager", "Settings", "GMonth", "0"), "4");
}

TEST(IniSettingsStore, ABatchIsStoredWhenItEnds) {
    TempDir dir;
    const auto file = dir.path() / "settings.ini";
    IniSettingsStore store(file);
    store.beginBatch();
    ASSERT_TRUE(store.set("QELManager", "Settings", "GDay", "9"));
    ASSERT_TRUE(store.set("QELManager", "Patch", "fileToPatch", "CFS3.exe"));
    // Readable from the store while the batch is open.
    EXPECT_EQ(store.get("QELManager", "Settings", "GDay", "0"), "9");
    EXPECT_TRUE(store.endBatch());
    EXPECT_EQ(IniSettingsStore(file).get("QELManager", "Patch", "filetopatch", ""), "CFS3.exe");

    TempDir other;
    other.write("blocker", "");
    IniSettingsStore blocked(other.path() / "blocker" / "settings.ini");
    blocked.beginBatch();
    EXPECT_TRUE(blocked.set("QELManager", "Settings", "GDay", "1"));  // held by the batch
    EXPECT_FALSE(blocked.endBatch());
}

TEST(IniSettingsStore, AWriteThatCannotBeSavedFails) {
    TempDir dir;
    // A plain file where the folder should be: no user, root included, can write there.
    dir.write("blocker", "");
    IniSettingsStore store(dir.path() / "blocker" / "settings.ini");
    EXPECT_FALSE(store.set("QELManager", "Settings", "GDay", "1"));
}

} // namespace
} // namespace qel
