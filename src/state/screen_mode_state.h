#pragma once
// Shared variables of the display-mode switch: which mode the display is
// switched to when the screen is reset. Nothing sets them yet, so the reset
// leaves the display alone.

#include <string>

namespace qel {

struct ScreenModeState {
    std::string GScreenResText;  // "1024,768", "800,600" or "960,600"; empty: none chosen
    bool GScreenResAuto = false; // true: any refresh rate will do
    int GScreenResMinFreq = 0;   // lowest acceptable refresh rate in hertz, 16-bit
};

} // namespace qel
