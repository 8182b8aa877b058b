#include "unbuilt_enlist_neighbours.h"

#include "app/unbuilt_neighbours.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <filesystem>

namespace qel {

void UnbuiltEnlistNeighbours::QELCraftCertify(std::string& variant) {
    SharedState& s = m_context.state;
    s.GCraftInvalid = false;
    std::error_code ec;
    auto aircraft = WinPath::resolve(WinPath::native(s.GInstallDir), "aircraft");
    if (!aircraft || !std::filesystem::is_directory(*aircraft, ec)) return;
    auto folder = WinPath::resolve(*aircraft, variant);
    s.GCraftInvalid = variant.empty() || !folder || !std::filesystem::is_directory(*folder, ec);
}

bool UnbuiltEnlistNeighbours::notAvailable(std::string_view what) {
    m_context.ui.message(UnbuiltNeighbours::notAvailableText(what));
    return false;
}

} // namespace qel
