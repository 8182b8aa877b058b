/*
 * Runs watchVideo and waitForSkipKeysReleased against a scripted player, and checks how a watch
 * ends, how many retries it counts, how long it takes and what it logs. Open and play states are
 * given to the fake player as lists, and time passes only on the fake clock, so expected times are
 * exact. Key presses, leaving and status changes are injected from onProcessEvents, with the round
 * number deciding when. The rules passed in set which states count as opening, how long to wait
 * and which error is logged.
 */
#include "shell/video_watch.h"

#include "platform/key_state.h"
#include "support/fake_media.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using namespace VideoOpenState;
using namespace VideoPlayState;
// In these tests UNDEFINED is always an open state.
constexpr int UNDEFINED = VideoOpenState::UNDEFINED;

struct VideoWatchFixture : ::testing::Test {
    VideoWatchFixture() {
        t.log.open(dir.path() / "QELLog.txt");
        // Only text for the log message; no such file has to exist, since the player is a fake.
        t.state.GVideoPath = "C:\\QEL\\CamVids\\QEL_Attack2.wmv";
    }
    std::string logText() {
        t.log.close();
        return dir.read("QELLog.txt");
    }
    // Declared before t and so destroyed after it: the log held by t is gone before its folder is.
    test::TempDir dir;
    test::MediaTestContext t;
};

