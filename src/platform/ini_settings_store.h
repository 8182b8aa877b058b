#pragma once
// The settings store in one INI file, the stand-in for the registry key the
// store lives under on Windows. Each application is a section of the file
// and each of its sections a prefix of the key ("[QELManager]",
// "Settings\GDay=3"), the form Qt's settings class writes, so earlier files
// read the same.
//
// The file is kept as its lines: a save changes only the lines of the keys
// written, so comments, sections the program never touches and bytes it
// cannot decode survive byte for byte. Keys are found through an index of
// their case-folded names, built once when the file is read.

#include "settings_store.h"

#include <filesystem>
#include <list>
#include <string>
#include <unordered_map>

namespace qel {

class IniSettingsStore : public SettingsStore {
public:
    // Reads the file. One that cannot be read whole (a line that is no INI
    // line, binary junk) is copied first to "<file>.damaged-<date and time>"
    // and the lines that could be read are used; loadProblem() says so. A
    // file that cannot be read at all is never overwritten: every write fails.
    explicit IniSettingsStore(std::filesystem::path file);

    std::string get(std::string_view app, std::string_view section, std::string_view key,
                    std::string_view defaultValue) const override;
    bool set(std::string_view app, std::string_view section, std::string_view key, std::string_view value) override;
    bool deleteSection(std::string_view app, std::string_view section) override;
    bool hasSection(std::string_view app, std::string_view section) const override;
    void beginBatch() override { ++m_batchDepth; }
    bool endBatch() override;
    std::string loadProblem() const override { return m_problem; }

    const std::filesystem::path& file() const { return m_file; }

private:
    struct Line {
        std::string text;  // as the file holds it, without its line end
        std::string end;   // "\r\n", "\n", "\r", or empty for a last line without one
        std::string key;   // a key line: the folded path "app/section/key"; empty otherwise
        std::string head;  // a section line: its folded name; empty otherwise
    };
    using LineIt = std::list<Line>::iterator;
    struct Entry {
        LineIt line;
        std::string value;  // decoded, Windows-1252
    };

    void parse(std::string_view bytes, std::string& firstBadLine, int& badLines);
    void index(LineIt line);
    LineIt insertKey(std::string_view app, std::string_view subKey, std::string path);
    // Writes the file unless a batch is open or nothing changed; false when it could not be written.
    bool commit();

    std::filesystem::path m_file;
    std::string m_bom;      // a UTF-8 byte-order mark the file began with, kept
    std::string m_newLine = "\r\n";  // the file's own line end, for lines the store adds
    std::list<Line> m_lines;
    std::unordered_map<std::string, Entry> m_index;  // folded path -> its line
    std::string m_saved;    // the bytes the file holds, as last read or written
    std::string m_problem;
    bool m_readable = true;
    bool m_dirty = false;
    int m_batchDepth = 0;
};

} // namespace qel
