/*
 * Computes two images for each sea set from sine waves, without random numbers, and packs them
 * into DDS bytes by hand. The table of looks drives both the list of names and the writing, so a
 * new row reaches both. For each row the water is opaque with shaded colour, while the foam has
 * one colour and carries its pattern in the alpha channel alone.
 */
#include "demo_sea.h"

#include "platform/text_file.h"

#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdint>

namespace qel::demo {

namespace {

constexpr int SIZE = 64;  // pixels a side; enough for a tiled sea

struct SeaLook {
    const char* name;
    QColor water;
    double waveHeight;   // 0..1: how strongly the swell shades the water
    double foam;         // 0..1: share of whitecaps
};

const SeaLook SEA_LOOKS[] = {
    {"Calm", QColor(44, 86, 120), 0.15, 0.0},
    {"Light", QColor(40, 80, 112), 0.3, 0.05},
    {"Medium", QColor(38, 72, 98), 0.5, 0.15},
    {"Heavy", QColor(44, 62, 72), 0.8, 0.35},
};

// Lowest byte first, whatever the machine's own order: 124 becomes 7C 00 00 00.
void put32(std::string& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
}

// An uncompressed A8R8G8B8 DDS: the magic, the 124-byte header, the pixels.
std::string ddsBytes(const QImage& argb) {
    std::string out = "DDS ";
    put32(out, 124);
    put32(out, 0x1 | 0x2 | 0x4 | 0x8 | 0x1000);  // caps, height, width, pitch, pixel format
    put32(out, static_cast<std::uint32_t>(argb.height()));
    put32(out, static_cast<std::uint32_t>(argb.width()));
    // Bytes in a row, without padding: 64 pixels give 256.
    put32(out, static_cast<std::uint32_t>(argb.width() * 4));
    put32(out, 0);  // depth
    put32(out, 0);  // mip maps
    // Reserved fields. The header must come to 31 values of 4 bytes, the 124 announced above, so
    // none may be dropped.
    for (int i = 0; i < 11; ++i) put32(out, 0);
    put32(out, 32);            // pixel format size
    put32(out, 0x1 | 0x40);    // alpha pixels, RGB
    put32(out, 0);             // no FourCC
    put32(out, 32);            // bits
    // The masks for red, green, blue and alpha match the layout of Qt's pixel values, so the loop
    // below can write pixel() unchanged.
    put32(out, 0x00ff0000);
    put32(out, 0x0000ff00);
    put32(out, 0x000000ff);
    put32(out, 0xff000000);
    put32(out, 0x1000);        // a texture
    for (int i = 0; i < 4; ++i) put32(out, 0);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) put32(out, argb.pixel(x, y));
    return out;
}

QImage water(const SeaLook& look) {
    QImage image(SIZE, SIZE, QImage::Format_ARGB32);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // Two swells that tile: whole periods across the texture.
            const double swell = std::sin(2 * M_PI * (x + 2 * y) / SIZE) + 0.5 * std::sin(2 * M_PI * (3 * x - y) / SIZE);
            // The swell stays within -1.5..1.5, so "Heavy" shifts a channel by at most 28 (0.8 *
            // 24 * 1.5, cut to a whole number).
            const int shade = static_cast<int>(look.waveHeight * 24 * swell);
            image.setPixel(x, y, qRgba(std::clamp(look.water.red() + shade, 0, 255),
                                       std::clamp(look.water.green() + shade, 0, 255),
                                       std::clamp(look.water.blue() + shade, 0, 255), 255));
        }
    }
    return image;
}

QImage foam(const SeaLook& look) {
    QImage image(SIZE, SIZE, QImage::Format_ARGB32);
    for (int y = 0; y < SIZE; ++y) {
        for (int x = 0; x < SIZE; ++x) {
            // Between 0 and 1, again with whole periods so that the edges meet.
            const double crest = 0.5 + 0.5 * std::sin(2 * M_PI * (x + 2 * y) / SIZE) * std::sin(2 * M_PI * (x - y) / SIZE);
            // Foam shows only where the crest passes 1 - foam, and grows more opaque from there.
            // For "Heavy" the threshold is 0.65, so a crest of 0.8 gives 255 * 0.15 / 0.35, or
            // 109. With foam 0 no crest passes and the texture is fully transparent; the 0.01
            // keeps the divisor above zero.
            const int alpha = crest > 1.0 - look.foam ? static_cast<int>(255 * (crest - (1.0 - look.foam)) / std::max(look.foam, 0.01)) : 0;
            image.setPixel(x, y, qRgba(240, 244, 246, std::clamp(alpha, 0, 255)));
        }
    }
    return image;
}

} // namespace

std::vector<std::string> seaSetNames() {
    std::vector<std::string> names;
    for (const SeaLook& look : SEA_LOOKS) names.emplace_back(look.name);
    return names;
}

int writeSeaTextures(const std::filesystem::path& sourceRoot, std::string& error) {
    int written = 0;
    for (const SeaLook& look : SEA_LOOKS) {
        const auto folder = sourceRoot / "Sea" / look.name;
        std::error_code ec;
        // The error code is not tested; without the folder the first write fails and reports it.
        std::filesystem::create_directories(folder, ec);
        for (const auto& [name, image] : {std::pair{"QELSeaWater.dds", water(look)}, std::pair{"QELSeaFoam.dds", foam(look)}}) {
            if (!writeFileAtomic(folder / name, ddsBytes(image))) {
                error = "cannot write " + (folder / name).string();
                return -1;
            }
            ++written;
        }
    }
    return written;
}

} // namespace qel::demo
