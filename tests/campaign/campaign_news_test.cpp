/*
 * Runs the daily news check against small aces and news files written to a temporary directory,
 * then compares shared state, news text, message boxes and log with exact values. The fixture
 * fixes the date and the nation list. A test writes its files first, calls CheckNews, and then
 * reads the results, because the check works from what is on disk at that moment. View and page
 * write to one journal, so the order of calls across both can be compared. The message and parser
 * tests need no files and call their functions directly.
 */
#include "news_fixtures.h"

#include "data/aces_file.h"
#include "data/nations.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

using namespace test;

// Members are built in declaration order, so the directory, context, journal, recorders and nation
// list exist before the news object that is given them. Keep that order when adding members. The
// constructor body fills the nation list after the news object has been built, so the tests rely
// on the object seeing later changes to it.
class CampaignNewsTest : public ::testing::Test {
protected:
    CampaignNewsTest() {
        // Ends with a backslash because path() appends the file name directly, and the expected
        // messages are built from the result.
        t.state.GCampaignDataDir = dir.path().string() + "\\CampaignData\\";
        // Today is 23 September 1917 in every fixture test. A record dated 23, 9, 1917 is
        // therefore news, and the year matches the News1917.txt that writeNews creates.
        t.state.GDay = 23;
        t.state.GMonth = 9;
        t.state.GYear = 1917;
        t.state.GPlayerNation = "Britain";
        // A recognisable old value, so a test can tell a top line that was left alone from one
        // that was cleared or redrawn.
        t.state.GNewsTopLine = "yesterday's top line";
        nations.NationList = {"Britain", "Germany"};
        nations.NationCount = 2;
        t.log.open(dir.path() / "QELLog.txt");
    }
    void writeAces(const std::string& nation, const std::string& text) {
        dir.write("CampaignData/" + nation + "Aces.txt", text);
    }
    void writeNews(const std::string& text) { dir.write("CampaignData/News/News1917.txt", text); }
    // The log is closed first so that the file is complete when it is read. Call this after the
    // last step whose log lines matter.
    std::vector<std::string> logLines() {
        t.log.close();
        return splitCrlfLines(dir.read("QELLog.txt"));
    }
    std::string path(const std::string& name) const { return t.state.GCampaignDataDir + name; }

    // Every nation's file in order, with nobody dying today.
    void quietFiles() {
        // This ace died on 7 May 1917, which is not today, so he is read but gives no news.
        writeAces("Britain", acesFile({{"Ball", "Albert", "Ball", "7", "5", "1917"}}));
        // The "xx" fields stand in place of a date of death, so this ace can match no day.
        writeAces("Germany", acesFile({{"Udet", "Ernst", "Udet", "xx", "xx", "xx"}}));
        writeNews(newsFile({{"15", "5", "1917", "Bread", "Shortage", ""}}));
    }

    TempDir dir;
    MediaTestContext t;
    Journal journal;
    RecordingOfficeView view{journal};
    RecordingNewsPage page{journal};
    OfficeNations nations;
    OfficeNews news{t.media, view, page, nations};
};

