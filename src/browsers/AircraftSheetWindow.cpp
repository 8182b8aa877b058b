/*
 * Opens the data sheet through the screen registry, and reports false without touching anything
 * when there is none.
 */
#include "AircraftSheetWindow.h"

#include "QELAircraftStats.h"
#include "state/Screens.h"

namespace qel {

bool showAircraftSheet(AppContext& context, std::string& nation, std::string& aircraftName) {
    if (!context.screens) return false;
    context.screens->get<QELAircraftStats>().Show_Aircraft_Stats(nation, aircraftName);
    return true;
}

} // namespace qel
