#pragma once
// Waiting for a film to end while the window system keeps running: the one
// loop behind the opening movie, the campaign and result films and the
// credits film. Space or Escape stops the film; a film that never opens is
// given up after a fixed number of looks, so no film can hold the program.

#include <string_view>

namespace qel {

struct AppContext;
class VideoPlayer;

struct VideoWatchRules {
    int undefinedLooks;        // looks at an undefined open state before the film counts as gone
    int undefinedStepMs;       // the pause between those looks
    int openingLimit;          // passes in an opening state before the film is given up
    bool connectingIsOpening;  // open state 3 counts as opening too
    bool statusKeepsWatching;  // a status text with "opening" or "playing" is enough to go on
    bool openingMovieLog;      // the opening movie's log lines instead of "!!Error Opening Video! "
};

// The start-up's opening movie.
inline constexpr VideoWatchRules OPENING_MOVIE_WATCH{50, 200, 100, false, false, true};
// The campaign film on entering the campaign office.
inline constexpr VideoWatchRules CAMPAIGN_VIDEO_WATCH{20, 100, 8, true, false, false};
// The result film after a campaign flight.
inline constexpr VideoWatchRules RESULT_VIDEO_WATCH{20, 100, 8, false, false, false};
// The credits film.
inline constexpr VideoWatchRules CREDITS_VIDEO_WATCH{20, 100, 8, false, true, false};

enum class VideoWatchEnd {
    Skipped,      // Space or Escape: the player was stopped
    Leaving,      // the program is leaving: the player was stopped
    NeverOpened,  // the open state stayed undefined through every look
    OpenFailed,   // still opening after the limit of passes (logged)
    NotOpen,      // an open state that is neither opening nor open
    Ended,        // open, but no longer playing or waiting
};

// Sets GVideoRetries to 0 and watches the film the caller has started, one
// pass every 100 ms, until it ends one of the ways above. The caller puts
// the player away afterwards.
VideoWatchEnd watchVideo(AppContext& context, VideoPlayer& player, const VideoWatchRules& rules);

// Waits until neither Space nor Escape is held, so that a key still down
// from a menu click does not skip the film that follows.
void waitForSkipKeysReleased(AppContext& context);

} // namespace qel
