#include "text_file.h"

#include <cerrno>
#include <chrono>
#include <ctime>
#include <cstring>
#include <random>
#include <system_error>

#ifdef _WIN32
#include <algorithm>
#include <fstream>
#include <windows.h>
#else
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace qel {

namespace fs = std::filesystem;

namespace {

// Temporary files are "<name>.qeltmp-<process>-<random>", so that one left by
// a writer that was killed can be told from one still being written.
constexpr std::string_view TEMP_MARK = ".qeltmp-";

ReadError readFailure(const fs::path& file, std::string message) { return ReadError{file.string(), 0, std::move(message)}; }

std::string randomSuffix() {
    std::random_device device;
    std::uniform_int_distribution<unsigned long long> draw;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", draw(device));
    return text;
}

} // namespace

WriteResult WriteResult::failed(std::string reason) {
    WriteResult result;
    result.m_reason = reason.empty() ? std::string("unknown error") : std::move(reason);
    return result;
}

#ifndef _WIN32

namespace {

std::string errnoText(int error) { return std::strerror(error); }

std::string notAFile(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return "is a folder, not a file";
    if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "is a device, not a file";
    if (S_ISFIFO(st.st_mode)) return "is a pipe, not a file";
    return "is not a regular file";
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    void reset(int fd = -1) {
        if (m_fd >= 0) ::close(m_fd);
        m_fd = fd;
    }
    int release() {
        int fd = m_fd;
        m_fd = -1;
        return fd;
    }

private:
    int m_fd;
};

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool processIsGone(long pid) { return pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH; }

// Removes the temporary files of `name` whose writer no longer runs: a
// writer killed half-way cannot clean up after itself.
void removeAbandonedTemporaries(const fs::path& dir, const std::string& name) {
    const std::string prefix = name + std::string(TEMP_MARK);
    std::error_code ec;
    for (fs::directory_iterator it(dir.empty() ? fs::path(".") : dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        if (entry.compare(0, prefix.size(), prefix) != 0) continue;
        char* after = nullptr;
        long pid = std::strtol(entry.c_str() + prefix.size(), &after, 10);
        if (after == nullptr || *after != '-' || !processIsGone(pid)) continue;
        std::error_code removeEc;
        fs::remove(it->path(), removeEc);
    }
}

// The file a write lands in: a link is followed to the file it names, so
// that replacing the file keeps the link.
std::optional<fs::path> writeTarget(const fs::path& file, std::string& reason) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(file, ec))) return file;
    fs::path target = fs::canonical(file, ec);
    if (ec) {
        reason = "is a link to a file that cannot be reached: " + ec.message();
        return std::nullopt;
    }
    return target;
}

} // namespace

Result<std::string> readFileContents(const fs::path& file) {
    // Non-blocking, so that a pipe given as a file name cannot hang the reader.
    Descriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
    if (fd.get() < 0) return readFailure(file, errnoText(errno));
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0) return readFailure(file, errnoText(errno));
    if (!S_ISREG(st.st_mode)) return readFailure(file, notAFile(st));

    std::string bytes;
    // One read at the size the file has; a file that grows meanwhile is read to its end.
    size_t size = static_cast<size_t>(st.st_size);
    bytes.resize(size + 1);
    size_t filled = 0;
    for (;;) {
        if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
        ssize_t n = ::read(fd.get(), bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR) continue;
            return readFailure(file, errnoText(errno));
        }
        if (n == 0) break;
        filled += static_cast<size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
}

WriteResult writeFileAtomic(const fs::path& file, std::string_view bytes) {
    std::string reason;
    auto target = writeTarget(file, reason);
    if (!target) return WriteResult::failed(reason);

    struct stat old {};
    const bool replacing = ::stat(target->c_str(), &old) == 0;
    if (!replacing && errno != ENOENT) return WriteResult::failed(errnoText(errno));
    if (replacing && !S_ISREG(old.st_mode)) return WriteResult::failed(notAFile(old));

    const fs::path dir = target->parent_path().empty() ? fs::path(".") : target->parent_path();
    const std::string name = target->filename().string();
    removeAbandonedTemporaries(dir, name);

    // O_EXCL with O_CREAT never follows a link at the name, and the name is not guessable.
    fs::path temp;
    Descriptor fd;
    for (int attempt = 0; attempt < 16 && fd.get() < 0; ++attempt) {
        temp = dir / (name + std::string(TEMP_MARK) + std::to_string(::getpid()) + "-" + randomSuffix());
        fd.reset(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
        if (fd.get() < 0 && errno != EEXIST) return WriteResult::failed(errnoText(errno));
    }
    if (fd.get() < 0) return WriteResult::failed("no free name for a temporary file in " + dir.string());

    auto fail = [&](int error) {
        fd.reset();
        ::unlink(temp.c_str());
        return WriteResult::failed(errnoText(error));
    };
    if (!writeAll(fd.get(), bytes)) return fail(errno);
    if (replacing) {
        if (::fchmod(fd.get(), old.st_mode & 07777) != 0) return fail(errno);
        // Only root can hand a file to another owner; anyone else keeps it as it was.
        if (::fchown(fd.get(), old.st_uid, old.st_gid) != 0 && errno != EPERM) return fail(errno);
    }
    // On the disk before the rename makes it the file, so a power cut cannot leave it empty.
    if (::fsync(fd.get()) != 0) return fail(errno);
    if (::close(fd.release()) != 0) return fail(errno);
    if (::rename(temp.c_str(), target->c_str()) != 0) return fail(errno);
    Descriptor folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
    return WriteResult::done();
}

WriteResult renameOver(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) != 0) return WriteResult::failed(errnoText(errno));
    const fs::path dir = to.parent_path().empty() ? fs::path(".") : to.parent_path();
    Descriptor folder(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) ::fsync(folder.get());
    return WriteResult::done();
}

