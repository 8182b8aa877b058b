#include "data/record_file_read.h"

#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <variant>

namespace qel {

namespace {

RecordFileScan missingFile(std::string detail) {
    RecordFileScan scan;
    scan.fault = RecordFault::Missing;
    scan.detail = std::move(detail);
    return scan;
}

std::optional<std::filesystem::path> resolve(const RecordFileRequest& request) {
    return WinPath::resolve(WinPath::native(request.folder), request.name);
}

// The file's bytes, or the failed scan that says why there are none.
std::variant<std::string, RecordFileScan> readBytes(const RecordFileRequest& request) {
    auto file = resolve(request);
    if (!file) return missingFile("the file name leaves its folder");
    auto bytes = readFileBytes(*file);
    if (!bytes) return missingFile("the file cannot be opened");
    return std::move(*bytes);
}

// Fills GReadLine and reports a failure; shared by both reading forms.
RecordFileScan finish(AppContext& ctx, const RecordFileRequest& request, RecordFileScan scan) {
    ctx.state.GReadLine = scan.linesPerRecordText;
    if (!scan.ok()) reportRecordFileError(ctx, request, scan);
    return scan;
}

} // namespace

bool recordFileExists(const RecordFileRequest& request) {
    auto file = resolve(request);
    std::error_code ec;
    return file && std::filesystem::is_regular_file(*file, ec);
}

RecordFileScan readRecordFile(AppContext& ctx, const RecordFileRequest& request, const RecordVisitor& visit) {
    SharedState& s = ctx.state;
    std::optional<DataFileKey> cipher;
    if (request.enciphered) {
        // Rebuilt for every reading, so that reading a file twice gives the same text.
        buildDataFileKey(s, s.GKeyBase, request.keySeed);
        cipher = DataFileKey{s.GKeyWork, s.GKey, s.GSeparator};
    }
    auto bytes = readBytes(request);
    if (auto* failed = std::get_if<RecordFileScan>(&bytes)) return finish(ctx, request, std::move(*failed));

    RecordFileScan scan =
        scanRecordFile(std::get<std::string>(bytes), cipher ? &*cipher : nullptr, request.eorCheck, s.GRecordLines, visit);
    if (cipher) {
        s.GKey = std::move(cipher->key);
        s.GSeparator = cipher->separator;
    }
    return finish(ctx, request, std::move(scan));
}

RecordFileScan readWholeFile(AppContext& ctx, const RecordFileRequest& request) {
    auto bytes = readBytes(request);
    if (auto* failed = std::get_if<RecordFileScan>(&bytes)) return finish(ctx, request, std::move(*failed));
    return finish(ctx, request, scanWholeFile(std::get<std::string>(bytes), ctx.state.GFileLines));
}

void reportRecordFileError(AppContext& ctx, const RecordFileRequest& request, const RecordFileScan& scan) {
    const RecordFileReport& report = request.report;
    if (report.logged) {
        std::string logLine = "Data file error in " + request.path() + ": " + scan.detail;
        if (scan.faultLine > 0) logLine += " (line " + std::to_string(scan.faultLine) + ")";
        ctx.log.error(logLine);
    }

    if (scan.fault == RecordFault::BadHeader) {
        if (report.onHeaderFailure == HeaderFailure::IllegalFile) {
            ctx.ui.messageBox("Illegal File");
            return;
        }
        if (report.onHeaderFailure == HeaderFailure::DecryptErrorThenReport) ctx.ui.messageBox("Decrypt error");
    }

    if (report.flag) ctx.state.*report.flag = true;
    ctx.ui.messageBox(report.errorText + scan.lastEorLine + " Record Number " + std::to_string(scan.recordNumber),
                      BoxButtons::Ok, BoxIcon::Critical);
    std::string fileBox = report.soughtName + request.path() + " Total Records: ";
    if (report.showsCounts) fileBox += scan.countText + " Lines Per Record: " + ctx.state.GReadLine;
    ctx.ui.messageBox(fileBox);
    if (!report.fatalText.empty())
        ctx.ui.messageBox(report.fatalText + request.path() + " - suggest re-installing QEL");
}

} // namespace qel
