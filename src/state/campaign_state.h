#pragma once
// Shared variables of the campaign clock and calendar (no leap years).

#include <array>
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
    // The date jumped past the pilot's hospital or captivity days: the day's
    // pages give way to the welcome-back page, which clears it.
    bool GReturnFromAbsence = false;
    // A generated mission waits in the briefing room; one accepted there waits to be flown.
    bool GMissionPending = false;
    bool GMissionReadyToFly = false;
    // Set by the briefing's "Fly Later" and "Go to Field!": the office's next
    // entry skips its film and status page once and clears it.
    bool GBriefingReturn = false;

    // Today's news, gathered by the office's news check.
    bool GNewsAvailable = false;    // an ace died today or the year's news file has an item dated today
    bool GNewsShown = false;        // the newspaper opened by itself since the last news check
    std::string GNewsTopLine;       // the paper's top line; kept as it was on a day without news
    std::string GNewsPicture;       // file in "News\Pictures\" of today's dated item, "" for none
    std::string GAceDeathPicture;   // file in "Aces\" of the ace who died today, "" for none
    // The office's test run repeats briefings and time advances without
    // flying; the staging then leaves CFS3's files alone.
    bool GCheckRunActive = false;

    // The duty roster of the next flight, kept until the next draw (entries
    // beyond those a draw uses keep older names). Element 0 is unused.
    int GNumAcesOnDuty = 0;                        // aces flying their own flight, 0 = none
    std::array<std::string, 11> GDutyAceFirstNames;  // 1..10, in the order drawn
    std::array<std::string, 11> GDutyAceLastNames;
    std::string GDutyAceLastName;                  // last name of the last ace named
    std::string GAceFlightText;                    // a CRLF line per ace, then the two wingmen
    int GFlightSize = 0;                           // squadron pilots flying with the player, wingman included
    std::array<std::string, 17> GFlightFirstNames;   // 1..16: 1 is the wingman when he flies
    std::array<std::string, 17> GFlightLastNames;
    std::string GDutyRosterText;                   // the player's flight, a CRLF line each, in flying order
};

} // namespace qel
