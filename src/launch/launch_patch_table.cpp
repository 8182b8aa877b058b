/*
 * Holds, as fixed rows, what differs between the five launches and finds the row of a given
 * launch. Multiplayer stands apart: its flags are zero, it has its own executable and log text,
 * and it alone asks for a restore after the call.
 */
#include "launch_patch_table.h"

namespace qel {

namespace {
using F = PatchFlag;
using E = PatchedExe;
using L = PatcherLaunch;
constexpr std::string_view CALLING = " ....calling QEL.dll....... ";
constexpr std::string_view CALLING_MP = " ....calling QEL.dll for Multi Play....... ";
} // namespace

// clang-format off
const std::array<LaunchPatchRow, 5> LAUNCH_PATCH_ROWS = {{
//   row launch                 handler                 endMission   direct   saveOutcomes exe             totalDamage calling     restores
    {1, L::Campaign,           "GoCFS3_Click",         F::One,      F::One,  F::One,      E::Campaign,    F::One,     CALLING,    false},
    {2, L::Scenario,           "CustomMission_Click",  F::AutoExit, F::One,  F::One,      E::Campaign,    F::One,     CALLING,    false},
    {3, L::MultiPlayer,        "MultiPlayer_Click",    F::Zero,     F::Zero, F::Zero,     E::MultiPlayer, F::Zero,    CALLING_MP, true},
    {4, L::CFS3QuickCombat,    "QuickCombat_Click",    F::AutoExit, F::Zero, F::One,      E::Campaign,    F::One,     CALLING,    false},
    {5, L::QuickCombatMission, "QELQuickCombat_Click", F::One,      F::One,  F::One,      E::Campaign,    F::One,     CALLING,    false},
}};
// clang-format on

const LaunchPatchRow& launchPatchRow(PatcherLaunch launch) {
    // Matches on the launch value, not on its position in the table.
    for (const auto& row : LAUNCH_PATCH_ROWS)
        if (row.launch == launch) return row;
    // A value without a row gets the first one, the campaign's, so the reference is valid;
    // reordering the rows would change this fallback.
    return LAUNCH_PATCH_ROWS.front();
}

} // namespace qel