TEST_F(VideoWatchFixture, EveryWayAFilmEndsWithoutTheKeys) {
    struct Case {
        const char* why;
        const VideoWatchRules* rules;
        std::vector<int> open;
        // Left empty where the film does not open, as the play states then do not matter.
        std::vector<int> play;
        VideoWatchEnd end;
        // Counts the polls that found the film still opening; polls in the undefined state do not
        // add to it.
        int retries;
        long long elapsedMs;
        std::string log;
    };
    const std::string notOpened = "!!Error Opening Video! C:\\QEL\\CamVids\\QEL_Attack2.wmv\r\n";
    // Times add up from the waits. Four play states at 100 ms give 400. An undefined state gives
    // 100 + 19 x 100 = 2000 ms, or 100 + 49 x 200 = 9900 ms for the opening movie. A film stuck in
    // opening is dropped after 8 retries, 800 ms, or after 100 retries, 10000 ms, for the opening
    // movie.
    const Case cases[] = {
        {"plays, waits, plays, ends", &RESULT_VIDEO_WATCH, {MEDIA_OPEN}, {PLAYING, WAITING, PLAYING, MEDIA_ENDED},
         VideoWatchEnd::Ended, 0, 400, ""},
        {"opens late, then stops", &RESULT_VIDEO_WATCH, {UNDEFINED, UNDEFINED, UNDEFINED, MEDIA_OPEN}, {PLAYING, STOPPED},
         VideoWatchEnd::Ended, 0, 200 + 300, ""},
        {"never opens", &RESULT_VIDEO_WATCH, {UNDEFINED}, {}, VideoWatchEnd::NeverOpened, 0, 100 + 19 * 100, ""},
        {"stuck opening", &RESULT_VIDEO_WATCH, {MEDIA_LOCATING, MEDIA_OPENING}, {}, VideoWatchEnd::OpenFailed, 8, 800,
         notOpened},
        {"undecodable", &CREDITS_VIDEO_WATCH, {OPENING_UNKNOWN_URL}, {}, VideoWatchEnd::OpenFailed, 8, 800, notOpened},
        {"connecting counts as opening in the office", &CAMPAIGN_VIDEO_WATCH, {PLAYLIST_CONNECTING}, {},
         VideoWatchEnd::OpenFailed, 8, 800, notOpened},
        {"connecting is not open after a flight", &RESULT_VIDEO_WATCH, {PLAYLIST_CONNECTING}, {}, VideoWatchEnd::NotOpen,
         0, 100, ""},
        {"a state of no interest", &CREDITS_VIDEO_WATCH, {MEDIA_OPENING, 1}, {}, VideoWatchEnd::NotOpen, 1, 200, ""},
        {"opening movie never opens", &OPENING_MOVIE_WATCH, {UNDEFINED}, {}, VideoWatchEnd::NeverOpened, 0,
         100 + 49 * 200, "!!Error Opening Main Opening Movie! State after: 300ms x 50: 0\r\n"},
        {"opening movie stuck opening", &OPENING_MOVIE_WATCH, {PLAYLIST_LOADING}, {}, VideoWatchEnd::OpenFailed, 100,
         100 * 100, "!!Error Opening Main Opening Movie! State after: 100ms x 100: 4\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        test::MediaTestContext fresh;
        fresh.state.GVideoPath = t.state.GVideoPath;
        // Every row uses the same file, and the exact comparison below relies on open() starting
        // it empty.
        fresh.log.open(dir.path() / "case.txt");
        fresh.player.openStates = c.open;
        fresh.player.playStates = c.play;
        EXPECT_EQ(watchVideo(fresh.media, fresh.player, *c.rules), c.end);
        EXPECT_EQ(fresh.state.GVideoRetries, c.retries);
        EXPECT_EQ(fresh.clock.elapsedMs(), c.elapsedMs);
        // The watch does not stop a film that ended or failed by itself; it does so when a key
        // skips it or the program is leaving.
        EXPECT_EQ(fresh.player.stops, 0);
        fresh.log.close();
        EXPECT_EQ(dir.read("case.txt"), c.log);
    }
}

TEST_F(VideoWatchFixture, SpaceOrEscapeStopsThePlayingFilm) {
    for (Key key : {Key::Space, Key::Escape}) {
        test::MediaTestContext fresh;
        fresh.player.openStates = {MEDIA_OPEN};
        // The film never reports an end, so only the key can finish this watch.
        fresh.player.playStates = {PLAYING};
        fresh.clock.onProcessEvents = [&] {
            if (fresh.clock.eventRounds() == 7) {
                fresh.keys.press(key);
                fresh.keys.release(key);  // a quick tap between two polls still counts
            }
        };
        EXPECT_EQ(watchVideo(fresh.media, fresh.player, CAMPAIGN_VIDEO_WATCH), VideoWatchEnd::Skipped);
        EXPECT_EQ(fresh.player.stops, 1);
        // An upper bound is enough here: the watch must react soon after the seventh round.
        EXPECT_LE(fresh.clock.elapsedMs(), 500);
    }
}

// Left alone, this wait would last 9900 ms and log an error. Leaving cuts it short in round 5,
// stops the player and logs nothing.
TEST_F(VideoWatchFixture, LeavingTheProgramEndsEvenTheLongOpeningWait) {
    t.player.openStates = {UNDEFINED};
    t.clock.onProcessEvents = [&] {
        if (t.clock.eventRounds() == 5) t.clock.setLeaving(true);
    };
    EXPECT_EQ(watchVideo(t.media, t.player, OPENING_MOVIE_WATCH), VideoWatchEnd::Leaving);
    EXPECT_EQ(t.player.stops, 1);
    EXPECT_EQ(logText(), "");
}

TEST_F(VideoWatchFixture, TheCreditsKeepWatchingWhileThePlayerSaysItIsPlaying) {
    // The states alone would end the watch at once; the status text holds it.
    t.player.openStates = {UNDEFINED};
    t.player.statusText = "Playing";
    // Once the text changes in round 10, the watch goes back to judging by the states, which are
    // still undefined.
    t.clock.onProcessEvents = [&] {
        if (t.clock.eventRounds() == 10) t.player.statusText = "Stopped";
    };
    EXPECT_EQ(watchVideo(t.media, t.player, CREDITS_VIDEO_WATCH), VideoWatchEnd::NeverOpened);
    // The status text holds the watch for 5 x 100 ms; the undefined wait then adds 19 x 100 ms,
    // 2400 ms in all.
    EXPECT_EQ(t.clock.elapsedMs(), 5 * 100 + 19 * 100);
}

TEST_F(VideoWatchFixture, AKeyHeldFromTheMenuMustBeReleasedBeforeTheFilm) {
    t.keys.press(Key::Space);
    t.clock.onProcessEvents = [&] {
        if (t.clock.eventRounds() == 3) t.keys.release(Key::Space);
    };
    waitForSkipKeysReleased(t.media);
    // The wait returns in the very round that releases the key, without an extra one.
    EXPECT_EQ(t.clock.eventRounds(), 3);
    // The press is used up: the film that follows is not skipped by it.
    t.player.openStates = {MEDIA_OPEN};
    t.player.playStates = {PLAYING, MEDIA_ENDED};
    EXPECT_EQ(watchVideo(t.media, t.player, CAMPAIGN_VIDEO_WATCH), VideoWatchEnd::Ended);
}

} // namespace
} // namespace qel
