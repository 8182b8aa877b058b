#pragma once
// Shared variables written by the enlistment and its squadron history screen.

namespace qel {

struct EnlistState {
    // Set by the enlistment before it opens the squadron history: true opens
    // on record GSquadHistoryRecord ("Refine Squad Details"), false on the
    // squadron's first record at its start date ("Select A Squad").
    bool GSquadHistoryByRecord = false;
    // The squadron record chosen on the squadron history, from 1 in file
    // order; the record the enlistment takes. 0 after a failed reading.
    int GSquadHistoryRecord = 0;
};

} // namespace qel
