#include "data/data_file_scan.h"

#include "platform/text_file.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>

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
    // Only the two head lines are split off; the records are the parser's.
    auto nextLine = [&bytes](size_t& pos) -> std::optional<std::string_view> {
        if (pos >= bytes.size()) return std::nullopt;
        const size_t end = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end;
        if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
        if (pos < bytes.size() && bytes[pos] == '\n' && (pos == end || bytes[pos - 1] == '\r')) ++pos;
        return line;
    };
    PlainRecordHead head;
    size_t pos = 0;
    if (auto line = nextLine(pos)) head.count = vb::CInt(*line);
    if (auto line = nextLine(pos)) head.linesPerRecord = vb::CInt(*line);
    return head;
}

} // namespace qel
