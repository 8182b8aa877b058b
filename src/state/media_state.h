#pragma once
// Shared variables of the sounds, the menu music and the videos.

#include <string>

namespace qel {

struct MediaState {
    bool GMusicFileFound = false;  // whether the last no-stop sound started
    int GMenuMusicTrack = 0;       // 1..10, 0 silences the music timer
    int GLastMenuMusicTrack = 0;   // the track the music timer drew last, 0 before the first
    bool GPatcherRunning = false;  // CFS3 runs a flight: the music timer is silent

    bool GVideoMissing = false;  // the chosen film's file does not exist; nothing was started
    std::string GVideoPath;      // full path of the film that was started, for log lines
    int GVideoRetries = 0;       // passes a film has spent opening
};

} // namespace qel
