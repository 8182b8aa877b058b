#pragma once
// Shared variables of the display size and the form scaling.

namespace qel {

struct DisplayState {
    // The display size every screen scales to, in Qt's device-independent
    // pixels; fixed at start-up by the display-size rule (16-bit range).
    int GScreenWidth = 1024;
    int GScreenHeight = 768;
    double GAspectRatio = 1024.0 / 768.0;  // measured width over height, before any correction
    bool GAspect1610 = false;              // treat the display as 16:10 rather than 4:3
    bool GStretchForm = true;              // StretchForm also moves and sizes the screen itself
    bool GResizeArmed = false;             // the main menu ignores the first resize after its load
};

} // namespace qel
