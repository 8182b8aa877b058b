#include "runtime_log.h"

#include "platform/win_path.h"

#include <algorithm>

namespace qel {

namespace {

// Held lines come from the start-up alone; a runaway writer must not fill the memory.
constexpr size_t HELD_LIMIT = 1000;

} // namespace

bool RuntimeLog::open(const std::filesystem::path& file) {
    if (m_out.is_open()) m_out.close();
    if (!WinPath::removeIfThere(file)) return false;
    m_out.open(file, std::ios::binary | std::ios::trunc);
    m_opened = m_opened || m_out.is_open();
    return m_out.is_open();
}

void RuntimeLog::close() {
    if (m_out.is_open()) m_out.close();
    m_held.clear();
}

void RuntimeLog::writeHeld() {
    std::vector<std::string> lines = std::move(m_held);
    m_held.clear();
    for (const std::string& line : lines) write(line);
}

void RuntimeLog::write(std::string_view line) {
    if (!m_out.is_open()) {
        // The start-up reads some settings twice; their warnings are held once.
        if (!m_opened && m_held.size() < HELD_LIMIT && std::find(m_held.begin(), m_held.end(), line) == m_held.end())
            m_held.emplace_back(line);
        return;
    }
    m_out.write(line.data(), static_cast<std::streamsize>(line.size()));
    m_out.write("\r\n", 2);
    // Flushed at once: the log is what is left to read after a crash.
    m_out.flush();
}

void RuntimeLog::prefixed(std::string_view prefix, std::string_view text) {
    std::string line;
    line.reserve(prefix.size() + text.size());
    line.append(prefix).append(text);
    write(line);
}

} // namespace qel
