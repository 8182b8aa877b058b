/*
 * Seeds a new settings file with one value, then looks on disk to see that the file has appeared.
 */
#include "demo_settings.h"

#include "platform/ini_settings_store.h"

#include <system_error>

namespace qel::demo {

int writeInstallerSettings(const std::filesystem::path& settingsFile, std::string& error) {
    std::error_code ec;
    if (std::filesystem::exists(settingsFile, ec)) return 0;
    std::filesystem::create_directories(settingsFile.parent_path(), ec);
    {
        // The inner block destroys the store before the check below looks for the file.
        IniSettingsStore store(settingsFile);
        if (!store.set("QELManager", "Settings", "GQEL3Installed", "True")) {
            error = "cannot write " + settingsFile.string();
            return -1;
        }
    }
    if (!std::filesystem::exists(settingsFile, ec)) {
        error = "cannot write " + settingsFile.string();
        return -1;
    }
    return 1;
}

} // namespace qel::demo
