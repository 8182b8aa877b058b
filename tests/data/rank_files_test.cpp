#include "data/rank_files.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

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

} // namespace
} // namespace qel
