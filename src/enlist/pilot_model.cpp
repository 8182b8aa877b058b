/*
 * Scans the nations file up to the record of the player's nation and draws one of the three
 * figures it lists. namesPilotFigure decides which entries count, both in the check before the
 * draw and in the draw itself. GPilotModel is written only in the last step, so a damaged file or
 * a nation without figures leaves the earlier value in place.
 */
#include "enlist/pilot_model.h"

#include "data/nations.h"
#include "data/record_file_read.h"
#include "platform/random.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <optional>

namespace qel {

bool namesPilotFigure(std::string_view model) { return !(model.empty() || model == "Null" || model == "NULL"); }

PilotModelPick PickPilotModel(AppContext& ctx) {
    SharedState& s = ctx.state;
    RecordFileRequest request;
    request.folder = s.GCampaignDataDir;
    request.name = "Nations.txt";
    request.minLinesPerRecord = 5;
    std::optional<NationRecord> found;
    RecordFileScan scan = scanRecordFileQuietly(ctx, request, [&](const std::vector<std::string>& lines, int) {
        NationRecord record = parseNationRecord(lines);
        if (record.nation != s.GPlayerNation) return RecordStep::Next;
        found = std::move(record);
        return RecordStep::Take;
    });
    if (!scan.ok()) {
        s.QELAddPilotMembers.EorCheckLine = scan.lastEorLine;
        request.report.errorText = "Nations File Error (Model Name) EOR Check = ";
        request.report.fatalText.clear();
        request.report.flag = nullptr;
        reportRecordFileError(ctx, request, scan);
        return PilotModelPick::FileError;
    }
    if (!found) return PilotModelPick::NoFigure;
    const auto& figures = found->pilotFigures;
    // Drawing again until a usable figure comes up ends only when there is one.
    if (std::none_of(figures.begin(), figures.end(), [](const std::string& f) { return namesPilotFigure(f); }))
        return PilotModelPick::NoFigure;
    std::string model;
    // A draw of 0.5 gives 2.5, cut to 2, so index 1; draws from 0 up to but not including 1 cover
    // indices 0 to 2. Unusable entries are drawn again, which leaves the usable ones equally
    // likely.
    do model = figures[static_cast<size_t>(vb::Int(ctx.random.Rnd() * 3.0 + 1.0) - 1)];
    while (!namesPilotFigure(model));
    s.GPilotModel = model;
    return PilotModelPick::Drawn;
}

} // namespace qel
