/*
 * Builds the full paths of the pilot files from the folder settings in SharedState, without
 * checking that anything exists there.
 */
#include "pilots/pilot_paths.h"

#include "platform/win_path.h"
#include "state/shared_state.h"

namespace qel {

namespace {

std::filesystem::path pilotFile(const SharedState& s, int pilotId, const char* kind) {
    // No separator is added after GCampaignDataDir, so it must already end in one; GInstallDir
    // below follows the same rule, while GUserDataDir gets its backslash here. Pilot 3's log thus
    // ends in "Pilots\Pilot3Log.txt".
    return WinPath::native(s.GCampaignDataDir + "Pilots\\Pilot" + std::to_string(pilotId) + kind + ".txt");
}

} // namespace

std::filesystem::path dossierPath(const SharedState& s, int pilotId) { return pilotFile(s, pilotId, "Dossier"); }
std::filesystem::path pilotLogPath(const SharedState& s, int pilotId) { return pilotFile(s, pilotId, "Log"); }
std::filesystem::path pilotClaimsPath(const SharedState& s, int pilotId) { return pilotFile(s, pilotId, "Claims"); }

std::filesystem::path unlimitedPilotsPath(const SharedState& s) {
    return WinPath::native(s.GUserDataDir + "\\UnlimitedPilots.xml");
}

std::filesystem::path unlimitedPilotsBackupPath(const SharedState& s) {
    return WinPath::native(s.GUserDataDir + "\\UnlimitedPilotsbak.xml");
}

std::filesystem::path masterUiselPath(const SharedState& s) {
    return WinPath::native(s.GInstallDir + "campaigns\\CampaignData\\Default\\uisel.xml");
}

} // namespace qel
