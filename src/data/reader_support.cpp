#include "data/reader_support.h"

#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <optional>

namespace qel {

namespace {

RecordFileScan missing(std::string detail) {
    RecordFileScan scan;
    scan.fault = RecordFault::Missing;
    scan.detail = std::move(detail);
    return scan;
}

// The file's bytes; on failure `scan` says why there are none.
std::optional<std::string> loadBytes(const RecordFileRequest& request, RecordFileScan& scan) {
    auto file = WinPath::resolve(WinPath::native(request.folder), request.name);
    if (!file) {
        scan = missing("the file name leaves its folder");
        return std::nullopt;
    }
    auto bytes = readFileBytes(*file);
    if (!bytes) scan = missing("the file cannot be opened");
    return bytes;
}

} // namespace

RecordFileScan scanRecordFileQuietly(AppContext& ctx, const RecordFileRequest& request, const RecordVisitor& visit) {
    SharedState& s = ctx.state;
    std::optional<DataFileKey> cipher;
    if (request.enciphered) {
        // Rebuilt for every reading, so that reading a file twice gives the same text.
        buildDataFileKey(s, s.GKeyBase, request.keySeed);
        cipher = DataFileKey{s.GKeyWork, s.GKey, s.GSeparator};
    }
    RecordFileScan scan;
    auto bytes = loadBytes(request, scan);
    if (bytes) {
        scan = scanRecordFile(*bytes, cipher ? &*cipher : nullptr, request.eorCheck, s.GRecordLines, visit);
        if (cipher) {
            s.GKey = std::move(cipher->key);
            s.GSeparator = cipher->separator;
        }
    }
    s.GReadLine = scan.linesPerRecordText;
    return scan;
}

RecordFileScan scanWholeFileQuietly(AppContext& ctx, const RecordFileRequest& request) {
    RecordFileScan scan;
    auto bytes = loadBytes(request, scan);
    if (bytes) scan = scanWholeFile(*bytes, ctx.state.GFileLines);
    ctx.state.GReadLine = scan.linesPerRecordText;
    return scan;
}

void logReadFailure(AppContext& ctx, const std::string& path, const RecordFileScan& scan) {
    std::string line = "Data file error in " + path + ": " + scan.detail;
    if (scan.faultLine > 0) line += " (line " + std::to_string(scan.faultLine) + ")";
    ctx.log.error(line);
}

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
    if (date.year != s.GYear) return date.year > s.GYear;
    if (date.month != s.GMonth) return date.month > s.GMonth;
    return date.day > s.GDay;
}

std::optional<DayMonthYear> dateFromLines(const std::vector<std::string>& lines, size_t first) {
    if (first + 2 >= lines.size()) return std::nullopt;
    auto day = vb::CInt(lines[first]);
    auto month = vb::CInt(lines[first + 1]);
    auto year = vb::CInt(lines[first + 2]);
    if (!day || !month || !year) return std::nullopt;
    return DayMonthYear{*day, *month, *year};
}

bool isEmptyAceKey(std::string_view key) { return key.empty() || key == "NULL" || key == "Null"; }

} // namespace qel
