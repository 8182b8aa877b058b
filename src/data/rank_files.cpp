#include "data/rank_files.h"

#include "platform/text_match.h"

#include <algorithm>
#include <array>

namespace qel {

namespace {
constexpr std::array<std::string_view, 4> NAVAL_MARKS{"MFFA", "MFJ", "Seefrosta", "RNAS"};
} // namespace

RankSet rankSetOf(std::string_view squadron) {
    RankSet set = RankSet::Standard;
    if (std::any_of(NAVAL_MARKS.begin(), NAVAL_MARKS.end(),
                    [&](std::string_view mark) { return containsNoCase(squadron, mark); }))
        set = RankSet::Naval;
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

} // namespace qel
