#include "app/unbuilt_enlist_neighbours.h"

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
    bool installed = false;
    if (auto folder = WinPath::resolve(WinPath::native(s.GInstallDir), "aircraft\\" + variant)) {
        std::error_code ec;
        installed = std::filesystem::is_directory(*folder, ec) && !std::filesystem::is_empty(*folder, ec);
    }
    if (!installed) s.GCraftInvalid = true;
}

void UnbuiltEnlistNeighbours::Show_Aircraft_Stats(std::string&, std::string&) {
    m_context.ui.message(UnbuiltNeighbours::notAvailableText("The aircraft data sheet is"));
}

} // namespace qel
