/*
 * Keeps the settings as a list of the file's own lines, with a hash index from folded key path to
 * the line that holds the value. The constructor reads the file once and parse fills both;
 * look-ups then use the index alone. A change edits, adds or removes lines, brings the index into
 * step, marks the store dirty and ends in commit, which joins the lines again and writes the file
 * unless a batch is open. Index entries hold iterators into the list, so an entry must go when its
 * line goes.
 */
#include "ini_settings_store.h"

#include "settings_file_text.h"
#include "text_file.h"
#include "text_match.h"

#include <iterator>
#include <system_error>

namespace qel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view BOM = "\xEF\xBB\xBF";
// The section that holds keys outside every application.
constexpr std::string_view ROOT_SECTION = "general";

// The closing slash keeps one section from matching another that starts alike: "qelmanager/set/"
// is no prefix of "qelmanager/settings/gday".
std::string path(std::string_view app, std::string_view section) {
    return foldCase(app) + '/' + foldCase(section) + '/';
}

// A line no INI reader could take: binary junk, or text that is neither a
// comment, a section nor a key.
bool isJunk(std::string_view text) {
    for (char c : text) {
        // The cast matters where char is signed: bytes from 0x80 up would be negative, fall below
        // 0x20 and make accented letters count as junk.
        const auto byte = static_cast<unsigned char>(c);
        if ((byte < 0x20 && c != '\t') || byte == 0x7F) return true;
    }
    return false;
}

} // namespace

IniSettingsStore::IniSettingsStore(fs::path file) : m_file(std::move(file)) {
    std::error_code ec;
    // The link itself is looked at, not its target, so a dangling link still goes on to the read.
    // With no file at all the store starts empty and writable.
    if (!fs::exists(fs::symlink_status(m_file, ec))) return;
    auto bytes = readFileContents(m_file);
    if (!bytes) {
        // What cannot be read cannot be kept: the file is left alone, and every write fails.
        m_readable = false;
        m_problem = "The settings file " + m_file.string() + " cannot be read (" + bytes.error().message +
                    "); the settings take their defaults and the file is left as it is.";
        return;
    }
    m_saved = *bytes;
    std::string firstBad;
    int badLines = 0;
    parse(*bytes, firstBad, badLines);
    if (badLines == 0) return;

    const fs::path copy = damagedCopyName(m_file);
    WriteResult kept = writeFileAtomic(copy, *bytes);
    m_problem = "The settings file " + m_file.string() + " could not be read whole (" + std::to_string(badLines) +
                (badLines == 1 ? " damaged line, " : " damaged lines, the first ") + firstBad + "). ";
    m_problem += kept ? "A copy of it was kept as " + copy.string() + ". "
                      : "It could not be copied (" + kept.reason() + "). ";
    m_problem += "The settings that could be read are used; the others take their defaults.";
}

void IniSettingsStore::parse(std::string_view bytes, std::string& firstBad, int& badLines) {
    if (bytes.substr(0, BOM.size()) == BOM) {
        m_bom = BOM;
        bytes.remove_prefix(BOM.size());
    }
    std::string section;  // folded, "" outside every section and in [General]
    int number = 0;
    bool sawLineEnd = false;
    for (size_t pos = 0; pos < bytes.size();) {
        ++number;
        size_t stop = bytes.find_first_of("\r\n", pos);
        if (stop == std::string_view::npos) stop = bytes.size();
        size_t next = stop;
        // A "\r\n" pair counts as one line end: in "a=1\r\nb=2" stop is 3 and next is 5.
        if (next < bytes.size()) next += (bytes[next] == '\r' && next + 1 < bytes.size() && bytes[next + 1] == '\n') ? 2 : 1;
        Line line{std::string(bytes.substr(pos, stop - pos)), std::string(bytes.substr(stop, next - stop)), {}, {}};
        pos = next;
        if (!sawLineEnd && !line.end.empty()) {
            m_newLine = line.end;
            sawLineEnd = true;
        }

        const std::string_view text = trim(line.text);
        bool good = !isJunk(line.text);
        if (good && !text.empty() && text.front() != ';' && text.front() != '#') {
            if (text.front() == '[') {
                good = text.size() >= 2 && text.back() == ']';
                if (good) {
                    section = foldCase(decodeSettingsKey(text.substr(1, text.size() - 2)));
                    if (section == ROOT_SECTION) section.clear();
                    // "/" marks a root section line, because an empty head would mean no section
                    // line at all and insertKey would run on in the section before it.
                    line.head = section.empty() ? "/" : section;
                }
            } else {
                const size_t eq = text.find('=');
                const std::string_view name = eq == std::string_view::npos ? std::string_view() : trim(text.substr(0, eq));
                good = !name.empty();
                if (good) line.key = (section.empty() ? "" : section + '/') + foldCase(decodeSettingsKey(name));
            }
        }
        if (!good) {
            // Left out of the store; the copy of the damaged file keeps it.
            if (badLines++ == 0) firstBad = "line " + std::to_string(number);
            continue;
        }
        m_lines.push_back(std::move(line));
        // Indexed only after the move into the list, since the entry keeps an iterator to the
        // stored line; list iterators stay valid while other lines come and go.
        if (!m_lines.back().key.empty()) index(std::prev(m_lines.end()));
    }
}

