#pragma once
// "Nations.txt" (the nations with their CFS3 pilot figures and newspapers)
// and "Allegience.txt" (each country's side number), both plain record files
// of the campaign data folder.

#include <array>
#include <string>
#include <vector>

namespace qel {

struct AppContext;
struct SharedState;
class ListSink;
class SquadronOfficeView;

struct NationRecord {
    std::string nation;                     // line 1: as GPlayerNation writes it
    std::array<std::string, 3> pilotFigures;  // lines 2..4: "Null", "NULL" or empty = none
    std::string newspaper;                  // line 5
};

struct AllegianceRecord {
    std::string country;  // line 1
    int side = 0;         // line 2: 1 Allied; any other number sides with Germany
};

// Both files list at most this many nations, and each side at most this many countries.
inline constexpr int MAX_NATIONS = 64;

NationRecord parseNationRecord(const std::vector<std::string>& lines);
AllegianceRecord parseAllegianceRecord(const std::vector<std::string>& lines);

// The campaign office's own list of the nations, which the daily news walks.
struct OfficeNations {
    std::vector<std::string> NationList;  // line 1 of each record, in file order
    int NationCount = 0;                  // the names read: NationList's size
};

// Sets the office's name labels, then reads Nations.txt into `nations` and
// GNewspaperName. A damaged file shows its report but sets no error flag:
// the refresh carries on with what was read.
void ReadNationsData(AppContext& ctx, SquadronOfficeView& office, OfficeNations& nations);

// Fills a screen's nations list (the enlistment's nation, a quick-flight
// screen's opposing nation) with the names of Nations.txt in file order and
// shows "Select". A damaged file shows two boxes naming `EorCheckLine` (the
// screen's, updated with each record's closing line) and ends the list where
// it failed: the name of a record that closes wrongly is already listed, a
// 65th is not. No flag is set and nothing is logged.
void ReadNationsList(AppContext& ctx, ListSink& NationsList, std::string& EorCheckLine);

// Reads Allegience.txt into the two side lists and the player's side, then
// decides the enemy country and the leading enemy country (a member of the
// briefing screen). On failure: "Allegience File Error" and
// GMissionCreationError, with the enemy left as it was.
void Allegience(AppContext& ctx, std::string& EnemyLeadCountry);

// The enemy by GAllegianceSide: side 0 fights "Britain" (the whole Allied
// side), side 1 "Germany"; any other side changes nothing. The mission
// generator repeats this before its flights.
void applyAllegianceSide(SharedState& s, std::string& EnemyLeadCountry);

} // namespace qel
