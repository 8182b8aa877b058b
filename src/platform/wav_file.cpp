/*
 * Works out how long a WAV file plays by walking its RIFF chunks, and writes mono 16-bit files
 * with a fixed 44-byte header. The reader steps over chunks it does not know and ends at the first
 * "data" chunk, so "fmt " has to come before it. The writer builds the whole file in memory and
 * hands it to writeFileAtomic. Numbers are read and written byte by byte, low byte first, whatever
 * the byte order of the machine.
 */
#include "wav_file.h"

#include "text_file.h"

#include <cstdint>
#include <fstream>
#include <string_view>

namespace qel {

namespace {

std::uint32_t le32(const unsigned char* p) {
    // The top byte is widened before the shift; as a plain int, 0x80 or more would run into the
    // sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

constexpr std::uint16_t FORMAT_PCM = 1;
constexpr std::uint16_t FORMAT_FLOAT = 3;
constexpr std::uint16_t FORMAT_EXTENSIBLE = 0xFFFE;

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

} // namespace

std::optional<WavInfo> readWavInfo(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    unsigned char riff[12];
    if (!in.read(reinterpret_cast<char*>(riff), sizeof riff)) return std::nullopt;
    if (std::string_view(reinterpret_cast<char*>(riff), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<char*>(riff) + 8, 4) != "WAVE")
        return std::nullopt;

    WavInfo info;
    int blockAlign = 0;
    bool haveFormat = false;
    unsigned char head[8];
    while (in.read(reinterpret_cast<char*>(head), sizeof head)) {
        std::string_view id(reinterpret_cast<char*>(head), 4);
        std::uint32_t size = le32(head + 4);
        if (id == "fmt ") {
            // A shorter chunk cannot fill the 16 bytes read next, and size - 16 below would wrap
            // round.
            if (size < 16) return std::nullopt;
            unsigned char fmt[16];
            if (!in.read(reinterpret_cast<char*>(fmt), sizeof fmt)) return std::nullopt;
            std::uint16_t format = le16(fmt);
            if (format != FORMAT_PCM && format != FORMAT_FLOAT && format != FORMAT_EXTENSIBLE) return std::nullopt;
            info.channels = le16(fmt + 2);
            info.sampleRate = static_cast<int>(le32(fmt + 4));
            blockAlign = le16(fmt + 12);
            info.bitsPerSample = le16(fmt + 14);
            // The frame size and the rate are divisors further down, so a zero must not get past
            // this line.
            if (info.channels <= 0 || info.sampleRate <= 0 || blockAlign <= 0) return std::nullopt;
            haveFormat = true;
            // Skips what is left of the format and the pad byte after an odd length: both size 17
            // and size 18 skip 2 bytes.
            in.seekg(static_cast<std::streamoff>(size - 16 + (size & 1)), std::ios::cur);
        } else if (id == "data") {
            if (!haveFormat) return std::nullopt;
            info.dataBytes = size;
            // A file cut short plays only what is there.
            std::streamoff here = in.tellg();
            in.seekg(0, std::ios::end);
            std::streamoff available = in.tellg() - here;
            if (available < info.dataBytes) info.dataBytes = available;
            long long frames = info.dataBytes / blockAlign;
            // Multiplying first keeps the milliseconds: 88200 bytes at 4 bytes a frame are 22050
            // frames, which at 44100 a second last 500 ms.
            info.durationMs = frames * 1000 / info.sampleRate;
            return info;
        } else {
            in.seekg(static_cast<std::streamoff>(size + (size & 1)), std::ios::cur);
        }
    }
    return std::nullopt;
}

bool writeWavFile(const std::filesystem::path& file, int sampleRate, const std::vector<std::int16_t>& samples) {
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out its own first 8 bytes, so it is the 44-byte header less 8, plus the
    // samples.
    put32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    put32(bytes, 16);
    put16(bytes, FORMAT_PCM);
    put16(bytes, 1);  // mono
    put32(bytes, static_cast<std::uint32_t>(sampleRate));
    put32(bytes, static_cast<std::uint32_t>(sampleRate) * 2);
    put16(bytes, 2);   // bytes per frame
    put16(bytes, 16);  // bits per sample
    bytes += "data";
    put32(bytes, dataBytes);
    for (std::int16_t sample : samples) put16(bytes, static_cast<std::uint16_t>(sample));
    return writeFileAtomic(file, bytes).ok();
}

} // namespace qel
