#pragma once
// WAV files: what the sound channel needs to know before it plays one
// (whether it is a sound at all, and how long it lasts), and the writer of
// the sounds the project makes itself.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace qel {

struct WavInfo {
    int channels = 0;
    int sampleRate = 0;     // frames per second
    int bitsPerSample = 0;
    long long dataBytes = 0;
    long long durationMs = 0;
};

// Reads the RIFF header; nothing when the file is missing, unreadable or not
// an uncompressed (PCM or float) WAV file.
std::optional<WavInfo> readWavInfo(const std::filesystem::path& file);

// Writes mono 16-bit PCM samples as a WAV file (replacing it). False when it
// cannot be written.
bool writeWavFile(const std::filesystem::path& file, int sampleRate, const std::vector<std::int16_t>& samples);

} // namespace qel
