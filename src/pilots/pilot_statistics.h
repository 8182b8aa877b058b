#pragma once
// The active pilot's counters in CFS3's pilot file, read before and after
// every flight, and the guard of that file: a backup taken when a flight is
// launched, and at every other read a check that restores the backup over a
// damaged file.

namespace qel {

struct AppContext;

// Reads pilot GCampaignPilotID's counters into cfs3PilotStatistics,
// GPrestigePoints and GTotalPrestigePoints. While GFlightBusy it first backs
// the pilot file up; otherwise it first runs CheckUnlimIntegrity and stops
// when that fails. Go on with a flight only while GCFS3PilotMissing and
// GCFS3FileError are both false: a failed read sets GCFS3FileError and
// changes no counter, so nothing is evaluated against stale values.
void GetPilotUnlimStats(AppContext& ctx);

// Checks that the pilot file ends properly; a damaged one is replaced by the
// backup. GCFS3FileError is true afterwards when the file could not be
// checked or restored.
void CheckUnlimIntegrity(AppContext& ctx);

} // namespace qel
