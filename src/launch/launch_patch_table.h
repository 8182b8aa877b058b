#pragma once
// The five launches and the "Patch" values each writes right before the
// patcher call: one row per launch, in the order of its handler's screen.

#include <array>
#include <string_view>

namespace qel {

enum class PatcherLaunch {
    Campaign,           // GoCFS3_Click: the campaign office and the briefing room
    Scenario,           // CustomMission_Click: "Quick Scenarios"
    MultiPlayer,        // MultiPlayer_Click: "Multi Player"
    CFS3QuickCombat,    // QuickCombat_Click: the simulator's own quick combat
    QuickCombatMission, // QELQuickCombat_Click: our quick-combat mission
};

// A value written as "1" or "0", or as the "Auto Exit CFS3" option says.
enum class PatchFlag { One, Zero, AutoExit };

// The executable the library patches and starts.
enum class PatchedExe {
    Campaign,     // GFileToPatch
    MultiPlayer,  // GMPExePath, or GFileToPatch when its copy could not be made
};

struct LaunchPatchRow {
    int row;                            // 1..5, for reports
    PatcherLaunch launch;
    std::string_view handler;           // the launching handler, for reports
    PatchFlag endMissionEndsGame;
    PatchFlag directToMission;
    PatchFlag saveOutcomesData;
    PatchedExe fileToPatch;
    PatchFlag totalDamageEndsMission;
    std::string_view callingText;       // logged after the date and time, right before the call
    bool restoresAfterCall;             // "fileToPatch" and "totalDamageEndsMission" back to the campaign's
};

extern const std::array<LaunchPatchRow, 5> LAUNCH_PATCH_ROWS;

// The row of a launch; every launch has exactly one (the table's test walks them).
const LaunchPatchRow& launchPatchRow(PatcherLaunch launch);

} // namespace qel
