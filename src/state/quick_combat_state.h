#pragma once
// Shared variables of the quick-combat option set that no other group holds
// (the rest are in quick_flight_state.h, menu_state.h and options_state.h),
// and where a quick flight's skins lie while they wait for their restore.

#include <string>

namespace qel {

struct QuickCombatState {
    // The main menu's quick combat's flight type: 4 free flight, 0 dog fight,
    // 1 turkey shoot; 16-bit. CFS3's own quick combat keeps GQCType.
    int GQCMissionType = 4;
    std::string GQCEnemyNation = "Britain";  // the enemy nation's name, as the nations file writes it
    // The date and time the quick-combat mission file is written for.
    std::string GQCMissionDateText;  // month/day/year, no leading zeros
    int GQCMissionHour = 0;          // 0..23
    int GQCMissionMinute = 0;        // 0..59

    // The texture a quick flight's skin was copied over, and the variant's
    // own texture kept beside it, for each side, set with GPlayerSkinSwapped
    // and GEnemySkinSwapped (menu_state.h). They live here rather than on a
    // screen, so that whoever next finds a flag set (the screen's launch, or
    // a main-menu entry after a launch that stopped) can put the texture back.
    std::string GPlayerSkinTexturePath;  // "\"-path text, as the copy built it
    std::string GPlayerSkinBackupPath;
    std::string GEnemySkinTexturePath;
    std::string GEnemySkinBackupPath;
};

} // namespace qel
