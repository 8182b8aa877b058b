/*
 * Loads a sprite and its mask as 32-bit pictures, the pixel layout the raster loop reads through
 * QRgb pointers, and combines them with a surface. Loading yields both pictures or nothing.
 * Drawing runs one clipped loop twice, and the mask must go first, because it clears the pixels
 * that the sprite's colours are then ORed into.
 */
#include "maps/MapSprite.h"

#include "platform/win_path.h"

#include <algorithm>

namespace qel {

namespace {

std::optional<QImage> loadPicture(const std::string& folder, std::string_view name) {
    const auto file = WinPath::resolve(WinPath::native(folder), name);
    if (!file) return std::nullopt;
    QImage image;
    if (!image.load(QString::fromStdString(file->string()))) return std::nullopt;
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

std::optional<MapSprite> loadMapSprite(const std::string& campaignDataDir, std::string_view sprite,
                                       std::string_view mask) {
    auto spriteImage = loadPicture(campaignDataDir, sprite);
    if (!spriteImage) return std::nullopt;
    auto maskImage = loadPicture(campaignDataDir, mask);
    if (!maskImage) return std::nullopt;
    return MapSprite{*spriteImage, *maskImage};
}

void blitRaster(QImage& surface, const QImage& source, int x, int y, RasterOp op) {
    // On a wide surface, a source 20 wide at x = -5 gives left 0 and right 15, so source columns 5
    // to 19 are read.
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + source.width(), surface.width());
    const int bottom = std::min(y + source.height(), surface.height());
    for (int row = top; row < bottom; ++row) {
        auto* to = reinterpret_cast<QRgb*>(surface.scanLine(row));
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(row - y));
        for (int column = left; column < right; ++column) {
            const QRgb s = from[column - x];
            // Only the colour bits take part; the surface stays opaque.
            to[column] = 0xff000000u | (op == RasterOp::And ? (to[column] & s) : (to[column] | s));
        }
    }
}

// Black mask: the AND leaves 0, and 0 OR the sprite is the sprite's colour. White mask over black
// sprite: both steps leave the map unchanged.
void drawMapSprite(QImage& surface, const MapSprite& pair, int x, int y) {
    blitRaster(surface, pair.mask, x, y, RasterOp::And);
    blitRaster(surface, pair.sprite, x, y, RasterOp::Or);
}

} // namespace qel
