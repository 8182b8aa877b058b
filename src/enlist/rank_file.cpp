#include "enlist/rank_file.h"

#include "data/list_sink.h"
#include "data/record_file_read.h"
#include "platform/runtime_log.h"
#include "platform/text_file.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>

namespace qel {

namespace {

// Every rank file is read as three-line records by the level look-up, the
// roster and the promotions, whatever its lines-per-record line says.
constexpr int LEVEL_LINES_PER_RANK = 3;

RecordFileRequest rankFileRequest(const SharedState& s) {
    RecordFileRequest request;
    request.folder = s.GCampaignDataDir;
    request.name = rankFileName(s.GPlayerNation, rankSetOf(s.GPlayerSquadron));
    // The title is listed before its record's "EOR" is checked.
    request.eorCheck = EorCheck::EveryRecordAfterVisit;
    return request;
}

} // namespace

bool readRankList(AppContext& ctx, ListSink& RankList, std::string& EorCheckLine) {
    RankList.clear();
    RankList.setText("Select");

    RecordFileRequest request = rankFileRequest(ctx.state);
    bool examined = false;
    RecordFileScan scan = scanRecordFileQuietly(ctx, request, [&](const std::vector<std::string>& lines, int r) {
        if (r > MAX_RANK_TITLES) throw RecordFieldError("more than 64 rank titles");
        RankList.addItem(lines[1]);
        examined = true;
        return RecordStep::Next;
    });
    if (examined) EorCheckLine = scan.lastEorLine;
    if (scan.ok()) return true;

    request.report.errorText = "Rank File Error EOR Check = ";
    request.report.fatalText.clear();
    request.report.flag = nullptr;
    scan.lastEorLine = EorCheckLine;
    reportRecordFileError(ctx, request, scan);
    return false;
}

int rankLevelOfLine(int i) { return std::max(1, 9 - i); }

RankLevelLookup LookUpRankLevel(AppContext& ctx) {
    SharedState& s = ctx.state;
    const RecordFileRequest request = rankFileRequest(s);
    auto bytes = readDataFileBytes(request.folder, request.name);
    if (!bytes) {
        ctx.log.error("Rank file " + request.path() + " cannot be opened");
        return RankLevelLookup::Unreadable;
    }
    const std::vector<std::string> lines = splitLines(*bytes);
    auto count = lines.empty() ? std::nullopt : vb::CInt(lines[0]);
    if (!count || lines.size() < 2) {
        ctx.log.error("Rank file " + request.path() + " has no record count");
        return RankLevelLookup::Unreadable;
    }
    const int wanted = LEVEL_LINES_PER_RANK * std::max(*count, 0);
    for (int i = 1; i <= wanted; ++i) {
        const size_t at = static_cast<size_t>(i) + 1;
        if (at >= lines.size()) {
            ctx.log.error("Rank file " + request.path() + " ends before its last rank");
            return RankLevelLookup::Unreadable;
        }
        if (lines[at] == s.GPlayerRank) {
            s.GRankLevel = rankLevelOfLine(i);
            return RankLevelLookup::Found;
        }
    }
    // Keeping the level of whoever was loaded before would give the new pilot
    // another man's standing; the most junior is the safe start.
    s.GRankLevel = JUNIOR_RANK_LEVEL;
    ctx.log.warning("Enlistment: the rank \"" + s.GPlayerRank + "\" is not in " + request.path() +
                    "; the pilot starts at the junior level");
    return RankLevelLookup::Unknown;
}

} // namespace qel
