#pragma once
// The controls of the campaign office's squadron panel that the ace and
// roster readers fill. The office screen implements it; tests record it.

#include <string_view>

namespace qel {

// A list of aces as one text, a line each (the office's "SquadAces", the
// squadron history's "AcesList").
class AcesListView {
public:
    virtual ~AcesListView() = default;
    virtual void setAcesText(std::string_view text) = 0;
};

class SquadronPanelView : public AcesListView {
public:
    virtual void setSquadAceCraft(std::string_view text) = 0;   // "Allocated Machine:" list
    virtual void setSquadPilotList(std::string_view text) = 0;  // the airmen in service
    virtual void setActiveAirmen(std::string_view caption) = 0; // "Active Airmen: " label
};

} // namespace qel
