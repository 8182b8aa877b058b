#pragma once
// What the briefing room reaches in this build: the campaign office's data
// refresh and re-entry are real. The aircraft data sheet, the launch ("Go to
// Field!", "Fly Later") and the flight options ("Optional Flight",
// "Alternative Target") are not built yet and say so.

#include "maps/mission_brief.h"

#include <string_view>

namespace qel {

struct AppContext;

class BriefingOfficeNeighbours : public BriefingRoomNeighbours {
public:
    explicit BriefingOfficeNeighbours(AppContext& context) : m_context(context) {}

    void DataRefresh() override;
    void enableGoMission() override;
    void officeForm_Preload() override;
    void Show_Aircraft_Stats(std::string& nation, std::string& aircraftCfs3Name) override;
    void Fly_Click() override { notAvailable("The flight launch is"); }
    void AcceptMission_Click() override { notAvailable("\"Fly Later\" is"); }
    void OptionalFlight_Click() override { notAvailable("\"Optional Flight\" is"); }
    void SecondaryTargetOption_Click() override { notAvailable("\"Alternative Target\" is"); }

private:
    void notAvailable(std::string_view what);

    AppContext& m_context;
};

} // namespace qel
