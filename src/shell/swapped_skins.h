#pragma once
// A quick flight's skin lies over a CFS3 texture from its copy until the
// variant's own texture is copied back. The quick-combat launches put it back
// after the flight; a launch that stopped before its flight leaves it, and
// the main menu's quick-combat entries put it back when they next open a
// screen. Both go through this one restore.

namespace qel {

struct SharedState;
class RuntimeLog;

enum class SkinSide { Player, Enemy };

// When the side's flag (GPlayerSkinSwapped or GEnemySkinSwapped) is set,
// copies the kept texture back over the skinned one and clears the flag. A
// copy that fails leaves the flag and both paths set, so that a later
// restore tries again, and writes a "!!" line naming both paths. A flag set
// without paths has nothing to put back and is cleared. True when the side
// is left with no skin waiting.
bool restoreSwappedSkin(SharedState& s, RuntimeLog& log, SkinSide side);

// Both sides, the player's first.
void restoreSwappedSkins(SharedState& s, RuntimeLog& log);

} // namespace qel
