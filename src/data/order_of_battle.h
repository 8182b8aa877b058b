#pragma once
// The order of battle: "QELWW1OOB.txt", enciphered with the seed "QELWW1OOB".
// Records run in date order, each holding until its date (lines 4/5/6:
// day, month, year). Lines of a record:
//   1-3 whole numbers (checked only)     8/9   Allied/German activity, Flanders
//   10/11 Marne    12/13 Verdun    14/15 Alsace
//   16 air war name ("none" inside: none)   17 battle name
//   18 battle key ("none" inside: no battle)   19 region   20 attacker
//   21 whole number   22 Allied forces   23 Central forces   24 summary
//   25 upper hand (1 the Allies)   26 gas (above 0: used)
//   28/29 Allied/German attitude 1..10   ...   last "EOR"

#include <string>

namespace qel {

struct AppContext;

inline constexpr const char* ORDER_OF_BATTLE_FILE = "QELWW1OOB.txt";
inline constexpr const char* ORDER_OF_BATTLE_SEED = "QELWW1OOB";

// Brings the air war and the battle up to the campaign date: takes the first
// record dated after today, sets the battle and air-war variables and the
// attitudes, and the squadron sector's activities seen from the player's side,
// scaled by GFlightDensity. A failure shows "OOB error!! Record num:" and
// changes nothing; it sets no flag, since the campaign can go on without.
void GetOOB(AppContext& ctx);

} // namespace qel
