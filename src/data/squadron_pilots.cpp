/*
 * Converts airmen between their one-line text form and a RosterEntry, and builds the squadron
 * panel's pilot list from the roster in the shared state. ListSquadronPilots parses the lines in
 * roster order, copies the parts into the parallel GSquad arrays and gathers the airmen in service
 * in one text, which goes to the view at the end. A line that does not parse stops the walk, so
 * the arrays keep their former contents from that position on.
 */
#include "data/squadron_pilots.h"

#include "data/squadron_panel_view.h"

#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <vector>

namespace qel {

namespace {

// The last roster position. Positions count from 1, so element 16 is read and element 0 is not.
constexpr int ROSTER_SIZE = 16;
constexpr int ENTRY_PARTS = 6;

// Returns normally once its boxes are closed, so the caller has to stop the walk itself.
void reportDamagedRoster(AppContext& ctx, int position) {
    SharedState& s = ctx.state;
    s.GDataFileError = true;
    ctx.log.error("The squadron roster of the pilot's dossier is damaged at position " + std::to_string(position));
    // The roster has no record file of its own; the end line is the one a
    // sound record leaves.
    ctx.ui.messageBox("Pilots File Error EOR Check = EOR Record Number " + std::to_string(position), BoxButtons::Ok,
                      BoxIcon::Critical);
    ctx.ui.messageBox(" Total Records:  Lines Per Record: ");
    ctx.ui.messageBox(" Fatal error reading file from CampaignManager (Pilots):  - suggest Deleting all Pilots in Workshops");
}

} // namespace

// The fields are joined as they are, so none may contain ";": parseRosterLine would see the parts
// after it shifted by one.
std::string rosterLine(const RosterEntry& e) {
    return e.rank + ";" + e.firstName + ";" + e.lastName + ";" + e.claims + ";" + e.kills + ";" + e.status;
}

std::optional<RosterEntry> parseRosterLine(std::string_view line) {
    const std::vector<std::string> parts = splitFields(line);
    if (static_cast<int>(parts.size()) < ENTRY_PARTS) return std::nullopt;
    return RosterEntry{parts[0], parts[1], parts[2], parts[3], parts[4], parts[5]};
}

void ListSquadronPilots(AppContext& ctx, SquadronPanelView& view) {
    SharedState& s = ctx.state;
    std::string list;
    int inService = 0;
    bool damaged = false;

    for (int i = 1; i <= s.GSquadronPilotsNum; ++i) {
        // A size beyond the roster fails at the first position past its end.
        std::optional<RosterEntry> entry;
        // The bound is tested before the roster is indexed: with a size of 20, position 17 leaves
        // the entry empty and is reported as damaged.
        if (i <= ROSTER_SIZE) entry = parseRosterLine(s.GSquadRoster[static_cast<size_t>(i)]);
        if (!entry) {
            reportDamagedRoster(ctx, i);
            damaged = true;
            break;
        }
        // The arrays are filled before the status is looked at, so an airman's index in them is
        // his roster position whether or not he is listed.
        const auto at = static_cast<size_t>(i);
        s.GSquadRanks[at] = entry->rank;
        s.GSquadFirstNames[at] = entry->firstName;
        s.GSquadLastNames[at] = entry->lastName;
        s.GSquadClaims[at] = entry->claims;
        s.GSquadKills[at] = entry->kills;
        s.GSquadStatus[at] = entry->status;
        if (entry->status != IN_SERVICE) continue;
        list += entry->rank + " " + entry->firstName + " " + entry->lastName;
        // Reached for airmen in service alone, so a wingman who is injured or on leave is neither
        // listed nor marked.
        if (i == s.GWingmanIndex) list += " -- (Wingman)";
        list += "   \r\n";
        ++inService;
    }
    // After damage the list goes out without the player's line, and the count of active airmen is
    // not updated.
    if (damaged) {
        view.setSquadPilotList(list);
        return;
    }

    const std::string player =
        s.GPlayerRank + "  " + s.GPlayerFirstName + "  " + s.GPlayerLastName + "  (Player)\r\n";
    view.setSquadPilotList(player + list);
    // A negative size counts as an empty squadron, which gives "1 out of 1". With 12 airmen, 9 of
    // them in service, the text reads "10 out of 13".
    const int size = s.GSquadronPilotsNum < 0 ? 0 : s.GSquadronPilotsNum;
    view.setActiveAirmen("Active Airmen: " + std::to_string(inService + 1) + " out of " + std::to_string(size + 1));
}

} // namespace qel
