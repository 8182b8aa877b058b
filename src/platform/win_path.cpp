/*
 * Finds files on the real file system from paths written with either slash and in unreliable
 * letter case, and lists, copies and deletes them by pattern. A path is split into components, and
 * each is looked up in the folder found so far, so it takes the spelling it has on disk. The
 * pattern methods list a folder, test each name and pass the matches to the single-file
 * operations. Copies look up the target name in the same way, so they replace a file spelled in
 * another case instead of adding a second one beside it.
 */
#include "win_path.h"

#include "platform/folder_listings.h"
#include "platform/text_file.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace qel {

namespace {

// Separators in a row or at either end give no empty component: "\a//b\" yields "a" and "b". A
// leading root is lost here, so callers that need it look at the text themselves.
std::vector<std::string> splitComponents(std::string_view text) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
        if (c == '\\' || c == '/') {
            if (!current.empty()) parts.push_back(std::move(current));
            // A moved-from string has no specified content, so it is emptied before the next
            // component.
            current.clear();
        } else {
            current.push_back(c);
        }
    }
    if (!current.empty()) parts.push_back(std::move(current));
    return parts;
}

// Appends one component, choosing an existing entry that differs only in case.
fs::path appendNoCase(const fs::path& dir, const std::string& name) {
    std::error_code ec;
    fs::path exact = dir / name;
    // The exact spelling wins, which matters where two entries differ only in case.
    if (fs::exists(exact, ec)) return exact;
    // While a FolderListings is current, its answer is final; the folder is scanned below only
    // when there is none.
    if (FolderListings* listings = FolderListings::current()) {
        const std::optional<std::string> entry = listings->entry(dir, name);
        return entry ? dir / *entry : exact;
    }
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (equalsNoCase(it->path().filename().string(), name)) return it->path();
    }
    // With no match the name stays as given, so a path to a file that does not exist yet can still
    // be built.
    return exact;
}

// Whatever is not a folder counts as a file, including an entry whose type cannot be read. A
// folder that cannot be opened gives an empty list. The names are collected before the return, so
// callers may delete or replace entries while they go through them.
std::vector<std::string> listEntries(const fs::path& dir, bool folders) {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeEc;
        bool isDir = it->is_directory(typeEc);
        if (isDir == folders) names.push_back(it->path().filename().string());
    }
    // The directory iterator promises no order, so the names are sorted to give the same sequence
    // everywhere.
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return lessNoCase(a, b); });
    return names;
}

bool matchFrom(std::string_view name, std::string_view pattern) {
    // Iterative glob with backtracking to the last "*".
    size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || equalsNoCase(pattern.substr(p, 1), name.substr(n, 1)))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            // The "*" takes nothing at first; its place and the position in the name are kept so
            // that it can grow later.
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            // The last "*" takes one more character and the rest of the pattern starts again. With
            // "*.txt" against "a.b.txt" the first dot fails at "b", and the star grows until it
            // holds "a.b".
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    // The name is used up, so it matches only if nothing but stars was left in the pattern.
    return p == pattern.size();
}

} // namespace

// Judges the text alone, without looking at the disk. Any ".." is refused, even in "a\..\b", which
// would end up inside again.
bool WinPath::isContained(std::string_view relative) {
    if (relative.empty()) return true;
    if (relative.front() == '\\' || relative.front() == '/') return false;
    if (relative.size() >= 2 && relative[1] == ':') return false;
    for (const auto& part : splitComponents(relative)) {
        if (part == "..") return false;
    }
    return true;
}

// An empty name fails too, as it has no character other than a dot.
bool WinPath::isBareName(std::string_view name) {
    // Dots inside a name ("Jr..dds") are harmless; a name of dots alone may name another folder.
    return name.find_first_not_of('.') != std::string_view::npos && name.find_first_of("\\/:") == std::string_view::npos;
}

