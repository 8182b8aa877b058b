#include "registry.h"

#include "text_file.h"
#include "text_match.h"

namespace qel {

namespace {

std::string sectionName(RegistryHive hive, std::string_view key) {
    return std::string(IniRegistry::hiveName(hive)) + '\\' + std::string(key);
}

} // namespace

std::string_view IniRegistry::hiveName(RegistryHive hive) {
    return hive == RegistryHive::CurrentUser ? "HKEY_CURRENT_USER" : "HKEY_LOCAL_MACHINE";
}

IniRegistry::IniRegistry(const std::filesystem::path& iniFile) {
    auto lines = readTextLines(iniFile);
    if (!lines) return;
    Entry* current = nullptr;
    for (const auto& raw : *lines) {
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == ';' || line.front() == '#') continue;
        if (line.front() == '[' && line.back() == ']') {
            std::string section(trim(line.substr(1, line.size() - 2)));
            current = &m_sections[foldCase(section)];
            current->section = section;
            continue;
        }
        auto eq = line.find('=');
        if (!current || eq == std::string_view::npos) continue;
        std::string name(trim(line.substr(0, eq)));
        std::string value(trim(line.substr(eq + 1)));
        current->values[foldCase(name)] = {name, value};
    }
}

std::optional<std::string> IniRegistry::readString(RegistryHive hive, std::string_view key,
                                                   std::string_view valueName) const {
    auto s = m_sections.find(foldCase(sectionName(hive, key)));
    if (s == m_sections.end()) return std::nullopt;
    auto v = s->second.values.find(foldCase(valueName));
    if (v == s->second.values.end()) return std::nullopt;
    return v->second.second;
}

void IniRegistry::setString(RegistryHive hive, std::string_view key, std::string_view valueName,
                            std::string_view value) {
    std::string section = sectionName(hive, key);
    Entry& entry = m_sections[foldCase(section)];
    if (entry.section.empty()) entry.section = section;
    entry.values[foldCase(valueName)] = {std::string(valueName), std::string(value)};
}

bool IniRegistry::save(const std::filesystem::path& iniFile) const {
    std::string out;
    for (const auto& [folded, entry] : m_sections) {
        out += "[" + entry.section + "]\n";
        for (const auto& [k, nv] : entry.values) out += nv.first + "=" + nv.second + "\n";
        out += "\n";
    }
    return writeFileAtomic(iniFile, out).ok();
}

} // namespace qel
