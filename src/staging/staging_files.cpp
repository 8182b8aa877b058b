/*
 * Turns path texts into absolute paths and tests, copies, deletes or replaces files through them.
 * Each function sends its texts through stagingPath first and answers false when one is refused,
 * before any file is touched. Copying is handed to WinPath, while deletion goes file by file here
 * so that read-only files can be held back.
 */
#include "staging/staging_files.h"

#include "platform/win_path.h"

#include <system_error>

namespace qel {

namespace fs = std::filesystem;

std::optional<fs::path> stagingPath(std::string_view pathText) {
    if (pathText.empty()) return std::nullopt;
    fs::path path = WinPath::native(pathText);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

bool folderExists(std::string_view folderText) {
    auto folder = stagingPath(folderText);
    std::error_code ec;
    // The error_code form makes a folder that cannot be examined answer false instead of throwing.
    return folder && fs::is_directory(*folder, ec);
}

bool fileExists(std::string_view fileText) {
    auto file = stagingPath(fileText);
    return file && WinPath::isFile(*file);
}

bool copyFiles(std::string_view fromFolder, std::string_view pattern, std::string_view toFolder) {
    auto from = stagingPath(fromFolder);
    auto to = stagingPath(toFolder);
    std::error_code ec;
    // The destination must exist already; it is not created here.
    if (!from || !to || !fs::is_directory(*to, ec)) return false;
    return WinPath::copyMatching(*from, pattern, *to);
}

bool copyFolders(std::string_view fromFolder, std::string_view toFolder) {
    auto from = stagingPath(fromFolder);
    auto to = stagingPath(toFolder);
    std::error_code ec;
    if (!from || !to || !fs::is_directory(*to, ec)) return false;
    return WinPath::copyFoldersMatching(*from, "*.*", *to);
}

bool deleteFilesUnforced(std::string_view folder, std::string_view pattern) {
    auto dir = stagingPath(folder);
    if (!dir) return false;
    bool any = false;
    // A file that stays does not end the loop: with three matches, one of them read-only, the
    // other two are still deleted and the answer is false.
    bool ok = true;
    for (const auto& name : WinPath::listFiles(*dir)) {
        if (!WinPath::matchesPattern(name, pattern)) continue;
        any = true;
        std::error_code ec;
        const fs::path file = *dir / name;
        // Unix lets a read-only file go with its folder's permission; the
        // read-only attribute of Windows keeps it, so the staging does too.
        const auto perms = fs::status(file, ec).permissions();
        // The permission test must come before fs::remove, since the conditions run left to right
        // and a read-only file has to be skipped, not tried. A remove that finds nothing to delete
        // counts as a failure too.
        if (ec || (perms & fs::perms::owner_write) == fs::perms::none || !fs::remove(file, ec) || ec) ok = false;
    }
    return any && ok;
}

bool replaceFile(std::string_view from, std::string_view to) {
    auto source = stagingPath(from);
    auto target = stagingPath(to);
    std::error_code ec;
    if (!source || !target || !WinPath::isFile(*source)) return false;
    return WinPath::copyOver(*source, *target);
}

} // namespace qel
