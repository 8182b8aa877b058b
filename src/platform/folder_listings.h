#pragma once
// One mission build looks up hundreds of files below the same few folders
// (the aircraft folders, the skins folder), many spelled in another case than
// on disk or not there at all, and each such look-up used to read the whole
// folder. While a FolderListings is alive, the case-blind look-ups of WinPath
// on its thread read each folder once and answer from that listing: a name
// spelled as on disk is still found by the file system first, and a folder
// whose modification time has moved since it was read (a file added or
// removed) is read again.
//
// The listings belong to the scope that made them: the caller puts one around
// a piece of work (a mission build) and nothing outlives it. Scopes nest; the
// innermost one answers.

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>

namespace qel {

class FolderListings {
public:
    FolderListings();
    ~FolderListings();
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;

    // The first entry of `dir`, in the folder's own order, that differs from
    // `name` at most in case; nothing when there is none or the folder cannot
    // be read.
    std::optional<std::string> entry(const std::filesystem::path& dir, const std::string& name);

    // How many times a folder was read in this scope.
    int folderReads() const { return m_folderReads; }

    // The innermost scope alive on this thread; null outside any.
    static FolderListings* current();

private:
    struct Listing {
        std::optional<std::filesystem::file_time_type> modified;  // nothing when the folder could not be read
        std::unordered_map<std::string, std::string> byFolded;     // folded name -> first entry so spelled
    };
    const Listing& listing(const std::filesystem::path& dir);

    std::unordered_map<std::filesystem::path::string_type, Listing> m_listings;  // by the folder's path text
    FolderListings* m_outer;
    int m_folderReads = 0;
};

} // namespace qel
