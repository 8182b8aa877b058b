#pragma once
// Shared variables of the road from the campaign office to the briefing
// room and of the time advance.

namespace qel {

struct BriefingState {
    // The player pressed "Time Advance": the advance copies the new time into
    // GNextFlightHour and GNextFlightMins, then clears it.
    bool GManualTimeAdvance = false;
    // The briefing screen is up over the office.
    bool GInBriefing = false;
    // Appended by the mission generator to the skill of ace units; 3 for a campaign mission.
    int GEnemyAceSkillDigit = 3;
    int GFriendlyAceSkillDigit = 3;
};

} // namespace qel
