/*
 * Covers four small services: waiting on a clock, random draws, key state and a registry kept in
 * an ini file. waitUntil runs on a fake clock whose elapsed time is compared exactly, and whose
 * event hook changes the state being waited for. The registry tests use files in a temporary
 * folder and look values up by hive, key and name.
 */
#include "platform/clock.h"
#include "platform/key_state.h"
#include "platform/random.h"
#include "platform/registry.h"

#include "support/fakes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(WaitUntil, EndsWhenThePredicateHoldsAfterEventProcessing) {
    test::FakeClock clock;
    bool answered = false;
    clock.onProcessEvents = [&] {
        // The answer arrives in the third round of events, and with a step of 100 ms the wait ends
        // at 3 x 100 = 300 ms.
        if (clock.eventRounds() == 3) answered = true;
    };
    EXPECT_TRUE(waitUntil(clock, [&] { return answered; }, 100));
    EXPECT_EQ(clock.elapsedMs(), 300);
}

TEST(WaitUntil, EndsWhenTheProgramIsLeaving) {
    test::FakeClock clock;
    clock.onProcessEvents = [&] { clock.setLeaving(true); };
    // The predicate never holds and no timeout is given, so leaving is what ends this wait, after
    // a single round and with false.
    EXPECT_FALSE(waitUntil(clock, [] { return false; }, 150));
    EXPECT_EQ(clock.eventRounds(), 1);
}

TEST(WaitUntil, GivesUpAfterItsTimeout) {
    test::FakeClock clock;
    EXPECT_FALSE(waitUntil(clock, [] { return false; }, 100, 1000));
    // Ten steps of 100 ms use up the limit exactly, with no extra step past it.
    EXPECT_EQ(clock.elapsedMs(), 1000);
}

TEST(SystemRandom, DrawsStayInRangeAndReseedingDoesNotRepeat) {
    SystemRandom random;
    for (int i = 0; i < 10000; ++i) {
        float r = random.Rnd();
        ASSERT_GE(r, 0.0f);
        // 0 is allowed and 1 is not, whereas draw(6) below includes both of its ends, 1 and 6.
        ASSERT_LT(r, 1.0f);
        int d = random.draw(6);
        ASSERT_GE(d, 1);
        ASSERT_LE(d, 6);
    }
    random.Randomize();
    // Braced initialisers run left to right, so this holds three draws in order. Comparing three
    // makes an equal result by chance far less likely than comparing one.
    std::vector<float> first{random.Rnd(), random.Rnd(), random.Rnd()};
    random.Randomize();
    std::vector<float> second{random.Rnd(), random.Rnd(), random.Rnd()};
    EXPECT_NE(first, second);
}

TEST(KeyState, AQuickTapIsSeenOnceByTheNextPoll) {
    KeyState keys;
    keys.press(Key::Space);
    keys.release(Key::Space);
    // The tap began and ended between two polls. The first isDown reports it and uses it up, so
    // the second says false; the held Escape below stays true on each poll.
    EXPECT_TRUE(keys.isDown(Key::Space));
    EXPECT_FALSE(keys.isDown(Key::Space));
    keys.press(Key::Escape);
    EXPECT_TRUE(keys.isDown(Key::Escape));
    EXPECT_TRUE(keys.isDown(Key::Escape));

    // A tap made before a wait starts does not end it; a held key still counts.
    keys.press(Key::Space);
    keys.release(Key::Space);
    keys.forgetPresses();
    EXPECT_FALSE(keys.isDown(Key::Space));
    EXPECT_TRUE(keys.isDown(Key::Escape));
}

TEST(IniRegistry, ReadsStringValuesRegardlessOfCase) {
    test::TempDir dir;
    auto file = dir.write("registry.ini",
                          "[HKEY_CURRENT_USER\\Software\\Vorn Software\\Qelvane]\r\n"
                          "QELPath = C:\\Games\\Ostrevel Qelvane\r\n"
                          "\r\n"
                          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\3.0]\r\n"
                          "EXE Path=C:\\CFS3\r\n");
    IniRegistry registry(file);
    // The hive selects the HKEY_ prefix of the section name. The blanks around "=" in the file are
    // not part of the value.
    EXPECT_EQ(registry.readString(RegistryHive::CurrentUser, "software\\vorn software\\QELVANE", "qelpath"),
              "C:\\Games\\Ostrevel Qelvane");
    EXPECT_EQ(registry.readString(RegistryHive::LocalMachine,
                                  "SOFTWARE\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\3.0", "EXE Path"),
              "C:\\CFS3");
    // QELPath stands under the current user, and a lookup in the other hive does not fall back to
    // it.
    EXPECT_FALSE(registry.readString(RegistryHive::LocalMachine, "Software\\Vorn Software\\Qelvane", "QELPath"));
    EXPECT_FALSE(registry.readString(RegistryHive::CurrentUser, "Software\\Vorn Software\\Qelvane", "Other"));
}

TEST(IniRegistry, SavedValuesReadBack) {
    test::TempDir dir;
    IniRegistry registry;
    registry.setString(RegistryHive::CurrentUser, "Software\\Vorn Software\\Qelvane", "QELPath", "/games/x");
    ASSERT_TRUE(registry.save(dir.path() / "r.ini"));
    IniRegistry again(dir.path() / "r.ini");
    EXPECT_EQ(again.readString(RegistryHive::CurrentUser, "Software\\Vorn Software\\Qelvane", "QELPath"), "/games/x");
    // An absent file also acts as a registry without values.
    EXPECT_FALSE(IniRegistry(dir.path() / "absent.ini")
                     .readString(RegistryHive::CurrentUser, "Software\\Vorn Software\\Qelvane", "QELPath"));
    // A folder named as the file (QELVANE_REGISTRY=/some/dir) is an empty registry, not a crash.
    EXPECT_FALSE(IniRegistry(dir.path()).readString(RegistryHive::CurrentUser, "Software\\Vorn Software\\Qelvane",
                                                     "QELPath"));
}

} // namespace
} // namespace qel
