/*
 * Judges landing places against a front line, first by handing points straight to judgeCaptivity,
 * then through DetermineCaptivity, which takes the position and nation from the state and the line
 * from its file. The judgement says on which side of the line the place lies; the nation comes in
 * afterwards and turns that side into GLandedBehindLines. The file tests build their text from
 * lists of the same point type, so both ways can share one geography.
 */
#include "launch/captivity.h"

#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// The seconds mark is written as a character entity inside the attribute. The points hold their
// coordinates without it, so the reader has to strip it to give them back equal.
std::string pointLine(const FrontPoint& p) {
    return "<Point Lat=\"" + p.latitude + "&quot;\" Lon=\"" + p.longitude + "&quot;\"/>";
}

std::vector<std::string> frontLineFile(const std::vector<FrontPoint>& points) {
    std::vector<std::string> lines{"<FrontLine>"};
    for (const auto& p : points) lines.push_back(pointLine(p));
    lines.push_back("</FrontLine>");
    return lines;
}

// The line of the worked example: a zig-zag that the landing's meridian crosses twice.
const std::vector<FrontPoint> ZIG_ZAG = {
    {"N50*30'00.00", "E2*50'00.00"},
    {"N50*20'00.00", "E3*10'00.00"},
    {"N50*10'00.00", "E2*50'00.00"},
    {"N50*00'00.00", "E3*10'00.00"},
};

// A line running straight south along 3 degrees east.
const std::vector<FrontPoint> STRAIGHT = {
    {"N51*00'00.00", "E3*00'00.00"},
    {"N50*30'00.00", "E3*00'00.00"},
    {"N50*00'00.00", "E3*00'00.00"},
};

TEST(Captivity, PadsMinutesAndSecondsButNeverDegrees) {
    // In the first pair the minutes 5 become 05 and the seconds 2.25 become 02.25, while the
    // degree 3 keeps its single digit. A decimal comma passes as well as a point.
    const std::pair<const char*, const char*> cases[] = {
        {"E3*5'2.25", "E3*05'02.25"},
        {"N49*30'12.5", "N49*30'12.5"},
        {"N50*5'3.5", "N50*05'03.5"},
        {"E10*5'3,5", "E10*05'03,5"},
        {"W0*45'10.25", "W0*45'10.25"},
    };
    for (const auto& [given, padded] : cases) {
        std::string text = given;
        padMinutesAndSeconds(text);
        EXPECT_EQ(text, padded) << given;
        padMinutesAndSeconds(text);
        EXPECT_EQ(text, padded) << given << " padded twice";
    }
}

TEST(Captivity, JudgesTheWorkedExampleAtItsFiveLatitudes) {
    struct Case {
        const char* lat;
        bool german;
    };
    const Case cases[] = {
        {"N50*35'00.00", true},   // north of the whole line
        {"N50*25'00.00", false},  // in the bend toward the west
        {"N50*15'00.00", true},
        {"N50*05'00.00", true},
        {"N49*55'00.00", false},  // south of the last point
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lat);
        const CaptivityJudgement j = judgeCaptivity(ZIG_ZAG, c.lat, "E3*00'00.00");
        ASSERT_EQ(j.fault, CaptivityFault::None);
        // Points 2 and 4 lie east of the landing's meridian and point 3 west of it: two runs with
        // one gap, so one break whatever the latitude.
        EXPECT_EQ(j.ewBreaks, 1);
        EXPECT_EQ(j.hunSide, c.german);
        // The two sides are separate flags, so both are checked; one alone could hide a place put
        // on both sides or on neither.
        EXPECT_EQ(j.alliedSide, !c.german);
    }
}

