#pragma once
// Every screen is designed for a 1024 x 768 display and scaled to the real
// one when it loads. This is the arithmetic; StretchForm (Screenstretch.h)
// applies it to the widgets.
//
// Units. Qt lays widgets out in device-independent pixels and applies its own
// device-pixel ratio (high-DPI scaling) underneath, so a screen that is 832
// design pixels wide is 832 of those pixels wide at every DPI. We therefore
// read "the inner width in pixels" as the widget's width in device-independent
// pixels and never multiply in the device-pixel ratio: Qt has already undone
// the enlargement that the 0.8 correction exists for. The correction is still
// computed from the inner width, so a caller that does measure a wider screen
// (or a test at 120 pixels per inch) gets the documented result.

#include "state/display_state.h"

#include <string_view>

namespace qel {

// How one screen's load works out its factors.
struct ScreenScaleRule {
    std::string_view screen;
    int designWidth;      // pixels of the 1024 x 768 design
    double threshold;     // inner widths above this (pixels) take the 0.8 correction
    bool wholePixels;     // the inner width is compared as a whole number of pixels
    bool narrowAt1610;    // x is multiplied by 0.83 while GAspect1610 is set
};

// The rule of a shell screen by its class name; screens of other subsystems
// pass their own rule. Unknown names get the full-screen rule (threshold 1030).
ScreenScaleRule scaleRuleFor(std::string_view screen);

struct ScaleFactors {
    float x = 1.0f;
    float y = 1.0f;
};

inline constexpr int DESIGN_WIDTH = 1024;
inline constexpr int DESIGN_HEIGHT = 768;
// Part of the width a 16:10 display keeps of a 4:3 layout.
inline constexpr float NARROW_1610 = 0.83f;

// The factors a screen's load passes to StretchForm. `innerWidthPx` is the
// screen's width in pixels before scaling (see the note on units above).
ScaleFactors screenScaleFactors(const DisplayState& display, double innerWidthPx, const ScreenScaleRule& rule);

// The screen's width in pixels on a display of `dotsPerInch`; the design is
// drawn at 96.
double innerWidthAt(int designWidth, double dotsPerInch);

// Fixes GScreenWidth, GScreenHeight and GAspectRatio from the primary
// display's size. A desktop wider than 1.8 (screens side by side) is treated
// as one screen of the height's 4:3 or 16:10 width. Reads GAspect1610.
void applyDisplaySizeRule(DisplayState& display, int width, int height);

// A control's rectangle in its container's pixels.
struct ControlRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool operator==(const ControlRect&) const = default;
};

// The rectangle after scaling; a combo box keeps its height.
ControlRect stretchRect(const ControlRect& rect, float x, float y, bool keepHeight = false);

// Fonts grow by the mean of the two factors.
inline float fontFactor(float x, float y) { return (x + y) / 2.0f; }

} // namespace qel
