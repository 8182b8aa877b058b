/*
 * Drives AppendFrontLines and the shared appendFrontLineFile against a Frontlines.txt in a
 * temporary data folder. Copying starts from a known "<head>" line, so each expected text is that
 * head plus the copied lines, and an unchanged head proves nothing was appended. Failures show up
 * in two places that are checked together: a message box in the fake UI and an error flag. The
 * mission path writes two texts and GMissionCreationError, while the quick combat path passes in
 * its own text, report and flag.
 */
#include "data/front_lines.h"

#include "mission_data_fixture.h"

#include <optional>

namespace qel {
namespace {

class FrontLines : public test::MissionDataTest {
public:
    void SetUp() override {
        MissionDataTest::SetUp();
        t.state.GYear = 1917;
        brief.MissionText = brief.MissionTextCopy = "<head>\r\n";
    }
};

std::vector<std::string> points(int n) {
    std::vector<std::string> lines;
    for (int i = 1; i <= n; ++i) lines.push_back("<Point " + std::to_string(i) + "/>");
    return lines;
}

TEST_F(FrontLines, CopiesTheLinesUpToEofOrTheTwoHundredthLine) {
    struct Case {
        const char* what;
        std::vector<std::string> file;
        int copied;      // lines of the file copied, from the first
        bool reported;
    };
    // The line after EOF would appear in the text if copying ran past the marker.
    auto withEof = [](std::vector<std::string> lines) {
        lines.push_back("EOF");
        lines.push_back("<after EOF/>");
        return lines;
    };
    const std::vector<Case> cases{
        {"EOF first", {"EOF", "<Point/>"}, 0, false},
        {"five lines and EOF", withEof(points(5)), 5, false},
        {"exactly 200 lines without EOF", points(200), 200, false},
        {"201 lines: the last is never read", points(201), 200, false},
        {"five lines without EOF", points(5), 5, true},
        {"eof in lower case and with a space are lines like any other", withEof({"eof", " EOF", ""}), 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeData("MissionData\\Frontlines.txt", test::crlfLines(c.file));
        // Appending adds to whatever is there, so both texts, the flag and the recorded calls
        // start afresh; otherwise the reported case would leak into the next one.
        brief.MissionText = brief.MissionTextCopy = "<head>\r\n";
        t.state.GMissionCreationError = false;
        t.ui.calls.clear();
        AppendFrontLines(t.context, brief);
        std::string expected = "<head>\r\n";
        // Lines read before a missing EOF is noticed stay in both texts: the five-line case
        // expects all five and the error as well.
        for (int i = 0; i < c.copied; ++i) expected += c.file[static_cast<size_t>(i)] + "\r\n";
        EXPECT_EQ(brief.MissionText, expected);
        EXPECT_EQ(brief.MissionTextCopy, expected);
        EXPECT_EQ(t.state.GMissionCreationError, c.reported);
        EXPECT_EQ(boxes(), c.reported ? std::vector<std::string>{"Frontline Text File Error"} : std::vector<std::string>{});
    }
}

TEST_F(FrontLines, FindsTheFileWhateverTheCaseOfItsNameAndKeepsItsBytes) {
    // Written through dir.write to control the case of the name on disk. \xE9 is a single
    // Windows-1252 byte and must come out unchanged, not as UTF-8.
    dir.write("Campaigns/CampaignData/missiondata/FRONTLINES.TXT", "<Point Name=\"Chemin des Dames \xE9t\xE9\"/>\r\nEOF\r\n");
    AppendFrontLines(t.context, brief);
    EXPECT_EQ(brief.MissionText, "<head>\r\n<Point Name=\"Chemin des Dames \xE9t\xE9\"/>\r\n");
    EXPECT_FALSE(t.state.GMissionCreationError);
}

TEST_F(FrontLines, AMissingFileIsReportedAndAppendsNothing) {
    AppendFrontLines(t.context, brief);
    EXPECT_EQ(brief.MissionText, "<head>\r\n");
    EXPECT_TRUE(t.state.GMissionCreationError);
    ASSERT_EQ(t.ui.calls.size(), 1u);
    EXPECT_EQ(t.ui.calls[0].text, "Frontline Text File Error");
    EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
}

TEST_F(FrontLines, In1913ThePlayerIsToldTheYearIsTooEarlyAndTheMissionHasNoFrontLine) {
    // The file is present and sound, so the missing front line can only come from the year.
    writeData("MissionData\\Frontlines.txt", test::crlfLines({"<Point/>", "EOF"}));
    t.state.GYear = 1913;
    AppendFrontLines(t.context, brief);
    EXPECT_EQ(brief.MissionText, "<head>\r\n");
    EXPECT_FALSE(t.state.GMissionCreationError);
    EXPECT_EQ(t.ui.texts("message"), std::vector<std::string>{"Current year too early!"});
}

TEST_F(FrontLines, TheQuickCombatTwinAppendsToItsOwnTextWithItsOwnReport) {
    std::string quickText;
    bool quickError = false;
    // No file exists yet, so this call must raise only the caller's flag and leave the mission's
    // flag alone.
    appendFrontLineFile(t.context, {&quickText}, "QC Frontline Text File Error", quickError);
    EXPECT_TRUE(quickError);
    EXPECT_FALSE(t.state.GMissionCreationError);
    EXPECT_EQ(boxes(), std::vector<std::string>{"QC Frontline Text File Error"});

    writeData("MissionData\\Frontlines.txt", test::crlfLines({"<FrontLine>", "</FrontLine>", "EOF"}));
    appendFrontLineFile(t.context, {&quickText}, "QC Frontline Text File Error", quickError);
    EXPECT_EQ(quickText, "<FrontLine>\r\n</FrontLine>\r\n");
}

} // namespace
} // namespace qel
