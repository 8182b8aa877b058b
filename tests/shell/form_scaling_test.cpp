/*
 * Checks how screens are fitted to a display: a rule is looked up by screen name, the display
 * size, DPI and 16:10 flag become an x and a y factor, and the factors are applied to control
 * rectangles and fonts. Each test builds its own DisplayState, so no case depends on another. The
 * size rule and the factors are tested apart: the factor table takes a width of 1365 as given, and
 * a later test shows how 2560 x 1024 comes to it.
 */
#include "shell/form_scaling.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

struct FactorCase {
    const char* name;
    int displayWidth;
    int displayHeight;
    bool aspect1610;
    const char* screen;
    double dotsPerInch;
    float x;
    float y;
};

// A factor starts as the display size over 1024 x 768. For QELConfirm at 120 dpi on 1280 x 1024
// that is 1.25 and 1.33333, each times 0.8 because the threshold is passed: 1.0 and 1.06667. The
// 16:10 correction touches only x, so both together give 0.83 x 0.8 = 0.664.
TEST(FormScaling, ScreenFactorsFollowDisplayDpiAndAspect) {
    const FactorCase cases[] = {
        {"design display", 1024, 768, false, "QELMenuScreen", 96, 1.0f, 1.0f},
        {"design display, 16:10 narrows marked screens", 1024, 768, true, "QELConfirm", 96, 0.83f, 1.0f},
        {"16:10 leaves unmarked screens", 1024, 768, true, "QELMissionDialogue", 96, 1.0f, 1.0f},
        {"1280 x 1024", 1280, 1024, false, "QELMessage", 96, 1.25f, 1.33333f},
        {"spanned desktop after the size rule", 1365, 1024, false, "QELMissionDebrief", 96, 1.33301f, 1.33333f},
        {"120 dpi: the question is over its threshold", 1280, 1024, false, "QELConfirm", 120, 1.0f, 1.06667f},
        {"120 dpi: the message is not", 1280, 1024, false, "QELMessage", 120, 1.25f, 1.33333f},
        {"120 dpi: full screen over 1030", 1024, 768, false, "QELBlankBackground", 120, 0.8f, 0.8f},
        {"120 dpi, 16:10: both corrections", 1024, 768, true, "QELMissionDebrief", 120, 0.664f, 0.8f},
    };
    for (const FactorCase& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayState display;
        display.GScreenWidth = c.displayWidth;
        display.GScreenHeight = c.displayHeight;
        display.GAspect1610 = c.aspect1610;
        ScreenScaleRule rule = scaleRuleFor(c.screen);
        ScaleFactors f = screenScaleFactors(display, innerWidthAt(rule.designWidth, c.dotsPerInch), rule);
        EXPECT_NEAR(f.x, c.x, 1e-4);
        EXPECT_NEAR(f.y, c.y, 1e-4);
    }
}

TEST(FormScaling, ThresholdIsStrictAndWholePixelScreensRoundFirst) {
    DisplayState display;
    ScreenScaleRule confirm = scaleRuleFor("QELConfirm");  // 460, compared unrounded
    EXPECT_FLOAT_EQ(screenScaleFactors(display, 460.0, confirm).x, 1.0f);
    EXPECT_FLOAT_EQ(screenScaleFactors(display, 460.4, confirm).x, 0.8f);
    ScreenScaleRule page = scaleRuleFor("QELMissionDebrief");  // 838, compared as a whole number
    // 838.4 rounds to 838, which equals the threshold and so is not over it; 838.6 rounds to 839
    // and is.
    EXPECT_FLOAT_EQ(screenScaleFactors(display, 838.4, page).x, 1.0f);
    EXPECT_FLOAT_EQ(screenScaleFactors(display, 838.6, page).x, 0.8f);
}

TEST(FormScaling, DisplaySizeRuleNarrowsOnlySpannedDesktops) {
    struct Case {
        int width, height;
        bool aspect1610;
        int expectedWidth;
    };
    const Case cases[] = {
        {1024, 768, false, 1024},
        {1280, 1024, false, 1280},
        {1920, 1080, false, 1920},  // 1.78: a single wide screen keeps its width
        {2560, 1024, false, 1365},
        {2560, 1024, true, 1638},
        {3840, 1080, false, 1440},  // 1439.964 rounds up
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        DisplayState display;
        display.GAspect1610 = c.aspect1610;
        applyDisplaySizeRule(display, c.width, c.height);
        EXPECT_EQ(display.GScreenWidth, c.expectedWidth);
        EXPECT_EQ(display.GScreenHeight, c.height);
        // The ratio comes from the size passed in, not the narrowed one: 2560 x 1024 stores 2.5
        // although the width becomes 1365.
        EXPECT_DOUBLE_EQ(display.GAspectRatio, double(c.width) / c.height);
    }
}

TEST(FormScaling, StretchRectScalesEveryEdgeButAComboBoxHeight) {
    ControlRect label{166, 85, 62, 39};
    // 166 x 1.25 = 207.5 gives 208, and 85 x 1.3333333 gives 113.
    EXPECT_EQ(stretchRect(label, 1.25f, 1.3333333f), (ControlRect{208, 113, 78, 52}));
    EXPECT_EQ(stretchRect(label, 1.25f, 1.3333333f, true), (ControlRect{208, 113, 78, 39}));
    EXPECT_EQ(stretchRect(label, 1.0f, 1.0f), label);
    // The font takes the mean of both factors.
    EXPECT_FLOAT_EQ(fontFactor(1.25f, 1.3333333f), 1.2916667f);
}

} // namespace
} // namespace qel
