#pragma once
// The aircraft data sheet its callers reach: the page from the screen
// registry, loaded afresh when it is not open.

#include "state/aircraft_data_sheet.h"

namespace qel {

struct AppContext;

class AircraftSheetWindow : public AircraftDataSheet {
public:
    explicit AircraftSheetWindow(AppContext& context) : m_context(context) {}
    void Show_Aircraft_Stats(std::string& nation, std::string& aircraftName) override;

private:
    AppContext& m_context;
};

} // namespace qel