TEST_F(CampaignNewsTest, ADayWithoutNewsKeepsTheDefaultsAndTheOldTopLine) {
    quietFiles();
    // Set beforehand so that the later EXPECT_FALSE proves CheckNews resets the flag rather than
    // finding it already false.
    t.state.GNewsShown = true;
    news.CheckNews();
    EXPECT_FALSE(t.state.GNewsAvailable);
    EXPECT_FALSE(t.state.GNewsShown);
    // at() throws when the label has no entry, so this also proves that the check set the label's
    // visibility.
    EXPECT_FALSE(view.visible.at(OfficeLabel::News));
    EXPECT_EQ(news.news().NewsHeading1, " The War Continues!!");
    EXPECT_EQ(news.news().NewsMessage1,
              " Our boys are glorious in their bravery and their devotion to duty. The Picture below is a typical "
              "scene from the Front Lines..... ");
    EXPECT_EQ(news.news().NewsHeading2, "");
    EXPECT_EQ(news.news().NewsMessage2, "");
    EXPECT_EQ(t.state.GNewsPicture, "");
    EXPECT_EQ(t.state.GAceDeathPicture, "");
    EXPECT_EQ(t.state.GNewsTopLine, "yesterday's top line");
    // No draw at all: a top line is chosen only on a day with news, which is also why the old one
    // survives above.
    EXPECT_EQ(t.random.draws(), 0);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(CampaignNewsTest, AnAceDeathAndADatedItemFillBothArticlesAndDrawOneTopLine) {
    writeAces("Britain", acesFile({{"Ball", "Albert", "Ball", "7", "5", "1917"}}));
    // After the three names come day, month and year of death, then tally, rank and picture. All
    // but the picture end up in the message; the picture goes to GAceDeathPicture.
    writeAces("Germany", acesFile({{"Voss", "Werner", "Voss", "23", "9", "1917", "48", "Leutnant", "Voss.jpg"}}));
    // Two items one day apart show that the whole date has to match. The item for the 24th comes
    // later in the file, so it would replace the right one if it were accepted.
    writeNews(newsFile({{"23", "9", "1917", "Zonnebeke Taken", "The advance goes on.", "Zonnebeke.bmp"},
                        {"24", "9", "1917", "Tomorrow", "Not yet.", "x.bmp"}}));
    t.random.script({0.35f});
    news.CheckNews();

    EXPECT_TRUE(t.state.GNewsAvailable);
    // The dated item takes the first article, in place of the default heading, and the ace's death
    // takes the second.
    EXPECT_EQ(news.news().NewsHeading1, "Zonnebeke Taken");
    EXPECT_EQ(news.news().NewsMessage1, "The advance goes on.");
    EXPECT_EQ(news.news().NewsHeading2, "Famous Ace Dies");
    EXPECT_EQ(news.news().NewsMessage2,
              "Leutnant Werner Voss died in the line of duty today.\r\n His total kill tally was 48. The people of "
              "Germany will mourn his passing.");
    EXPECT_EQ(t.state.GNewsPicture, "Zonnebeke.bmp");
    EXPECT_EQ(t.state.GAceDeathPicture, "Voss.jpg");
    // Int(0.35 x 10 + 1) = 4.
    EXPECT_EQ(t.state.GNewsTopLine, "British Troops : Morale High Despite Heavy Casualties");
    // One reseed and one draw although two articles were filled: the top line belongs to the day,
    // not to the article.
    EXPECT_EQ(t.random.reseeds(), 1);
    EXPECT_EQ(t.random.draws(), 1);
}

TEST_F(CampaignNewsTest, TheLastOfSeveralItemsAndAcesOfTheDayWins) {
    // Both aces died today, so each match overwrites the one before it and the second supplies
    // rank, name, tally and picture together.
    writeAces("Britain", acesFile({{"A", "Ann", "One", "23", "9", "1917", "3", "Captain", "One.jpg"},
                                   {"B", "Bob", "Two", "23", "9", "1917", "4", "Major", "Two.jpg"}}));
    writeAces("Germany", acesFile({}));
    writeNews(newsFile({{"23", "9", "1917", "First", "1", "a.bmp"}, {"23", "9", "1917", "Second", "2", ""}}));
    news.CheckNews();
    EXPECT_EQ(news.news().NewsHeading1, "Second");
    // The second item has no picture, and its empty name replaces "a.bmp". An item replaces its
    // predecessor whole; nothing is carried over from the earlier one.
    EXPECT_EQ(t.state.GNewsPicture, "");
    EXPECT_EQ(t.state.GAceDeathPicture, "Two.jpg");
    EXPECT_EQ(news.news().NewsMessage2,
              "Major Bob Two died in the line of duty today.\r\n His total kill tally was 4. He will be sorely "
              "missed by us all.");
}

// The closing sentence depends on whether the ace's nation equals the player's, and a tally of 0
// is worded as undisclosed. The third and fourth cases share that tally and differ in the nation's
// first letter, which alone switches the ending.
TEST(AceDeathMessage, ClosesForOwnAndOtherNationsAndKeepsAnUnknownTallyUndisclosed) {
    struct Case {
        const char* nation;
        int victories;
        const char* expected;
    };
    const Case cases[] = {
        {"Britain", 57, "Major James McCudden died in the line of duty today.\r\n His total kill tally was 57. He "
                        "will be sorely missed by us all."},
        {"France", 57, "Major James McCudden died in the line of duty today.\r\n His total kill tally was 57. The "
                       "people of France will mourn his passing."},
        {"Britain", 0, "Major James McCudden died in the line of duty today.\r\n His total kill tally was "
                       "undisclosed. He will be sorely missed by us all."},
        // The nation is compared exactly.
        {"britain", 0, "Major James McCudden died in the line of duty today.\r\n His total kill tally was "
                       "undisclosed. The people of britain will mourn his passing."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nation);
        AceRecord ace;
        ace.rank = "Major";
        ace.firstName = "James";
        ace.lastName = "McCudden";
        ace.victories = c.victories;
        EXPECT_EQ(aceDeathMessage(ace, c.nation, "Britain"), c.expected);
    }
}

TEST_F(CampaignNewsTest, ANewsFileCountingMoreRecordsThanItHoldsWarnsTwiceAndKeepsEarlierItems) {
    writeAces("Britain", acesFile({}));
    writeAces("Germany", acesFile({}));
    // The header promises 3 records but only one is written, so reading breaks off at record 2.
    // What was accepted from record 1 stays, and the day still has news.
    writeNews(newsFile({{"23", "9", "1917", "Polygon Wood", "Fighting goes on.", "Wood.bmp"}}, 3));
    news.CheckNews();
    EXPECT_TRUE(t.state.GNewsAvailable);
    EXPECT_EQ(news.news().NewsHeading1, "Polygon Wood");
    // Trouble in the news file is a warning. The error flag stays down, unlike with a damaged aces
    // file.
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_EQ(t.ui.texts("messageBox"),
              (std::vector<std::string>{"Warning: General News File Error EOR Check = EOR Record Number 2",
                                        path("News\\News1917.txt") +
                                            "Total Records: 3 Lines Per Record: 8. Try Re-installing QEL!"}));
}

TEST_F(CampaignNewsTest, AMissingOrDamagedNewsFileLeavesTheDayWithoutDatedNews) {
    struct Case {
        const char* what;
        std::string file;  // "" for no file
        std::string firstBox;
    };
    // The first two cases fail before any record, hence record number 0 and an empty check value.
    // In the third, record 2 carries today's date but ends in EOX instead of EOR, so its text must
    // not be taken as news.
    const Case cases[] = {
        {"missing", "", "Warning: General News File Error EOR Check =  Record Number 0"},
        {"bad count", "many\r\n8\r\n", "Warning: General News File Error EOR Check =  Record Number 0"},
        {"no EOR", newsFile({{"1", "1", "1917", "a", "b", ""}, {"23", "9", "1917", "c", "d", "", "EOX"}}),
         "Warning: General News File Error EOR Check = EOX Record Number 2"},
    };
    writeAces("Britain", acesFile({}));
    writeAces("Germany", acesFile({}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the file left by the previous case. When nothing is there, remove() returns false
        // without throwing, so the first pass needs no special handling.
        std::filesystem::remove(dir.path() / "CampaignData/News/News1917.txt");
        if (!c.file.empty()) writeNews(c.file);
        // Message boxes accumulate in the context; without this the count of two below would hold
        // for the first case only.
        t.ui.calls.clear();
        news.CheckNews();
        EXPECT_FALSE(t.state.GNewsAvailable);
        EXPECT_FALSE(t.state.GDataFileError);
        ASSERT_EQ(t.ui.texts("messageBox").size(), 2u);
        EXPECT_EQ(t.ui.texts("messageBox")[0], c.firstBox);
    }
}

TEST(NewsFile, AFileEndingWithoutEofEndsQuietlyOnceARecordHasBeenRead) {
    // Two records promised, one and a half there, no "EOF".
    std::string text = newsFile({{"23", "9", "1917", "a", "b", ""}}, 2, false) + "24\r\n9\r\n";
    // The header counts 2 records, but the second stops after day and month. The complete first
    // record is returned and the cut-off one is dropped, without a failure.
    NewsFileRead read = parseNewsFile(text);
    EXPECT_FALSE(read.failed);
    ASSERT_EQ(read.items.size(), 1u);
    EXPECT_EQ(read.items[0].heading, "a");

    // Before the first record, the same is a damaged file.
    read = parseNewsFile("1\r\n8\r\n23\r\n");
    EXPECT_TRUE(read.failed);
    EXPECT_EQ(read.failedRecord, 1);

    // Past the first record, a field that is not a number reads 0.
    read = parseNewsFile(newsFile({{"ten", "9", "1917", "a", "b", ""}}));
    ASSERT_EQ(read.items.size(), 1u);
    // The record is kept with day 0, which equals no calendar day, so such an item would never
    // become the news of a day.
    EXPECT_EQ(read.items[0].date.day, 0);
}

TEST_F(CampaignNewsTest, ADamagedAcesFileShowsThreeMessagesSetsTheFlagAndStopsTheSearch) {
    // The ace without "EOR" is only noticed because he has a date of death.
    writeAces("Britain", acesFile({{"Crowe", "Cyril", "Crowe", "xx", "xx", "xx", "15", "Captain", "C.jpg", "EOX"},
                                   {"Ball", "Albert", "Ball", "7", "5", "1917", "44", "Captain", "B.jpg", "EOX"}}));
    // Dated today on purpose: if the search went on past the damaged British file, this death
    // would fill the second article.
    writeAces("Germany", acesFile({{"Voss", "Werner", "Voss", "23", "9", "1917"}}));
    writeNews(newsFile({}));
    news.CheckNews();

    EXPECT_TRUE(t.state.GDataFileError);
    const std::string file = path("BritainAces.txt");
    EXPECT_EQ(t.ui.texts("messageBox"),
              (std::vector<std::string>{"Aces Died Check File Error EOR Check = EOX Record Number 2",
                                        file + " Total Records: 2 Lines Per Record: 20",
                                        " Fatal error reading file from CampaignManager(CheckAces) : " + file +
                                            " - suggest re-installing QEL"}));
    // The first box carries the critical icon, since a damaged aces file is treated as an error
    // and not as a warning.
    EXPECT_EQ(t.ui.calls[0].icon, BoxIcon::Critical);
    // Germany's file was not read: Voss's death is not news.
    EXPECT_EQ(news.news().NewsHeading2, "");
}

TEST_F(CampaignNewsTest, AnEofInsideAnAceRecordOrAFirstFileMissingIsADamagedFile) {
    writeAces("Germany", acesFile({}));
    writeNews(newsFile({}));

    // The header counts 2 aces and one is written, so the end of the file turns up where record 2
    // should be.
    writeAces("Britain", acesFile({{"Ball", "Albert", "Ball", "7", "5", "1917"}}, 2));
    news.CheckNews();
    EXPECT_TRUE(t.state.GDataFileError);
    ASSERT_EQ(t.ui.texts("messageBox").size(), 3u);
    EXPECT_EQ(t.ui.texts("messageBox")[0], "Aces Died Check File Error EOR Check = EOR Record Number 2");

    // Lowered by hand so that the second run has to raise it itself; the boxes are cleared for the
    // same reason.
    t.state.GDataFileError = false;
    t.ui.calls.clear();
    std::filesystem::remove(dir.path() / "CampaignData/BritainAces.txt");
    news.CheckNews();
    EXPECT_TRUE(t.state.GDataFileError);
    EXPECT_EQ(t.ui.texts("messageBox").size(), 3u);
}

TEST_F(CampaignNewsTest, PastTheFirstRecordAnUnreadableNationIsPassedOverAndOthersStillCount) {
    // The unreadable nation sits in the middle, so the test covers both halves: an earlier file
    // was read, and a later one still is.
    nations.NationList = {"Britain", "Germany", "France"};
    nations.NationCount = 3;
    writeAces("Britain", acesFile({{"Ball", "Albert", "Ball", "7", "5", "1917"}}));
    // Germany's file is missing.
    writeAces("France", acesFile({{"Guynemer", "Georges", "Guynemer", "23", "9", "1917", "many", "Capitaine",
                                   "Guynemer.jpg"}}));
    writeNews(newsFile({}));
    news.CheckNews();

    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_TRUE(t.state.GNewsAvailable);
    // A tally that is not a number reads 0.
    EXPECT_EQ(news.news().NewsMessage2,
              "Capitaine Georges Guynemer died in the line of duty today.\r\n His total kill tally was undisclosed. "
              "The people of France will mourn his passing.");
    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 1u);
    // rfind with position 0 acts as a starts-with test, so whatever follows this prefix in the
    // line is not compared.
    EXPECT_EQ(lines[0].rfind("??News: " + path("GermanyAces.txt") + " cannot be read", 0), 0u);
}

// No aces file is written here. An attempt to open one would raise the error flag or a message
// box, and both are checked.
TEST_F(CampaignNewsTest, AnEmptyNationListReadsNoAcesFile) {
    nations.NationList.clear();
    nations.NationCount = 0;
    writeNews(newsFile({}));
    news.CheckNews();
    EXPECT_FALSE(t.state.GDataFileError);
    EXPECT_FALSE(t.state.GNewsAvailable);
    EXPECT_TRUE(t.ui.calls.empty());
}

TEST_F(CampaignNewsTest, TheNewspaperOpensByItselfOnceButTheLabelAlwaysReopensIt) {
    quietFiles();
    // With the menu music off, the label's click is expected to sound; the two button sounds are
    // checked below.
    t.state.GMenuMusic = false;
    news.CheckNews();
    // Drops whatever CheckNews recorded, so the journal holds just the calls of the display.
    journal.clear();

    news.DisplayNews();
    // The first call sets GNewsShown, which keeps this second one from opening the page again.
    news.DisplayNews();
    EXPECT_EQ(journal, Journal{"showNewsPage"});
    EXPECT_TRUE(view.visible.at(OfficeLabel::News));
    EXPECT_TRUE(t.state.GNewsShown);

    journal.clear();
    // GNewsShown is already true by now. The label ignores it and reloads the page before each
    // showing, so both clicks give the same three entries.
    news.News_Click();
    news.News_Click();
    EXPECT_EQ(journal, (Journal{"Picture1 hidden", "reloadNewsPage", "showNewsPage", "Picture1 hidden",
                                "reloadNewsPage", "showNewsPage"}));
    EXPECT_EQ(t.sound.playedNames(), (std::vector<std::string>{"button1.wav", "button1.wav"}));
    EXPECT_EQ(page.shown.back().NewsHeading1, " The War Continues!!");
}

} // namespace
} // namespace qel
