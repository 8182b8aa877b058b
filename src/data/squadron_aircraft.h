#pragma once
// The look-ups of the player's aircraft and the aces' aircraft of the active
// pilot's squadron, run by the squadron data refresh after the squadron
// period has set GSquadronAircraftModel and GSquadAceCraft(1).

#include <string>
#include <string_view>

namespace qel {

struct AppContext;

// The squadron look-ups of the campaign office (after the squadron period).
// The player's aircraft: GSquadronAircraftModel, equal in any letter case.
void ReadUserAircraftData(AppContext& ctx);
// The aces' aircraft: GSquadAceCraft(1) cut at its "_AC1" marker; sets
// GAircraftMaxAces. A type found nowhere is logged and is no error.
void ReadAceAircraftData(AppContext& ctx);
std::string aceAircraftSoughtModel(std::string_view aceCraft);

} // namespace qel
