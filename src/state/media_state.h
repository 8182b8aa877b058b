#pragma once
// Shared variables of the sounds, the menu music and the videos.

namespace qel {

struct MediaState {
    bool GMusicFileFound = false;  // whether the last no-stop sound started
    int GMenuMusicTrack = 0;       // 1..10, 0 silences the music timer
    int GLastMenuMusicTrack = 0;
    bool GPatcherRunning = false;  // CFS3 runs a flight: the music timer is silent
};

} // namespace qel
