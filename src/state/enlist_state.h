#pragma once
// Shared variables of the enlistment: the squadron history's choice that the
// enlistment screen reads, and the members of the enlistment screen itself.
// The screen's members outlive its widgets (an unload resets the controls,
// not them), so they live here with the rest of the run's state.

#include <string>

namespace qel {

// The members of QELAddPilot, kept for the whole run.
struct AddPilotMembers {
    bool EnlistRefused = false;      // the enlistment refused the entries and showed its page
    bool SquadDateReverted = false;  // SquadronData fell back to the squadron's latest period
    bool HintShown = false;          // the first-use hint has been shown; never cleared
    int NewPilotID = 0;              // the number of the pilot being enlisted
    // The closing line last read by one of the screen's record-file readers,
    // quoted in their error reports.
    std::string EorCheckLine;
    // Line 3 of the squadron period taken: the stem of the squadron's pilots
    // file below the campaign data folder, without ".txt".
    std::string SquadronPilotsFile;
};

struct EnlistState {
    // 1-based number, in file order, of the squadron period chosen on the
    // squadron history; 0 after a failed reading.
    int GSquadHistoryRecord = 0;
    // The squadron history steps record by record (true) or starts from the date.
    bool GSquadHistoryByRecord = false;

    AddPilotMembers QELAddPilotMembers;
    // The CFS3 pilot figure drawn for the pilot being enlisted.
    std::string GPilotModel;
};

} // namespace qel
