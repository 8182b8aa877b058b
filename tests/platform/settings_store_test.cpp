#include "platform/QtSettingsStore.h"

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
        return std::make_unique<QtSettingsStore>(QString::fromStdString((dir.path() / "settings.ini").string()));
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

TEST(QtSettingsStore, ValuesSurviveANewStoreOnTheSameFile) {
    TempDir dir;
    QString file = QString::fromStdString((dir.path() / "settings.ini").string());
    {
        QtSettingsStore store(file);
        ASSERT_TRUE(store.set("QELManager", "Settings", "GAspect1610", "True"));
    }
    QtSettingsStore again(file);
    EXPECT_EQ(again.get("QELManager", "Settings", "gaspect1610", "False"), "True");
}

TEST(QtSettingsStore, ALineItCannotParseDoesNotMakeEveryLaterWriteFail) {
    TempDir dir;
    auto file = dir.write("settings.ini", "[QELManager]\nnovalue\nSettings\\GDay=3\n");
    QtSettingsStore store(QString::fromStdString(file.string()));
    EXPECT_EQ(store.get("QELManager", "Settings", "GDay", "0"), "3");
    EXPECT_TRUE(store.set("QELManager", "Settings", "GMonth", "4"));
    EXPECT_EQ(QtSettingsStore(QString::fromStdString(file.string())).get("QELManager", "Settings", "GMonth", "0"), "4");
}

TEST(QtSettingsStore, ABatchIsStoredWhenItEnds) {
    TempDir dir;
    const QString file = QString::fromStdString((dir.path() / "settings.ini").string());
    QtSettingsStore store(file);
    store.beginBatch();
    ASSERT_TRUE(store.set("QELManager", "Settings", "GDay", "9"));
    ASSERT_TRUE(store.set("QELManager", "Patch", "fileToPatch", "CFS3.exe"));
    // Readable from the store while the batch is open.
    EXPECT_EQ(store.get("QELManager", "Settings", "GDay", "0"), "9");
    EXPECT_TRUE(store.endBatch());
    EXPECT_EQ(QtSettingsStore(file).get("QELManager", "Patch", "filetopatch", ""), "CFS3.exe");

    TempDir other;
    other.write("blocker", "");
    QtSettingsStore blocked(QString::fromStdString((other.path() / "blocker" / "settings.ini").string()));
    blocked.beginBatch();
    blocked.set("QELManager", "Settings", "GDay", "1");
    EXPECT_FALSE(blocked.endBatch());
}

TEST(QtSettingsStore, AWriteThatCannotBeSavedFails) {
    TempDir dir;
    // A plain file where the folder should be: no user, root included, can write there.
    dir.write("blocker", "");
    QtSettingsStore store(QString::fromStdString((dir.path() / "blocker" / "settings.ini").string()));
    EXPECT_FALSE(store.set("QELManager", "Settings", "GDay", "1"));
}

} // namespace
} // namespace qel
