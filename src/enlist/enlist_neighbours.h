#pragma once
// What the enlistment screens reach in the other parts of the program: the
// installation check of a CFS3 aircraft, the aircraft data sheet, and the
// enlistment screen that the squadron history hands its choice back to.

#include <string>

namespace qel {

class EnlistmentChoiceView;

class EnlistNeighbours {
public:
    virtual ~EnlistNeighbours() = default;

    // Simulator file staging: clears GCraftInvalid, then sets it when the
    // variant's files are not installed in CFS3's aircraft folder or not intact.
    virtual void QELCraftCertify(std::string& variant) = 0;
    // Reference browsers: shows the data sheet of `craft` for `nation`.
    virtual void Show_Aircraft_Stats(std::string& nation, std::string& craft) = 0;
    // The enlistment screen, loaded when it is not; null while this build has none.
    virtual EnlistmentChoiceView* enlistmentScreen() = 0;
};

} // namespace qel
