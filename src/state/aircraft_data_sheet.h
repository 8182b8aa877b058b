#pragma once
// The aircraft data sheet as its callers see it: the campaign office, the
// briefing room, the pilot dossiers, the enlistment, the squadron history and
// the quick-combat screens all show a type through this, and none waits for
// the page, which closes itself.

#include <string>

namespace qel {

class AircraftDataSheet {
public:
    virtual ~AircraftDataSheet() = default;
    // Shows the sheet of `aircraftName` (a CFS3 model name) of `nation`
    // ("Britain", "Germany", "France" or "USA") and returns at once; neither
    // argument is changed.
    virtual void Show_Aircraft_Stats(std::string& nation, std::string& aircraftName) = 0;
};

} // namespace qel
