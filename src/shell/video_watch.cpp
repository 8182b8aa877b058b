/*
 * Polls a running film until a key, the program's leaving or the player's own state ends the
 * watch. Each pass looks at leaving and the keys first, then at the status text if the rules ask
 * for it, then at the open state, and at the play state only once the media is open. Passes spent
 * opening are counted in the shared GVideoRetries.
 */
#include "video_watch.h"

#include "platform/clock.h"
#include "platform/key_state.h"
#include "platform/video_player.h"
#include "platform/win_path.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <string>

namespace qel {

namespace {

constexpr int PASS_MS = 100;

// PLAYLIST_CONNECTING depends on the rules: the campaign film keeps waiting on it, while for the
// opening movie it falls through to NotOpen.
bool isOpening(int state, const VideoWatchRules& rules) {
    using namespace VideoOpenState;
    switch (state) {
    case PLAYLIST_LOADING:
    case PLAYLIST_OPENING:
    case PLAYLIST_OPEN_NO_MEDIA:
    case MEDIA_LOCATING:
    case MEDIA_OPENING:
    case OPENING_UNKNOWN_URL:
        return true;
    case PLAYLIST_CONNECTING:
        return rules.connectingIsOpening;
    default:
        return false;
    }
}

// Used for the ends by key and by leaving; the other ends return without a stop.
VideoWatchEnd stopped(VideoPlayer& player, VideoWatchEnd why) {
    player.stop();
    return why;
}

} // namespace

VideoWatchEnd watchVideo(AppContext& context, VideoPlayer& player, const VideoWatchRules& rules) {
    // Only a press made while the film is on skips it.
    context.keys.forgetPresses();
    Clock& clock = context.clock;
    SharedState& s = context.state;
    s.GVideoRetries = 0;
    for (;;) {
        clock.processEvents();
        if (clock.isLeaving()) return stopped(player, VideoWatchEnd::Leaving);
        if (context.keys.isDown(Key::Space)) return stopped(player, VideoWatchEnd::Skipped);
        clock.sleepMs(PASS_MS);
        if (context.keys.isDown(Key::Escape)) return stopped(player, VideoWatchEnd::Skipped);
        clock.processEvents();

        // While the text matches, the states below are not looked at and no limit counts down, so
        // only a key or leaving ends the watch.
        if (rules.statusKeepsWatching) {
            std::string status = player.status();
            if (containsNoCase(status, "opening") || containsNoCase(status, "playing")) continue;
        }

        int open = player.openState();
        // The read above is look 1, so 50 looks with 200 ms between them make 49 pauses, about 9.8
        // seconds.
        for (int look = 1; open == VideoOpenState::UNDEFINED; ++look) {
            if (look >= rules.undefinedLooks) {
                if (rules.openingMovieLog) {
                    context.log.write("!!Error Opening Main Opening Movie! State after: 300ms x 50: " +
                                      std::to_string(open));
                }
                return VideoWatchEnd::NeverOpened;
            }
            clock.sleepMs(rules.undefinedStepMs);
            clock.processEvents();
            if (clock.isLeaving()) return stopped(player, VideoWatchEnd::Leaving);
            open = player.openState();
        }

        if (isOpening(open, rules)) {
            // Counts over the whole watch, not in a row: with a limit of 8, seven opening passes
            // go on and the eighth gives up.
            if (++s.GVideoRetries >= rules.openingLimit) {
                if (rules.openingMovieLog) {
                    context.log.write("!!Error Opening Main Opening Movie! State after: 100ms x 100: " +
                                      std::to_string(open));
                } else {
                    context.log.write("!!Error Opening Video! " + WinPath::uniform(s.GVideoPath));
                }
                return VideoWatchEnd::OpenFailed;
            }
            continue;
        }
        if (open != VideoOpenState::MEDIA_OPEN) return VideoWatchEnd::NotOpen;
        int play = player.playState();
        if (play == VideoPlayState::PLAYING || play == VideoPlayState::WAITING) continue;
        return VideoWatchEnd::Ended;
    }
}

void waitForSkipKeysReleased(AppContext& context) {
    // The key state is fed by window events, so this wait must let them in.
    waitUntil(
        context.clock,
        [&] {
            bool space = context.keys.isDown(Key::Space);
            bool escape = context.keys.isDown(Key::Escape);
            return !space && !escape;
        },
        10);
}

} // namespace qel
