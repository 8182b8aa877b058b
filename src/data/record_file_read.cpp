/*
 * Runs the record-file parser on the shared state. A request is resolved to a path and read into
 * memory, a key is built if the file is enciphered, and the lines land in GRecordLines or, for a
 * whole file, in GFileLines. The quiet functions stop there and return the scan; readRecordFile
 * and readWholeFile pass it on to the error report when it failed. GReadLine has to be set before
 * that report, which shows it, and a later read may overwrite the shared buffers, so callers copy
 * what they need.
 */
#include "data/record_file_read.h"

#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "platform/runtime_log.h"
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

// Sets GReadLine from the file's lines-per-record line, or keeps what the
// last reader left there when the request asks and the line was not read.
void setReadLine(SharedState& s, const RecordFileRequest& request, const RecordFileScan& scan) {
    const int linesPerRecordLine = request.enciphered ? 3 : 2;
    const bool readIt = scan.ok() || scan.faultLine > linesPerRecordLine ||
                        (scan.faultLine == linesPerRecordLine && scan.fault != RecordFault::BadCipher);
    if (readIt || !request.keepsReadLine) s.GReadLine = scan.linesPerRecordText;
}

RecordFileScan finish(AppContext& ctx, const RecordFileRequest& request, RecordFileScan scan) {
    if (!scan.ok()) reportRecordFileError(ctx, request, scan);
    return scan;
}

} // namespace

bool recordFileExists(const RecordFileRequest& request) {
    // A name that does not resolve counts as absent, so a reader that skips missing files skips it
    // as well.
    auto file = resolve(request);
    return file && WinPath::isFile(*file);
}

RecordFileScan scanDataFile(AppContext& ctx, const RecordFileRequest& request, std::string_view bytes,
                            const RecordVisitor& visit) {
    SharedState& s = ctx.state;
    std::optional<DataFileKey> cipher;
    if (request.enciphered) {
        // Rebuilt for every reading, so that reading a file twice gives the same text.
        buildDataFileKey(s, s.GKeyBase, request.keySeed);
        // The scan works on this copy of the key, separate from the shared fields until the
        // write-back below.
        cipher = DataFileKey{s.GKeyWork, s.GKey, s.GSeparator};
    }
    RecordFileScan scan = scanRecordFile(bytes, cipher ? &*cipher : nullptr, request.eorCheck, s.GRecordLines, visit,
                                         request.minLinesPerRecord);
    // The key is reversed after each record line, so 3 records of 5 lines leave it reversed and 2
    // records leave it as built. Scan faults come back as a result and not as an exception, so
    // this also runs after a failed read.
    if (cipher) {
        s.GKey = std::move(cipher->key);
        s.GSeparator = cipher->separator;
    }
    setReadLine(s, request, scan);
    return scan;
}

RecordFileScan scanRecordFileQuietly(AppContext& ctx, const RecordFileRequest& request, const RecordVisitor& visit) {
    auto bytes = readBytes(request);
    if (auto* failed = std::get_if<RecordFileScan>(&bytes)) {
        // scanDataFile, which otherwise sets GReadLine, is not reached without bytes, so it is
        // done here.
        setReadLine(ctx.state, request, *failed);
        return std::move(*failed);
    }
    return scanDataFile(ctx, request, std::get<std::string>(bytes), visit);
}

RecordFileScan scanWholeFileQuietly(AppContext& ctx, const RecordFileRequest& request) {
    auto bytes = readBytes(request);
    // This scan reads plain text whatever the request says, while setReadLine goes by
    // `enciphered`; the request must leave that false.
    RecordFileScan scan = std::holds_alternative<RecordFileScan>(bytes)
                              ? std::move(std::get<RecordFileScan>(bytes))
                              : scanWholeFile(std::get<std::string>(bytes), ctx.state.GFileLines);
    setReadLine(ctx.state, request, scan);
    return scan;
}

std::optional<std::string> readDataFileBytes(const std::string& folder, const std::string& name) {
    auto file = WinPath::resolve(WinPath::native(folder), name);
    if (!file) return std::nullopt;
    return readFileBytes(*file);
}

RecordFileScan readRecordFile(AppContext& ctx, const RecordFileRequest& request, const RecordVisitor& visit) {
    return finish(ctx, request, scanRecordFileQuietly(ctx, request, visit));
}

RecordFileScan readWholeFile(AppContext& ctx, const RecordFileRequest& request) {
    return finish(ctx, request, scanWholeFileQuietly(ctx, request));
}

void logReadFailure(AppContext& ctx, const std::string& path, const RecordFileScan& scan) {
    std::string line = "Data file error in " + path + ": " + scan.detail;
    // The line is 0 when the file could not be opened, or when a reader reports its own check
    // after a completed scan; then no line number is added.
    if (scan.faultLine > 0) line += " (line " + std::to_string(scan.faultLine) + ")";
    ctx.log.error(line);
}

void reportRecordFileError(AppContext& ctx, const RecordFileRequest& request, const RecordFileScan& scan) {
    const RecordFileReport& report = request.report;
    if (report.logged) logReadFailure(ctx, request.path(), scan);

    if (scan.fault == RecordFault::BadHeader) {
        if (report.onHeaderFailure == HeaderFailure::IllegalFile) {
            // Returns before the flag and the other boxes; the log line, if wanted, has already
            // been written.
            ctx.ui.messageBox("Illegal File");
            return;
        }
        if (report.onHeaderFailure == HeaderFailure::DecryptErrorThenReport) ctx.ui.messageBox("Decrypt error");
    }

    // A pointer to member picks the flag in the shared state; it is set before the error box is
    // shown.
    if (report.flag) ctx.state.*report.flag = true;
    // A scan that failed before its first record has compared no line with "EOR", so the box shows
    // no line text and Record Number 0.
    ctx.ui.messageBox(report.errorText + scan.lastEorLine + " Record Number " + std::to_string(scan.recordNumber),
                      BoxButtons::Ok, BoxIcon::Critical);
    std::string fileBox = report.soughtName + request.path() + " Total Records: ";
    // Takes GReadLine and not the scan's own text, so that with keepsReadLine the box can show the
    // value of an earlier read.
    if (report.showsCounts) fileBox += scan.countText + " Lines Per Record: " + ctx.state.GReadLine;
    ctx.ui.messageBox(fileBox);
    if (!report.fatalText.empty())
        ctx.ui.messageBox(report.fatalText + request.path() + " - suggest re-installing QEL");
}

} // namespace qel
