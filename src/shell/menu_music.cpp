#include "menu_music.h"

#include "platform/random.h"
#include "platform/win_path.h"
#include "shell/sounds.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <system_error>

namespace qel {

namespace {

// After this many re-draws a tick gives up at the next track that differs
// from the last one.
constexpr int REDRAW_LIMIT = 50;
// Only a generator that keeps repeating one number could reach this; it
// stops the tick from spinning for ever on the last track.
constexpr int REDRAW_CEILING = 10000;

} // namespace

std::string MenuMusic::trackFileName(int track) { return "MenuMusic" + std::to_string(track) + ".wav"; }

bool MenuMusic::trackExists(int track) const {
    auto file = WinPath::native(m_context.state.GCampaignDataDir + "ShellMusic\\" + trackFileName(track));
    return WinPath::isFile(file);
}

int MenuMusic::drawTrack() {
    m_context.state.GMenuMusicTrack = m_context.random.draw(TRACKS);
    return m_context.state.GMenuMusicTrack;
}

void MenuMusic::MusicTimer_Timer() {
    SharedState& s = m_context.state;
    if (!s.GMenuMusic || s.GPatcherRunning || s.GMenuMusicTrack == 0) return;

    // The first draw may repeat the last track; a re-draw never does.
    int track = drawTrack();
    if (!trackExists(track)) {
        for (int draws = 1;; ++draws) {
            track = drawTrack();
            if (track == s.GLastMenuMusicTrack) {
                if (draws >= REDRAW_CEILING) return;
                continue;
            }
            if (draws > REDRAW_LIMIT) return;
            if (trackExists(track)) break;
        }
    }
    s.GLastMenuMusicTrack = track;
    // Refused while anything still plays: the next piece starts within one
    // tick of the end of the last.
    std::string file = trackFileName(track);
    Sounds(m_context).PlaySoundXNoStop(file);
}

} // namespace qel
