#pragma once
// Shared variables written by the map views.

#include <string>

namespace qel {

struct MapsState {
    // The targets folder of the war period a map room shows, ending in "\";
    // the map rooms look up the home field in its airfields files.
    std::string GTargetsDir;
    // The payload number of the player's aircraft that CFS3 is told; set by
    // the briefing's payload list, the player flight and the quick combat.
    int GPlayerPayload = 0;
};

} // namespace qel
