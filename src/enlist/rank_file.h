#pragma once
// The enlistment's rank list and rank level, read from the squadron's rank
// file (titles most junior first; data/rank_files.h picks the file).

#include "data/rank_files.h"

#include <string>
#include <string_view>

namespace qel {

struct AppContext;
class ListSink;

// The rank list holds at most this many titles.
inline constexpr int MAX_RANK_TITLES = 64;

// Fills `RankList` with the titles of GPlayerSquadron's rank file after
// emptying it and showing "Select". True when the whole file was read; a
// damaged file shows two boxes quoting `EorCheckLine`, which follows every
// record's closing line, and leaves the titles read so far (that of a record
// that closes wrongly included).
bool readRankList(AppContext& ctx, ListSink& RankList, std::string& EorCheckLine);

// The level a rank title on line `i` of the records gives (lines counted from
// 1 after the two count lines): 9 - i, never below 1. It counts lines, not
// records, so the second title of a three-line file is level 5.
int rankLevelOfLine(int i);
// The level of the most junior title, the first of every file.
inline constexpr int JUNIOR_RANK_LEVEL = 8;

enum class RankLevelLookup {
    Found,     // GRankLevel set from the matching line
    Unknown,   // no line matched: GRankLevel is the junior level, with a "??" log line
    Unreadable // the file is missing or ends before its records: GRankLevel untouched
};

// Sets GRankLevel for GPlayerRank (exact match) from GPlayerSquadron's rank file.
RankLevelLookup LookUpRankLevel(AppContext& ctx);

} // namespace qel
