#pragma once
// The labels and the text box of the campaign office that the squadron and
// nations readers fill. The office screen implements it; tests record it.

#include <string_view>

namespace qel {

class SquadronOfficeView {
public:
    virtual ~SquadronOfficeView() = default;

    virtual void setPlayerID(std::string_view caption) = 0;              // rank and names
    virtual void setCurrentNationHeading(std::string_view caption) = 0;  // "Flying for " + nation
    virtual void setSquadAceCraft(std::string_view text) = 0;            // "Allocated Machine:" box
    virtual void setSquadronStatus(std::string_view caption) = 0;        // status + " Rating."
    virtual void setAirfieldName(std::string_view caption) = 0;          // "Home Field : " + field
    virtual void setAircraftName(std::string_view caption) = 0;          // "Aircraft : " + name
    virtual void setRegionOfOps(std::string_view caption) = 0;           // "Region of Ops : " + region
};

} // namespace qel
