/*
 * Reads a nation's squadron list files to fill the role list and to pick the player's squadron.
 * LoadRoles reads one list per role and needs only its count, while LoadSquadronList reads the
 * list of GSquadronRole and stores its first name in the shared state. For both, a failure at
 * record 0 ends the work through reportListFailure.
 */
#include "enlist/squadron_lists.h"

#include "data/counted_list_file.h"
#include "data/list_sink.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"


namespace qel {

namespace {

void reportListFailure(AppContext& ctx, const std::string& path, int recordNumber, const std::string& countText) {
    ctx.log.error("Squadron list " + path + " cannot be read (record " + std::to_string(recordNumber) + ")");
    ctx.ui.messageBox("Squadrons File Error Record Number " + std::to_string(recordNumber), BoxButtons::Ok,
                      BoxIcon::Critical);
    ctx.ui.messageBox(path + " Total Records: " + countText);
}

} // namespace

void LoadRoles(AppContext& ctx, ListSink& ServiceList) {
    const SharedState& s = ctx.state;
    // Cleared before the nation is tested, so without a nation the list ends up empty instead of
    // keeping earlier roles.
    ServiceList.clear();
    if (s.GPlayerNation.empty()) return;
    for (std::string_view role : ENLIST_ROLES) {
        const SquadronList list = readSquadronList(s.GCampaignDataDir, s.GPlayerNation, role);
        // Only the count is read here: a list short of names still lists its role.
        if (list.failedAt == 0) {
            reportListFailure(ctx, list.path, 0, list.countText);
            return;
        }
        if (list.count > 0) ServiceList.addItem(role);
    }
}

void LoadSquadronList(AppContext& ctx, TextSink& CurrentSquadron) {
    SharedState& s = ctx.state;
    if (s.GPlayerNation.empty()) return;
    CurrentSquadron.setText("");
    const SquadronList list = readSquadronList(s.GCampaignDataDir, s.GPlayerNation, s.GSquadronRole);
    if (list.failedAt == 0) {
        reportListFailure(ctx, list.path, 0, list.countText);
        return;
    }
    if (list.count <= 0) {
        CurrentSquadron.setText("None In This Phase");
        return;
    }
    if (!list.names.empty()) {
        s.GPlayerSquadron = list.names.front();
        CurrentSquadron.setText(s.GPlayerSquadron);
    }
    // Reported last: a list that fails at record 3 has already supplied its first squadron.
    if (!list.ok()) reportListFailure(ctx, list.path, list.failedAt, list.countText);
}

} // namespace qel
