#include "platform/display_modes.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

namespace qel {
namespace {

#ifdef _WIN32
TEST(DesktopDisplayModes, WindowsListsItsOwnModesWithThePresentOneAmongThem) {
    // The present mode handed in is not what Windows offers: it has its own list.
    auto modes = desktopDisplayModes({0, 123, 45, 8, 1});
    DEVMODEA present = {};
    present.dmSize = sizeof present;
    ASSERT_TRUE(EnumDisplaySettingsA(nullptr, ENUM_CURRENT_SETTINGS, &present));

    bool presentListed = false;
    int count = 0;
    for (int number = 0; number < 10000; ++number) {
        std::optional<DisplayMode> mode = modes->mode(number);
        if (!mode) break;
        ++count;
        EXPECT_EQ(mode->number, number);
        EXPECT_GT(mode->width, 0);
        EXPECT_GT(mode->height, 0);
        presentListed |= mode->width == static_cast<int>(present.dmPelsWidth) &&
                         mode->height == static_cast<int>(present.dmPelsHeight) &&
                         mode->bitsPerPixel == static_cast<int>(present.dmBitsPerPel);
    }
    EXPECT_GT(count, 0);
    EXPECT_TRUE(presentListed);
    EXPECT_FALSE(modes->mode(count));
    // A mode past the end of the list is refused before anything is switched.
    EXPECT_EQ(modes->apply({count, 1024, 768, 32, 60}), displaychange::BAD_MODE);
}
#else
TEST(DesktopDisplayModes, ElsewhereOnlyThePresentModeIsOffered) {
    auto modes = desktopDisplayModes({5, 1920, 1080, 24, 60});
    auto only = modes->mode(0);
    ASSERT_TRUE(only);
    EXPECT_EQ(only->number, 0);
    EXPECT_EQ(only->width, 1920);
    EXPECT_EQ(only->height, 1080);
    EXPECT_FALSE(modes->mode(1));
    EXPECT_EQ(modes->apply(*only), displaychange::DONE);
}
#endif

} // namespace
} // namespace qel
