#pragma once
// The squadron an other friendly flight flies for: one drawn from a region
// list, posted on the campaign date, flying a CFS3 variant that is installed
// and, where it can be, not flown by another squadron of the same mission.

#include <string>
#include <vector>

namespace qel {

struct AppContext;
struct MissionGeneratorState;

// The 26th variant turned down by the aircraft check ends the search.
inline constexpr int MAX_REJECTED_CRAFT = 25;

// Draws from entries 1..count of `list` until a squadron passes. On success
// GFriendlySquadron, its posting's fields (GFlightFieldName, GFlightFieldKey,
// GFlightCraftBase, GFlightDefaultSkin, GFlightSkinType, GFlightRegion,
// GFlightUnitName), FlightSkillLevel and GFlightCraftVariant describe it.
// False when a posting file is missing or damaged, holds no posting after
// today, or when too many variants were turned down; the last squadron read
// then stays in the shared state. `certifyFirst`: the variant is checked
// before it may be stepped past another squadron's, and a stepped variant is
// not checked again (the escort of a bomber flight); otherwise the variant is
// entered in the mission's list first, and stays there when the check then
// turns it down.
bool SelectOtherFriendlySquadron(AppContext& ctx, MissionGeneratorState& generator,
                                 const std::vector<std::string>& list, int count, bool certifyFirst);

// Enters `variant` for `squadron` in entries 1..`count` of a mission's list
// of variants given to squadrons of one side ("variant;squadron"), stepping
// its "_SQ" number past the variants of other squadrons up to "_SQ4", which
// is then shared; a squadron already entered with the variant adds nothing,
// nor does a variant without "_SQ" number. Throws std::length_error when the
// list is full.
void EnterUsedCraft(std::vector<std::string>& list, int& count, std::string& variant, const std::string& squadron);
// The list of the other friendly squadrons.
void EnterFriendlyUsedCraft(MissionGeneratorState& generator, std::string& variant, const std::string& squadron);

// Whether `variant` passes the aircraft check; a variant turned down is
// logged ("??Craft Invalid! " and the variant) and GCraftInvalid cleared, so
// the mission goes on.
bool passesCraftCheck(AppContext& ctx, const std::string& variant);

} // namespace qel
