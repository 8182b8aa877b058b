#pragma once
// Which rank file a squadron's pilots take their titles from: per nation a
// standard, a naval and a Royal Air Force set in "Pilots\" of the campaign
// data folder, picked by the squadron's name. The enlistment and the daily
// squad update both draw on it, so the rule lives with the data files.

#include <string>
#include <string_view>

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

} // namespace qel