#else  // _WIN32

namespace {

std::string windowsError(DWORD error) {
    char* text = nullptr;
    DWORD length = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length > 0 ? std::string(text, length) : "error " + std::to_string(error);
    if (text) LocalFree(text);
    while (!message.empty() && (message.back() == '\r' || message.back() == '\n' || message.back() == '.'))
        message.pop_back();
    return message;
}

} // namespace

Result<std::string> readFileContents(const fs::path& file) {
    std::error_code ec;
    fs::file_status status = fs::status(file, ec);
    if (ec) return readFailure(file, ec.message());
    if (fs::is_directory(status)) return readFailure(file, "is a folder, not a file");
    if (!fs::is_regular_file(status)) return readFailure(file, "is a device, not a file");
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return readFailure(file, "cannot be opened");
    std::string bytes(static_cast<size_t>(in.tellg()), '\0');
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<size_t>(in.gcount()));
    if (in.bad()) return readFailure(file, "cannot be read");
    return bytes;
}

WriteResult writeFileAtomic(const fs::path& file, std::string_view bytes) {
    const DWORD attributes = GetFileAttributesW(file.c_str());
    const bool replacing = attributes != INVALID_FILE_ATTRIBUTES;
    // The same words as the reader's and the other systems' writer.
    if (replacing && (attributes & FILE_ATTRIBUTE_DIRECTORY)) return WriteResult::failed("is a folder, not a file");
    if (replacing && (attributes & FILE_ATTRIBUTE_DEVICE)) return WriteResult::failed("is a device, not a file");
    const fs::path dir = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    fs::path temp;
    HANDLE handle = INVALID_HANDLE_VALUE;
    for (int attempt = 0; attempt < 16 && handle == INVALID_HANDLE_VALUE; ++attempt) {
        temp = dir / (file.filename().string() + std::string(TEMP_MARK) + std::to_string(GetCurrentProcessId()) +
                      "-" + randomSuffix());
        handle = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS)
            return WriteResult::failed(windowsError(GetLastError()));
    }
    if (handle == INVALID_HANDLE_VALUE) return WriteResult::failed("no free name for a temporary file");
    DWORD error = 0;
    while (!bytes.empty() && error == 0) {
        DWORD chunk = static_cast<DWORD>(std::min<size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) error = GetLastError();
        bytes.remove_prefix(written);
    }
    if (error == 0 && !FlushFileBuffers(handle)) error = GetLastError();
    CloseHandle(handle);
    // A read-only target refuses the replace; it is read-only again afterwards.
    if (error == 0 && replacing && (attributes & FILE_ATTRIBUTE_READONLY))
        SetFileAttributesW(file.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
    if (error == 0 && !MoveFileExW(temp.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        error = GetLastError();
    if (replacing && (attributes & FILE_ATTRIBUTE_READONLY)) SetFileAttributesW(file.c_str(), attributes);
    if (error != 0) {
        DeleteFileW(temp.c_str());
        return WriteResult::failed(windowsError(error));
    }
    return WriteResult::done();
}

WriteResult renameOver(const fs::path& from, const fs::path& to) {
    if (!MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return WriteResult::failed(windowsError(GetLastError()));
    return WriteResult::done();
}

#endif

std::optional<std::string> readFileBytes(const fs::path& file) {
    auto bytes = readFileContents(file);
    if (!bytes) return std::nullopt;
    return std::move(*bytes);
}

std::vector<std::string> splitFields(std::string_view line, char separator) {
    std::vector<std::string> fields;
    size_t start = 0;
    while (true) {
        const size_t end = line.find(separator, start);
        fields.emplace_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return fields;
        start = end + 1;
    }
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
    auto bytes = readFileContents(file);
    if (!bytes) return std::nullopt;
    return splitLines(*bytes);
}

namespace {

std::string timeStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

} // namespace

fs::path damagedCopyName(const fs::path& file) {
    const std::string base = file.string() + ".damaged-" + timeStamp();
    fs::path name = base;
    std::error_code ec;
    for (int n = 2; fs::exists(fs::symlink_status(name, ec)); ++n) name = base + "-" + std::to_string(n);
    return name;
}

std::string joinCrlf(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

WriteResult writeTextLines(const fs::path& file, const std::vector<std::string>& lines) {
    return writeFileAtomic(file, joinCrlf(lines));
}

} // namespace qel