// A result does not mean that the file exists: components that are not found are kept as written.
// Nothing comes back only when isContained refuses the text.
std::optional<fs::path> WinPath::resolve(const fs::path& base, std::string_view relative) {
    if (!isContained(relative)) return std::nullopt;
    fs::path result = base;
    for (const auto& part : splitComponents(relative)) {
        if (part == ".") continue;
        result = appendNoCase(result, part);
    }
    return result;
}

fs::path WinPath::native(std::string_view fullText) {
#ifdef _WIN32
    return fs::path(std::string(fullText));
#else
    bool absolute = !fullText.empty() && (fullText.front() == '/' || fullText.front() == '\\');
    fs::path result = absolute ? fs::path("/") : fs::path();
    for (const auto& part : splitComponents(fullText)) {
        if (part == ".") continue;
        if (part == "..") {
            // The parent of "/" is "/" itself, so an absolute path cannot climb above the root.
            result = result.parent_path();
            continue;
        }
        // The first component of a relative path has no folder before it to search, so it is taken
        // as written.
        result = result.empty() ? fs::path(part) : appendNoCase(result, part);
    }
    return result;
#endif
}

// Works on the text only, so links are not followed and letter case stays. The first separator
// found is used throughout: "C:/a/.\b/../c" becomes "C:/a/c".
std::string WinPath::normalise(std::string_view fullText) {
    const size_t firstSeparator = fullText.find_first_of("\\/");
    const char separator = firstSeparator == std::string_view::npos ? '\\' : fullText[firstSeparator];
    auto isSeparator = [](char c) { return c == '\\' || c == '/'; };

    // The root: a drive ("C:"), then the separators that begin the path
    // (one, or two for a network share).
    const bool drive = fullText.size() >= 2 && fullText[1] == ':' && std::isalpha(static_cast<unsigned char>(fullText[0]));
    std::string_view rest = fullText.substr(drive ? 2 : 0);
    std::string root(fullText.substr(0, drive ? 2 : 0));
    size_t leading = 0;
    while (leading < rest.size() && leading < 2 && isSeparator(rest[leading])) ++leading;
    const bool rooted = leading > 0;
    root.append(leading, separator);

    std::vector<std::string> parts;
    for (auto& part : splitComponents(rest)) {
        if (part == ".") continue;
        if (part == "..") {
            // A ".." removes the component before it. With none left it is dropped after a root
            // but kept in a relative path: "/../b" gives "/b", while "a/../../b" gives "../b".
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!rooted)
                parts.push_back(part);
            continue;
        }
        parts.push_back(std::move(part));
    }
    std::string out = root;
    for (size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) out += separator;
        out += parts[i];
    }
    return out;
}

std::vector<std::string> WinPath::listFiles(const fs::path& dir) { return listEntries(dir, false); }
std::vector<std::string> WinPath::listFolders(const fs::path& dir) { return listEntries(dir, true); }

// Changes separators only, to the kind that comes first: "a/b\..\c" becomes "a/b/../c", with the
// ".." left in place.
std::string WinPath::uniform(std::string_view fullText) {
    size_t first = fullText.find_first_of("\\/");
    std::string text(fullText);
    if (first == std::string::npos) return text;
    const char own = text[first];
    const char other = own == '/' ? '\\' : '/';
    std::replace(text.begin(), text.end(), other, own);
    return text;
}

bool WinPath::matchesPattern(std::string_view name, std::string_view pattern) {
    // "*.*" matches names without a dot too, as on Windows.
    if (pattern == "*.*") return true;
    return matchFrom(name, pattern);
}

// A file that does not exist is not read-only, which lets copyOver create new files.
bool WinPath::isReadOnly(const fs::path& file) {
#ifdef _WIN32
    const DWORD attributes = GetFileAttributesW(file.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY) != 0;
#else
    std::error_code ec;
    const auto status = fs::status(file, ec);
    return !ec && fs::exists(status) && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
#endif
}

