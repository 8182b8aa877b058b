#pragma once
// Two steps of the season staging that follow the Workshops difficulty
// options and the campaign's order of battle rather than the weather: the
// gun ranges and gun sets, and the front-line facilities of the day.

#include "staging/season_staging_tables.h"

#include <array>
#include <string_view>

namespace qel {

struct AppContext;

// The difficulty folders below SRC "Difficulty", in the order of each
// group's three flags.
inline constexpr std::array<std::string_view, 3> DIFFICULTY_LEVELS{"Easy", "Normal", "Hard"};

enum class GunCopy {
    Files,    // "*.xdp", "*.bdp", then "*.txt"
    Folders,  // every subfolder with its contents
};

// One gun group: its level flags (Easy, Normal, Hard; the last one set
// wins), the subfolder of the level folder and where it goes below ROOT.
// The rows run in order, so a file in several sets of "Guns" ends up as the
// rear gunners' one.
struct GunSetRow {
    int row;
    std::array<StateFlag, 3> levels;
    std::string_view from;
    GunCopy copy;
    std::string_view to;
};
extern const std::array<GunSetRow, 5> GUN_SETS;
inline constexpr std::array<std::string_view, 3> GUN_FILE_PATTERNS{"*.xdp", "*.bdp", "*.txt"};

// The battle facility set below SRC "Facilities" by terrain detail; the last
// row whose flag is set wins, the first has none ("High").
struct BattleSetRow {
    StateFlag flag;
    std::string_view folder;
};
extern const std::array<BattleSetRow, 3> BATTLE_SETS;

// The AI gun values into the Patch section and the Workshops copy, then the
// gun and bullet sets of each group's level. Failures are passed over.
void StageGunSets(AppContext& context);

// The quiet front's facilities, and while a battle rages its facilities with
// smoke and, when gas is used, gas. A failure of the battle's files is
// logged, closes the notice and skips the rest; it never sets a flag.
void StageBattleFacilities(AppContext& context);

} // namespace qel
