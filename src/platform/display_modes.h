#pragma once
// The primary display's modes, listed and applied in the window system's
// own order and with its own answer codes, so callers can report each answer.

#include <memory>
#include <optional>

namespace qel {

struct DisplayMode {
    int number = 0;        // position in the window system's list, from 0
    int width = 0;         // pixels
    int height = 0;        // pixels
    int bitsPerPixel = 0;  // colour depth
    int frequency = 0;     // refresh rate in hertz; 0 or 1 means the hardware default
};

// Answers of DisplayModes::apply.
namespace displaychange {
inline constexpr int DONE = 0;
inline constexpr int RESTART = 1;       // the computer must restart for the mode
inline constexpr int FAILED = -1;       // the driver failed the mode
inline constexpr int BAD_MODE = -2;     // the mode is not supported
inline constexpr int NOT_STORED = -3;   // the mode could not be stored in the user's profile
inline constexpr int BAD_FLAGS = -4;    // invalid flags or data
} // namespace displaychange

class DisplayModes {
public:
    virtual ~DisplayModes() = default;
    // Mode `number` of the primary display; nothing past the last one.
    virtual std::optional<DisplayMode> mode(int number) = 0;
    // Switches the primary display to `mode` (as `mode()` gave it) and keeps
    // it in the user's profile, so it lasts. Returns a displaychange code.
    virtual int apply(const DisplayMode& mode) = 0;
};

// For desktops where the program does not switch display modes (every
// desktop but Windows): it offers only the mode in use and never changes
// anything. Applying that mode succeeds, since it is already in effect; any
// other mode is not supported.
class UnchangedDisplayModes : public DisplayModes {
public:
    explicit UnchangedDisplayModes(DisplayMode current) : m_current(current) { m_current.number = 0; }
    std::optional<DisplayMode> mode(int number) override;
    int apply(const DisplayMode& mode) override;

private:
    DisplayMode m_current;
};

#ifdef _WIN32
// The display modes of the Windows display settings.
class WindowsDisplayModes : public DisplayModes {
public:
    std::optional<DisplayMode> mode(int number) override;
    int apply(const DisplayMode& mode) override;
};
#endif

// The display modes of this desktop: the Windows display settings on
// Windows; elsewhere only `current`, the primary screen's present mode.
std::unique_ptr<DisplayModes> desktopDisplayModes(const DisplayMode& current);

} // namespace qel
