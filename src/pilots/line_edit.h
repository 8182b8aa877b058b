#pragma once
// The one way the program edits CFS3's own text files (the user selections,
// the configuration overrides): line by line, never parsed. Each caller gives
// its file's closing line, a line limit, the blocks it tracks and its rules;
// a matching line is replaced whole. The scans of CFS3's user selections
// that are not edits (the pilot named, the multiplayer block) reach the
// closing line by the same rule and match lines by the same test.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

inline constexpr int ANY_BLOCK = -1;

// The line edit's buffer: the lines of a file it holds, closing line included.
inline constexpr int LINE_EDIT_LIMIT = 5000;

// Whether `line` holds `text` anywhere, in the same letter case: the one
// way a line is matched.
bool holdsText(std::string_view line, std::string_view text);

// A region of the file: from the line holding `opening` (inside) to the line
// holding `closing` (outside). A line holding both closes the block. A block
// may refuse to open inside another one: an opening line does not count while
// block `notWithin` was open before that line (through its closing line).
struct LineEditBlock {
    std::string_view opening;
    std::string_view closing;
    int notWithin = ANY_BLOCK;
};

struct LineEditRule {
    std::string_view search;  // found anywhere in the line, same letter case
    int block = ANY_BLOCK;    // index into the blocks, or ANY_BLOCK
    std::string newLine;      // the whole replacement line, indentation included (none)
    bool keep = false;        // only the entry's presence matters: its line is not replaced
};

struct LineEditSpec {
    std::string_view closingLine;  // the last line kept, matched exactly
    int lineLimit = 0;             // lines the buffer holds, closing line included
    std::vector<LineEditBlock> blocks;
    std::vector<LineEditRule> rules;  // tested in order; a later match wins
    // Each rule replaces only the last line it finds, and nothing is replaced
    // unless every rule found its line (MissingEntry otherwise).
    bool lastLineOnly = false;
};

enum class LineEditOutcome {
    Done,
    Exceeds,        // more than lineLimit lines before the closing line; the file is left alone
    NoClosingLine,  // the file ends before its closing line; the file is left alone
    Unreadable,     // missing or cannot be read
    Unwritable,     // the edited lines could not be written back
    MissingEntry,   // lastLineOnly: a rule found no line; the file is left alone
};

// How far a scan of a file's lines goes: through the closing line (Done:
// `end` is one past it), to the limit (Exceeds: a line beyond it was there)
// or to the file's end (NoClosingLine). The first line equal to the closing
// line closes the file; it must stand within the first `lineLimit` lines.
struct LineReach {
    LineEditOutcome outcome = LineEditOutcome::Done;  // Done, Exceeds or NoClosingLine
    size_t end = 0;
};
LineReach reachClosingLine(const std::vector<std::string>& lines, std::string_view closingLine, int lineLimit);

struct LineEditResult {
    LineEditOutcome outcome = LineEditOutcome::Done;
    std::vector<std::string> lines;  // Done: the file as written, through the closing line
    std::string reason;              // Unreadable, Unwritable: why, for the log
};

// Edits the lines of a file already read. Lines after the closing line are dropped.
LineEditResult editLines(const std::vector<std::string>& lines, const LineEditSpec& spec);

// A value as it may stand inside an attribute: "&", "<", ">", '"' and "'"
// become their entities, so a name can never close the element it is put in.
std::string xmlEscaped(std::string_view value);

// Reads `file`, edits it and writes it back (CRLF, atomically) when the edit succeeded.
LineEditResult editFileLines(const std::filesystem::path& file, const LineEditSpec& spec);

} // namespace qel
