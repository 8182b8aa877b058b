#pragma once
// Copies the plain demo sources into an install tree the way Windows would
// hold them: text files in Windows-1252 with CRLF line ends.

#include <filesystem>
#include <string>

namespace qel::demo {

// True for the file kinds the program reads as text.
bool isTextFile(const std::filesystem::path& file);

// Copies every file below `from` into `to`, converting text files from UTF-8
// and LF to Windows-1252 and CRLF. Returns the number of files written, or -1
// with `error` set.
int copyTree(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error);

} // namespace qel::demo
