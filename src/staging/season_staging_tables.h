#pragma once
// The folders and sets of the season and scenery staging. SRC is the source
// folder GScenerySourceDir, ASSETS the install root's "assets" folder and
// ROOT the install root GInstallDir.

#include <array>
#include <span>
#include <string_view>

namespace qel {

struct SharedState;

enum class StagingBase { Source, Assets, Root };

// The folders that must exist before anything is touched, in the order they
// are tested (row 1, the source folder itself, has its own message).
struct RequiredFolderRow {
    int row;
    StagingBase base;
    std::string_view folder;  // empty: the base itself
};
extern const std::array<RequiredFolderRow, 35> REQUIRED_FOLDERS;

// The ASSETS folders whose "*.dds" files are deleted before the sets are
// copied; a set that then fails to arrive leaves the flight without textures.
extern const std::array<std::string_view, 19> CLEARED_FOLDERS;

// A flag of the shared state; a row applies when any of its flags is set.
using StateFlag = bool SharedState::*;

// One choice of a set: where "*.dds" come from (below SRC) and go (below ASSETS).
struct CoverSetRow {
    int row;
    std::array<StateFlag, 3> flags;  // unused slots are null
    std::string_view source;
    std::string_view destination;
};

// Within each table the last row that applies wins; a table with no row
// that applies stages nothing.
extern const std::array<CoverSetRow, 2> WARM_SEASON_SETS;   // "Setting Seasonal textures....", first
extern const std::array<CoverSetRow, 6> COLD_SEASON_SETS;   // then these, over them
extern const std::array<CoverSetRow, 5> SCENERY_SETS;       // "Setting Scenery Sheet...."
extern const std::array<CoverSetRow, 6> GROUND_TEXTURE_SETS;  // "Setting Active Season...."
// The reflection sets (destination unused: always ASSETS "WW1Cubics"); the
// cold one is copied after the warm one, so its files win.
extern const std::array<CoverSetRow, 1> WARM_REFLECTIONS;
extern const std::array<CoverSetRow, 3> COLD_REFLECTIONS;

// The last row of `table` whose flags apply to `s`; null when none does.
const CoverSetRow* chosenSet(std::span<const CoverSetRow> table, const SharedState& s);

// "suneffect.xml" comes from SRC "Weather\Lighting\<word>" for these words
// of GLighting, compared exactly; any other word copies nothing.
inline constexpr std::array<std::string_view, 3> LIGHTING_WORDS{"Normal", "Overcast", "Heavy"};

// The reflection folder's time of day, appended in this order for each flag set.
struct TimeOfDayRow {
    StateFlag flag;
    std::string_view folder;
};
extern const std::array<TimeOfDayRow, 4> TIME_OF_DAY_FOLDERS;

} // namespace qel
