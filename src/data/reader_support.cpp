/*
 * Small helpers shared by the data-file readers: one turns a failed scan into a log line and two
 * or three message boxes, the others convert or test regions, dates and ace keys without changing
 * any state. The boxes must follow the read they report on, because the lines-per-record text
 * comes from the shared GReadLine and not from the scan.
 */
#include "data/reader_support.h"

#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <optional>

namespace qel {

void showErrorBoxes(AppContext& ctx, const ErrorBoxes& boxes, const std::string& path, const RecordFileScan& scan) {
    logReadFailure(ctx, path, scan);
    ctx.ui.messageBox(boxes.head + scan.lastEorLine + boxes.middle + std::to_string(scan.recordNumber),
                      BoxButtons::Ok, BoxIcon::Critical);
    ctx.ui.messageBox(path + " Total Records: " + scan.countText + " Lines Per Record: " + ctx.state.GReadLine);
    if (!boxes.fatal.empty()) ctx.ui.messageBox(boxes.fatal + path + " - suggest re-installing QEL");
}

std::string sectorOfRegion(std::string_view region) {
    if (region == "North") return "Flanders";
    return std::string(region);
}

bool isAfterCampaignDate(const SharedState& s, const DayMonthYear& date) {
    // The first part that differs decides: against 30 April 1917, 1 May 1917 is later by its month
    // although its day is smaller.
    if (date.year != s.GYear) return date.year > s.GYear;
    if (date.month != s.GMonth) return date.month > s.GMonth;
    return date.day > s.GDay;
}

std::optional<DayMonthYear> dateFromLines(const std::vector<std::string>& lines, size_t first) {
    // The last element read is `first` + 2, so a vector of 4 elements allows `first` up to 1.
    if (first + 2 >= lines.size()) return std::nullopt;
    auto day = vb::CInt(lines[first]);
    auto month = vb::CInt(lines[first + 1]);
    auto year = vb::CInt(lines[first + 2]);
    if (!day || !month || !year) return std::nullopt;
    return DayMonthYear{*day, *month, *year};
}

// The match is exact, so "null" in lower case counts as a key.
bool isEmptyAceKey(std::string_view key) { return key.empty() || key == "NULL" || key == "Null"; }

} // namespace qel
