#pragma once
// The system's beep: a plain tone of a given pitch and length, as Windows
// sounds it through Beep. It does not go through the sound channel, so a
// beep never cuts off the music or a click.

#include <cstdint>
#include <vector>

namespace qel {

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void beep(int hz, int ms) = 0;
};

// A beeper that makes no sound.
class SilentBeeper : public Beeper {
public:
    void beep(int, int) override {}
};

// A sine tone of `hz` lasting `ms` as mono 16-bit samples at `sampleRate`,
// at half the full scale and faded in and out over a few milliseconds so
// that it starts and stops without a click. Empty for a length or pitch of 0
// or less.
std::vector<std::int16_t> toneSamples(int hz, int ms, int sampleRate);

} // namespace qel
