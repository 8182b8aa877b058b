#include "settings_store.h"

#include <cctype>

namespace qel {

std::string MemorySettingsStore::fold(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::string MemorySettingsStore::get(std::string_view app, std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const {
    auto s = m_sections.find(fold(app) + '\\' + fold(section));
    if (s == m_sections.end()) return std::string(defaultValue);
    auto k = s->second.find(fold(key));
    return k == s->second.end() ? std::string(defaultValue) : k->second;
}

bool MemorySettingsStore::set(std::string_view app, std::string_view section, std::string_view key,
                              std::string_view value) {
    if (m_readOnly) return false;
    m_sections[fold(app) + '\\' + fold(section)][fold(key)] = std::string(value);
    return true;
}

bool MemorySettingsStore::deleteSection(std::string_view app, std::string_view section) {
    if (m_readOnly) return false;
    return m_sections.erase(fold(app) + '\\' + fold(section)) > 0;
}

bool MemorySettingsStore::hasSection(std::string_view app, std::string_view section) const {
    return m_sections.count(fold(app) + '\\' + fold(section)) > 0;
}

size_t MemorySettingsStore::keyCount(std::string_view app, std::string_view section) const {
    auto s = m_sections.find(fold(app) + '\\' + fold(section));
    return s == m_sections.end() ? 0 : s->second.size();
}

} // namespace qel
