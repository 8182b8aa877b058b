/*
 * Reads three folder paths from the registry through one helper that turns an absent or overlong
 * value into the empty text, and derives a sibling folder from an install path.
 */
#include "registry_paths.h"

#include "platform/registry.h"
#include "platform/win_path.h"

namespace qel {

namespace {

constexpr size_t REGISTRY_BUFFER = 256;  // bytes, the terminating NUL included

std::string readValue(const Registry& registry, RegistryHive hive, std::string_view key, std::string_view value) {
    auto text = registry.readString(hive, key, value);
    // The limit leaves room for the terminating NUL: 255 characters pass, 256 give the empty text.
    // What passes is cut at its first NUL before it is normalised.
    if (!text || text->size() >= REGISTRY_BUFFER) return {};
    // Every value is a folder, and the folder rules test what it really names.
    return WinPath::normalise(text->substr(0, text->find('\0')));
}

} // namespace

std::string Read_AppData_Folder(const Registry& registry) {
    return readValue(registry, RegistryHive::CurrentUser,
                     "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\Shell Folders", "AppData");
}

std::string Read_Install_Path(const Registry& registry) {
    return readValue(registry, RegistryHive::CurrentUser, "Software\\Vorn Software\\Qelvane", "QELPath");
}

std::string Read_CFS3_Exe_Path(const Registry& registry) {
    return readValue(registry, RegistryHive::LocalMachine,
                     "SOFTWARE\\Microsoft\\Microsoft Games\\Combat Flight Simulator\\3.0", "EXE Path");
}

// Only a match right after a separator counts, so a folder whose name merely ends in FOLDER is
// passed over and the search resumes one character on. "C:\Games\" + FOLDER + "\x" gives
// "C:\Games\ZU1Rezirav".
std::optional<std::string> scenerySourceFolder(std::string_view installDir) {
    constexpr std::string_view FOLDER = "Ostrevel Qelvane";
    for (size_t at = installDir.find(FOLDER); at != std::string_view::npos; at = installDir.find(FOLDER, at + 1)) {
        if (at == 0) continue;
        char before = installDir[at - 1];
        if (before == '\\' || before == '/') return std::string(installDir.substr(0, at - 1)) + "\\ZU1Rezirav";
    }
    return std::nullopt;
}

} // namespace qel
