#pragma once
// A fresh folder for one test, removed with everything in it afterwards.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace qel::test {

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Writes `bytes` exactly (no line-end conversion) to `relative` ("/"-separated),
    // creating folders as needed; returns the full path.
    std::filesystem::path write(std::string_view relative, std::string_view bytes) const;
    std::string read(std::string_view relative) const;

private:
    std::filesystem::path m_path;
};

// The lines of a text written with CRLF line ends (a runtime log, a data file).
std::vector<std::string> splitCrlfLines(const std::string& text);

} // namespace qel::test
