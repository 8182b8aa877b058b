#pragma once
// "QELLog.txt": one text stream, recreated at each start and written a whole
// line at a time by every part of the program until "Leave" closes it.

#include <filesystem>
#include <fstream>
#include <string_view>

namespace qel {

class RuntimeLog {
public:
    // Deletes an old log (read-only too), creates it empty and opens it.
    // False when it cannot be deleted, created or opened.
    bool open(const std::filesystem::path& file);
    void close();
    bool isOpen() const { return m_out.is_open(); }

    // Writes `line` and CRLF. Ignored while the log is not open.
    void write(std::string_view line);

    void info(std::string_view text) { prefixed("--", text); }     // a state change or information
    void success(std::string_view text) { prefixed("**", text); }  // an action that succeeded
    void warning(std::string_view text) { prefixed("??", text); }  // carried on with a fallback
    void error(std::string_view text) { prefixed("!!", text); }    // an error

private:
    void prefixed(std::string_view prefix, std::string_view text);
    std::ofstream m_out;
};

} // namespace qel