void IniSettingsStore::index(LineIt line) {
    // The first "=" splits the line, as in parse, so for "a=b=c" the text handed to the decoder is
    // "b=c".
    const size_t eq = line->text.find('=');
    // A key written twice: the later line holds, as in every INI reader.
    m_index[line->key] = Entry{line, decodeSettingsValue(std::string_view(line->text).substr(eq + 1))};
}

std::string IniSettingsStore::get(std::string_view app, std::string_view section, std::string_view key,
                                  std::string_view defaultValue) const {
    auto found = m_index.find(path(app, section) + foldCase(key));
    return found == m_index.end() ? std::string(defaultValue) : found->second.value;
}

bool IniSettingsStore::set(std::string_view app, std::string_view section, std::string_view key,
                           std::string_view value) {
    if (!m_readable) return false;
    std::string keyPath = path(app, section) + foldCase(key);
    auto found = m_index.find(keyPath);
    if (found != m_index.end()) {
        // An equal value leaves the line untouched, yet commit still runs, so a change whose write
        // failed earlier gets another try.
        if (found->second.value == value) return commit();
        Line& line = *found->second.line;
        // The key keeps the spelling the file gave it.
        line.text = line.text.substr(0, line.text.find('=') + 1) + encodeSettingsValue(value);
        found->second.value = std::string(value);
    } else {
        std::string subKey = std::string(section) + '\\' + std::string(key);
        LineIt line = insertKey(app, subKey, keyPath);
        line->text += encodeSettingsValue(value);
        m_index[keyPath] = Entry{line, std::string(value)};
    }
    m_dirty = true;
    return commit();
}

IniSettingsStore::LineIt IniSettingsStore::insertKey(std::string_view app, std::string_view subKey, std::string keyPath) {
    const std::string head = foldCase(app);
    // After the last line that is not blank in the application's section.
    LineIt after = m_lines.end();
    bool inSection = false;
    for (LineIt it = m_lines.begin(); it != m_lines.end(); ++it) {
        // Only section lines switch the flag, so when the application's section appears twice, the
        // last non-blank line of the later one wins.
        if (!it->head.empty()) inSection = it->head == head;
        if (inSection && !trim(it->text).empty()) after = it;
    }
    Line line{encodeSettingsKey(subKey) + "=", m_newLine, std::move(keyPath), {}};
    if (after == m_lines.end()) {
        if (!m_lines.empty()) {
            if (m_lines.back().end.empty()) m_lines.back().end = m_newLine;
            if (!trim(m_lines.back().text).empty()) m_lines.push_back(Line{{}, m_newLine, {}, {}});
        }
        m_lines.push_back(Line{"[" + encodeSettingsKey(app) + "]", m_newLine, {}, head});
        return m_lines.insert(m_lines.end(), std::move(line));
    }
    // The new line takes the line end of its neighbours; a last line without one keeps that.
    if (after->end.empty()) {
        // The old last line now needs an end: the one of the line before it, or m_newLine when
        // there is none to copy. The new line goes without, so the file still ends as it did.
        after->end = after == m_lines.begin() || std::prev(after)->end.empty() ? m_newLine : std::prev(after)->end;
        line.end.clear();
    } else {
        line.end = after->end;
    }
    return m_lines.insert(std::next(after), std::move(line));
}

bool IniSettingsStore::deleteSection(std::string_view app, std::string_view section) {
    if (!m_readable) return false;
    const std::string prefix = path(app, section);
    const auto inSection = [&](const std::string& key) { return key.compare(0, prefix.size(), prefix) == 0; };
    // Every line of the section goes, not only the indexed ones: a key the
    // file holds twice would otherwise come back at the next start.
    bool any = false;
    for (auto it = m_lines.begin(); it != m_lines.end();) {
        if (it->key.empty() || !inSection(it->key)) {
            ++it;
            continue;
        }
        it = m_lines.erase(it);
        any = true;
    }
    if (!any) return false;
    // These entries point at lines just erased; only their keys are read here, never the dead
    // iterators.
    std::erase_if(m_index, [&](const auto& entry) { return inSection(entry.first); });
    m_dirty = true;
    return commit();
}

bool IniSettingsStore::hasSection(std::string_view app, std::string_view section) const {
    const std::string prefix = path(app, section);
    for (const auto& [key, entry] : m_index) {
        if (key.compare(0, prefix.size(), prefix) == 0) return true;
    }
    return false;
}

bool IniSettingsStore::endBatch() {
    if (m_batchDepth == 0) return true;
    --m_batchDepth;
    return commit();
}

bool IniSettingsStore::commit() {
    // Inside a batch a true result says only that the change was taken in; whether the file was
    // written shows when the outermost endBatch returns.
    if (m_batchDepth > 0 || !m_dirty) return true;
    std::string bytes = m_bom;
    for (const Line& line : m_lines) bytes.append(line.text).append(line.end);
    // Changes that cancel out, such as 3 to 4 and back to 3 in one batch, can give the same bytes
    // and then cost no write.
    if (bytes != m_saved) {
        std::error_code ec;
        if (!m_file.parent_path().empty()) fs::create_directories(m_file.parent_path(), ec);
        // On failure the dirty flag and m_saved stay as they were, so the next commit tries again.
        if (!writeFileAtomic(m_file, bytes)) return false;
        m_saved = std::move(bytes);
    }
    m_dirty = false;
    return true;
}

} // namespace qel
