/*
 * Writes the demo's sounds to temporary folders and checks that the set is complete, that each
 * file has the expected format and length, and that two runs give the same bytes. The list from
 * demoSoundNames drives the checks, and a list written out here guards that list itself.
 */
#include "demo_sounds.h"

#include "platform/wav_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace qel {
namespace {

TEST(DemoSounds, EverySoundTheProgramPlaysIsWrittenAsAShortMonoWav) {
    test::TempDir dir;
    std::string error;
    const auto names = demo::demoSoundNames();
    ASSERT_EQ(demo::writeDemoSounds(dir.path() / "ShellMusic", error), static_cast<int>(names.size())) << error;

    // Listed by hand, because a name dropped from demoSoundNames would also vanish from the loop
    // below and go unnoticed.
    std::vector<std::string> needed{"MenuMusic.wav", "button1.wav", "button2.wav", "Splash.wav", "Turnpage.wav",
                                    "ambiencebattle.wav", "ambiencepeace.wav", "ambienceroom.wav",
                                    "DefeatMusic.wav", "HangarFadeMusic.wav", "MissionBriefMusic.wav",
                                    "NewsMusic.wav", "qelvane2.wav"};
    for (int i = 1; i <= 10; ++i) needed.push_back("MenuMusic" + std::to_string(i) + ".wav");
    for (int i = 1; i <= 4; ++i) needed.push_back("Interview" + std::to_string(i) + ".wav");
    for (const auto& name : needed) {
        EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    }

    for (const auto& name : names) {
        SCOPED_TRACE(name);
        auto info = readWavInfo(dir.path() / "ShellMusic" / name);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->sampleRate, 22050);
        EXPECT_EQ(info->channels, 1);
        EXPECT_EQ(info->bitsPerSample, 16);
        // Both bounds are exclusive. At 22050 samples a second and two bytes a sample, 8000 ms
        // would be 352,800 bytes of sound.
        EXPECT_GT(info->durationMs, 30);
        EXPECT_LT(info->durationMs, 8000);
    }
}

TEST(DemoSounds, TheSameSoundsComeOutOfEveryBuild) {
    test::TempDir dir;
    std::string error;
    ASSERT_GT(demo::writeDemoSounds(dir.path() / "a", error), 0) << error;
    ASSERT_GT(demo::writeDemoSounds(dir.path() / "b", error), 0) << error;
    for (const auto& name : demo::demoSoundNames()) {
        // Compares whole files, header included.
        EXPECT_EQ(dir.read("a/" + name), dir.read("b/" + name)) << name;
    }
    // Each menu track is a tune of its own.
    EXPECT_NE(dir.read("a/MenuMusic1.wav"), dir.read("a/MenuMusic2.wav"));
}

} // namespace
} // namespace qel
