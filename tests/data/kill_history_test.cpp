#include "data/kill_history.h"

#include "support/posix_only.h"
#include "support/temp_dir.h"
#include "support/test_context.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace qel {
namespace {

// A history of victories on the given dates, 8 lines a record; `eor` is the
// last line of every record.
std::string history(const std::vector<DayMonthYear>& dates, const std::string& eor = "EOR") {
    std::string text = std::to_string(dates.size()) + "\r\n8\r\n";
    for (const DayMonthYear& d : dates)
        text += "-\r\n" + std::to_string(d.day) + "\r\n" + std::to_string(d.month) + "\r\n" +
                std::to_string(d.year) + "\r\nSopwith Camel\r\n-\r\nnear Ypres\r\n" + eor + "\r\n";
    return text;
}

TEST(KillHistory, CountsUpToTodayAndStopsAtTheFirstLaterVictory) {
    const DayMonthYear today{12, 5, 1917};
    struct Case {
        const char* what;
        std::string bytes;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"before, on and after today", history({{1, 4, 1917}, {11, 5, 1917}, {12, 5, 1917}, {13, 5, 1917}}), 3},
        {"a later month, an earlier day", history({{30, 4, 1917}, {1, 6, 1917}}), 1},
        {"a later year", history({{31, 12, 1916}, {1, 1, 1918}}), 1},
        // The records are meant to be in date order: the later one ends the count.
        {"one record out of order", history({{2, 5, 1917}, {20, 5, 1917}, {3, 5, 1917}}), 1},
        {"no victory yet", history({{1, 6, 1917}}), 0},
        {"an empty history", "0\r\n8\r\n", 0},
        {"a record without EOR", history({{2, 5, 1917}}, "EOF"), std::nullopt},
        {"a date that is no number", "1\r\n8\r\n-\r\nxx\r\n5\r\n1917\r\nv\r\n-\r\nn\r\nEOR\r\n", std::nullopt},
        {"records too short for a date", "1\r\n3\r\n-\r\n2\r\nEOR\r\n", std::nullopt},
        {"the file ends early", "2\r\n8\r\n-\r\n2\r\n5\r\n1917\r\n", std::nullopt},
        {"a count that is no number", "many\r\n7\r\n", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(countVictoriesUpTo(c.bytes, today), c.expected);
    }
    // What lies after the first later victory is not read at all; the later
    // record itself must still be sound.
    std::string damagedTail = history({{2, 5, 1917}, {20, 5, 1917}, {21, 5, 1917}});
    damagedTail.replace(damagedTail.rfind("EOR"), 3, "EOX");
    EXPECT_EQ(countVictoriesUpTo(damagedTail, today), 1);
    std::string damagedLater = history({{2, 5, 1917}, {20, 5, 1917}});
    damagedLater.replace(damagedLater.rfind("EOR"), 3, "EOX");
    EXPECT_EQ(countVictoriesUpTo(damagedLater, today), std::nullopt);
}

TEST(KillHistory, FindsTheFileByNameAndThePairByTheirFixedNames) {
    const std::vector<std::string> listing{"BallKill.txt",        "BallMachines.txt", "KTAKill.txt", "ktbkill.TXT",
                                           "MvRichthofenKill.txt", "Wolffkill.txt",   "WolffKill.bak"};
    const SharedSurnameAces pair{"Richthofen", "Manfred", "Lothar"};
    struct Case {
        const char* first;
        const char* last;
        std::optional<SharedSurnameAces> pair;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {"Manfred", "von Richthofen", pair, "KTAKill.txt"},
        {"Lothar", "von Richthofen", pair, "ktbkill.TXT"},  // as the folder spells it
        {"lothar", "VON RICHTHOFEN", pair, "ktbkill.TXT"},
        // Another first name of the surname is found by the last name as usual.
        {"Wolfram", "Richthofen", pair, "MvRichthofenKill.txt"},
        // Without a configured pair, the first file holding the name wins.
        {"Manfred", "Richthofen", std::nullopt, "MvRichthofenKill.txt"},
        {"Albert", "Ball", pair, "BallKill.txt"},
        {"Kurt", "WOLFF", pair, "Wolffkill.txt"},
        {"Nobody", "Unknown", pair, std::nullopt},
        {"Nobody", "", pair, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " " + c.last);
        EXPECT_EQ(killHistoryName(listing, c.pair, c.first, c.last), c.expected);
    }
    // A fixed name the folder lacks is still the pair's file (and opens nothing).
    EXPECT_EQ(killHistoryName({"BallKill.txt"}, pair, "Manfred", "von Richthofen"), "KTAKill.txt");
}

TEST(KillHistory, SharedSurnameFileNamesThePairOrIsRefused) {
    auto pair = parseSharedSurnameAces("1\r\n4\r\nRichthofen \r\nManfred\r\nLothar\r\nEOR\r\n", "pair");
    ASSERT_TRUE(pair) << pair.error().message;
    EXPECT_EQ(pair->surname, "Richthofen");
    EXPECT_EQ(pair->firstOfPair, "Manfred");
    EXPECT_EQ(pair->secondOfPair, "Lothar");

    for (const char* bytes : {"1\r\n4\r\nRichthofen\r\n\r\nLothar\r\nEOR\r\n",  // an empty name matches everybody
                              "1\r\n4\r\nRichthofen\r\nManfred\r\nLothar\r\nEOF\r\n", "0\r\n4\r\n",
                              "1\r\n3\r\nRichthofen\r\nManfred\r\nEOR\r\n"}) {
        SCOPED_TRACE(bytes);
        EXPECT_FALSE(parseSharedSurnameAces(bytes, "pair"));
    }
}

TEST(KillHistory, TheInstallsFolderIsSearchedCaseBlindInWindows1252) {
    QEL_POSIX_ONLY("file names stored as UTF-8 bytes");
    test::TestContext t;
    test::TempDir dir;
    t.state.GCampaignDataDir = dir.path().string() + "\\";
    // The file system spells the name in UTF-8; the aces file in Windows-1252.
    dir.write("ACES/Allmenr\xC3\xB6" "derKill.txt", history({{1, 5, 1917}}));
    dir.write("ACES/sharedsurnameaces.txt", "1\r\n4\r\nRichthofen\r\nManfred\r\nLothar\r\nEOR\r\n");
    dir.write("ACES/KTAKill.txt", history({}));

    const auto pair = readSharedSurnameAces(t.context);
    ASSERT_TRUE(pair);
    auto file = findKillHistory(t.context, pair, "Karl", "Allmenr\xF6" "der");
    ASSERT_TRUE(file);
    EXPECT_EQ(file->filename().string(), "Allmenr\xC3\xB6" "derKill.txt");
    EXPECT_EQ(findKillHistory(t.context, pair, "Manfred", "von Richthofen")->filename(), "KTAKill.txt");
    // Lothar's fixed file is not there.
    EXPECT_FALSE(findKillHistory(t.context, pair, "Lothar", "von Richthofen"));

    test::TempDir empty;
    t.state.GCampaignDataDir = empty.path().string() + "\\";
    EXPECT_FALSE(readSharedSurnameAces(t.context));
    EXPECT_FALSE(findKillHistory(t.context, std::nullopt, "Albert", "Ball"));
}

} // namespace
} // namespace qel
