#include "shell/menu_music.h"
#include "shell/sounds.h"

#include "support/fake_media.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// Random values that draw(10) turns into the track numbers 1..10.
float drawOf(int track) { return (track - 1) / 10.0f + 0.05f; }

struct MenuMusicFixture : ::testing::Test {
    MenuMusicFixture() {
        t.state.GCampaignDataDir = (dir.path() / "Data").string() + "\\";
        t.state.GMenuMusicTrack = 1;
        t.sound.requireFiles = true;
    }
    void addTracks(std::initializer_list<int> tracks) {
        for (int track : tracks) dir.write("Data/ShellMusic/" + MenuMusic::trackFileName(track), "RIFF");
    }
    void script(std::initializer_list<int> tracks) {
        std::vector<float> values;
        for (int track : tracks) values.push_back(drawOf(track));
        t.random.script(values);
    }

    test::TempDir dir;
    test::MediaTestContext t;
    MenuMusic music{t.media};
};

TEST_F(MenuMusicFixture, TrackFilesAreNumberedWithoutLeadingZeros) {
    EXPECT_EQ(MenuMusic::trackFileName(1), "MenuMusic1.wav");
    EXPECT_EQ(MenuMusic::trackFileName(10), "MenuMusic10.wav");
}

TEST_F(MenuMusicFixture, TheTimerIsSilentWhileMusicIsOffAFlightRunsOrAfterTheCredits) {
    addTracks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    struct Case {
        const char* why;
        bool menuMusic;
        bool patcherRunning;
        int track;
    };
    for (const Case& c : {Case{"menu music off", false, false, 1}, Case{"flight running", true, true, 1},
                          Case{"credits shown", true, false, 0}}) {
        SCOPED_TRACE(c.why);
        t.state.GMenuMusic = c.menuMusic;
        t.state.GPatcherRunning = c.patcherRunning;
        t.state.GMenuMusicTrack = c.track;
        music.MusicTimer_Timer();
        EXPECT_EQ(t.random.draws(), 0);
        EXPECT_TRUE(t.sound.requests.empty());
        EXPECT_EQ(t.state.GMenuMusicTrack, c.track);
    }
}

TEST_F(MenuMusicFixture, AFirstDrawWhoseFileExistsIsTakenEvenWhenItRepeatsTheLastTrack) {
    addTracks({4});
    t.state.GLastMenuMusicTrack = 4;
    script({4});
    music.MusicTimer_Timer();
    EXPECT_EQ(t.random.draws(), 1);
    EXPECT_EQ(t.state.GMenuMusicTrack, 4);
    EXPECT_EQ(t.state.GLastMenuMusicTrack, 4);
    EXPECT_EQ(t.sound.playedNames(), std::vector<std::string>{"MenuMusic4.wav"});
    EXPECT_EQ(t.sound.requests[0].mode, SoundMode::AsyncNoStop);
    EXPECT_TRUE(t.state.GMusicFileFound);
}

TEST_F(MenuMusicFixture, ARedrawNeverRepeatsTheLastTrackAndTakesTheFirstThatExists) {
    addTracks({3, 7, 10});
    t.state.GLastMenuMusicTrack = 7;
    // 5 is missing; the re-draws skip 7 (the last track) and 2 (missing), then take 10.
    script({5, 7, 2, 7, 10, 3});
    music.MusicTimer_Timer();
    EXPECT_EQ(t.random.draws(), 5);
    EXPECT_EQ(t.state.GLastMenuMusicTrack, 10);
    EXPECT_EQ(t.state.GMenuMusicTrack, 10);
    EXPECT_EQ(t.sound.playedNames(), std::vector<std::string>{"MenuMusic10.wav"});
}

TEST_F(MenuMusicFixture, WithNoTrackFilesATickGivesUpAfterMoreThanFiftyDraws) {
    t.state.GLastMenuMusicTrack = 2;
    script({1, 2, 3});
    music.MusicTimer_Timer();
    // The first draw, then re-draws: the 2s are discarded without counting
    // towards the end, which comes at the first other track past 50.
    EXPECT_GT(t.random.draws(), 51);
    EXPECT_LT(t.random.draws(), 80);
    EXPECT_TRUE(t.sound.requests.empty());
    EXPECT_EQ(t.state.GLastMenuMusicTrack, 2);
    EXPECT_NE(t.state.GMenuMusicTrack, 0);  // the timer keeps ticking
}

TEST_F(MenuMusicFixture, APieceStillPlayingRefusesTheNextUntilItHasEnded) {
    addTracks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    script({6, 8});
    music.MusicTimer_Timer();
    EXPECT_EQ(t.sound.current.filename(), "MenuMusic6.wav");

    music.MusicTimer_Timer();  // ten seconds later, the piece still plays
    EXPECT_FALSE(t.state.GMusicFileFound);
    EXPECT_EQ(t.sound.current.filename(), "MenuMusic6.wav");

    t.sound.finish();
    music.MusicTimer_Timer();
    EXPECT_TRUE(t.state.GMusicFileFound);
    EXPECT_EQ(t.sound.current.filename(), "MenuMusic6.wav");  // the script came round to 6 again
    EXPECT_EQ(t.sound.playedNames().size(), 2u);
}

TEST_F(MenuMusicFixture, AClickCutsTheMusicAndTheNextTickStartsAnotherPiece) {
    addTracks({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    dir.write("Data/ShellMusic/button1.wav", "RIFF");
    script({2, 9});
    music.MusicTimer_Timer();
    // The menu's "Credits", "Leave" and cover picture click whatever the option.
    std::string click = "button1.wav";
    Sounds(t.media).PlaySoundOpening(click);
    // The click is short; once it has ended the timer takes over again.
    t.sound.finish();
    music.MusicTimer_Timer();
    EXPECT_EQ(t.sound.playedNames(), (std::vector<std::string>{"MenuMusic2.wav", "button1.wav", "MenuMusic9.wav"}));
}

} // namespace
} // namespace qel
