#pragma once
// Paths as the data files write them: "\"-separated, letter case unreliable.
// On Linux every component is matched against the real directory listing
// without regard to case; on Windows the file system already does that.

#include "platform/text_match.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

namespace fs = std::filesystem;

class WinPath {
public:
    // Resolves `relative` (a "\" or "/" path from data or settings) below the
    // trusted folder `base`. Returns nothing when the name would leave the base:
    // absolute, with a drive letter, or with a ".." component. Components that
    // do not exist yet keep their spelling, so the result can name a new file.
    static std::optional<fs::path> resolve(const fs::path& base, std::string_view relative);

    // Resolves a whole path text built by the program itself (a folder from
    // the registry with "\"-parts appended). Both separators count.
    static fs::path native(std::string_view fullText);

    // A whole path text with "." and ".." worked out and doubled separators
    // merged, by its letters alone (nothing is looked up): "C:\A\..\B\.\" gives
    // "C:\B". A ".." at the root stays at the root. The text's own separator
    // is kept. Any rule about a folder's name tests the path in this form, so
    // that "...\Ostrevel Qelvane\..\elsewhere" is seen as the "elsewhere" it is.
    static std::string normalise(std::string_view fullText);

    // A whole path text as the program writes it into its log and settings:
    // one separator throughout, the one its start uses. A folder from the
    // registry with "\"-parts appended is "/"-separated at its start on Linux.
    static std::string uniform(std::string_view fullText);

    // True when `relative` stays inside its base (see resolve).
    static bool isContained(std::string_view relative);
    // True for one plain name that can only name an entry of the folder it is
    // joined to: not empty, no separator, no drive, not dots alone.
    static bool isBareName(std::string_view name);

    // File names (not folders) of `dir`, sorted case-insensitively; empty when
    // the folder does not exist.
    static std::vector<std::string> listFiles(const fs::path& dir);
    // Sub-folder names of `dir`, sorted case-insensitively.
    static std::vector<std::string> listFolders(const fs::path& dir);

    // Case-insensitive wild-card match with "*" and "?", as the Windows shell does.
    static bool matchesPattern(std::string_view name, std::string_view pattern);

    // Copies every file of `fromDir` whose name matches `pattern` into `toDir`,
    // each through copyOver. Fails (returns false) when nothing matched or a
    // copy failed, as the Windows file-system object does; `why` then says
    // which file and why. What was copied before a failure stays.
    static bool copyMatching(const fs::path& fromDir, std::string_view pattern, const fs::path& toDir,
                             std::string* why = nullptr);
    // Copies every sub-folder of `fromDir` whose name matches `pattern` ("*.*"
    // takes them all), with everything in it, into `toDir`, as the Windows
    // file-system object does: a folder already there under any spelling is
    // merged into, and files in it are replaced through copyOver. Fails
    // (returns false) when no folder matched, `toDir` is not a folder, or a
    // copy failed (a read-only file in the way among them); what was copied
    // before a failure stays.
    static bool copyFoldersMatching(const fs::path& fromDir, std::string_view pattern, const fs::path& toDir,
                                    std::string* why = nullptr);
    // Deletes every file of `dir` matching `pattern`, read-only ones included.
    // Returns false when nothing matched or a delete failed.
    static bool deleteMatching(const fs::path& dir, std::string_view pattern);
    // Deletes one file even when it is read-only. False when it could not.
    static bool forceRemove(const fs::path& file);
    // The one test and the one removal of a single file. A file is there when
    // a file, not a folder, stands at `file` (a link followed to what it
    // names). removeIfThere deletes whatever entry stands at `file`, a
    // read-only file or a dangling link too, and answers whether nothing is
    // left there: true also when there was nothing to delete.
    static bool isFile(const fs::path& file);
    static bool removeIfThere(const fs::path& file);
    // The one copy that makes or replaces a file: the whole of `from` goes to a
    // temporary file beside `to`, is flushed, and is renamed over `to`, so a
    // crash or a full disk leaves `to` either as it was or whole and new. A
    // read-only `to` is not forced: the copy fails. False when it could not;
    // `why` (when given) then names the file and the reason.
    static bool copyOver(const fs::path& from, const fs::path& to, std::string* why = nullptr);
    // True when `file` exists and is marked read-only (the Windows attribute;
    // elsewhere, no write permission for its owner).
    static bool isReadOnly(const fs::path& file);
};


} // namespace qel
