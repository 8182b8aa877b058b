/*
 * Computes the samples of a sine tone, scaled by an envelope that rises from and falls back to
 * zero.
 */
#include "platform/beeper.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qel {

namespace {
constexpr double AMPLITUDE = 0.5 * 32767;
constexpr int FADE_MS = 5;
} // namespace

std::vector<std::int16_t> toneSamples(int hz, int ms, int sampleRate) {
    if (hz <= 0 || ms <= 0 || sampleRate <= 0) return {};
    const long count = static_cast<long>(sampleRate) * ms / 1000;
    // At 44100 Hz, 100 ms gives 4410 samples and a fade of 220; 1 ms gives 44 samples and a fade
    // of 22. The minimum of 1 prevents a division by zero.
    const long fade = std::max(1L, std::min(count / 2, static_cast<long>(sampleRate) * FADE_MS / 1000));
    std::vector<std::int16_t> samples(static_cast<size_t>(count));
    for (long k = 0; k < count; ++k) {
        const double envelope = std::min({1.0, static_cast<double>(k) / fade, static_cast<double>(count - 1 - k) / fade});
        const double wave = std::sin(2 * std::numbers::pi * hz * static_cast<double>(k) / sampleRate);
        samples[static_cast<size_t>(k)] = static_cast<std::int16_t>(std::lround(AMPLITUDE * envelope * wave));
    }
    return samples;
}

} // namespace qel
