#pragma once
// The squadron mates a new pilot joins: how many by the squadron's quality,
// each with a name drawn from the nation's name lists, a rank drawn from the
// squadron's rank file, and a starting score that falls from the first mate
// to the last. The result is the new dossier's roster.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;
struct SharedState;
class Random;
class RuntimeLog;

struct RosterQuality {
    std::string_view word;  // GSquadronClass, compared exactly
    int mates;              // GSquadronPilotsNum; the later roster slots are "N/A"
    int claims;             // of the first mate
    int kills;              // of the first mate
    int rankOffset;         // added to each drawn rank
};
inline constexpr std::array<RosterQuality, 4> ROSTER_QUALITIES{{
    {"Elite", 16, 3, 6, 2},
    {"Good", 14, 2, 4, 1},
    {"Average", 12, 1, 3, 0},
    {"Poor", 10, 1, 1, 0},
}};
// The row of `word`; null for a word of no row.
const RosterQuality* rosterQuality(std::string_view word);

// A roster takes at most this many pilots from the squadron's pilots file,
// and a rank file this many titles.
inline constexpr int MAX_SQUADRON_PILOTS = 50;
inline constexpr int MAX_ROSTER_RANKS = 16;
// A mate whose drawn surname another mate has is drawn again this many times at most.
inline constexpr int SURNAME_REDRAWS = 20;

// The lists the mates are drawn from.
struct RosterSources {
    std::vector<std::string> firstNames;
    std::vector<std::string> lastNames;
    std::vector<std::string> rankTitles;  // most junior first, at least three
};

// Draws mates 1..quality.mates into GSquadRanks, GSquadFirstNames,
// GSquadLastNames and GSquadRoster, sets GSquadronPilotsNum and marks the
// later slots "N/A". The sources must not be empty.
void drawSquadronMates(SharedState& s, const RosterQuality& quality, const RosterSources& sources, Random& random,
                       RuntimeLog& log);

// Generates the roster of GPlayerSquadron for a new pilot of GPlayerNation:
// reads the squadron's pilots file (its names and ranks stay in the slots
// after the squadron's size), the name lists and the rank file, then draws.
// False, after the player has been told, when a file cannot be read or the
// squadron's quality is not known: the new pilot cannot be given a roster.
bool GenerateSquadronRoster(AppContext& ctx);

} // namespace qel
