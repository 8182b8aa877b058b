#include "text_file.h"

#include <fstream>
#include <iterator>
#include <system_error>

namespace qel {

namespace fs = std::filesystem;

std::optional<std::string> readFileBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

std::vector<std::string> splitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
        char c = bytes[i];
        if (c != '\n' && c != '\r') continue;
        lines.emplace_back(bytes.substr(start, i - start));
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
        start = i + 1;
    }
    if (start < bytes.size()) lines.emplace_back(bytes.substr(start));
    return lines;
}

std::optional<std::vector<std::string>> readTextLines(const fs::path& file) {
    auto bytes = readFileBytes(file);
    if (!bytes) return std::nullopt;
    return splitLines(*bytes);
}

bool writeFileAtomic(const fs::path& file, std::string_view bytes) {
    fs::path temp = file;
    temp += ".qeltmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) return false;
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        out.flush();
        if (!out) {
            std::error_code ec;
            fs::remove(temp, ec);
            return false;
        }
    }
    std::error_code ec;
    // A read-only target would refuse the rename on Windows; clear it first.
    if (fs::exists(file, ec)) fs::permissions(file, fs::perms::owner_write, fs::perm_options::add, ec);
    fs::rename(temp, file, ec);
    if (ec) {
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

std::string joinCrlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

bool writeTextLines(const fs::path& file, const std::vector<std::string>& lines) {
    return writeFileAtomic(file, joinCrlf(lines));
}

} // namespace qel
