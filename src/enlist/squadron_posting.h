#pragma once
// SquadronData: the enlistment's reading of the squadron period chosen on
// the squadron history (GSquadHistoryRecord of GPlayerSquadron's history
// file). It loads the squadron's globals for the new pilot, checks that the
// squadron's aircraft is installed, and fills the squadron texts of the
// enlistment screen.

namespace qel {

struct AppContext;
class AddPilotView;
class EnlistNeighbours;

// A number that matches no period (0 after a failed reading) reverts to the
// squadron's latest period, with a page saying so, and sets
// SquadDateReverted. A failed reading shows five boxes, sets
// GSquadHistoryRecord to 0 and GDataFileError, so the enlistment refuses
// until a squadron is read again; a history of no periods is reported the
// same way.
void SquadronData(AppContext& ctx, AddPilotView& view, EnlistNeighbours& neighbours);

} // namespace qel
