#include "campaign/squadron_check.h"

#include "campaign/posting_period_table.h"
#include "data/airfields_file.h"
#include "data/mission_brief_state.h"
#include "data/reader_support.h"
#include "data/squadron_period.h"
#include "data/war_period.h"
#include "platform/runtime_log.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "staging/war_period_setup.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/side_page.h"

#include <optional>

namespace qel {

namespace {

// A field record holds eight lines before its "EOR".
constexpr int FIELD_RECORD_MIN_LINES = 9;

const std::string& line(const std::vector<std::string>& lines, int k) { return lines[static_cast<size_t>(k)]; }

void checkFailed(AppContext& ctx, const MissionBriefState& brief) {
    ctx.ui.messageBox("Squadron Data Check File Error EOR Check = " + brief.RecordEndLine, BoxButtons::Ok,
                      BoxIcon::Critical);
    ctx.state.GMissionCreationError = true;
}

void newFieldFailed(AppContext& ctx, const MissionBriefState& brief) {
    ctx.ui.messageBox("NewFieldData File Error EOR Check = " + brief.RecordEndLine, BoxButtons::Ok,
                      BoxIcon::Critical);
    ctx.state.GMissionCreationError = true;
}

// The first posting whose last day lies after today: a posting ends on its
// last day, which is the transfer day, so that day already looks at the next.
// Nothing when the file failed (reported) or has no such posting (reported).
std::optional<SquadronPeriodLead> findNextPosting(AppContext& ctx, MissionBriefState& brief) {
    SharedState& s = ctx.state;
    if (!WinPath::isBareName(s.GPlayerSquadron)) {
        ctx.log.error("Squadron check: the squadron name \"" + s.GPlayerSquadron + "\" is not a file name");
        checkFailed(ctx, brief);
        return std::nullopt;
    }
    RecordFileRequest request = squadronPeriodRequest(s.GCampaignDataDir, s.GPlayerSquadron);
    // The check reads no further than the region: a history whose records
    // end there still serves it.
    request.minLinesPerRecord = PERIOD_REGION + 1;

    std::optional<SquadronPeriodLead> found;
    RecordFileScan scan = scanRecordFileQuietly(ctx, request, [&](const std::vector<std::string>& lines, int) {
        // Both dates must be numbers, though only the last day is compared.
        SquadronPeriodLead period = parseSquadronPeriodLead(lines);
        if (!isAfterCampaignDate(s, period.lastDay)) return RecordStep::Next;
        found = std::move(period);
        return RecordStep::Take;
    });
    // The line last compared with "EOR": this file's, never another reader's.
    if (!scan.lastEorLine.empty()) brief.RecordEndLine = scan.lastEorLine;
    if (!scan.ok()) {
        logReadFailure(ctx, request.path(), scan);
        checkFailed(ctx, brief);
        return std::nullopt;
    }
    if (!found) {
        ctx.ui.messageBox("No location data for squad!! " + request.path(), BoxButtons::Ok, BoxIcon::Critical);
        ctx.log.error("Squadron check: no posting of " + s.GPlayerSquadron + " ends after " + s.GDateText);
        checkFailed(ctx, brief);
    }
    return found;
}

bool installNextGlobalLayer(AppContext& ctx, std::string_view folder) {
    if (copyGlobalLayer(ctx.state, folder)) return true;
    ctx.log.error("New field: copying the global layer of the period " + std::string(folder) + " failed");
    return false;
}

// The new field's name and points from the airfields file of the war period
// the posting begins in; on a look-ahead day also that period's global layer.
void ReadNewFieldData(AppContext& ctx, MissionBriefState& brief) {
    SharedState& s = ctx.state;
    brief.NewPeriodImminent = false;

    RecordFileRequest request;
    std::optional<PostingPeriod> period = postingPeriod(s.GDay, s.GMonth, s.GYear);
    if (!period) {
        ctx.log.error("New field: the year " + std::to_string(s.GYear) + " belongs to no war period");
        newFieldFailed(ctx, brief);
        return;
    }
    brief.NewPeriodImminent = period->lookAhead;
    request.folder = periodTargetsDir(s.GScenerySourceDir, period->folder);
    request.name = airfieldsFileName(s.GPlayerSide, brief.NewFieldRegion);
    request.eorCheck = EorCheck::TakenRecordOnly;
    request.minLinesPerRecord = FIELD_RECORD_MIN_LINES;

    RecordFileScan scan = scanRecordFileQuietly(ctx, request, [&](const std::vector<std::string>& lines, int) {
        if (line(lines, 2) != brief.NewFieldKey) return RecordStep::Next;
        brief.NewFieldLat = line(lines, 3);
        brief.NewFieldLon = line(lines, 4);
        brief.NewFieldLat2 = line(lines, 5);
        brief.NewFieldLon2 = line(lines, 6);
        brief.NewFieldLat3 = line(lines, 7);
        brief.NewFieldLon3 = line(lines, 8);
        brief.NewFieldName = line(lines, 1);
        return RecordStep::Take;
    });
    // Only the matching record's end line is compared.
    if (!scan.lastEorLine.empty()) brief.RecordEndLine = scan.lastEorLine;
    if (!scan.ok()) {
        logReadFailure(ctx, request.path(), scan);
        newFieldFailed(ctx, brief);
        return;
    }
    if (!scan.found) {
        // A transfer to a field the file does not know would fly the mission
        // to whatever field was read last.
        ctx.ui.messageBox("NewField Not Found! " + request.path() + " " + brief.NewFieldKey, BoxButtons::Ok,
                          BoxIcon::Critical);
        ctx.log.error("New field: " + brief.NewFieldKey + " is not in " + WinPath::uniform(request.path()));
        s.GMissionCreationError = true;
        return;
    }
    if (brief.NewPeriodImminent && !installNextGlobalLayer(ctx, period->folder)) newFieldFailed(ctx, brief);
}

} // namespace

std::string transferPageText(const std::string& nation, const std::string& fieldName, bool movedToEngland,
                             bool newPeriodImminent) {
    std::string text = nation == "Germany" ? "JagdFlieger!!, today the Jasta " : "Listen Up Chaps, today the Squadron ";
    text += "is transferring to: " + fieldName;
    if (movedToEngland)
        text += " ! You will not have to fly to England and your next mission will be based at your new field.....Good Luck!";
    else if (newPeriodImminent)
        text += " ! The Frontlines may be moving and you will be issued new maps as soon as they are avialable Good Luck!";
    else
        text += " !";
    return text;
}

void SquadronCheck(AppContext& ctx, MissionBriefState& brief) {
    SharedState& s = ctx.state;
    s.GTransferFlight = false;

    std::optional<SquadronPeriodLead> posting = findNextPosting(ctx, brief);
    if (!posting) return;
    brief.NewFieldKey = posting->homeFieldKey;
    brief.NewFieldRegion = posting->region;
    if (brief.NewFieldKey == s.GHomeFieldKey) return;

    // A failure here is reported and flagged; the player still hears of the move.
    ReadNewFieldData(ctx, brief);

    const bool toEngland = s.GPlayerNation == "Britain" && containsNoCase(brief.NewFieldRegion, "England");
    s.GMovedToEngland = toEngland;
    s.GTransferFlight = !toEngland;
    showSidePage(ctx, "SQUADRON TRANSFER", "JAGDSTAFFEL UBERTRAGUNG", "Transfer",
                 transferPageText(s.GPlayerNation, posting->homeFieldName, toEngland, brief.NewPeriodImminent));
}

} // namespace qel