TEST(Captivity, ComparesPositionsAsNumbers) {
    struct Case {
        const char* why;
        const char* lat;
        const char* lon;
        bool german;
    };
    // As plain text W sorts after E, and E10 before E3, which would put the second and third
    // places on the wrong side.
    const Case cases[] = {
        {"west of every point, south of the first", "N50*40'00.00", "E2*00'00.00", false},
        {"a W longitude lies west of every E one", "N50*40'00.00", "W0*30'00.00", false},
        {"ten degrees east lies east of three", "N50*40'00.00", "E10*00'00.00", true},
        {"east of every point is the German side", "N50*40'00.00", "E3*30'00.00", true},
        {"north of the line's end at the coast", "N51*10'00.00", "E2*00'00.00", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const CaptivityJudgement j = judgeCaptivity(STRAIGHT, c.lat, c.lon);
        ASSERT_EQ(j.fault, CaptivityFault::None);
        EXPECT_EQ(j.hunSide, c.german);
        EXPECT_EQ(j.alliedSide, !c.german);
    }
}

TEST(Captivity, APointLevelWithTheLandingIsOnNeitherSide) {
    // Point 2 lies exactly on the landing's meridian: it neither continues
    // nor ends the run of east points, which breaks at point 3.
    const std::vector<FrontPoint> line = {
        {"N50*30'00.00", "E3*10'00.00"},
        {"N50*20'00.00", "E3*00'00.00"},
        {"N50*10'00.00", "E3*10'00.00"},
    };
    const CaptivityJudgement j = judgeCaptivity(line, "N50*35'00.00", "E3*00'00.00");
    // The east points are numbers 1 and 3. If point 2 counted as east, all three would form one
    // run with 0 breaks.
    EXPECT_EQ(j.ewBreaks, 1);
}

TEST(Captivity, ReadsTheFrontLineFile) {
    EXPECT_EQ(readFrontLinePoints(frontLineFile(ZIG_ZAG)).points.size(), 4u);
    EXPECT_EQ(readFrontLinePoints(frontLineFile(ZIG_ZAG)).points[1].longitude, "E3*10'00.00");
    EXPECT_EQ(readFrontLinePoints({"<FrontLine>", pointLine(ZIG_ZAG[0])}).fault, CaptivityFault::FrontLineUnreadable);
    EXPECT_EQ(readFrontLinePoints({"<FrontLine>", "no point here", "</FrontLine>"}).fault,
              CaptivityFault::FrontLineUnreadable);
    // The closing line on line 202: no point counts.
    std::vector<std::string> long_{"<FrontLine>"};
    // The opening line and 200 points put the closing line on 1 + 200 + 1 = 202. Taking one point
    // out moves it to 201, and the remaining 199 points count. Its small letters are accepted.
    for (int i = 0; i < 200; ++i) long_.push_back(pointLine(STRAIGHT[0]));
    long_.push_back("</frontline>");
    EXPECT_EQ(readFrontLinePoints(long_).fault, CaptivityFault::NoFrontPoints);
    long_.erase(long_.begin() + 1);
    EXPECT_EQ(readFrontLinePoints(long_).points.size(), 199u);
}

struct DetermineCaptivityTest : ::testing::Test {
    DetermineCaptivityTest() {
        t.state.GCampaignDataDir = dir.path().string() + "/";
        writeFront(STRAIGHT);
    }
    void writeFront(const std::vector<FrontPoint>& points) {
        std::string text;
        for (const auto& line : frontLineFile(points)) text += line + "\r\n";
        dir.write("missiondata/FRONTLINES.txt", text);
    }
    void land(const char* lat, const char* lon, const char* nation) {
        t.state.GFinalLatitude = lat;
        t.state.GFinalLongitude = lon;
        t.state.GPlayerNation = nation;
        DetermineCaptivity(t.context);
    }
    test::TempDir dir;
    test::TestContext t;
};

TEST_F(DetermineCaptivityTest, EachSideCapturesTheOthersPilots) {
    struct Case {
        const char* lon;
        const char* nation;
        bool behind;
    };
    // East of the line is the German side, so a British pilot is behind the lines there and a
    // German one is not; west of it the answers swap.
    const Case cases[] = {
        {"E3*30'0.5", "Britain", true},  {"E3*30'0.5", "Germany", false}, {"E2*30'0.5", "Britain", false},
        {"E2*30'0.5", "Germany", true},  {"E2*30'0.5", "germany", false},  // only "Germany" flies for the Germans
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lon) + " " + c.nation);
        land("N50*40'0.5", c.lon, c.nation);
        EXPECT_EQ(t.state.GLandedBehindLines, c.behind);
    }
    EXPECT_EQ(t.ui.texts("notice").front(), "Determining Captivity Criteria....");
    EXPECT_EQ(t.ui.texts("notice").size(), t.ui.texts("closeNotice").size());
}

