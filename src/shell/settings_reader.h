#pragma once
// Reading typed values from the settings store. A stored text that does not
// convert to its key's form (a hand-edited store, a damaged file) gives the
// key's default and a "??" line in the runtime log instead of stopping the
// reading, so one bad value never costs the player every setting after it.

#include "shell/settings_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;

class SettingsReader {
public:
    explicit SettingsReader(AppContext& context) : m_context(context) {}

    std::string readText(std::string_view section, std::string_view key, std::string_view defaultText);
    bool readBool(std::string_view section, std::string_view key, std::string_view defaultText);
    int readInt16(std::string_view section, std::string_view key, std::string_view defaultText);
    double readDouble(std::string_view section, std::string_view key, std::string_view defaultText);
    // A text box that must hold a number keeps its text; one that holds none
    // takes the default, so the bad text is not saved back either.
    std::string readNumberText(std::string_view section, std::string_view key, std::string_view defaultText);

    // The "??" lines written so far, also for a caller that reads before the log is open.
    const std::vector<std::string>& warnings() const { return m_warnings; }

private:
    void warn(std::string_view section, std::string_view key, std::string_view stored, std::string_view form,
              std::string_view defaultText);

    AppContext& m_context;
    std::vector<std::string> m_warnings;
};

// The keys other parts own, read with their defaults and written in their form.
bool readSetting(AppContext& context, const BoolSetting& setting);
int readSetting(AppContext& context, const IntSetting& setting);
std::string readSetting(AppContext& context, const TextSetting& setting);
[[nodiscard]] bool writeSetting(AppContext& context, const BoolSetting& setting, bool value);
[[nodiscard]] bool writeSetting(AppContext& context, const IntSetting& setting, int value);
[[nodiscard]] bool writeSetting(AppContext& context, const TextSetting& setting, std::string_view value);

} // namespace qel
