/*
 * Composes the texts that follow a move in time and shows them on the side page, reading names,
 * flags and counts from the shared state. Squad events come from one table, which serves both the
 * same-day page and the morning text and also drives the check of roster places. The text builders
 * change nothing; the functions that show a page, and composeMorningText, build the text first and
 * then clear the flags that were told. That order matters, because several texts depend on the
 * very flags being cleared. Roster places count from 1, and squadEventIndicesValid should pass
 * before the squad texts are built, since a bad place throws.
 */
#include "campaign/day_pages.h"

#include "data/mission_brief_state.h"
#include "data/squadron_pilots.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/side_page.h"
#include "state/vb.h"

#include <algorithm>
#include <stdexcept>

namespace qel {

namespace {

constexpr std::string_view CRLF = "\r\n";
constexpr int LAST_ROSTER_PLACE = 50;
// The wingman is drawn among the flying places of the roster.
constexpr int WINGMAN_PLACES = 16;
// A draw that keeps missing the few fit members gives way to the first of
// them, so the page can never hang on a scripted or unlucky sequence.
constexpr int WINGMAN_DRAW_LIMIT = 1000;

// One squad event line: prefix, the member named (or the count), and the
// text that follows, by the day it is told on.
struct SquadEventLine {
    int row;
    // Flag and subject are pointers to members, so one loop can read any event. They are applied
    // to a SharedState, which therefore has to derive from SquadEventRecord.
    bool SquadEventRecord::*flag;
    int SquadEventRecord::*subject;  // a roster place, or a count
    // Decides how the subject is used: a count is printed as a number and never checked, while a
    // place is checked and turned into a name.
    bool isCount;
    std::string_view prefix;
    std::string_view sameDay;
    std::string_view newDay;
};

using R = SquadEventRecord;
// In the order the lines are told.
constexpr std::array<SquadEventLine, 6> SQUAD_EVENT_LINES{{
    {1, &R::GSquadMissingToday,    &R::GSquadMissingIndex,    false, "We regret to announce that ",
     " did not return from his last flight, we all hope to hear word of his whereabouts soon. ",
     " did not return from his last flight, we all hope to hear word of his whereabouts soon. "},
    {2, &R::GSquadInjuryToday,     &R::GSquadInjuredIndex,    false, "",
     " sustained light injuries in the last sortie, and he will be out of action for a while. ",
     " sustained light injuries today, and he will be out of action for a while. "},
    {3, &R::GSquadTransferInToday, &R::GSquadTransferInIndex, false, "",
     " has transferred in. ",
     " transferred in today. "},
    {4, &R::GSquadReturnedToday,   &R::GSquadReturnedIndex,   false, "",
     " has reported back after being missing for some time.",
     " reported back after being missing for some time."},
    {5, &R::GSquadClaimsLodged,    &R::GSquadClaimsCount,     true,  "",
     " claims have been lodged by your squadmates - see the duty board for more details! ",
     " claims have been lodged by your squadmates - see the duty board for more details! "},
    {6, &R::GSquadKillsConfirmed,  &R::GSquadKillsCount,      true,  "",
     " kills by your squadmates have been confirmed by the home office - see the duty board for more details! ",
     " kills by your squadmates have been confirmed by the home office - see the duty board for more details! "},
}};

bool isPlace(int index) { return index >= 1 && index <= LAST_ROSTER_PLACE; }

// The place indexes the roster arrays directly, without subtracting 1. Place 0 or 51 throws
// instead of reading a wrong entry.
std::string memberName(const SharedState& s, int index) {
    if (!isPlace(index)) throw std::out_of_range("roster place " + std::to_string(index) + " outside 1..50");
    const auto i = static_cast<size_t>(index);
    return s.GSquadRanks[i] + " " + s.GSquadFirstNames[i] + " " + s.GSquadLastNames[i];
}

// Bounds the search for a wingman: a squad of 20 gives 16, and a negative size gives 0, which
// leaves nobody to choose.
int squadPlaces(const SharedState& s) { return std::clamp(s.GSquadronPilotsNum, 0, WINGMAN_PLACES); }

// The range is tested first, so GSquadStatus is read only for places 1 to 16 at most.
// GWingmanIndex must still hold the old wingman here, or he could be chosen to replace himself.
bool canBeWingman(const SharedState& s, int place) {
    return place >= 1 && place <= squadPlaces(s) && place != s.GWingmanIndex &&
           s.GSquadStatus[static_cast<size_t>(place)] == IN_SERVICE;
}

// A page without a row in the table gets an empty heading, so a new DayPage value needs a row
// there too.
std::string_view headingOf(DayPage page, bool german) {
    for (const DayPageHeading& h : DAY_PAGE_HEADINGS)
        if (h.page == page) return german ? h.german : h.english;
    return {};
}

} // namespace

PageWait showDayPage(AppContext& ctx, DayPage page, std::string text) {
    // Both headings are passed on, and the choice between them is left to showSidePage.
    PageAnswer answer = showSidePage(ctx, headingOf(page, false), headingOf(page, true), "Transfer", std::move(text));
    return answer.gone ? PageWait::Gone : PageWait::Closed;
}

// Events whose flag is off add nothing, so a day without events gives an empty text, which the
// caller can test. With GSquadClaimsLodged set and a count of 3, the line reads "3 claims have
// been lodged by your squadmates" and so on. No flag is cleared here.
std::string squadEventLines(const SharedState& s, DayKind kind) {
    std::string text;
    for (const SquadEventLine& line : SQUAD_EVENT_LINES) {
        if (!(s.*line.flag)) continue;
        const int subject = s.*line.subject;
        text += CRLF;
        text += line.prefix;
        text += line.isCount ? std::to_string(subject) : memberName(s, subject);
        text += kind == DayKind::SameDay ? line.sameDay : line.newDay;
    }
    return text;
}

// The death is checked separately because it has no row in the table. An index is tested only
// while its flag is set, so a stale one left from another day does no harm.
bool squadEventIndicesValid(const SharedState& s) {
    if (s.GSquadDeathToday && !isPlace(s.GSquadDeadIndex)) return false;
    for (const SquadEventLine& line : SQUAD_EVENT_LINES) {
        if (s.*line.flag && !line.isCount && !isPlace(s.*line.subject)) return false;
    }
    return true;
}

std::optional<int> drawNewWingman(const SharedState& s, Random& random) {
    // Finding the lowest fit place first settles whether anyone can be drawn at all, and keeps a
    // result ready in case the draws run out.
    std::optional<int> firstFit;
    for (int place = 1; place <= squadPlaces(s) && !firstFit; ++place)
        if (canBeWingman(s, place)) firstFit = place;
    if (!firstFit) return std::nullopt;
    for (int draw = 0; draw < WINGMAN_DRAW_LIMIT; ++draw) {
        // Maps a draw from 0 up to 1 onto places 1 to 16. A draw of 0.5 gives 8.5, which rounds to
        // the even 8, and 0.99 gives 15.85, so 16. Places 1 and 16 are half as likely as the
        // others, because only half a rounding interval falls to each. In a small squad many draws
        // land beyond its size and are simply repeated.
        const int place = static_cast<int>(vb::roundHalfEven(double(random.Rnd()) * 15 + 1));
        if (canBeWingman(s, place)) return place;
    }
    return firstFit;
}

// The wingman's death is told only when GSquadDeathToday is set as well; GWingmanDied alone adds
// nothing. Without a replacement, the death is told and the line about the new wingman is left
// out.
std::string morningText(const SharedState& s, std::optional<int> newWingman) {
    std::string text = "A new day has dawned.... it is now " + s.GDateText + " at " + s.GClockText +
                       ". The War continues unabated. ";
    if (s.GSquadDeathToday) {
        text += CRLF;
        if (s.GWingmanDied) {
            text += "Your Wingman " + memberName(s, s.GSquadDeadIndex) + " died in combat today. ";
            if (newWingman) {
                text += CRLF;
                text += "Your replacement Wingman is " + memberName(s, *newWingman) + ". ";
            }
        } else {
            text += "Sadly " + memberName(s, s.GSquadDeadIndex) + " died in combat. ";
        }
    }
    return text + squadEventLines(s, DayKind::NewDay);
}

std::string promotionLines(const SharedState& s) {
    std::string text;
    // The first break ends the line before it and the other two leave two blank lines, setting the
    // congratulation apart.
    for (int i = 0; i < 3; ++i) text += CRLF;
    return text + "Congratulations " + s.GPlayerFirstName + " " + s.GPlayerLastName +
           " you have been promoted to " + s.GPlayerRank;
}

std::string intelSection(const SharedState& s) {
    std::string text = std::string(CRLF) + std::string(CRLF) + "CURRENT STATUS FROM INTEL:" + std::string(CRLF) +
                       std::string(CRLF);
    // A British squadron in England gets only the text about the rest at home; battle and air war
    // flags are ignored.
    if (s.GSquadronRegion == "England" && s.GPlayerNation == "Britain") {
        text += " We are currently enjoying a well deserved break back in ol' blighty.";
        text += " We now have a chance to freshen up our tactics, fly routine patrols and repair our battered craft.";
    } else {
        if (s.GBattleOn) {
            text += " The battle of " + s.GBattleName + " is still raging on in the " + s.GBattleRegion + " region";
            // The region names must match exactly for the warning that the battle is in the
            // squadron's own sector.
            if (s.GBattleRegion == s.GSquadronRegion)
                text += ", and we are bearing the brunt of it in our sector! Be extremely careful out there, be on "
                        "the alert for machine gunners and ground units: never fly low for too long over a raging "
                        "battle.";
            else
                text += ". Our sector fortunately remains relatively quiet on the ground, apart from the minor "
                        "skirmishes and occasional barrages, but be careful out there!";
        } else {
            text += " Currently the ground war on the front is quiet apart from minor barrages and exchange of small "
                    "arms fire.";
        }
        // Told independently of the ground battle, so any mix of the two flags gives one ground
        // passage and one air passage.
        if (s.GAirWarOn)
            text += " Things remain busy in our air sector and the airwar has been dubbed " + s.GAirWarName + ".";
        else
            text += " Be on constant alert at all times, the enemy have been reportedly quite active in the air over "
                    "our sector.";
    }
    text += CRLF;
    // The German wish is spelt as the pages have always shown it.
    text += s.GPlayerNation == "Germany" ? "Viel Gleuck!" : "Good Luck and Godspeed.";
    return text;
}

std::string welcomeText(const SharedState& s, const MissionBriefState& brief) {
    std::string text = "Welcome to " + brief.NewFieldName;
    // The move to England is tested first, so the text about travelling by road never appears for
    // it, even when no flights are possible.
    if (s.GMovedToEngland)
        text += "! You are now based in England!";
    else if (s.GFlightsPossible)
        text += "!";
    else
        text += "! Because of the bad weather we had to travel by road - our aircraft will be delivered by truck "
                "tomorrow!";
    return text;
}

// Hospital and captivity days are added together, so 5 and 12 are told as 17 days. The date is
// day/month/year without leading zeros, such as 3/4/1917.
std::string hospitalWelcomeBackText(const SharedState& s) {
    return "Welcome back : Time has advanced by " + std::to_string(s.GHospitalDays + s.GCaptivityDays) + " days!" +
           std::string(CRLF) + " Current date is " + std::to_string(s.GDay) + "/" + std::to_string(s.GMonth) + "/" +
           std::to_string(s.GYear) + std::string(CRLF) + " Your Squad is based at: " + s.GHomeField;
}

std::string escapeWelcomeBackText(const SharedState& s) {
    return "Welcome back : Time has advanced by " + std::to_string(s.GCaptivityDays + s.GHospitalDays) + " days!" +
           std::string(CRLF) + " Your Squad is based at: " + s.GHomeField;
}

PageWait showWelcomePage(AppContext& ctx, const MissionBriefState& brief) {
    // Composed before GMovedToEngland is cleared, since welcomeText chooses its wording by that
    // flag.
    std::string text = welcomeText(ctx.state, brief);
    ctx.state.GMovedToEngland = false;
    return showDayPage(ctx, DayPage::Welcome, std::move(text));
}

std::optional<PageWait> showSquadronInformationPage(AppContext& ctx) {
    SharedState& s = ctx.state;
    std::string text = squadEventLines(s, DayKind::SameDay);
    // Cleared after the text is composed and before the page waits, so the next morning text does
    // not announce the same arrival again. The other event flags are left set.
    s.GSquadTransferInToday = false;
    if (text.empty()) return std::nullopt;
    return showDayPage(ctx, DayPage::SquadronInformation, std::move(text));
}

// The order of steps carries the result: the draw needs the old GWingmanIndex to exclude him, and
// the callback needs the new one already stored. When nobody is fit, the index stays as it was and
// the callback does not run. A bad roster place throws while the text is composed, before the
// transfer flag or the index has changed.
std::string composeMorningText(AppContext& ctx, const std::function<void()>& wingmanChanged) {
    SharedState& s = ctx.state;
    std::optional<int> newWingman;
    if (s.GSquadDeathToday && s.GWingmanDied) newWingman = drawNewWingman(s, ctx.random);
    std::string text = morningText(s, newWingman);
    s.GSquadTransferInToday = false;
    if (newWingman) {
        s.GWingmanIndex = *newWingman;
        // The callback may be empty, and calling an empty std::function would throw.
        if (wingmanChanged) wingmanChanged();
    }
    return text;
}

PageWait showHospitalWelcomeBackPage(AppContext& ctx) {
    std::string text = hospitalWelcomeBackText(ctx.state);
    // Both flags are cleared before the page waits, so they are down even when the page is closed
    // from under the player and Gone is returned. The day counts told in the text are not reset
    // here.
    ctx.state.GOutcomeInjured = false;
    ctx.state.GReturnFromAbsence = false;
    return showDayPage(ctx, DayPage::HospitalWelcomeBack, std::move(text));
}

PageWait showEscapeWelcomeBackPage(AppContext& ctx) {
    std::string text = escapeWelcomeBackText(ctx.state);
    ctx.state.GOutcomeEscaped = false;
    ctx.state.GReturnFromAbsence = false;
    return showDayPage(ctx, DayPage::EscapeWelcomeBack, std::move(text));
}

} // namespace qel
