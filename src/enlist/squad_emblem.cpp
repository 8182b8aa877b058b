/*
 * Tries three emblem names in order of preference and returns the path of the first that exists as
 * a file.
 */
#include "enlist/squad_emblem.h"

#include "platform/win_path.h"
#include "state/shared_state.h"

#include <string>

namespace qel {

std::optional<std::filesystem::path> squadEmblemFile(const SharedState& s) {
    const std::string candidates[] = {s.GSquadronEmblem, s.GPlayerSquadron + ".bmp", s.GPlayerNation + "blank.bmp"};
    const auto folder = WinPath::native(s.GCampaignDataDir);
    for (const std::string& name : candidates) {
        auto file = WinPath::resolve(folder, "ScratchPad\\" + name);
        std::error_code ec;
        // With an error_code this returns false instead of throwing; a folder fails too, as when
        // GSquadronEmblem is empty.
        if (file && std::filesystem::is_regular_file(*file, ec)) return file;
    }
    return std::nullopt;
}

} // namespace qel
