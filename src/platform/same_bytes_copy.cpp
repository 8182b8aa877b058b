#include "platform/same_bytes_copy.h"

#include "platform/win_path.h"

#include <cstring>
#include <fstream>
#include <memory>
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
    if (holdSameBytes(from, to)) return true;
    return WinPath::copyOver(from, to);
}

} // namespace qel
