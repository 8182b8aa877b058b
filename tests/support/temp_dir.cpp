/*
 * Makes a folder with a random name under the system's temporary directory, reads and writes files
 * in it as raw bytes, and deletes the whole tree when the object is destroyed. The path the
 * constructor settles on is the root for the later reads, writes and clean-up. The line splitter
 * stands apart and works on text already in memory.
 */
#include "temp_dir.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace qel::test {

namespace fs = std::filesystem;

TempDir::TempDir() {
    std::random_device rd;
    for (int attempt = 0; attempt < 100; ++attempt) {
        fs::path candidate = fs::temp_directory_path() / ("qeltest-" + std::to_string(rd()));
        std::error_code ec;
        // True only if this call made the folder, so a name that already exists is not taken over
        // but replaced by another draw.
        if (fs::create_directory(candidate, ec)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempDir::~TempDir() {
    // The error code overloads report failures here instead of throwing, since an exception
    // leaving a destructor would end the program.
    std::error_code ec;
    // Read-only files left by a test must not keep the folder alive.
    for (fs::recursive_directory_iterator it(m_path, ec), end; !ec && it != end; it.increment(ec))
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(m_path, ec);
}

fs::path TempDir::write(std::string_view relative, std::string_view bytes) const {
    fs::path file = m_path / fs::path(std::string(relative));
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file;
}

std::string TempDir::read(std::string_view relative) const {
    // A file that cannot be opened reads as an empty string, just like an empty file.
    std::ifstream in(m_path / fs::path(std::string(relative)), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> splitCrlfLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find("\r\n", at);
        // A last line without CRLF runs to the end of the text. "a\r\nb" and "a\r\nb\r\n" both
        // give "a" and "b", and an empty text gives no lines.
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

} // namespace qel::test
