#pragma once
// One sound channel, as the Windows WAV player has: a new asynchronous sound
// stops the playing one, unless it is started in the no-stop mode.

#include <filesystem>

namespace qel {

enum class SoundMode {
    Async,        // starts at once, stopping any sound playing
    AsyncLoop,    // the same, repeating until another sound starts
    AsyncNoStop,  // refused while another sound plays
    Sync,         // returns when the sound has ended
};

class SoundChannel {
public:
    virtual ~SoundChannel() = default;
    // False when the sound was refused or the file cannot be played.
    virtual bool play(const std::filesystem::path& wavFile, SoundMode mode) = 0;
    virtual bool isPlaying() const = 0;
    virtual void stop() = 0;
};

// A channel that plays nothing and refuses every sound.
class SilentSoundChannel : public SoundChannel {
public:
    bool play(const std::filesystem::path&, SoundMode) override { return false; }
    bool isPlaying() const override { return false; }
    void stop() override {}
};

} // namespace qel
