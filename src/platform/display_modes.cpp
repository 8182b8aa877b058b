/*
 * Lists and applies display modes through one interface, with the implementation chosen at compile
 * time. On Windows both steps go through the system's own mode list, where a mode is found by its
 * number; elsewhere the single current mode is number 0.
 */
#include "display_modes.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace qel {

std::optional<DisplayMode> UnchangedDisplayModes::mode(int number) {
    if (number != 0) return std::nullopt;
    return m_current;
}

int UnchangedDisplayModes::apply(const DisplayMode& mode) {
    // The number is not compared, but the refresh rate is, so the same size at another rate gives
    // BAD_MODE.
    const bool current = mode.width == m_current.width && mode.height == m_current.height &&
                         mode.bitsPerPixel == m_current.bitsPerPixel && mode.frequency == m_current.frequency;
    return current ? displaychange::DONE : displaychange::BAD_MODE;
}

#ifdef _WIN32
namespace {

bool enumMode(int number, DEVMODEA& devMode) {
    devMode = {};
    // Windows requires the structure's size to be filled in before the call.
    devMode.dmSize = sizeof(devMode);
    return EnumDisplaySettingsA(nullptr, static_cast<DWORD>(number), &devMode) != 0;
}

} // namespace

std::optional<DisplayMode> WindowsDisplayModes::mode(int number) {
    DEVMODEA devMode;
    if (!enumMode(number, devMode)) return std::nullopt;
    return DisplayMode{number, static_cast<int>(devMode.dmPelsWidth), static_cast<int>(devMode.dmPelsHeight),
                       static_cast<int>(devMode.dmBitsPerPel), static_cast<int>(devMode.dmDisplayFrequency)};
}

// The mode record goes back to the system as the enumeration filled it,
// with the valid fields it set.
int WindowsDisplayModes::apply(const DisplayMode& mode) {
    DEVMODEA devMode;
    // Only the number is used; size, depth and rate come from a fresh look at the system's list.
    if (!enumMode(mode.number, devMode)) return displaychange::BAD_MODE;
    return static_cast<int>(ChangeDisplaySettingsA(&devMode, CDS_UPDATEREGISTRY));
}
#endif

std::unique_ptr<DisplayModes> desktopDisplayModes(const DisplayMode& current) {
#ifdef _WIN32
    (void)current;  // Windows lists its own modes, the present one among them
    return std::make_unique<WindowsDisplayModes>();
#else
    return std::make_unique<UnchangedDisplayModes>(current);
#endif
}

} // namespace qel
