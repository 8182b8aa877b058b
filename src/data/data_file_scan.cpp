#include "data/data_file_scan.h"

#include "platform/text_file.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

namespace qel {

std::optional<std::string> readDataFileBytes(const std::string& folder, const std::string& name) {
    auto file = WinPath::resolve(WinPath::native(folder), name);
    if (!file) return std::nullopt;
    return readFileBytes(*file);
}

RecordFileScan scanDataFile(AppContext& ctx, const RecordFileRequest& request, std::string_view bytes,
                            const RecordVisitor& visit) {
    SharedState& s = ctx.state;
    std::optional<DataFileKey> cipher;
    if (request.enciphered) {
        // Rebuilt for every reading, so that reading a file twice gives the same text.
        buildDataFileKey(s, s.GKeyBase, request.keySeed);
        cipher = DataFileKey{s.GKeyWork, s.GKey, s.GSeparator};
    }
    RecordFileScan scan = scanRecordFile(bytes, cipher ? &*cipher : nullptr, request.eorCheck, s.GRecordLines, visit);
    if (cipher) {
        s.GKey = std::move(cipher->key);
        s.GSeparator = cipher->separator;
    }
    s.GReadLine = scan.linesPerRecordText;
    return scan;
}

RecordFileScan scanDataFile(AppContext& ctx, const RecordFileRequest& request, const RecordVisitor& visit) {
    auto bytes = readDataFileBytes(request.folder, request.name);
    if (!bytes) {
        RecordFileScan scan;
        scan.fault = RecordFault::Missing;
        scan.detail = WinPath::isContained(request.name) ? "the file cannot be opened" : "the file name leaves its folder";
        ctx.state.GReadLine.clear();
        return scan;
    }
    return scanDataFile(ctx, request, *bytes, visit);
}

PlainRecordHead readPlainRecordHead(std::string_view bytes) {
    PlainRecordHead head;
    std::vector<std::string> lines = splitLines(bytes.substr(0, std::min<size_t>(bytes.size(), 256)));
    if (!lines.empty()) head.count = vb::CInt(lines[0]);
    if (lines.size() > 1) head.linesPerRecord = vb::CInt(lines[1]);
    return head;
}

} // namespace qel
