#include "enlist/squadron_lists.h"

#include "data/counted_list_file.h"
#include "data/list_sink.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <algorithm>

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
    ServiceList.clear();
    if (s.GPlayerNation.empty()) return;
    for (std::string_view role : ENLIST_ROLES) {
        const std::string name = squadronListFileName(s.GPlayerNation, role);
        CountedList list = readCountedListFile(s.GCampaignDataDir, name);
        // Only the count is read here: a list short of names still lists its role.
        if (list.fault == CountedListFault::Missing || list.fault == CountedListFault::BadCount) {
            reportListFailure(ctx, s.GCampaignDataDir + name, 0, list.countText);
            return;
        }
        if (list.count > 0) ServiceList.addItem(role);
    }
}

void LoadSquadronList(AppContext& ctx, TextSink& CurrentSquadron) {
    SharedState& s = ctx.state;
    if (s.GPlayerNation.empty()) return;
    CurrentSquadron.setText("");
    const std::string name = squadronListFileName(s.GPlayerNation, s.GSquadronRole);
    CountedList list = readCountedListFile(s.GCampaignDataDir, name);
    if (list.fault == CountedListFault::Missing || list.fault == CountedListFault::BadCount) {
        reportListFailure(ctx, s.GCampaignDataDir + name, 0, list.countText);
        return;
    }
    if (list.count <= 0) {
        CurrentSquadron.setText("None In This Phase");
        return;
    }
    if (!list.items.empty()) {
        s.GPlayerSquadron = list.items.front();
        CurrentSquadron.setText(s.GPlayerSquadron);
    }
    if (list.fault == CountedListFault::Short || list.count > MAX_ENLIST_SQUADRONS) {
        const int failedAt = static_cast<int>(std::min(list.items.size(), static_cast<size_t>(MAX_ENLIST_SQUADRONS))) + 1;
        reportListFailure(ctx, s.GCampaignDataDir + name, failedAt, list.countText);
    }
}

} // namespace qel
