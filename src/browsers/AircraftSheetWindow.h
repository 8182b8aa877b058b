#pragma once
// The aircraft data sheet as every caller reaches it: the campaign office,
// the briefing room, the pilot dossiers, the enlistment, the squadron
// history and the quick-combat screens show a type through this one call,
// and none waits for the page, which closes itself.

#include <string>

namespace qel {

struct AppContext;

// Shows the sheet of `aircraftName` (a CFS3 model name) of `nation`
// ("Britain", "Germany", "France" or "USA") on the page from the screen
// registry, loaded afresh when it is not open, and returns at once; neither
// argument is changed. False when there is no registry to show it from (a
// logic test), for the caller to say so.
bool showAircraftSheet(AppContext& context, std::string& nation, std::string& aircraftName);

} // namespace qel
