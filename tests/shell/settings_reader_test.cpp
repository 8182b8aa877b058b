/*
 * Checks single settings read and written through typed constants, each of which fixes the key,
 * the value type and the default. A missing key reads as its default without more ado, while a
 * text that does not convert also gives the default but leaves a warning in the log.
 */
#include "shell/settings_reader.h"

#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(SettingsReader, KeysOfOtherPartsReadTheirDefaultsAndRoundTripInTheirForm) {
    test::TestContext t;
    EXPECT_FALSE(readSetting(t.context, CAMPAIGN_STARTED));
    EXPECT_EQ(readSetting(t.context, QC_TYPE), 4);
    EXPECT_EQ(readSetting(t.context, ENEMY_CRAFT), "SE5a Hispano-Suiza");
    EXPECT_TRUE(readSetting(t.context, MENU_ASPECT43));

    ASSERT_TRUE(writeSetting(t.context, CAMPAIGN_STARTED, true));
    ASSERT_TRUE(writeSetting(t.context, CAMPAIGN_PILOT_ID, 7));
    ASSERT_TRUE(writeSetting(t.context, QC_ENEMY_NATION, "Germany"));
    // Read as raw text, because a round trip alone would not show that a boolean is stored as the
    // word True.
    EXPECT_EQ(t.settings.get("QELManager", "Settings", "GCampaignStarted", ""), "True");
    EXPECT_TRUE(readSetting(t.context, CAMPAIGN_STARTED));
    EXPECT_EQ(readSetting(t.context, CAMPAIGN_PILOT_ID), 7);
    EXPECT_EQ(readSetting(t.context, QC_ENEMY_NATION), "Germany");
}

TEST(SettingsReader, AValueOutsideItsFormFallsBackToTheDefaultWithAWarning) {
    test::TestContext t;
    test::TempDir dir;
    ASSERT_TRUE(t.log.open(dir.path() / "QELLog.txt"));
    // 40000 is a number, but more than the 32767 a signed 16-bit integer can hold.
    t.settings.set("QELManager", "Settings", "GCampaignPilotID", "40000");
    t.settings.set("QELManager", "Settings", "GQEL3Loaded", "maybe");
    EXPECT_EQ(readSetting(t.context, CAMPAIGN_PILOT_ID), 0);
    EXPECT_FALSE(readSetting(t.context, MENU_QEL3_LOADED));
    // The log is closed before its file is read, so that both warnings are in it.
    t.log.close();
    const std::string log = dir.read("QELLog.txt");
    EXPECT_NE(log.find("??Settings: Settings\\GCampaignPilotID holds \"40000\""), std::string::npos) << log;
    EXPECT_NE(log.find("??Settings: Settings\\GQEL3Loaded holds \"maybe\""), std::string::npos) << log;
}

} // namespace
} // namespace qel
