#include "platform/same_bytes_copy.h"

#include "platform/text_match.h"
#include "platform/win_path.h"

#include <cstring>
#include <cwctype>
#include <fstream>
#include <memory>
#include <optional>
#include <system_error>

namespace qel {

namespace fs = std::filesystem;

bool holdSameBytes(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (!fs::is_regular_file(a, ec) || !fs::is_regular_file(b, ec)) return false;
    const auto sizeA = fs::file_size(a, ec);
    if (ec) return false;
    const auto sizeB = fs::file_size(b, ec);
    if (ec || sizeA != sizeB) return false;

    std::ifstream inA(a, std::ios::binary);
    std::ifstream inB(b, std::ios::binary);
    if (!inA || !inB) return false;
    // Large blocks: a texture is read in a few calls; the two buffers are one allocation.
    constexpr std::streamsize BLOCK = 256 * 1024;
    const auto buffers = std::make_unique<char[]>(2 * BLOCK);
    char* const bufA = buffers.get();
    char* const bufB = bufA + BLOCK;
    for (auto left = static_cast<std::streamsize>(sizeA); left > 0;) {
        const std::streamsize want = left < BLOCK ? left : BLOCK;
        inA.read(bufA, want);
        inB.read(bufB, want);
        // A file that shrank while it was read is not the same.
        if (inA.gcount() != want || inB.gcount() != want) return false;
        if (std::memcmp(bufA, bufB, static_cast<size_t>(want)) != 0) return false;
        left -= want;
    }
    // Nor is one that grew.
    return inA.peek() == std::ifstream::traits_type::eof() && inB.peek() == std::ifstream::traits_type::eof();
}

bool copyOverIfChanged(const fs::path& from, const fs::path& to) {
    SettledCopies* const settled = SettledCopies::current();
    if (settled == nullptr) return holdSameBytes(from, to) || WinPath::copyOver(from, to);

    if (settled->isSettled(from, to)) return true;
    ++settled->m_comparisons;
    if (!holdSameBytes(from, to)) {
        settled->forget(to);
        if (!WinPath::copyOver(from, to)) return false;
    }
    settled->settle(from, to);
    return true;
}

namespace {

// SettledCopies is reached from every copyOverIfChanged, as FolderListings is
// from every look-up: through this thread's pointer to the innermost live scope.
thread_local SettledCopies* t_settled = nullptr;

// A name as a case-blind file system sees it.
[[maybe_unused]] std::string folded(const std::string& name) { return foldCase(name); }
[[maybe_unused]] std::wstring folded(const std::wstring& name) {
    std::wstring result(name);
    for (wchar_t& c : result) c = static_cast<wchar_t>(std::towlower(static_cast<std::wint_t>(c)));
    return result;
}

// Two names of one file, in the spellings a case-blind look-up may give it.
bool sameName(const fs::path& a, const fs::path& b) { return folded(a.native()) == folded(b.native()); }

} // namespace

SettledCopies::SettledCopies() : m_outer(t_settled) { t_settled = this; }

SettledCopies::~SettledCopies() { t_settled = m_outer; }

SettledCopies* SettledCopies::current() { return t_settled; }

std::optional<SettledCopies::Stamp> SettledCopies::stampOf(const fs::path& file) {
    std::error_code ec;
    Stamp stamp;
    stamp.size = fs::file_size(file, ec);
    if (ec) return std::nullopt;
    stamp.modified = fs::last_write_time(file, ec);
    if (ec) return std::nullopt;
    return stamp;
}

bool SettledCopies::isSettled(const fs::path& from, const fs::path& to) const {
    for (const Pair& pair : m_pairs) {
        if (pair.to.native() != to.native() || pair.from.native() != from.native()) continue;
        const auto fromStamp = stampOf(from);
        const auto toStamp = stampOf(to);
        return fromStamp && toStamp && *fromStamp == pair.fromStamp && *toStamp == pair.toStamp;
    }
    return false;
}

void SettledCopies::settle(const fs::path& from, const fs::path& to) {
    forget(to);
    const auto fromStamp = stampOf(from);
    const auto toStamp = stampOf(to);
    if (fromStamp && toStamp) m_pairs.push_back({from, to, *fromStamp, *toStamp});
}

void SettledCopies::forget(const fs::path& file) {
    std::erase_if(m_pairs, [&](const Pair& pair) { return sameName(pair.from, file) || sameName(pair.to, file); });
}

} // namespace qel
