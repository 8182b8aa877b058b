#pragma once
// The demo's enciphered data files: the sources are plain so that they can be
// edited; after the copy, the files listed in demo/enciphered.txt are
// enciphered in place with the same encipherer data authors use.

#include <filesystem>
#include <string>
#include <string_view>

namespace qel::demo {

// Enciphers every file that `manifest` lists (one path a line, relative to
// `installRoot`; blank lines and lines starting with "#" are skipped), each
// with its file-name stem as the key seed. Returns the number of files, or -1
// with `error` set; a file is replaced only once it has been enciphered whole.
int encipherListed(const std::filesystem::path& manifest, const std::filesystem::path& installRoot,
                   std::string_view keyBase, std::string& error);

} // namespace qel::demo
