#include "platform/folder_listings.h"

#include "platform/text_match.h"

#include <system_error>

namespace qel {

namespace fs = std::filesystem;

namespace {

// WinPath's look-ups are static and reached from every reader, so the scope
// is found through this thread's pointer to it rather than handed down every
// call; it points only at a live scope on this thread's stack.
thread_local FolderListings* t_current = nullptr;

std::optional<fs::file_time_type> modifiedTime(const fs::path& dir) {
    std::error_code ec;
    const fs::file_time_type time = fs::last_write_time(dir, ec);
    if (ec) return std::nullopt;
    return time;
}

} // namespace

FolderListings::FolderListings() : m_outer(t_current) { t_current = this; }

FolderListings::~FolderListings() { t_current = m_outer; }

FolderListings* FolderListings::current() { return t_current; }

const FolderListings::Listing& FolderListings::listing(const fs::path& dir) {
    const std::optional<fs::file_time_type> modified = modifiedTime(dir);
    const auto found = m_listings.find(dir.native());
    if (found != m_listings.end() && found->second.modified == modified) return found->second;

    Listing fresh;
    fresh.modified = modified;
    if (modified) {
        ++m_folderReads;
        std::error_code ec;
        for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
            std::string name = it->path().filename().string();
            fresh.byFolded.try_emplace(foldCase(name), std::move(name));
        }
        // A folder that changed while it was read is read again next time.
        if (modifiedTime(dir) != modified) fresh.modified.reset();
    }
    return m_listings.insert_or_assign(dir.native(), std::move(fresh)).first->second;
}

std::optional<std::string> FolderListings::entry(const fs::path& dir, const std::string& name) {
    const Listing& folder = listing(dir);
    const auto found = folder.byFolded.find(foldCase(name));
    if (found == folder.byFolded.end()) return std::nullopt;
    return found->second;
}

} // namespace qel
