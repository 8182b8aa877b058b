#pragma once
// The rank files: per nation a standard, a naval and a Royal Air Force set
// of rank titles, most junior first, in "Pilots\" of the campaign data
// folder. The squadron's name picks the set.

#include <string>
#include <string_view>

namespace qel {

struct AppContext;
class ListSink;

enum class RankSet { Standard, Naval, RoyalAirForce };

// Case-blind: a naval air service in the name ("MFFA", "MFJ", "Seefrosta",
// "RNAS") takes the naval set, and "RAF" anywhere in it wins over both.
RankSet rankSetOf(std::string_view squadron);

// "Pilots\" + nation + "Ranks.txt", "NavalRanks.txt" or "RAFRanks.txt",
// below the campaign data folder.
std::string rankFileName(std::string_view nation, RankSet set);

// The full path of the squadron's rank file.
std::string ChooseRankFile(const std::string& campaignDataDir, std::string_view squadron, std::string_view nation);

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
