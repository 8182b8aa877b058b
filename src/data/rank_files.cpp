/*
 * Picks a squadron's rank file from its name and nation, reads it and hands out the rank titles.
 * readRankTitles runs the whole path: rankSetOf and rankFileName give the name, readRankFile cuts
 * the bytes into a RankFile, and titles checks and collects. A file that ends early still loads;
 * the shortage shows in whole, or in titles when a title itself is gone.
 */
#include "data/rank_files.h"

#include "data/name_lists.h"
#include "data/record_file_read.h"
#include "platform/text_file.h"
#include "platform/text_match.h"
#include "state/vb.h"

#include <algorithm>
#include <array>

namespace qel {

namespace {
constexpr std::array<std::string_view, 4> NAVAL_MARKS{"MFFA", "MFJ", "Seefrosta", "RNAS"};
// The count line and the lines-per-record line come before the records.
constexpr size_t HEAD_LINES = 2;
} // namespace

RankSet rankSetOf(std::string_view squadron) {
    RankSet set = RankSet::Standard;
    if (std::any_of(NAVAL_MARKS.begin(), NAVAL_MARKS.end(),
                    [&](std::string_view mark) { return containsNoCase(squadron, mark); }))
        set = RankSet::Naval;
    // Tested last so that it overrides a naval mark found above.
    if (containsNoCase(squadron, "RAF")) set = RankSet::RoyalAirForce;
    return set;
}

std::string rankFileName(std::string_view nation, RankSet set) {
    std::string name = "Pilots\\" + std::string(nation);
    switch (set) {
    case RankSet::Standard: return name + "Ranks.txt";
    case RankSet::Naval: return name + "NavalRanks.txt";
    case RankSet::RoyalAirForce: return name + "RAFRanks.txt";
    }
    return name + "Ranks.txt";
}

std::string ChooseRankFile(std::string_view campaignDataDir, std::string_view squadron, std::string_view nation) {
    return std::string(campaignDataDir) + rankFileName(nation, rankSetOf(squadron));
}

// A count of 0 with no record lines is whole as well.
bool RankFile::whole() const { return lines.size() == static_cast<size_t>(LINES_PER_RANK) * ranks; }

const std::string* RankFile::line(int i) const {
    // The test for i below 1 must come first, since a negative i cast to size_t would become huge.
    // The pointer returned is good only while lines is left unchanged.
    if (i < 1 || static_cast<size_t>(i) > lines.size()) return nullptr;
    return &lines[static_cast<size_t>(i) - 1];
}

// With three lines to a rank, the second rank's title is found at 4, unless the same text stands
// earlier.
std::optional<int> RankFile::lineOf(std::string_view text) const {
    auto found = std::find(lines.begin(), lines.end(), text);
    if (found == lines.end()) return std::nullopt;
    return static_cast<int>(found - lines.begin()) + 1;
}

Result<std::vector<std::string>> RankFile::titles() const {
    std::vector<std::string> taken;
    for (int r = 0; r < ranks; ++r) {
        const int at = r * LINES_PER_RANK + 1;
        const std::string* title = line(at);
        if (!title)
            return ReadError{source, at + static_cast<int>(HEAD_LINES),
                             "the file ends before entry " + std::to_string(r + 1)};
        if (!isRosterField(*title))
            return ReadError{source, at + static_cast<int>(HEAD_LINES),
                             "entry " + std::to_string(r + 1) + " holds a \";\" or a control character: \"" + *title +
                                 "\""};
        taken.push_back(*title);
    }
    return taken;
}

Result<RankFile> readRankFile(std::string_view bytes, std::string_view source) {
    std::vector<std::string> lines = splitLines(bytes);
    if (lines.empty()) return ReadError{std::string(source), 1, "the file is empty"};
    auto count = vb::CInt(lines[0]);
    if (!count) return ReadError{std::string(source), 1, "the count is not a number: " + lines[0]};
    RankFile file;
    file.source = source;
    file.ranks = std::max(*count, 0);
    const size_t wanted = static_cast<size_t>(RankFile::LINES_PER_RANK) * file.ranks;
    // Both ends are clamped to the lines present. A count of 2 wants six record lines, but a file
    // of 7 lines yields five, and a file with only its count line yields none.
    const size_t first = std::min(HEAD_LINES, lines.size());
    const size_t last = std::min(lines.size(), HEAD_LINES + wanted);
    file.lines.assign(std::make_move_iterator(lines.begin() + first), std::make_move_iterator(lines.begin() + last));
    return file;
}

Result<RankFile> readRankFileOf(std::string_view campaignDataDir, std::string_view squadron, std::string_view nation) {
    const std::string folder(campaignDataDir);
    const std::string name = rankFileName(nation, rankSetOf(squadron));
    auto bytes = readDataFileBytes(folder, name);
    if (!bytes) return ReadError{folder + name, 0, "the file cannot be opened"};
    return readRankFile(*bytes, folder + name);
}

Result<std::vector<std::string>> readRankTitles(std::string_view campaignDataDir, std::string_view squadron,
                                                std::string_view nation) {
    auto file = readRankFileOf(campaignDataDir, squadron, nation);
    if (!file) return file.error();
    return file->titles();
}

} // namespace qel
