#pragma once
// Shared variables of the campaign clock and calendar (no leap years).

#include <string>

namespace qel {

struct CampaignState {
    int GDay = 0;
    int GMonth = 0;
    int GYear = 0;
    int GHour = 0;
    int GMinute = 0;
    std::string GSeason;            // "Spring", "Summer", "Autumn", "Winter"
    std::string GDateText;          // day, month name, year
    std::string GMissionDateText;   // month/day/year
    std::string GClockText;         // hour, "h", minutes
    // The date moved on to another day or month since the last time advance
    // began; the office reads it to decide whether today's news is due.
    bool GDayChanged = false;
    // A generated mission waits in the briefing room; one accepted there waits to be flown.
    bool GMissionPending = false;
    bool GMissionReadyToFly = false;
};

} // namespace qel
