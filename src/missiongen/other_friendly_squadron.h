#pragma once
// The squadron an other friendly flight flies for: one drawn from a region
// list, posted on the campaign date, flying a CFS3 variant that is installed
// and, where it can be, not flown by another squadron of the same mission.

#include "data/record_file.h"

#include <optional>
#include <string>
#include <vector>

namespace qel {

struct AppContext;
struct MissionGeneratorState;
struct SharedState;

// The two searches for a friendly squadron read its posting file alike,
// with these differences.
enum class PostingRules {
    // The other friendly flights: every date line must be a number, and a
    // record without "EOR" fails before it is looked at.
    OtherFlight,
    // The escort partner: of the first day only the year counts, a squadron
    // whose first posting begins in a later year is not formed yet, and a
    // record leaves its region before its "EOR" is checked.
    EscortPartner,
};

struct FlightPostingRead {
    RecordFault fault = RecordFault::None;  // the file's own fault, not yet reported
    bool notYetFormed = false;              // EscortPartner only; no posting then
    // The first posting, in file order, whose last day lies after the
    // campaign date: the record's lines, field k in element k.
    std::optional<std::vector<std::string>> posting;
};

// Reads the posting file of `squadron`; every record read leaves its region
// in GFlightRegion, the accepted one too.
FlightPostingRead readFlightPosting(AppContext& ctx, const std::string& squadron, PostingRules rules);

// The accepted posting into the shared state: the squadron's home field,
// aircraft, skins, unit name, FlightSkillLevel and GFlightCraftVariant.
void takeFlightPosting(SharedState& s, const std::vector<std::string>& posting);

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
