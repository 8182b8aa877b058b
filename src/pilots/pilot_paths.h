#pragma once
// Where the pilot records lie: the pilot's own files in the campaign data
// folder, CFS3's pilot file and its backup in CFS3's per-user folder, and
// the master user selections in the install.

#include <filesystem>
#include <string>

namespace qel {

struct SharedState;

// "Pilots\Pilot" + N + "Dossier.txt" and its siblings, N in plain digits.
std::filesystem::path dossierPath(const SharedState& s, int pilotId);
std::filesystem::path pilotLogPath(const SharedState& s, int pilotId);
std::filesystem::path pilotClaimsPath(const SharedState& s, int pilotId);

std::filesystem::path unlimitedPilotsPath(const SharedState& s);
std::filesystem::path unlimitedPilotsBackupPath(const SharedState& s);
std::filesystem::path masterUiselPath(const SharedState& s);

} // namespace qel
