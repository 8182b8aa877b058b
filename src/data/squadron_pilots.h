#pragma once
// The airmen of the player's squadron, from the roster his dossier keeps:
// sixteen entries "rank;first name;last name;claims;kills;status".

namespace qel {

struct AppContext;
class SquadronPanelView;

// Splits GSquadRoster(1..GSquadronPilotsNum) into GSquadRanks .. GSquadStatus, lists
// the player and the airmen "In Service" (the wingman marked), and shows how
// many of the squadron are in service, the player counted. A damaged roster
// sets GDataFileError; the lines listed before the damage stay.
void ListSquadronPilots(AppContext& ctx, SquadronPanelView& view);

} // namespace qel
