#pragma once
// Whether two paths name one place as the system reads them. On POSIX
// systems the text must match exactly (the program must have found the
// spelling on disk); Windows takes "\" and "/" alike and ignores letter
// case, so there a path in the caller's own spelling is just as right.

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>

namespace qel::test {

inline bool samePath(const std::filesystem::path& a, const std::filesystem::path& b) {
#ifdef _WIN32
    auto folded = [](const std::filesystem::path& p) {
        std::string text = p.string();
        std::replace(text.begin(), text.end(), '/', '\\');
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    };
    return folded(a) == folded(b);
#else
    return a.native() == b.native();
#endif
}

// The separator a folder's path text starts with, which the program keeps
// for what it adds to it: "/" on POSIX systems, "\" for a Windows folder.
inline std::string separatorOf(const std::string& pathText) {
    return std::string(1, pathText.at(pathText.find_first_of("\\/")));
}

} // namespace qel::test
