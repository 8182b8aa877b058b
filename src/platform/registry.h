#pragma once
// String values of the Windows registry. Elsewhere an INI file stands in for it:
//   [HKEY_CURRENT_USER\Software\Vorn Software\Qelvane]
//   QELPath=/home/me/Games/Ostrevel Qelvane
// Section and value names are matched without regard to case, as the registry does.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

enum class RegistryHive { CurrentUser, LocalMachine };

class Registry {
public:
    virtual ~Registry() = default;
    // The value when the key opens and the value is a plain string; nothing otherwise.
    virtual std::optional<std::string> readString(RegistryHive hive, std::string_view key,
                                                  std::string_view valueName) const = 0;
};

class IniRegistry : public Registry {
public:
    IniRegistry() = default;
    explicit IniRegistry(const std::filesystem::path& iniFile);

    std::optional<std::string> readString(RegistryHive hive, std::string_view key,
                                          std::string_view valueName) const override;

    // For tests and for the demo builder.
    void setString(RegistryHive hive, std::string_view key, std::string_view valueName, std::string_view value);
    // Writes the values back in the INI form; false when the file cannot be written.
    bool save(const std::filesystem::path& iniFile) const;

    static std::string_view hiveName(RegistryHive hive);

private:
    // folded section -> (folded name -> (name as written, value))
    struct Entry {
        std::string section;
        std::map<std::string, std::pair<std::string, std::string>> values;
    };
    std::map<std::string, Entry> m_sections;
};

} // namespace qel
