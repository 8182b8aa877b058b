/*
 * Checks the arithmetic that scales the Workshops screen and the geometry of its frames and option
 * buttons. The load tests feed display sizes and inner widths into workshopsLoadFactors and look
 * at both the returned factors and the display state it changes. The layout tests compare
 * rectangles pairwise with two small helpers, so a moved frame or button that collides or leaves
 * its area is reported by name.
 */
#include "weather/workshops_layout.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace qel {
namespace {

// On a spanned desktop the width is worked out again from the height: 1080 * 1.6 = 1728 at 16:10
// and 1080 * 4 / 3 = 1440 otherwise. The factors are then the size divided by the 1024 by 768
// design, so 1440 / 1024 across. At 120 dpi both are multiplied by 0.8 as well.
TEST(WorkshopsLoad, FixesTheDisplaySizeAndScalesByDpi) {
    struct Case {
        const char* name;
        int width, height;
        bool aspect1610;
        double dotsPerInch;
        int screenWidth;  // GScreenWidth after the load
        float x, y;
    };
    const Case cases[] = {
        {"spanned desktop, 16:10", 3840, 1080, true, 96, 1728, 1728 / 1024.0f, 1080 / 768.0f},
        {"spanned desktop, 4:3", 3840, 1080, false, 96, 1440, 1440 / 1024.0f, 1080 / 768.0f},
        {"16:9 keeps its width", 1920, 1080, false, 96, 1920, 1920 / 1024.0f, 1080 / 768.0f},
        {"16:9 keeps it at 16:10 too", 1920, 1080, true, 96, 1920, 1920 / 1024.0f, 1080 / 768.0f},
        {"design display", 1024, 768, false, 96, 1024, 1.0f, 1.0f},
        {"120 dpi", 1920, 1080, false, 120, 1920, 0.8f * 1920 / 1024.0f, 0.8f * 1080 / 768.0f},
        {"120 dpi, spanned", 3840, 1080, false, 120, 1440, 0.8f * 1440 / 1024.0f, 0.8f * 1080 / 768.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisplayState display;
        display.GAspect1610 = c.aspect1610;
        // Both flags start opposite to what the load must leave, so the checks below cannot pass
        // on untouched values.
        display.GStretchForm = false;
        display.GResizeArmed = true;
        const ScaleFactors f = workshopsLoadFactors(display, c.width, c.height,
                                                    innerWidthAt(WORKSHOPS_SCALE_RULE.designWidth, c.dotsPerInch));
        EXPECT_EQ(display.GScreenWidth, c.screenWidth);
        EXPECT_EQ(display.GScreenHeight, c.height);
        // The ratio keeps the width that was passed in: 3840 / 1080 even where the stored screen
        // width became 1728 or 1440.
        EXPECT_DOUBLE_EQ(display.GAspectRatio, double(c.width) / c.height);
        EXPECT_NEAR(f.x, c.x, 1e-5);
        EXPECT_NEAR(f.y, c.y, 1e-5);
        EXPECT_TRUE(display.GStretchForm);
        EXPECT_FALSE(display.GResizeArmed);
    }
}

// The width is rounded before it is compared: 1030.4 counts as 1030 and gets no correction, while
// 1030.6 counts as 1031 and takes the factor 0.8.
TEST(WorkshopsLoad, OnlyAClientWiderThan1030WholePixelsTakesTheCorrection) {
    DisplayState display;
    EXPECT_FLOAT_EQ(workshopsLoadFactors(display, 1024, 768, 1030.4).x, 1.0f);
    EXPECT_FLOAT_EQ(workshopsLoadFactors(display, 1024, 768, 1030.6).x, 0.8f);
}

// Shared edges count as inside, so a frame may fill its band exactly.
bool inside(const DesignRect& inner, const DesignRect& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width &&
           inner.top + inner.height <= outer.top + outer.height;
}

// The comparisons are strict, so rectangles that merely touch do not overlap and frames may stand
// edge to edge.
bool overlap(const DesignRect& a, const DesignRect& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

TEST(WorkshopsLayout, FramesStandInTheirBandsWithoutOverlapping) {
    const DesignRect upperBand{0, 0, 1024, 352};
    const DesignRect lowerBand{0, 352, 1024, 384};
    std::set<std::string_view> names;
    for (std::size_t i = 0; i < WORKSHOPS_FRAMES.size(); ++i) {
        const FrameRow& row = WORKSHOPS_FRAMES[i];
        SCOPED_TRACE(std::string(row.caption));
        EXPECT_EQ(row.row, int(i) + 1);
        EXPECT_EQ(static_cast<std::size_t>(row.frame), i);
        EXPECT_TRUE(names.insert(row.name).second);
        EXPECT_FALSE(row.caption.empty());
        // Relies on the order of the section enum: sections up to Maintenance lie in the upper
        // band, later ones in the lower, which runs from 352 to 736.
        const bool upper = row.section <= WorkshopsSection::Maintenance;
        EXPECT_TRUE(inside(row.rect, upper ? upperBand : lowerBand));
        EXPECT_EQ(row.hidden, row.frame == WorkshopsFrame::CraftDamage);
        for (std::size_t j = 0; j < i; ++j) {
            const FrameRow& other = WORKSHOPS_FRAMES[j];
            // A hidden frame may share its place with a visible one, so it is left out of this
            // comparison, though it must still lie in its band.
            if (row.hidden || other.hidden) continue;
            EXPECT_FALSE(overlap(row.rect, other.rect)) << other.caption;
        }
        // Within a section the groups stand top to bottom, then left to right.
        if (i > 0 && WORKSHOPS_FRAMES[i - 1].section == row.section) {
            const DesignRect& before = WORKSHOPS_FRAMES[i - 1].rect;
            EXPECT_TRUE(before.top < row.rect.top || before.left < row.rect.left);
        }
    }
    for (const SectionRow& section : WORKSHOPS_SECTIONS) {
        SCOPED_TRACE(std::string(section.heading));
        for (const FrameRow& row : WORKSHOPS_FRAMES)
            EXPECT_FALSE(overlap(section.headingRect, row.rect)) << row.caption;
    }
}

// Button rectangles are measured from their frame's corner, so they are tested against a frame
// moved to 0, 0, and just buttons of the same frame are compared with each other.
TEST(WorkshopsLayout, OptionButtonsSitInsideTheirFrames) {
    std::set<OptionControl> placed;
    for (const OptionPlace& place : optionPlaces()) {
        SCOPED_TRACE(std::string(place.name));
        EXPECT_TRUE(placed.insert(place.control).second);
        const DesignRect& frame = frameRow(place.frame).rect;
        EXPECT_TRUE(inside(place.rect, DesignRect{0, 0, frame.width, frame.height}));
        for (const OptionPlace& other : optionPlaces())
            if (&other != &place && other.frame == place.frame) EXPECT_FALSE(overlap(place.rect, other.rect));
        EXPECT_EQ(place.hidden, place.control == OptionControl::FormLoose);
    }
    // Every option button of the screen has its place.
    EXPECT_EQ(placed.size(), OPTION_CONTROL_COUNT);
}

} // namespace
} // namespace qel
