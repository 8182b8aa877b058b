#include "QtDisplayModes.h"

#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace qel {

std::unique_ptr<DisplayModes> systemDisplayModes() {
    DisplayMode current;
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        // Device pixels: a display mode counts real pixels, not scaled ones.
        const QSize size = screen->size() * screen->devicePixelRatio();
        current.width = size.width();
        current.height = size.height();
        current.bitsPerPixel = screen->depth();
        current.frequency = static_cast<int>(std::lround(screen->refreshRate()));
    }
    return desktopDisplayModes(current);
}

} // namespace qel
