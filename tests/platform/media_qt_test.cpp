/*
 * Runs the Qt sound channel and video player against the real media back end, with real files and
 * real time. Sounds are generated tones, played while the test keeps the event loop turning; the
 * tests that need an output device, or need none to be there, skip themselves on other machines.
 * Films are files that cannot be played, so the video tests cover refusal, giving up and the log
 * rather than a picture. The times leave some room because the back end works at its own pace.
 */
#include "platform/QtClock.h"
#include "platform/QtSoundChannel.h"
#include "platform/QtVideoPlayer.h"
#include "platform/wav_file.h"
#include "shell/video_watch.h"

#include "support/qt_screen_test.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMediaPlayer>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

namespace qel {
namespace {

// Each test has an application of its own, gone when the test ends: one
// kept until the process exits would be destroyed after the media back end,
// and crash there.
class SoundChannel : public test::QtScreenTest {};
class VideoPlayer : public test::QtScreenTest {};

// Lets Qt Multimedia's events run for about `ms` milliseconds.
void runEvents(int ms) {
    QElapsedTimer timer;
    timer.start();
    // processEvents returns once nothing is waiting, so it is called again and again, with a short
    // sleep to keep the loop from taking a whole processor core.
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents();
        QThread::msleep(5);
    }
}

std::filesystem::path writeTone(const test::TempDir& dir, const char* name, int ms) {
    // 600 ms at 22050 samples a second gives 13230 samples. The LL makes the product 64 bits wide,
    // so a long tone cannot overflow an int before the division.
    std::vector<std::int16_t> samples(static_cast<size_t>(22050LL * ms / 1000));
    for (size_t i = 0; i < samples.size(); ++i) {
        samples[i] = static_cast<std::int16_t>(6000 * std::sin(2 * 3.14159265 * 440 * i / 22050.0));
    }
    auto file = dir.path() / name;
    writeWavFile(file, 22050, samples);
    return file;
}

TEST_F(SoundChannel, RefusesWhatCannotBePlayedWithoutAWord) {
    test::TempDir dir;
    auto text = dir.write("notes.wav", "these are no sounds");
    QtSoundChannel channel;
    // Both files must fail in every mode, one because it is not there and the other because its
    // content is no WAV. This needs no audio output, so it runs on any machine.
    for (SoundMode mode : {SoundMode::Async, SoundMode::AsyncLoop, SoundMode::AsyncNoStop, SoundMode::Sync}) {
        EXPECT_FALSE(channel.play(dir.path() / "missing.wav", mode));
        EXPECT_FALSE(channel.play(text, mode));
        EXPECT_FALSE(channel.isPlaying());
    }
}

TEST_F(SoundChannel, WithoutAnAudioOutputEverySoundIsRefused) {
    QtSoundChannel channel;
    // The opposite of the check in the next test, so on a given machine one of the two is skipped.
    if (channel.hasOutput()) GTEST_SKIP() << "this machine has an audio output";
    test::TempDir dir;
    EXPECT_FALSE(channel.play(writeTone(dir, "tone.wav", 300), SoundMode::Async));
    EXPECT_FALSE(channel.isPlaying());
}

TEST_F(SoundChannel, PlaysARealWavOnOneChannel) {
    QtSoundChannel channel;
    if (!channel.hasOutput()) {
        GTEST_SKIP() << "no audio output device on this machine (no sound server runs), so no sound can be played";
    }
    test::TempDir dir;
    auto tone = writeTone(dir, "tone.wav", 600);
    auto other = writeTone(dir, "other.wav", 200);

    ASSERT_TRUE(channel.play(tone, SoundMode::Async));
    EXPECT_TRUE(channel.isPlaying());
    // AsyncNoStop gives way to a running sound: it is refused here, and accepted further down once
    // the channel is idle.
    EXPECT_FALSE(channel.play(other, SoundMode::AsyncNoStop));
    // 300 ms is about the middle of the 600 ms tone. The 500 ms after that bring the total to 800,
    // well past its end.
    runEvents(300);
    EXPECT_TRUE(channel.isPlaying()) << "the back end gave up on the sound";
    runEvents(500);
    EXPECT_FALSE(channel.isPlaying());
    EXPECT_TRUE(channel.play(other, SoundMode::AsyncNoStop));

    // A looped sound plays on past its length until another one starts.
    ASSERT_TRUE(channel.play(other, SoundMode::AsyncLoop));
    // The sound lasts 200 ms, so after 500 ms it can only still be playing if it was repeated.
    runEvents(500);
    EXPECT_TRUE(channel.isPlaying());
    channel.stop();
    EXPECT_FALSE(channel.isPlaying());

    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(channel.play(tone, SoundMode::Sync));
    // Sync returns when the sound is over, so the call itself has to take at least the tone's 600
    // ms.
    EXPECT_GE(timer.elapsed(), 600);
    EXPECT_FALSE(channel.isPlaying());
}

TEST_F(VideoPlayer, ReportsNothingUntilAFileIsSet) {
    QtVideoPlayer player;
    EXPECT_EQ(player.openState(), VideoOpenState::UNDEFINED);
    EXPECT_EQ(player.playState(), VideoPlayState::UNDEFINED);
    EXPECT_EQ(player.status(), "");
}

TEST_F(VideoPlayer, MakesNoMediaPlayerUntilAFilmStarts) {
    QtVideoPlayer player;
    // Stopping and closing are allowed before any film and must not create the media player just
    // to stop it.
    player.stop();
    player.close();
    EXPECT_FALSE(player.hasMediaPlayer());
    EXPECT_TRUE(player.findChildren<QMediaPlayer*>().isEmpty());
}

TEST_F(VideoPlayer, APlayerThatCannotBeMadeRefusesEveryFilmQuietly) {
    test::TempDir dir;
    auto film = dir.write("Videos/qel-movie.wmv", "film");
    int attempts = 0;
    // The two ways a maker can fail, returning null and throwing, have to look the same from
    // outside: setUrl returns false and lets no exception out.
    for (const QtVideoPlayer::MediaPlayerMaker& maker : std::vector<QtVideoPlayer::MediaPlayerMaker>{
             [&](QObject*) -> QMediaPlayer* {
                 ++attempts;
                 return nullptr;
             },
             [&](QObject*) -> QMediaPlayer* {
                 ++attempts;
                 throw std::runtime_error("no media back end");
             }}) {
        QtVideoPlayer player(nullptr, maker);
        EXPECT_FALSE(player.setUrl(film));
        EXPECT_FALSE(player.setUrl(film));  // asked again, it tries again
        EXPECT_EQ(player.openState(), VideoOpenState::UNDEFINED);
        EXPECT_EQ(player.playState(), VideoPlayState::UNDEFINED);
        EXPECT_EQ(player.status(), "");
        player.stop();
        player.close();
        EXPECT_FALSE(player.hasMediaPlayer());
    }
    // Two makers, each asked twice, make 4; fewer would mean that a first failure was remembered.
    EXPECT_EQ(attempts, 4);
}

TEST_F(VideoPlayer, AFilmThatCannotBeDecodedIsGivenUpByTheWaitAndLogged) {
    test::TempDir dir;
    auto junk = dir.write("CamVids/QEL_Attack2.wmv", std::string(4096, 'x'));
    test::TestContext t;
    QtClock clock;
    // The wait needs a clock that moves with the media back end, so this context takes QtClock and
    // borrows the other services from the test context.
    AppContext context{t.state, t.settings, t.registry, clock, t.random, t.ui, t.keys, t.process, t.silentSound, t.log};
    t.log.open(dir.path() / "QELLog.txt");
    t.state.GVideoPath = junk.string();

    for (const auto& file : {junk, dir.path() / "CamVids" / "missing.wmv"}) {
        SCOPED_TRACE(file.string());
        QtVideoPlayer player;
        // setUrl accepts even the missing file; the failure shows only later, in the open state.
        ASSERT_TRUE(player.setUrl(file));
        QElapsedTimer timer;
        timer.start();
        EXPECT_EQ(watchVideo(context, player, RESULT_VIDEO_WATCH), VideoWatchEnd::OpenFailed);
        EXPECT_LT(timer.elapsed(), 5000);
        // Once the player has given up on the file, the credits' rule of the
        // status text must not keep a wait going either.
        QElapsedTimer failing;
        failing.start();
        while (player.openState() != VideoOpenState::OPENING_UNKNOWN_URL && failing.elapsed() < 10000) runEvents(20);
        EXPECT_EQ(player.openState(), VideoOpenState::OPENING_UNKNOWN_URL);
        // The first letter is left out so that the search finds the word with a capital or a small
        // letter.
        EXPECT_EQ(player.status().find("pening"), std::string::npos);
        EXPECT_EQ(player.status().find("laying"), std::string::npos);
        player.close();
        EXPECT_EQ(player.openState(), VideoOpenState::UNDEFINED);
    }
    t.log.close();
    // Both lines name the junk file, although the second film was the missing one: the log takes
    // the path from GVideoPath, not from the player.
    EXPECT_EQ(dir.read("QELLog.txt"), "!!Error Opening Video! " + junk.string() + "\r\n" + "!!Error Opening Video! " +
                                          junk.string() + "\r\n");
}

} // namespace
} // namespace qel
