#pragma once
// The squadron's rank file: which one its pilots take their titles from (per
// nation a standard, a naval and a Royal Air Force set in "Pilots\" of the
// campaign data folder, picked by the squadron's name), and how the
// enlistment, the squad's roster and the promotions read it. They all draw on
// it, so the rule lives with the data files.

#include "platform/result.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

enum class RankSet { Standard, Naval, RoyalAirForce };

// Case-blind: a naval air service in the name ("MFFA", "MFJ", "Seefrosta",
// "RNAS") takes the naval set, and "RAF" anywhere in it wins over both.
RankSet rankSetOf(std::string_view squadron);

// "Pilots\" + nation + "Ranks.txt", "NavalRanks.txt" or "RAFRanks.txt",
// below the campaign data folder.
std::string rankFileName(std::string_view nation, RankSet set);

// The full path of the squadron's rank file.
std::string ChooseRankFile(std::string_view campaignDataDir, std::string_view squadron, std::string_view nation);

// A rank file as the look-ups take it: line 1 the number of ranks N, line 2
// the lines per record (not used), then N records of three lines whatever
// line 2 says, the most junior rank first, each opening with its title.
struct RankFile {
    static constexpr int LINES_PER_RANK = 3;

    std::string source;              // the file as messages name it
    int ranks = 0;                   // N of line 1; 0 when it is negative
    std::vector<std::string> lines;  // the record lines the file holds: at most 3 N, fewer when it ends early

    // All 3 N record lines are there.
    bool whole() const;
    // Record line i (1-based), or nothing past the lines the file holds.
    const std::string* line(int i) const;
    // The first record line (1-based) that is `text` exactly. Every line is
    // compared, not only the titles, and the levels count lines, not records.
    std::optional<int> lineOf(std::string_view text) const;
    // The titles, most junior first; a file that ends before a title is a
    // fault at that title's line.
    Result<std::vector<std::string>> titles() const;
};

// Fails only when line 1 is missing or not a whole number.
Result<RankFile> readRankFile(std::string_view bytes, std::string_view source);
// The squadron's rank file below the campaign data folder (case-blind);
// a fault at line 0 when it cannot be opened.
Result<RankFile> readRankFileOf(std::string_view campaignDataDir, std::string_view squadron, std::string_view nation);
// Its titles, most junior first.
Result<std::vector<std::string>> readRankTitles(std::string_view campaignDataDir, std::string_view squadron,
                                                std::string_view nation);

} // namespace qel
