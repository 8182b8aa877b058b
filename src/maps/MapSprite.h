#pragma once
// A map picture stored as a sprite and its mask (MapSprite): the sprite holds
// the picture's colours on pure black, the mask pure black where the picture
// covers the map and pure white elsewhere. Drawn as two raster operations,
// the mask ANDed onto the surface, then the sprite ORed into the hole.

#include <QImage>

#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct MapSprite {
    QImage sprite;  // Format_RGB32
    QImage mask;    // Format_RGB32; may differ in size, each is copied at its own size
};

// Loads "<campaign data folder><name>" for both files ("Sprites\..."), found
// case-blind; nothing when either is missing or not a picture.
std::optional<MapSprite> loadMapSprite(const std::string& campaignDataDir, std::string_view sprite,
                                       std::string_view mask);

// Draws `pair` with its top-left corner at (x, y) of `surface` (Format_RGB32),
// clipped to the surface: mask with AND, then sprite with OR.
void drawMapSprite(QImage& surface, const MapSprite& pair, int x, int y);

// One raster operation: `source` combined into `surface` at (x, y), clipped.
enum class RasterOp { And, Or };
void blitRaster(QImage& surface, const QImage& source, int x, int y, RasterOp op);

} // namespace qel
