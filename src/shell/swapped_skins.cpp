/*
 * Copies a kept texture back over the one a quick flight's skin covers, with one routine for both
 * sides, which differ just in the shared fields that sideOf picks.
 */
#include "shell/swapped_skins.h"

#include "platform/runtime_log.h"
#include "platform/same_bytes_copy.h"
#include "platform/win_path.h"
#include "state/shared_state.h"

#include <string>

namespace qel {

namespace {

// References into SharedState, so clearing `flag` clears the side's own field.
struct SwappedSide {
    bool& flag;
    const std::string& texture;
    const std::string& backup;
};

SwappedSide sideOf(SharedState& s, SkinSide side) {
    if (side == SkinSide::Player) return {s.GPlayerSkinSwapped, s.GPlayerSkinTexturePath, s.GPlayerSkinBackupPath};
    return {s.GEnemySkinSwapped, s.GEnemySkinTexturePath, s.GEnemySkinBackupPath};
}

} // namespace

bool restoreSwappedSkin(SharedState& s, RuntimeLog& log, SkinSide side) {
    SwappedSide swapped = sideOf(s, side);
    if (!swapped.flag) return true;
    if (swapped.texture.empty() || swapped.backup.empty()) {
        swapped.flag = false;
        return true;
    }
    if (!copyOverIfChanged(WinPath::native(swapped.backup), WinPath::native(swapped.texture))) {
        log.error("Quick flight skin could not be taken off, copying " + swapped.backup + " over " + swapped.texture +
                  " failed; the skin stays on until a later restore succeeds");
        return false;
    }
    // Reached only after a good copy, since a set flag is what makes a later call try again.
    swapped.flag = false;
    return true;
}

// The results are dropped, so a failed copy for the player does not hold back the enemy's.
void restoreSwappedSkins(SharedState& s, RuntimeLog& log) {
    restoreSwappedSkin(s, log, SkinSide::Player);
    restoreSwappedSkin(s, log, SkinSide::Enemy);
}

} // namespace qel
