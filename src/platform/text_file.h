#pragma once
// Text files as Windows writes them: Windows-1252 bytes, CRLF line ends.
// Bytes are kept as they are (std::string); conversion happens only at a widget.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

// The whole file as bytes; nothing when it cannot be opened.
std::optional<std::string> readFileBytes(const std::filesystem::path& file);

// Splits on CRLF, LF or a lone CR. A final line end does not add an empty line.
std::vector<std::string> splitLines(std::string_view bytes);

// The file's lines; nothing when it cannot be opened.
std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file);

// Writes `bytes` to a temporary file beside `file` and renames it over the
// old one, so a crash leaves either the old or the new file, never half.
bool writeFileAtomic(const std::filesystem::path& file, std::string_view bytes);

// Writes each line followed by CRLF, atomically.
bool writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines);

// Joins lines with CRLF after each one.
std::string joinCrlf(const std::vector<std::string>& lines);

} // namespace qel
