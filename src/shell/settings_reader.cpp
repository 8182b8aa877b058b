/*
 * Reads settings as text and converts them to the type the caller wants, falling back to the key's
 * default with a warning when the text does not convert. The typed readers all go through readText
 * and report through warn, which writes to the log and keeps a list. The readSetting and
 * writeSetting overloads apply the same to one described key.
 */
#include "settings_reader.h"

#include "platform/settings_store.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/vb.h"

namespace qel {

std::string SettingsReader::readText(std::string_view section, std::string_view key, std::string_view defaultText) {
    return m_context.settings.get(SETTINGS_APP, section, key, defaultText);
}

bool SettingsReader::readBool(std::string_view section, std::string_view key, std::string_view defaultText) {
    std::string stored = readText(section, key, defaultText);
    // The condition tests whether the conversion worked, not the Boolean itself, so a stored
    // "False" is returned as false and does not fall through to the default.
    if (auto value = vb::CBool(stored)) return *value;
    const bool fallback = vb::CBool(defaultText).value_or(false);
    // Said the way the store writes it: "True", not the "1" the readers pass.
    warn(section, key, stored, "True/False value", vb::boolText(fallback));
    return fallback;
}

// A default that does not convert either ends as 0, so the caller gets a number in every case.
int SettingsReader::readInt16(std::string_view section, std::string_view key, std::string_view defaultText) {
    std::string stored = readText(section, key, defaultText);
    if (auto value = vb::CInt(stored)) return *value;
    warn(section, key, stored, "whole number from -32768 to 32767", defaultText);
    return vb::CInt(defaultText).value_or(0);
}

double SettingsReader::readDouble(std::string_view section, std::string_view key, std::string_view defaultText) {
    std::string stored = readText(section, key, defaultText);
    if (auto value = vb::CDbl(stored)) return *value;
    warn(section, key, stored, "number", defaultText);
    return vb::CDbl(defaultText).value_or(0.0);
}

// The conversion is only a test: a good text is returned exactly as stored, keeping its spelling.
std::string SettingsReader::readNumberText(std::string_view section, std::string_view key,
                                           std::string_view defaultText) {
    std::string stored = readText(section, key, defaultText);
    if (vb::CDbl(stored)) return stored;
    warn(section, key, stored, "number", defaultText);
    return std::string(defaultText);
}

// Changes nothing in the store, so a bad text warns again at the next reading unless it is
// overwritten. A stored "abc" for key K of section S gives: Settings: S\K holds "abc", not a
// number; using the default "5".
void SettingsReader::warn(std::string_view section, std::string_view key, std::string_view stored,
                          std::string_view form, std::string_view defaultText) {
    std::string line = "Settings: ";
    line.append(section).append("\\").append(key).append(" holds \"").append(stored);
    line.append("\", not a ").append(form).append("; using the default \"").append(defaultText).append("\"");
    m_context.log.warning(line);
    m_warnings.push_back("??" + line);
}

// The reader lives only for this call and its warning list goes with it, so a bad value is
// reported in the log alone. The default is passed as text because readBool converts it back.
bool readSetting(AppContext& context, const BoolSetting& setting) {
    return SettingsReader(context).readBool(setting.section, setting.key, vb::boolText(setting.defaultValue));
}

int readSetting(AppContext& context, const IntSetting& setting) {
    return SettingsReader(context).readInt16(setting.section, setting.key, std::to_string(setting.defaultValue));
}

std::string readSetting(AppContext& context, const TextSetting& setting) {
    return SettingsReader(context).readText(setting.section, setting.key, setting.defaultValue);
}

// The three write overloads return the store's answer without logging a refusal, so reporting it
// is up to the caller.
bool writeSetting(AppContext& context, const BoolSetting& setting, bool value) {
    return context.settings.set(SETTINGS_APP, setting.section, setting.key, vb::boolText(value));
}

// The value is written as given; one outside -32768 to 32767 would not convert when read back and
// would give way to the default.
bool writeSetting(AppContext& context, const IntSetting& setting, int value) {
    return context.settings.set(SETTINGS_APP, setting.section, setting.key, std::to_string(value));
}

bool writeSetting(AppContext& context, const TextSetting& setting, std::string_view value) {
    return context.settings.set(SETTINGS_APP, setting.section, setting.key, value);
}

} // namespace qel
