#pragma once
// A skin goes over the same texture before every mission, and most days it is
// the skin that is there already: a megabyte or more written again for
// nothing. These copies first ask whether the target holds those bytes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace qel {

// True when both files can be read and hold the same bytes: the sizes are
// compared first, and the contents only when they agree, up to the first
// difference.
bool holdSameBytes(const std::filesystem::path& a, const std::filesystem::path& b);

// Copies `from` over `to` through WinPath::copyOver, unless `to` already holds
// the same bytes, which counts as done. False when a copy was needed and failed.
bool copyOverIfChanged(const std::filesystem::path& from, const std::filesystem::path& to);

// One mission build puts the same skin on the same texture once for every
// flight that flies it. While a SettledCopies is alive, copyOverIfChanged on
// its thread remembers each target it found holding its source's bytes, or
// copied them to, and answers the same source and target again without
// reading either, as long as:
// - no copy of the scope has written either file since (a copy forgets every
//   pair whose source or target it writes, in any spelling of the name), and
// - both files still have the size and modification time they had then.
// A program other than this one that rewrote a file within the scope keeping
// both would not be seen, as a change just after the copy would not be.
//
// The pairs belong to the scope that made them (a mission build) and nothing
// outlives it. Scopes nest; the innermost one answers.
class SettledCopies {
public:
    SettledCopies();
    ~SettledCopies();
    SettledCopies(const SettledCopies&) = delete;
    SettledCopies& operator=(const SettledCopies&) = delete;

    // How many times in this scope the bytes of a source and its target were compared.
    int comparisons() const { return m_comparisons; }

    // The innermost scope alive on this thread; null outside any.
    static SettledCopies* current();

private:
    friend bool copyOverIfChanged(const std::filesystem::path& from, const std::filesystem::path& to);

    struct Stamp {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        bool operator==(const Stamp&) const = default;
    };
    struct Pair {
        std::filesystem::path from;
        std::filesystem::path to;
        Stamp fromStamp;
        Stamp toStamp;
    };

    static std::optional<Stamp> stampOf(const std::filesystem::path& file);
    bool isSettled(const std::filesystem::path& from, const std::filesystem::path& to) const;
    // After `to` was found to hold `from`'s bytes, or was written with them.
    void settle(const std::filesystem::path& from, const std::filesystem::path& to);
    // Before `file` is written.
    void forget(const std::filesystem::path& file);

    std::vector<Pair> m_pairs;  // a build settles a handful
    SettledCopies* m_outer;
    int m_comparisons = 0;
};

} // namespace qel
