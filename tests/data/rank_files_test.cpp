/*
 * Checks the choice of a rank file by squadron name and the reading of rank files and name lists
 * from text. Both formats begin with a count. A rank file with missing records still opens, and
 * the error comes only when titles() is asked for.
 */
#include "data/name_lists.h"
#include "data/rank_files.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// Letter case does not matter, and RAF goes before RNAS: "RNAS8 RAF208" contains both and gets the
// RAF file. A name with none of the marks, such as "56Sqn", gets the nation's plain file.
TEST(RankFiles, TheSquadronsNamePicksTheSet) {
    struct Case {
        std::string_view squadron;
        std::string_view file;
    };
    const Case cases[] = {
        {"56Sqn", "Pilots\\BritainRanks.txt"},
        {"1Sqn RNAS", "Pilots\\BritainNavalRanks.txt"},
        {"3 Naval RNAS", "Pilots\\BritainNavalRanks.txt"},
        {"3rnas", "Pilots\\BritainNavalRanks.txt"},
        {"MFJ1", "Pilots\\BritainNavalRanks.txt"},
        {"mfj2", "Pilots\\BritainNavalRanks.txt"},
        {"mffa2", "Pilots\\BritainNavalRanks.txt"},
        {"SeefrostaI", "Pilots\\BritainNavalRanks.txt"},
        {"209 RAF", "Pilots\\BritainRAFRanks.txt"},
        {"RNAS8 RAF208", "Pilots\\BritainRAFRanks.txt"},
        {"RNAS to raf", "Pilots\\BritainRAFRanks.txt"},
        {"Giraffe", "Pilots\\BritainRAFRanks.txt"},  // "raf" inside a longer word counts too
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.squadron);
        EXPECT_EQ(ChooseRankFile("C:\\Data\\", c.squadron, "Britain"), "C:\\Data\\" + std::string(c.file));
    }
}

TEST(RankFiles, TitlesAndNamesAreReadAndShortFilesReported) {
    auto file = readRankFile("3\r\n3\r\n2Lt\r\n-\r\nEOR\r\nLt\r\n-\r\nEOR\r\nCapt\r\n-\r\nEOR\r\n", "r");
    ASSERT_TRUE(file);
    EXPECT_EQ(*file->titles(), (std::vector<std::string>{"2Lt", "Lt", "Capt"}));
    auto names = readNameList("2\r\nAlbert\r\nCecil\r\n", "n");
    ASSERT_TRUE(names);
    EXPECT_EQ(*names, (std::vector<std::string>{"Albert", "Cecil"}));
    // A negative count gives an empty list, not an error.
    EXPECT_TRUE(readNameList("-1\r\n", "n")->empty());

    // Two header lines and one full record make five lines, so the first missing line is 6.
    EXPECT_EQ(readRankFile("2\r\n3\r\n2Lt\r\n-\r\nEOR\r\n", "r")->titles().error().line, 6);
    EXPECT_EQ(readNameList("2\r\nAlbert\r\n", "n").error().line, 3);
    EXPECT_EQ(readNameList("two\r\nAlbert\r\n", "n").error().message, "the count is not a number: two");
    EXPECT_EQ(readNameList("", "n").error().message, "the file is empty");
    EXPECT_EQ(readRankFile("two\r\n3\r\n", "r").error().message, "the count is not a number: two");
    EXPECT_EQ(readRankFile("", "r").error().message, "the file is empty");
}

// Whatever the lines-per-record line says, a record is three lines, and the
// look-ups compare every line of the records, counting lines from 1.
TEST(RankFiles, RecordsAreThreeLinesAndEveryLineIsCompared) {
    auto file = readRankFile("2\r\n4\r\n2Lt\r\nx\r\nEOR\r\nLt\r\ny\r\nEOR\r\nbeyond\r\n", "r");
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->whole());
    EXPECT_EQ(file->lineOf("Lt"), 4);
    EXPECT_EQ(file->lineOf("y"), 5);
    EXPECT_EQ(file->lineOf("beyond"), std::nullopt);
    EXPECT_EQ(file->line(7), nullptr);

    // The first record's EOR and the whole second record are missing, yet the lines present can
    // still be found.
    auto cut = readRankFile("2\r\n3\r\n2Lt\r\nx\r\n", "r");
    ASSERT_TRUE(cut);
    EXPECT_FALSE(cut->whole());
    EXPECT_EQ(cut->lineOf("x"), 2);
    EXPECT_EQ(readRankFile("-3\r\n3\r\n", "r")->ranks, 0);
}

} // namespace
} // namespace qel