bool WinPath::copyOver(const fs::path& from, const fs::path& to, std::string* why) {
    auto failed = [&](const fs::path& file, const std::string& reason) {
        if (why) *why = file.string() + ": " + reason;
        return false;
    };
    // A read-only file is the owner's way of keeping it; the rename below would
    // replace it all the same, so it is refused before anything is written.
    if (isReadOnly(to)) return failed(to, "is read-only");
    // The source is read whole before the target is touched, so a failed read leaves the target as
    // it was.
    auto bytes = readFileContents(from);
    if (!bytes) return failed(from, bytes.error().message);
    if (WriteResult written = writeFileAtomic(to, *bytes); !written) return failed(to, written.reason());
    return true;
}

// Finding no match counts as a failure. The first copy that fails ends the run, and files copied
// before it stay.
bool WinPath::copyMatching(const fs::path& fromDir, std::string_view pattern, const fs::path& toDir,
                           std::string* why) {
    bool any = false;
    for (const auto& name : listFiles(fromDir)) {
        if (!matchesPattern(name, pattern)) continue;
        any = true;
        if (!copyOver(fromDir / name, appendNoCase(toDir, name), why)) return false;
    }
    if (!any && why) *why = (fromDir / std::string(pattern)).string() + ": no file matches";
    return any;
}

namespace {

// Merges the folder `from` into `to` (created when missing), replacing
// files; stops at the first failure.
bool copyFolderInto(const fs::path& from, const fs::path& to, std::string* why) {
    std::error_code ec;
    // The folder test comes first because create_directory also returns false for a folder that is
    // already there. Only the last level is made, so the parent must exist.
    if (!fs::is_directory(to, ec) && !fs::create_directory(to, ec)) {
        if (why) *why = to.string() + ": the folder cannot be made";
        return false;
    }
    for (const auto& name : WinPath::listFiles(from)) {
        if (!WinPath::copyOver(from / name, appendNoCase(to, name), why)) return false;
    }
    for (const auto& name : WinPath::listFolders(from)) {
        if (!copyFolderInto(from / name, appendNoCase(to, name), why)) return false;
    }
    return true;
}

} // namespace

bool WinPath::copyFoldersMatching(const fs::path& fromDir, std::string_view pattern, const fs::path& toDir,
                                  std::string* why) {
    std::error_code ec;
    // The target folder itself must exist; only the folders copied into it are created when
    // missing.
    if (!fs::is_directory(toDir, ec)) {
        if (why) *why = toDir.string() + ": no such folder";
        return false;
    }
    bool any = false;
    for (const auto& name : listFolders(fromDir)) {
        if (!matchesPattern(name, pattern)) continue;
        any = true;
        if (!copyFolderInto(fromDir / name, appendNoCase(toDir, name), why)) return false;
    }
    if (!any && why) *why = (fromDir / std::string(pattern)).string() + ": no folder matches";
    return any;
}

bool WinPath::forceRemove(const fs::path& file) {
    std::error_code ec;
    // Looks at a link itself and not at its target, so a link that leads nowhere still counts as
    // there.
    auto status = fs::symlink_status(file, ec);
    if (ec || !fs::exists(status)) return false;
    // Windows does not delete a read-only file, so write permission is added first. An error here
    // is not final, as the removal sets `ec` anew and decides the result.
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ec);
    return fs::remove(file, ec) && !ec;
}

bool WinPath::isFile(const fs::path& file) {
    std::error_code ec;
    return fs::is_regular_file(file, ec);
}

bool WinPath::removeIfThere(const fs::path& file) {
    std::error_code ec;
    // A file that is already gone is a success here, whereas forceRemove reports false for it.
    if (!fs::exists(fs::symlink_status(file, ec))) return true;
    return forceRemove(file);
}

bool WinPath::deleteMatching(const fs::path& dir, std::string_view pattern) {
    bool any = false;
    bool ok = true;
    for (const auto& name : listFiles(dir)) {
        if (!matchesPattern(name, pattern)) continue;
        any = true;
        // Unlike copying, deleting goes on after a failure, so one stubborn file does not keep the
        // others. The result is true only if something matched and every match was removed.
        if (!forceRemove(dir / name)) ok = false;
    }
    return any && ok;
}

} // namespace qel
