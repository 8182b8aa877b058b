/*
 * Checks the scale factors, the clock hands and the clock centre that the layout works out from
 * the display and the window's inner width.
 */
#include "campaign/office_layout.h"

#include "state/display_state.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(OfficeLayout, FactorsHandsAndClockCentreByDisplay) {
    struct Case {
        const char* what;
        int width, height;
        bool aspect1610;
        double innerWidth;
        float x, y;
        int hour, minute, second;  // twips, rounded half to even
        double x1, y1;
        bool narrow;
    };
    // In the 1280 x 1024 row x is 1280 / 1024 = 1.25, giving a centre of 16725 - 45 = 16680. The
    // hands scale with x alone: 800 * 1.640625 = 1312.5 becomes 1312 in the 16:10 row. An inner
    // width above 1030 leaves the factors at 1 although the display is larger.
    const Case cases[] = {
        {"the design", 1024, 768, false, 1024, 1.0f, 1.0f, 500, 800, 850, 13380, 1785, false},
        {"1280 x 1024", 1280, 1024, false, 1024, 1.25f, 1024 / 768.0f, 625, 1000, 1062,  // 1062.5 -> 1062
         13380 * 1.25 - 0.25 * 180, 1785 * (1024 / 768.0) + (1024 / 768.0 - 1) * 60, false},
        {"above 1030 pixels", 1280, 960, false, 1280, 1.0f, 1.0f, 500, 800, 850, 13380, 1785, false},
        {"1030 pixels exactly", 1024, 768, false, 1030, 1.0f, 1.0f, 500, 800, 850, 13380, 1785, false},
        {"16:10", 1680, 1050, true, 1024, 1.640625f, 1.3671875f, 820, 1312, 1395,  // 1312.5 -> 1312
         13380 * 1.640625 - 0.640625 * 180, 1785 * 1.3671875 + 0.3671875 * 60, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DisplayState d;
        d.GScreenWidth = c.width;
        d.GScreenHeight = c.height;
        d.GAspect1610 = c.aspect1610;
        OfficeLayout l = officeLayout(d, c.innerWidth);
        EXPECT_FLOAT_EQ(l.factors.x, c.x);
        EXPECT_FLOAT_EQ(l.factors.y, c.y);
        EXPECT_EQ(l.face.hourLength, c.hour);
        EXPECT_EQ(l.face.minuteLength, c.minute);
        EXPECT_EQ(l.face.secondLength, c.second);
        // A small tolerance, since a factor such as 1024 / 768 has no exact binary value.
        EXPECT_NEAR(l.face.x1, c.x1, 0.01);
        EXPECT_NEAR(l.face.y1, c.y1, 0.01);
        EXPECT_EQ(l.narrow1610, c.narrow);
    }
}

} // namespace
} // namespace qel
