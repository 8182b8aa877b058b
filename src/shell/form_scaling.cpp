/*
 * Turns the display size and a screen's rule into two scale factors and applies them to
 * rectangles, as plain arithmetic that touches no widget. applyDisplaySizeRule has to fill the
 * DisplayState first, because screenScaleFactors divides its width and height by the design size.
 * The rule then decides which corrections apply, and stretchRect takes the resulting x and y.
 */
#include "form_scaling.h"

#include "state/vb.h"

#include <array>
#include <cmath>

namespace qel {

namespace {

// Full-size screens of the program use 1030, a little over their 1024
// pixels, so that only a display of more pixels per inch trips the test.
constexpr std::array<ScreenScaleRule, 9> SHELL_SCALE_RULES{{
    // screen                 design  N      whole  0.83
    {"QELDialogue",           351,    355,   false, true},
    {"QELConfirm",            450,    460,   false, true},
    {"QELMessage",            669,    1030,  false, true},
    {"QELMessageLarge",       670,    1030,  false, true},
    {"QELMissionDialogue",    655,    662,   false, false},
    {"QELBlankBackground",    1024,   1030,  false, false},
    {"QELSplashScreens",      1024,   1030,  false, false},
    {"QELMissionDebrief",     832,    838,   true,  true},
    {"QELMenuScreen",         1024,   1030,  true,  false},
}};

constexpr float DPI_CORRECTION = 0.8f;
constexpr double SPANNED_DESKTOP_RATIO = 1.8;

// Halves go away from zero, unlike vb::roundHalfEven: 2.5 gives 3 here and 2 there.
int roundPixels(double value) { return static_cast<int>(std::lround(value)); }

} // namespace

ScreenScaleRule scaleRuleFor(std::string_view screen) {
    for (const ScreenScaleRule& rule : SHELL_SCALE_RULES)
        if (rule.screen == screen) return rule;
    // The returned rule only views the caller's characters, so they must outlive it.
    return {screen, DESIGN_WIDTH, 1030, false, false};
}

ScaleFactors screenScaleFactors(const DisplayState& display, double innerWidthPx, const ScreenScaleRule& rule) {
    ScaleFactors f;
    f.x = static_cast<float>(display.GScreenWidth) / DESIGN_WIDTH;
    f.y = static_cast<float>(display.GScreenHeight) / DESIGN_HEIGHT;
    // Rounding matters just above a threshold: 838.4 becomes 838 and escapes the correction of a
    // rule whose threshold is 838.
    double measured = rule.wholePixels ? vb::roundHalfEven(innerWidthPx) : innerWidthPx;
    if (measured > rule.threshold) {
        f.x *= DPI_CORRECTION;
        f.y *= DPI_CORRECTION;
    }
    if (rule.narrowAt1610 && display.GAspect1610) f.x *= NARROW_1610;
    return f;
}

double innerWidthAt(int designWidth, double dotsPerInch) { return designWidth * dotsPerInch / 96.0; }

void applyDisplaySizeRule(DisplayState& display, int width, int height) {
    display.GScreenWidth = width;
    display.GScreenHeight = height;
    display.GAspectRatio = height > 0 ? static_cast<double>(width) / height : 0.0;
    // A 3840 x 1080 desktop has the ratio 3.56, so without GAspect1610 its width becomes 1080 *
    // 1.3333 = 1439.96, rounded to 1440. GAspectRatio keeps the 3.56.
    if (display.GAspectRatio > SPANNED_DESKTOP_RATIO) {
        // 1.3333 rather than 4/3: 1024 x 1.3333 gives 1365, not 1365.33.
        double factor = display.GAspect1610 ? 1.6 : 1.3333;
        display.GScreenWidth = static_cast<int>(vb::roundHalfEven(height * factor));
    }
}

ControlRect stretchRect(const ControlRect& rect, float x, float y, bool keepHeight) {
    return {roundPixels(rect.left * x), roundPixels(rect.top * y), roundPixels(rect.width * x),
            keepHeight ? rect.height : roundPixels(rect.height * y)};
}

} // namespace qel
