#pragma once
// The film player that the menu, the campaign office and the credits host.
// Callers start a file and then poll it, so it reports the open and play
// states by the numbers of the Windows media player control, which every
// waiting loop of the program is written against.

#include <filesystem>
#include <string>

namespace qel {

// Open states that the waits tell apart.
namespace VideoOpenState {
inline constexpr int UNDEFINED = 0;             // nothing opened, or closed
inline constexpr int PLAYLIST_CONNECTING = 3;
inline constexpr int PLAYLIST_LOADING = 4;
inline constexpr int PLAYLIST_OPENING = 5;
inline constexpr int PLAYLIST_OPEN_NO_MEDIA = 6;
inline constexpr int MEDIA_LOCATING = 9;
inline constexpr int MEDIA_OPENING = 12;
inline constexpr int MEDIA_OPEN = 13;
inline constexpr int OPENING_UNKNOWN_URL = 21;  // a file the player cannot make sense of
} // namespace VideoOpenState

// Play states that the waits tell apart; the others only mean "not playing".
namespace VideoPlayState {
inline constexpr int UNDEFINED = 0;
inline constexpr int STOPPED = 1;
inline constexpr int PAUSED = 2;
inline constexpr int PLAYING = 3;
inline constexpr int WAITING = 7;  // playing, but the data is not there yet
inline constexpr int MEDIA_ENDED = 8;
} // namespace VideoPlayState

class VideoPlayer {
public:
    virtual ~VideoPlayer() = default;
    // Opens the file and starts it at once, as setting the control's URL does.
    // False when no player could be made on this machine: callers take the
    // film for a missing one.
    virtual bool setUrl(const std::filesystem::path& file) = 0;
    virtual int openState() const = 0;
    virtual int playState() const = 0;
    // A short text of what the player does ("Opening media...", "Playing", "Stopped").
    virtual std::string status() const = 0;
    virtual void stop() = 0;
    // Stops and forgets the file: the open state is undefined again.
    virtual void close() = 0;
};

} // namespace qel
