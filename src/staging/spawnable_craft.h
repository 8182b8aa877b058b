#pragma once
// The spawnable aircraft lists: for each nation, the CFS3 variants of its
// aircraft in service on the campaign date, rebuilt from the nation's
// aircraft file and its packs, in file order. The airfield staging parks
// them on the fields and the claim form lists the enemy's.

#include <array>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;

inline constexpr std::array<std::string_view, 4> SPAWN_NATIONS{"Britain", "Germany", "France", "USA"};
inline constexpr int MAX_SPAWNABLE_CRAFT = 100;
// Names holding any of these (any case) never spawn: airships, seaplanes,
// the monoplane the front did not fly, the giant bomber and the props.
inline constexpr std::array<std::string_view, 6> SPAWN_EXCLUSIONS{"ZeppelinL30", "Short",   "Bristol_M1C",
                                                                  "HP0400",      "bicycle", "Model_T_Ford"};

// The aircraft record lines of the service dates.
inline constexpr int ENTRY_MONTH_LINE = 12, ENTRY_YEAR_LINE = 13, WITHDRAWAL_MONTH_LINE = 15, WITHDRAWAL_YEAR_LINE = 16;

struct ServiceDates {
    int entryYear = 0, entryMonth = 0;            // in service from this month on
    int withdrawalYear = 0, withdrawalMonth = 0;  // no longer in this month
};
// Compared by year, then month; the campaign day plays no part.
bool inServiceAt(const ServiceDates& dates, int year, int month);
bool spawnExcluded(std::string_view variant);

// "<nation>spawnablecraft.txt" in the campaign data folder.
std::string spawnableCraftFileName(std::string_view nation);

// Rebuilds the four lists. A file that fails (an illegal file among them)
// has been reported and set GDataFileError; the lists of the nations before
// it are rewritten, the others kept. Answers false on failure.
bool SetAircraftSpawnLists(AppContext& context);

} // namespace qel
