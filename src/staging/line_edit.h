#pragma once
// The one way the program edits CFS3's own text files (the user selections,
// the configuration overrides): line by line, never parsed. Each caller gives
// its file's closing line, a line limit, the blocks it tracks and its rules;
// a matching line is replaced whole.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

inline constexpr int ANY_BLOCK = -1;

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
