#include "craft_certify_stand_in.h"

#include "platform/win_path.h"
#include "state/shared_state.h"

#include <filesystem>

namespace qel {

void certifyCraftFolder(SharedState& s, const std::string& variant) {
    s.GCraftInvalid = false;
    std::error_code ec;
    auto aircraft = WinPath::resolve(WinPath::native(s.GInstallDir), "aircraft");
    if (!aircraft || !std::filesystem::is_directory(*aircraft, ec)) return;
    // The name comes from the data files: one that would leave the folder is no variant.
    auto folder = WinPath::resolve(*aircraft, variant);
    s.GCraftInvalid = variant.empty() || !folder || !std::filesystem::is_directory(*folder, ec);
}

} // namespace qel
