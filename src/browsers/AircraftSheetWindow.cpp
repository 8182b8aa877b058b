#include "AircraftSheetWindow.h"

#include "QELAircraftStats.h"
#include "state/Screens.h"

namespace qel {

void AircraftSheetWindow::Show_Aircraft_Stats(std::string& nation, std::string& aircraftName) {
    if (m_context.screens) m_context.screens->get<QELAircraftStats>().Show_Aircraft_Stats(nation, aircraftName);
}

} // namespace qel