TEST_F(DetermineCaptivityTest, LogsEachStepOfTheTest) {
    land("N50*40'0.5", "E3*30'0.5", "Britain");
    EXPECT_EQ(t.state.GFinalLatitude, "N50*40'00.5");  // padded in place
    // The landing lies east of all three points, so there are no breaks, the side is settled
    // before the sweeps, and both sweeps leave it as it was. The fixture opens no log file, so the
    // lines are read from held().
    EXPECT_EQ(t.log.held(), (std::vector<std::string>{
                                "**Breakpoints in Frontline data follows: NS: 0 EW: 0",
                                "**Location data in Frontline data follows for Nil S Points NS & Nil S Points EW: "
                                "LocationIsHunSideOfLines = True LocationIsAlliedSideOfLines = False",
                                "**Location data in Frontline data follows for EW Sweep: LocationIsHunSideOfLines = "
                                "True LocationIsAlliedSideOfLines = False",
                                "**Location data in Frontline data follows for NS Sweep: LocationIsHunSideOfLines = "
                                "True LocationIsAlliedSideOfLines = False",
                                "**Capture data idata follows: Player Nation is: Britain Player can be captured "
                                "criteria is  = True",
                            }));
}

TEST_F(DetermineCaptivityTest, NoPositionNoTest) {
    // Starting from true shows that an empty latitude clears an earlier answer and does not just
    // leave the flag alone.
    t.state.GLandedBehindLines = true;
    land("", "E3*30'0.5", "Britain");
    EXPECT_FALSE(t.state.GLandedBehindLines);
    EXPECT_TRUE(t.ui.calls.empty());
    EXPECT_TRUE(t.log.held().empty());
}

TEST_F(DetermineCaptivityTest, ABadFrontLineIsBoxedAndAFifthBreakOnlyLogged) {
    dir.write("missiondata/FRONTLINES.txt", "<FrontLine>\r\n");
    land("N50*40'0.5", "E3*30'0.5", "Britain");
    EXPECT_FALSE(t.state.GLandedBehindLines);
    EXPECT_EQ(t.ui.texts("messageBox"), std::vector<std::string>{"Error resolving Landing/Captivity Criteria "});
    EXPECT_EQ(t.log.held().back(), "!!Capture data Error!!");
    EXPECT_EQ(t.ui.texts("closeNotice").size(), 1u);  // the notice closes on failure too

    // Six runs east of the landing's meridian: five breaks.
    std::vector<FrontPoint> sawTooth;
    // Even i lies at E3*10' and odd i at E2*50', on either side of the landing at E3*00'. The
    // latitude falls from N51*50' by five minutes a step up to i = 9; then i / 10 lowers the
    // degrees, and the last two points lie at N50*50' and N50*45'.
    for (int i = 0; i < 12; ++i)
        sawTooth.push_back({"N5" + std::to_string(1 - i / 10) + "*" + std::to_string(50 - (i % 10) * 5) + "'00.00",
                            i % 2 ? "E2*50'00.00" : "E3*10'00.00"});
    writeFront(sawTooth);
    // Drops the box and notices of the first landing, since the check below expects no box at all.
    t.ui.calls.clear();
    land("N50*40'0.5", "E3*00'00.00", "Britain");
    EXPECT_FALSE(t.state.GLandedBehindLines);
    EXPECT_TRUE(t.ui.texts("messageBox").empty());
    EXPECT_EQ(t.log.held().back(), "!!Capture data Error!!");
}

} // namespace
} // namespace qel
