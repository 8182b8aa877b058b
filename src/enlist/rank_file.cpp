/*
 * Uses a squadron's rank file in two ways: readRankList goes through its records to fill the list
 * on screen, and LookUpRankLevel finds the player's rank title in it to set GRankLevel. Both pick
 * the file from GPlayerNation and GPlayerSquadron, so these must be set first. The level comes
 * from the line a title stands on, through rankLevelOfLine.
 */
#include "enlist/rank_file.h"

#include "data/list_sink.h"
#include "data/record_file_read.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <algorithm>

namespace qel {

namespace {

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
    // A scan that fails before listing a title leaves the caller's EorCheckLine as it was, and the
    // error box then quotes that older text.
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
    auto file = readRankFileOf(s.GCampaignDataDir, s.GPlayerSquadron, s.GPlayerNation);
    if (!file) {
        const ReadError& e = file.error();
        ctx.log.error("Rank file " + e.file + (e.line == 0 ? " cannot be opened" : " has no record count"));
        return RankLevelLookup::Unreadable;
    }
    // The match is tried before whole(), so a file cut short still serves a rank that was found in
    // it.
    if (auto line = file->lineOf(s.GPlayerRank)) {
        s.GRankLevel = rankLevelOfLine(*line);
        return RankLevelLookup::Found;
    }
    if (!file->whole()) {
        ctx.log.error("Rank file " + file->source + " ends before its last rank");
        return RankLevelLookup::Unreadable;
    }
    // Keeping the level of whoever was loaded before would give the new pilot
    // another man's standing; the most junior is the safe start.
    s.GRankLevel = JUNIOR_RANK_LEVEL;
    ctx.log.warning("Enlistment: the rank \"" + s.GPlayerRank + "\" is not in " + file->source +
                    "; the pilot starts at the junior level");
    return RankLevelLookup::Unknown;
}

} // namespace qel
