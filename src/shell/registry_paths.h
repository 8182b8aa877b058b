#pragma once
// The three registry values the start-up reads, and the folder rules built on them.

#include <optional>
#include <string>
#include <string_view>

namespace qel {

class Registry;

// Each returns the empty text when the key or value is missing or the value
// does not fit the 256-byte buffer the values were always read into. Each
// value is a folder and comes back normalised (WinPath::normalise).
std::string Read_AppData_Folder(const Registry& registry);
std::string Read_Install_Path(const Registry& registry);
std::string Read_CFS3_Exe_Path(const Registry& registry);

// The add-on's source folder: the install root in front of its first
// "\Ostrevel Qelvane", followed by "\ZU1Rezirav". Nothing when the install
// root holds no such folder. The platform's own separator counts as "\" too,
// so a Linux install root is found the same way.
std::optional<std::string> scenerySourceFolder(std::string_view installDir);

} // namespace qel
