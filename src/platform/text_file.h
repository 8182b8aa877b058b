#pragma once
// Text files as Windows writes them: Windows-1252 bytes, CRLF line ends.
// Bytes are kept as they are (std::string); conversion happens only at a widget.

#include "platform/result.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

// The whole file as bytes, read at its known size. A folder, a device, a
// pipe, a missing or an unreadable file is an error that says which; `file`
// in the error is the path as given.
Result<std::string> readFileContents(const std::filesystem::path& file);

// The same for callers that report a failure in their own words.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

// Splits on CRLF, LF or a lone CR. A final line end does not add an empty line.
std::vector<std::string> splitLines(std::string_view bytes);
// The fields of a line, between its separators, as they stand: "a;;b" is
// three fields, the middle one empty; a line without a separator is one.
std::vector<std::string> splitFields(std::string_view line, char separator = ';');

// The file's lines; nothing when it cannot be read.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file);

// Whether a write reached the file, and why not when it did not.
class WriteResult {
public:
    static WriteResult done() { return WriteResult(); }
    static WriteResult failed(std::string reason);

    bool ok() const { return m_reason.empty(); }
    explicit operator bool() const { return ok(); }
    // What went wrong, for the player or the log ("Permission denied"); empty when it worked.
    const std::string& reason() const { return m_reason; }

private:
    std::string m_reason;
};

// Writes `bytes` to a fresh temporary file beside `file` and renames it over
// the old one, so a crash leaves either the old or the new file, never half.
// The temporary file is created exclusively under a name nobody can guess, so
// a link planted beside the target is never followed, and it is removed on
// every failure. The target keeps its permissions; a target that is a link is
// written through, so the link stays; a folder, a device or a pipe is refused.
[[nodiscard]] WriteResult writeFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// Renames the file `from` over `to` in one step (a file already at `to` is
// replaced), flushed to the disk before it returns.
[[nodiscard]] WriteResult renameOver(const std::filesystem::path& from, const std::filesystem::path& to);

// Writes each line followed by CRLF, atomically.
[[nodiscard]] WriteResult writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// The name a damaged file is kept under before anything replaces it:
// "<file>.damaged-<date>-<time>" beside it (a number is added when an earlier
// copy of the same second holds the name).
std::filesystem::path damagedCopyName(const std::filesystem::path& file);

// Joins lines with CRLF after each one.
std::string joinCrlf(const std::vector<std::string>& lines);

} // namespace qel
