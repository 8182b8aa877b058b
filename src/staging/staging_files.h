#pragma once
// The file work of the staging, on path texts as the program builds them
// ("\"-separated, letter case unreliable). A path text that does not name
// an absolute folder (an install root or source folder that was never found)
// is never copied to, copied from or deleted in: it would otherwise name a
// folder relative to wherever the program happens to run.

#include <filesystem>
#include <optional>
#include <string_view>

namespace qel {

// The folder or file a path text names, when it is absolute.
std::optional<std::filesystem::path> stagingPath(std::string_view pathText);

bool folderExists(std::string_view folderText);
bool fileExists(std::string_view fileText);

// Copies the files of `fromFolder` matching `pattern` into `toFolder`,
// replacing files of the same name. False when nothing matched, a folder is
// missing or a copy failed, as the Windows file-system object reports it.
bool copyFiles(std::string_view fromFolder, std::string_view pattern, std::string_view toFolder);

// Copies every subfolder of `fromFolder`, with all it holds, into
// `toFolder`, merging with folders of the same name and replacing files
// (WinPath::copyFoldersMatching with "*.*"). False when there was no
// subfolder or a copy failed (a read-only file in the way among them).
bool copyFolders(std::string_view fromFolder, std::string_view toFolder);

// Deletes the files of `folder` matching `pattern`, but not read-only ones.
// False when nothing matched or a file stayed.
bool deleteFilesUnforced(std::string_view folder, std::string_view pattern);

// Replaces the file `to` by a copy of the file `from` (WinPath::copyOver: the
// old file stays whole until the new one is). False when `from` is missing,
// `to` is read-only or the copy failed.
bool replaceFile(std::string_view from, std::string_view to);

} // namespace qel
