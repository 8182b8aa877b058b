/*
 * Edits text files by whole lines, without parsing them. editFileLines reads and splits the file,
 * editLines works out the new lines in memory, and the file is written only if that outcome is
 * Done. editLines first asks reachClosingLine how far the file counts, so a file without a usable
 * closing line is refused before a rule is tried.
 */
#include "pilots/line_edit.h"

#include "platform/text_file.h"
#include "platform/xml_text.h"

namespace qel {

bool holdsText(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

LineReach reachClosingLine(const std::vector<std::string>& lines, std::string_view closingLine, int lineLimit) {
    // A limit of zero or less becomes 0, so a file with lines gives Exceeds and an empty one
    // NoClosingLine. With a limit of 3, a closing line at index 2 is accepted and one at index 3
    // is not.
    const size_t limit = lineLimit > 0 ? static_cast<size_t>(lineLimit) : 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A line beyond the buffer: the closing line did not come within the limit.
        if (i >= limit) return {LineEditOutcome::Exceeds, i};
        if (lines[i] == closingLine) return {LineEditOutcome::Done, i + 1};
    }
    return {LineEditOutcome::NoClosingLine, lines.size()};
}

namespace {

constexpr size_t NOT_FOUND = static_cast<size_t>(-1);

} // namespace

LineEditResult editLines(const std::vector<std::string>& lines, const LineEditSpec& spec) {
    LineEditResult result;
    const LineReach reach = reachClosingLine(lines, spec.closingLine, spec.lineLimit);
    if (reach.outcome != LineEditOutcome::Done) {
        result.outcome = reach.outcome;
        return result;
    }
    std::vector<bool> inside(spec.blocks.size(), false);
    // lastLineOnly: the last line each rule found, noted while reading.
    std::vector<size_t> found(spec.rules.size(), NOT_FOUND);
    for (size_t i = 0; i < reach.end; ++i) {
        std::string line = lines[i];
        // notWithin is tested against the state before this line, so the result does not depend on
        // the order in which the blocks are listed.
        const std::vector<bool> before = inside;
        for (size_t b = 0; b < spec.blocks.size(); ++b) {
            const LineEditBlock& block = spec.blocks[b];
            const bool refused = block.notWithin != ANY_BLOCK && before[static_cast<size_t>(block.notWithin)];
            if (!refused && holdsText(line, block.opening)) inside[b] = true;
            // Tested after the opening. A block's rules therefore see its opening line but not its
            // closing line.
            if (holdsText(line, block.closing)) inside[b] = false;
        }
        for (size_t r = 0; r < spec.rules.size(); ++r) {
            const LineEditRule& rule = spec.rules[r];
            if (rule.block != ANY_BLOCK && !inside[static_cast<size_t>(rule.block)]) continue;
            // Without lastLineOnly, this searches the line as earlier rules left it, so a later
            // rule can match text that an earlier one put in.
            if (!holdsText(line, rule.search)) continue;
            if (spec.lastLineOnly)
                found[r] = i;
            else if (!rule.keep)
                line = rule.newLine;
        }
        result.lines.push_back(std::move(line));
    }
    if (!spec.lastLineOnly) return result;
    // Every rule is checked before the first replacement, so a missing entry never leaves a
    // half-edited result.
    for (size_t r = 0; r < spec.rules.size(); ++r) {
        if (found[r] == NOT_FOUND) {
            result.outcome = LineEditOutcome::MissingEntry;
            result.lines.clear();
            return result;
        }
    }
    for (size_t r = 0; r < spec.rules.size(); ++r)
        if (!spec.rules[r].keep) result.lines[found[r]] = spec.rules[r].newLine;
    return result;
}

// The second pass runs over the output of xmlEscape, so the ampersand of "&apos;" is not escaped
// again.
std::string xmlEscaped(std::string_view value) {
    std::string out;
    for (char c : xmlEscape(value)) {
        if (c == '\'') out += "&apos;";
        else out += c;
    }
    return out;
}

LineEditResult editFileLines(const std::filesystem::path& file, const LineEditSpec& spec) {
    Result<std::string> bytes = readFileContents(file);
    if (!bytes) {
        LineEditResult result;
        result.outcome = LineEditOutcome::Unreadable;
        result.reason = bytes.error().message;
        return result;
    }
    LineEditResult result = editLines(splitLines(*bytes), spec);
    if (result.outcome != LineEditOutcome::Done) return result;
    if (WriteResult written = writeTextLines(file, result.lines); !written) {
        result.outcome = LineEditOutcome::Unwritable;
        result.reason = written.reason();
        result.lines.clear();
    }
    return result;
}

} // namespace qel
