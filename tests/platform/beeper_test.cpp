#include "platform/beeper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace qel {
namespace {

TEST(Beeper, ToneSamplesLastTheirTimeAtTheirPitchWithoutAClick) {
    const std::vector<std::int16_t> tone = toneSamples(200, 200, 22050);
    ASSERT_EQ(tone.size(), 4410u);
    // 200 Hz for 0.2 s: 40 periods, two sign changes each.
    int crossings = 0;
    for (size_t k = 1; k < tone.size(); ++k)
        if ((tone[k - 1] < 0) != (tone[k] < 0)) ++crossings;
    EXPECT_NEAR(crossings, 80, 2);
    // It starts and ends at rest and stays below full scale.
    EXPECT_EQ(tone.front(), 0);
    EXPECT_LE(std::abs(tone.back()), 1);
    const auto [low, high] = std::minmax_element(tone.begin(), tone.end());
    EXPECT_GT(*high, 15000);
    EXPECT_LT(*high, 16500);
    EXPECT_LT(*low, -15000);

    EXPECT_TRUE(toneSamples(200, 0, 22050).empty());
    EXPECT_TRUE(toneSamples(0, 200, 22050).empty());
}

} // namespace
} // namespace qel
