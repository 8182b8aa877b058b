#pragma once
// A skin goes over the same texture before every mission, and most days it is
// the skin that is there already: a megabyte or more written again for
// nothing. These copies first ask whether the target holds those bytes.

#include <filesystem>

namespace qel {

// True when both files can be read and hold the same bytes: the sizes are
// compared first, and the contents only when they agree, up to the first
// difference.
bool holdSameBytes(const std::filesystem::path& a, const std::filesystem::path& b);

// Copies `from` over `to` through WinPath::copyOver, unless `to` already holds
// the same bytes, which counts as done. False when a copy was needed and failed.
bool copyOverIfChanged(const std::filesystem::path& from, const std::filesystem::path& to);

} // namespace qel
