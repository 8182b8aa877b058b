/*
 * Keeps the campaign's date and time in the shared state and shows them in the office.
 * Season_And_Date rebuilds all the texts from the stored numbers, while tmrSec2_Timer moves those
 * numbers on through tick and redraws the clock, the calendar leaf and the day or night picture.
 * Both turn an exception into a message and set GDataFileError, which halts the ticks until
 * Season_And_Date clears it.
 */
#include "office_clock.h"

#include "data/calendar.h"
#include "campaign/campaign_neighbours.h"
#include "campaign/office_view.h"
#include "platform/clock.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <exception>

namespace qel {

namespace {

constexpr const char* DATES_ERROR_TEXT = "CampaignManager Dates Error! Suggest Re-Installing QEL!";
constexpr const char* CORE_FILES_ERROR_TEXT = "Error Finding Core Files!! - Try un-installing and re-installing QEL! ";

// The day ends past 23h59; a month ends on its 31st, February on its 29th,
// and any month past its 31st (a date from a damaged dossier).
bool dayRolledPastMonthEnd(int day, int month) {
    const bool thirtyDays = month == 4 || month == 6 || month == 9 || month == 11;
    // The day passed in has already been raised: after 30 April it is 31 with month 4, which is
    // true and leads to 1 May.
    return (thirtyDays && day == 31) || (month == 2 && day == 29) || day > 31;
}

std::string dateLine(const SharedState& s) { return s.GDateText + " " + s.GClockText + " " + s.GSeason; }

// Thrown by tick and caught in tmrSec2_Timer as a std::exception, so a missing picture ends like
// any other failure of a tick.
struct PictureMissing : std::exception {};

} // namespace

void OfficeClock::Season_And_Date() {
    SharedState& s = m_context.state;
    try {
        s.GDataFileError = false;
        // A month without a season leaves the old GSeason standing.
        if (auto season = seasonOfMonth(s.GMonth)) s.GSeason = *season;
        s.GDateText = dateText(s.GDay, s.GMonth, s.GYear);
        s.GMissionDateText = missionDateText(s.GDay, s.GMonth, s.GYear);
        s.GClockText = clockText(s.GHour, s.GMinute);
        m_view.showClockText(s.GClockText);
        m_view.showDateLine(dateLine(s));
    } catch (const std::exception&) {
        s.GDataFileError = true;
        m_context.ui.messageBox(DATES_ERROR_TEXT, BoxButtons::Ok, BoxIcon::Critical);
    }
}

void OfficeClock::tmrSec2_Timer() {
    SharedState& s = m_context.state;
    if (s.GDataFileError) return;
    try {
        tick();
    } catch (const std::exception&) {
        // Set before the message, so that a tick arriving while the box is open returns at once.
        s.GDataFileError = true;
        m_context.ui.messageBox(CORE_FILES_ERROR_TEXT, BoxButtons::Ok, BoxIcon::None);
    }
}

void OfficeClock::tick() {
    SharedState& s = m_context.state;
    // The hands show the time as it was when the tick began.
    const int shownHour = s.GHour;
    const int shownMinute = s.GMinute;
    const int second = m_context.clock.now().second;

    if (second == 0) ++s.GMinute;
    bool monthChanged = false;
    // Each roll is nested in the one before it: 31 December 1916, 23:59, goes to minute 60, hour
    // 24, day 32 and month 13, and comes out as 1 January 1917, 00:00.
    if (s.GMinute > 59) {
        s.GMinute = 0;
        if (++s.GHour > 23) {
            s.GHour = 0;
            ++s.GDay;
            s.GDayChanged = true;
            if (dayRolledPastMonthEnd(s.GDay, s.GMonth)) {
                s.GDay = 1;
                if (++s.GMonth == 13) {
                    s.GMonth = 1;
                    ++s.GYear;
                }
                monthChanged = true;
            }
        }
    }
    // Waits until day, month and year have all been rolled, so that the period is set from the
    // finished date.
    if (monthChanged) m_neighbours.SetPeriod();

    s.GDateText = dateText(s.GDay, s.GMonth, s.GYear);
    s.GClockText = clockText(s.GHour, s.GMinute);
    m_view.showClockText(s.GClockText);
    m_view.showCalendarLeaf(s.GDay, shortMonthName(s.GMonth), s.GYear);

    const char* picture = isDaytime(s.GSeason, s.GHour) ? "ScratchPad\\Day.bmp" : "ScratchPad\\Night.bmp";
    // The folder and the picture are joined as they stand, so GCampaignDataDir must end in a
    // separator.
    if (!m_view.showDayNight(WinPath::native(s.GCampaignDataDir + picture))) throw PictureMissing{};
    m_view.showDateLine(dateLine(s));
    m_view.drawHands(clockHands(m_face, shownHour, shownMinute, second));
}

} // namespace qel
