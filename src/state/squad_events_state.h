#pragma once
// The day's squad events: what the daily squad update left for the time
// advance to report, with the roster index of the member each one concerns
// (0: nobody). Cleared at the start of every update and on days without
// flights, so it always describes the last call only.

namespace qel {

struct SquadEventRecord {
    bool GSquadDeathToday = false;      // a member was killed today
    int GSquadDeadIndex = 0;            // the member last killed today
    bool GWingmanDied = false;          // ... and he was the player's wingman
    bool GSquadInjuryToday = false;
    int GSquadInjuredIndex = 0;
    bool GSquadMissingToday = false;
    int GSquadMissingIndex = 0;
    bool GSquadLeaveToday = false;
    bool GSquadTransferInToday = false;  // a replacement arrived (the index is the last one)
    int GSquadTransferInIndex = 0;
    bool GSquadReturnedToday = false;   // a missing member reported back
    int GSquadReturnedIndex = 0;
    int GSquadRecoveredIndex = 0;       // an injured member returned to service
    bool GSquadClaimsLodged = false;
    int GSquadClaimsCount = 0;          // claims lodged today; written only with its flag
    bool GSquadKillsConfirmed = false;
    int GSquadKillsCount = 0;           // claims confirmed today; written only with its flag
};

} // namespace qel
