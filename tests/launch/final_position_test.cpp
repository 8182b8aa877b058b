/*
 * Checks the reading of the small file that tells how long a flight lasted and where it ended. The
 * line parser is tried first on its own, then through the functions that find the file in the user
 * folder, copy its values into the shared state and delete it.
 */
#include "launch/final_position.h"

#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

TEST(FinalPositionLine, ReadsTimeAndPositionOrNothing) {
    struct Case {
        const char* line;
        bool read;
        double minutes;
        const char* lat;
        const char* lon;
    };
    // Semicolons part the fields: the third holds seconds, the sixth latitude and the seventh
    // longitude, and later ones are ignored. 3725 / 60 = 62.083 becomes 62.08, while 3725,6 with
    // its decimal comma gives 62.09.
    const Case cases[] = {
        {"a;b;3725;d;e;N50*5'3.5;E2*45'10.25", true, 62.08, "N50*5'3.5", "E2*45'10.25"},
        {"a;b;3725,6;d;e;N50*5'3.5;E2*45'10.25;more;fields", true, 62.09, "N50*5'3.5", "E2*45'10.25"},
        {"a;b;90;d;e;N50*5'3.5;W0*45'10.25", true, 1.5, "N50*5'3.5", "W0*45'10.25"},
        {"a;b;3725;d;e;N50*5'3.5", false, 0, "", ""},  // six fields
        {"a;b;soon;d;e;N50*5'3.5;E2*45'10.25", false, 0, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const std::optional<FinalPosition> position = parseFinalPositionLine(c.line);
        ASSERT_EQ(position.has_value(), c.read);
        if (!position) continue;
        EXPECT_DOUBLE_EQ(position->minutes, c.minutes);
        EXPECT_EQ(position->latitude, c.lat);
        EXPECT_EQ(position->longitude, c.lon);
    }
}

TEST(FinalPositionFile, IsReadCaseBlindAndDeleted) {
    test::TempDir dir;
    test::TestContext t;
    t.state.GUserDataDir = dir.path().string();
    dir.write("qelmissionfinalposition.DAT", "a;b;3725;d;e;N50*5'3.5;E2*45'10.25\r\nignored\r\n");
    GetFlightTimeAndFinalLocation(t.context);
    EXPECT_DOUBLE_EQ(t.state.GFlightMinutes, 62.08);
    EXPECT_EQ(t.state.GFinalLatitude, "N50*5'3.5");
    EXPECT_EQ(t.state.GFinalLongitude, "E2*45'10.25");

    DeleteTimeAndFinalLocationFile(t.context);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "qelmissionfinalposition.DAT"));
    DeleteTimeAndFinalLocationFile(t.context);  // absent: nothing happens
    // With the file gone the values must be reset, or the previous flight's end would pass for
    // this one's. An absent file is normal, so it brings no message and no log entry.
    GetFlightTimeAndFinalLocation(t.context);
    EXPECT_DOUBLE_EQ(t.state.GFlightMinutes, 0);
    EXPECT_EQ(t.state.GFinalLatitude, "");
    EXPECT_EQ(t.state.GFinalLongitude, "");
    EXPECT_TRUE(t.ui.calls.empty());
    EXPECT_TRUE(t.log.held().empty());
}

} // namespace
} // namespace qel
