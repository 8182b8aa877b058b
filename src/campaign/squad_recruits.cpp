/*
 * Turns the bytes of a rank file or a name list into a vector of strings, or into a ReadError that
 * names the source and the line at fault. The path functions load the bytes and hand them to the
 * matching parser. Both parsers split the text into lines, take the count from the first and let
 * takeLines pick out the entries; they differ in where it starts and how far it steps. One unfit
 * entry or an early end fails the whole read, so a caller never gets a partial list.
 */
#include "campaign/squad_recruits.h"

#include "platform/text_file.h"
#include "platform/win_path.h"
#include "state/vb.h"

#include <algorithm>


namespace qel {

namespace {

constexpr int RANK_RECORD_LINES = 3;

ReadError fault(std::string_view source, int line, std::string message) {
    return ReadError{std::string(source), line, std::move(message)};
}

Result<int> countLine(const std::vector<std::string>& lines, std::string_view source) {
    if (lines.empty()) return fault(source, 1, "the file is empty");
    auto count = vb::CInt(lines[0]);
    if (!count) return fault(source, 1, "the count is not a number: " + lines[0]);
    // A negative count becomes 0, so takeLines makes no pass and the result is an empty list, not
    // an error.
    return *count < 0 ? 0 : *count;
}

// Takes every `step`-th line from `first` (0-based), `count` of them.
Result<std::vector<std::string>> takeLines(const std::vector<std::string>& lines, std::string_view source,
                                           size_t first, size_t step, int count) {
    std::vector<std::string> taken;
    for (int i = 0; i < count; ++i) {
        const size_t at = first + static_cast<size_t>(i) * step;
        if (at >= lines.size())
            return fault(source, static_cast<int>(at) + 1, "the file ends before entry " + std::to_string(i + 1));
        // Names and titles become fields of a squadron roster line: a ";"
        // would split one into more fields, a control character cut the line.
        const std::string& entry = lines[at];
        const bool unfit = std::any_of(entry.begin(), entry.end(), [](char c) {
            // The cast matters where char is signed: a byte such as 0xE4 would be negative, hence
            // below 0x20, and an accented name would be refused.
            return c == ';' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
        });
        if (unfit)
            return fault(source, static_cast<int>(at) + 1,
                         "entry " + std::to_string(i + 1) + " holds a \";\" or a control character: \"" + entry + "\"");
        taken.push_back(entry);
    }
    return taken;
}

template <class Reader>
Result<std::vector<std::string>> readFile(const std::string& pathText, Reader reader) {
    auto bytes = readFileBytes(WinPath::native(pathText));
    if (!bytes) return fault(pathText, 0, "the file cannot be opened");
    return reader(*bytes, pathText);
}

} // namespace

Result<std::vector<std::string>> readRankTitles(std::string_view bytes, std::string_view source) {
    const std::vector<std::string> lines = splitLines(bytes);
    auto count = countLine(lines, source);
    if (!count) return count.error();
    // Line 2 (lines per record) is not used: the records are taken as three lines.
    return takeLines(lines, source, 2, RANK_RECORD_LINES, *count);
}

Result<std::vector<std::string>> readNameList(std::string_view bytes, std::string_view source) {
    const std::vector<std::string> lines = splitLines(bytes);
    auto count = countLine(lines, source);
    if (!count) return count.error();
    return takeLines(lines, source, 1, 1, *count);
}

Result<std::vector<std::string>> readRankTitlesFile(const std::string& pathText) {
    return readFile(pathText, readRankTitles);
}

Result<std::vector<std::string>> readNameListFile(const std::string& pathText) {
    return readFile(pathText, readNameList);
}

} // namespace qel
