/*
 * Peeks at the first two lines of a plain record file and turns each into a number, without
 * splitting the rest of the text.
 */
#include "data/data_file_scan.h"

#include "state/vb.h"

#include <algorithm>

namespace qel {

PlainRecordHead readPlainRecordHead(std::string_view bytes) {
    // Only the two head lines are split off; the records are the parser's.
    auto nextLine = [&bytes](size_t& pos) -> std::optional<std::string_view> {
        if (pos >= bytes.size()) return std::nullopt;
        const size_t end = std::min(bytes.find_first_of("\r\n", pos), bytes.size());
        std::string_view line = bytes.substr(pos, end - pos);
        pos = end;
        if (pos < bytes.size() && bytes[pos] == '\r') ++pos;
        // Takes "\r\n" as one line end, and a lone "\r" or "\n" as one too, so an empty second
        // line is not skipped over.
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
