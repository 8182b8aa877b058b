#pragma once
// The airmen of the player's squadron, from the roster his dossier keeps:
// sixteen entries "rank;first name;last name;claims;kills;status".

#include <optional>
#include <string>
#include <string_view>

namespace qel {

// The status words of a roster entry, compared exactly (letter case included).
inline constexpr std::string_view IN_SERVICE = "In Service";
inline constexpr std::string_view INJURED = "Injured";
inline constexpr std::string_view MISSING = "Missing";
inline constexpr std::string_view ON_LEAVE = "On leave";
inline constexpr std::string_view RETURNING = "Returning";
inline constexpr std::string_view PRESUMED_DEAD = "Presumed Dead";
inline constexpr std::string_view KIA = "KIA";

// One entry of the roster, as the enlistment writes it, the squad's day
// rewrites it and the office splits it.
struct RosterEntry {
    std::string rank;
    std::string firstName;
    std::string lastName;
    std::string claims;  // a whole number as written, pending claims
    std::string kills;   // a whole number as written, confirmed kills
    std::string status;  // one of the status words above
};

// "rank;first name;last name;claims;kills;status".
std::string rosterLine(const RosterEntry& entry);
// Nothing when the line holds fewer than six fields; any after the sixth are not read.
std::optional<RosterEntry> parseRosterLine(std::string_view line);

struct AppContext;
class SquadronPanelView;

// Splits GSquadRoster(1..GSquadronPilotsNum) into GSquadRanks .. GSquadStatus, lists
// the player and the airmen "In Service" (the wingman marked), and shows how
// many of the squadron are in service, the player counted. A damaged roster
// sets GDataFileError; the lines listed before the damage stay.
void ListSquadronPilots(AppContext& ctx, SquadronPanelView& view);

} // namespace qel
