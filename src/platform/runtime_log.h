#pragma once
// "QELLog.txt": one text stream, recreated at each start and written a whole
// line at a time by every part of the program until "Leave" closes it.

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

class RuntimeLog {
public:
    // Deletes an old log (read-only too), creates it empty and opens it.
    // False when it cannot be deleted, created or opened.
    bool open(const std::filesystem::path& file);
    void close();
    bool isOpen() const { return m_out.is_open(); }
    // Whether the log was opened in this run (it may be closed again since).
    bool wasOpened() const { return m_opened; }

    // Writes `line` and CRLF. Before the log is first opened the line is held
    // instead, so that what the start-up meets before it can open the log
    // (a damaged settings file, a fatal error) is not lost; after "Leave"
    // has closed it the line is ignored.
    void write(std::string_view line);
    // Writes the held lines, once the opener has written its own first lines.
    void writeHeld();
    const std::vector<std::string>& held() const { return m_held; }

    // Where a start-up that fails before it can open the log keeps it when
    // the campaign data folder is unknown: beside the settings file.
    void setFallbackFile(std::filesystem::path file) { m_fallback = std::move(file); }
    const std::filesystem::path& fallbackFile() const { return m_fallback; }

    void info(std::string_view text) { prefixed("--", text); }     // a state change or information
    void success(std::string_view text) { prefixed("**", text); }  // an action that succeeded
    void warning(std::string_view text) { prefixed("??", text); }  // carried on with a fallback
    void error(std::string_view text) { prefixed("!!", text); }    // an error

private:
    void prefixed(std::string_view prefix, std::string_view text);
    std::ofstream m_out;
    std::vector<std::string> m_held;
    std::filesystem::path m_fallback;
    bool m_opened = false;
};

} // namespace qel
