#pragma once
// The campaign's period films: one on entering the campaign office, one
// after each evaluated campaign flight. These members pick the film, check
// that it is there and start it in the player the caller hosts; the caller
// shows the player first and waits for the film afterwards (watchVideo)
// unless GVideoMissing says there is none.

#include <functional>
#include <string_view>

namespace qel {

struct AppContext;
class VideoPlayer;

class Videos {
public:
    // `showBusy` sets the hosting screen's pointer: true for the hourglass,
    // false for the normal pointer.
    Videos(AppContext& context, VideoPlayer& player, std::function<void(bool busy)> showBusy = {})
        : m_context(context), m_player(player), m_showBusy(std::move(showBusy)) {}

    // A random campaign film of the pilot's side.
    void Play_Video();
    // The film and music of the last flight's outcome; nothing after a flight
    // that was no success and cost the pilot nothing.
    void Play_Results_Video();

private:
    void startOrReport(std::string_view entry);
    void busy(bool on) {
        if (m_showBusy) m_showBusy(on);
    }

    AppContext& m_context;
    VideoPlayer& m_player;
    std::function<void(bool)> m_showBusy;
};

} // namespace qel
