#pragma once
// The one writer of an existing dossier: after an evaluated flight it
// appends the flight's log entry, the home office's confirmations and the
// claims, has the campaign time advanced, and rewrites the dossier.

namespace qel {

struct AppContext;
class PilotNeighbours;

// Saves the active pilot (GCampaignPilotID; nothing to do for 0). Each
// one-shot request of the evaluation is cleared only once the write it feeds
// has succeeded, so a failed save loses nothing and a later one finishes the
// work. False when the save failed; the player has been told and the runtime
// log holds the details.
[[nodiscard]] bool SavePilotDossier(AppContext& ctx, PilotNeighbours& neighbours);

} // namespace qel
