#include "settings_store.h"

#include "text_match.h"

namespace qel {

std::string MemorySettingsStore::get(std::string_view app, std::string_view section, std::string_view key,
                                     std::string_view defaultValue) const {
    auto s = m_sections.find(foldCase(app) + '\\' + foldCase(section));
    if (s == m_sections.end()) return std::string(defaultValue);
    auto k = s->second.find(foldCase(key));
    return k == s->second.end() ? std::string(defaultValue) : k->second;
}

bool MemorySettingsStore::set(std::string_view app, std::string_view section, std::string_view key,
                              std::string_view value) {
    if (m_readOnly || (!m_refusedKey.empty() && foldCase(key) == foldCase(m_refusedKey))) return false;
    m_sections[foldCase(app) + '\\' + foldCase(section)][foldCase(key)] = std::string(value);
    return true;
}

bool MemorySettingsStore::deleteSection(std::string_view app, std::string_view section) {
    if (m_readOnly) return false;
    return m_sections.erase(foldCase(app) + '\\' + foldCase(section)) > 0;
}

bool MemorySettingsStore::hasSection(std::string_view app, std::string_view section) const {
    return m_sections.count(foldCase(app) + '\\' + foldCase(section)) > 0;
}

size_t MemorySettingsStore::keyCount(std::string_view app, std::string_view section) const {
    auto s = m_sections.find(foldCase(app) + '\\' + foldCase(section));
    return s == m_sections.end() ? 0 : s->second.size();
}

} // namespace qel
