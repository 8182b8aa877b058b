#include "data/squadron_pilots.h"

#include "data/squadron_panel_view.h"

#include "platform/ui.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <vector>

namespace qel {

namespace {

constexpr int ROSTER_SIZE = 16;
constexpr int ENTRY_PARTS = 6;

std::vector<std::string> splitEntry(const std::string& entry) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t end = entry.find(';', start);
        parts.push_back(entry.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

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

void ListSquadronPilots(AppContext& ctx, SquadronPanelView& view) {
    SharedState& s = ctx.state;
    std::string list;
    int inService = 0;
    bool damaged = false;

    for (int i = 1; i <= s.GSquadronPilotsNum; ++i) {
        // A size beyond the roster fails at the first position past its end.
        std::vector<std::string> parts;
        if (i <= ROSTER_SIZE) parts = splitEntry(s.GSquadRoster[static_cast<size_t>(i)]);
        if (static_cast<int>(parts.size()) < ENTRY_PARTS) {
            reportDamagedRoster(ctx, i);
            damaged = true;
            break;
        }
        const auto at = static_cast<size_t>(i);
        s.GSquadRanks[at] = parts[0];
        s.GSquadFirstNames[at] = parts[1];
        s.GSquadLastNames[at] = parts[2];
        s.GSquadClaims[at] = parts[3];
        s.GSquadKills[at] = parts[4];
        s.GSquadStatus[at] = parts[5];
        if (parts[5] != "In Service") continue;
        list += parts[0] + " " + parts[1] + " " + parts[2];
        if (i == s.GWingmanIndex) list += " -- (Wingman)";
        list += "   \r\n";
        ++inService;
    }
    if (damaged) {
        view.setSquadPilotList(list);
        return;
    }

    const std::string player =
        s.GPlayerRank + "  " + s.GPlayerFirstName + "  " + s.GPlayerLastName + "  (Player)\r\n";
    view.setSquadPilotList(player + list);
    const int size = s.GSquadronPilotsNum < 0 ? 0 : s.GSquadronPilotsNum;
    view.setActiveAirmen("Active Airmen: " + std::to_string(inService + 1) + " out of " + std::to_string(size + 1));
}

} // namespace qel
