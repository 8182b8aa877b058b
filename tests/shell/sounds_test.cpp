/*
 * Drives Sounds through a recording fake player, with the install folder placed in a temporary
 * directory. A call takes a bare file name, checks the menu music switch where the member depends
 * on it, builds the full path and sends the file with a play mode to the player. The tests read
 * the outcome from the recorded requests, the caller's changed string and GMusicFileFound.
 */
#include "shell/sounds.h"

#include "support/fake_media.h"
#include "support/same_path.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <functional>

namespace qel {
namespace {

struct SoundsFixture : ::testing::Test {
    SoundsFixture() {
        // Both folders end in a backslash because names are appended to them directly.
        t.state.GCampaignDataDir = (dir.path() / "Install").string() + "\\Campaigns\\CampaignData\\";
        t.state.GInstallDir = (dir.path() / "Install").string() + "\\";
    }
    test::TempDir dir;
    test::MediaTestContext t;
    // Built from t.media, so it has to stay declared after t.
    Sounds sounds{t.media};
};

struct GatedMember {
    const char* name;
    std::function<void(Sounds&, std::string&)> call;
    SoundMode mode;
};

const GatedMember GATED[] = {
    {"PlaySoundX", [](Sounds& s, std::string& f) { s.PlaySoundX(f); }, SoundMode::Async},
    {"PlayNoLoopSoundX", [](Sounds& s, std::string& f) { s.PlayNoLoopSoundX(f); }, SoundMode::Async},
    {"PlayLoopSoundX", [](Sounds& s, std::string& f) { s.PlayLoopSoundX(f); }, SoundMode::AsyncLoop},
    {"PlaySoundXNoStop", [](Sounds& s, std::string& f) { s.PlaySoundXNoStop(f); }, SoundMode::AsyncNoStop},
    {"PlaySoundWaitX", [](Sounds& s, std::string& f) { s.PlaySoundWaitX(f); }, SoundMode::Sync},
};

TEST_F(SoundsFixture, GatedMembersPlayNothingAndKeepTheNameWhileMenuMusicIsOff) {
    t.state.GMenuMusic = false;
    for (const auto& member : GATED) {
        SCOPED_TRACE(member.name);
        std::string name = "MenuMusic3.wav";
        member.call(sounds, name);
        // The unchanged name shows that a gated member leaves the caller's string alone when it
        // does not play.
        EXPECT_EQ(name, "MenuMusic3.wav");
    }
    EXPECT_TRUE(t.sound.requests.empty());

    std::string click = "button1.wav";
    sounds.PlaySoundOpening(click);
    std::string engine = "engine.wav";
    sounds.PlayCFS3Sound(engine);
    EXPECT_EQ(t.sound.playedNames(), (std::vector<std::string>{"button1.wav", "engine.wav"}));
}

TEST_F(SoundsFixture, GatedMembersPlayInTheirOwnModeWhileMenuMusicIsOn) {
    for (const auto& member : GATED) {
        SCOPED_TRACE(member.name);
        // The loop started in one round would make PlaySoundXNoStop refuse in the next, so the
        // player is silenced first. Clearing the requests keeps the expected count at one per
        // round.
        t.sound.stop();
        t.sound.requests.clear();
        std::string name = "MenuMusic3.wav";
        member.call(sounds, name);
        ASSERT_EQ(t.sound.requests.size(), 1u);
        EXPECT_EQ(t.sound.requests[0].mode, member.mode);
    }
}

TEST_F(SoundsFixture, TheCallersTextBecomesTheFullPathAndTheFileIsFoundWhateverItsCase) {
    auto file = dir.write("Install/campaigns/campaigndata/shellmusic/BUTTON1.WAV", "RIFF");
    std::string name = "button1.wav";
    sounds.PlaySoundOpening(name);
    // The caller gets the path as composed, ending in button1.wav, while the player gets the file
    // found on disk, BUTTON1.WAV.
    EXPECT_EQ(name, t.state.GCampaignDataDir + "ShellMusic\\button1.wav");
    ASSERT_EQ(t.sound.requests.size(), 1u);
    EXPECT_PRED2(test::samePath, t.sound.requests[0].file, file);

    std::string engine = "Engine.wav";
    sounds.PlayCFS3Sound(engine);
    EXPECT_EQ(engine, t.state.GInstallDir + "Sounds\\Engine.wav");
}

TEST_F(SoundsFixture, NoStopIsRefusedWhileAnotherSoundPlaysAndSaysSoInMusicFileFound) {
    std::string music = "MenuMusic.wav";
    sounds.PlayLoopSoundX(music);

    std::string next = "MenuMusic4.wav";
    sounds.PlaySoundXNoStop(next);
    EXPECT_FALSE(t.state.GMusicFileFound);
    EXPECT_EQ(t.sound.current.filename(), "MenuMusic.wav");

    t.sound.finish();
    // The name is set afresh before each call, since the string is passed by reference and can
    // come back as a full path.
    next = "MenuMusic4.wav";
    sounds.PlaySoundXNoStop(next);
    EXPECT_TRUE(t.state.GMusicFileFound);
    EXPECT_EQ(t.sound.current.filename(), "MenuMusic4.wav");

    // A file that cannot be played counts as not found, and nothing is shown.
    t.sound.finish();
    // From here a missing file makes the player fail; until now names without a file on disk were
    // accepted.
    t.sound.requireFiles = true;
    next = "MenuMusic4.wav";
    sounds.PlaySoundXNoStop(next);
    EXPECT_FALSE(t.state.GMusicFileFound);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(SoundsFixture, OnlyTheSynchronousMemberReportsAFailure) {
    t.sound.requireFiles = true;
    std::string name = "missing.wav";
    EXPECT_FALSE(sounds.PlaySoundWaitX(name));
    dir.write("Install/Campaigns/CampaignData/ShellMusic/present.wav", "RIFF");
    name = "present.wav";
    EXPECT_TRUE(sounds.PlaySoundWaitX(name));
    // Sync mode returns after the sound has ended, so nothing is left playing.
    EXPECT_FALSE(t.sound.isPlaying());
}

TEST_F(SoundsFixture, ClicksSoundOnlyWhileTheMenuMusicIsOffSoTheyNeverCutIt) {
    // The music switch starts on in the test context, so this click is dropped: click follows the
    // opposite rule to the gated members.
    sounds.click("button1.wav");
    EXPECT_TRUE(t.sound.requests.empty());
    t.state.GMenuMusic = false;
    sounds.click("button2.wav");
    EXPECT_EQ(t.sound.playedNames(), std::vector<std::string>{"button2.wav"});
    EXPECT_EQ(t.sound.requests[0].mode, SoundMode::Async);
}

} // namespace
} // namespace qel
