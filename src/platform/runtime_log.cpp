#include "runtime_log.h"

#include "platform/win_path.h"

namespace qel {

bool RuntimeLog::open(const std::filesystem::path& file) {
    close();
    std::error_code ec;
    if (std::filesystem::exists(file, ec) && !WinPath::forceRemove(file)) return false;
    m_out.open(file, std::ios::binary | std::ios::trunc);
    return m_out.is_open();
}

void RuntimeLog::close() {
    if (m_out.is_open()) m_out.close();
}

void RuntimeLog::write(std::string_view line) {
    if (!m_out.is_open()) return;
    m_out.write(line.data(), static_cast<std::streamsize>(line.size()));
    m_out.write("\r\n", 2);
    // Flushed at once: the log is what is left to read after a crash.
    m_out.flush();
}

void RuntimeLog::prefixed(std::string_view prefix, std::string_view text) {
    if (!m_out.is_open()) return;
    std::string line;
    line.reserve(prefix.size() + text.size());
    line.append(prefix).append(text);
    write(line);
}

} // namespace qel
