#pragma once
// The main menu's music timer: every 10 s it starts another random menu
// track once the playing sound has ended, so the menu never falls silent
// for long while the option "Menu Music" is on.

#include <string>

namespace qel {

struct AppContext;

class MenuMusic {
public:
    static constexpr int TIMER_INTERVAL_MS = 10000;  // of the menu's MusicTimer
    static constexpr int TRACKS = 10;

    explicit MenuMusic(AppContext& context) : m_context(context) {}

    // The handler of the menu's MusicTimer.
    void MusicTimer_Timer();

    // "MenuMusic" followed by the track number and ".wav": "MenuMusic10.wav".
    static std::string trackFileName(int track);

private:
    bool trackExists(int track) const;
    int drawTrack();

    AppContext& m_context;
};

} // namespace qel
