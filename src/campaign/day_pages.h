#pragma once
// The pages that tell the player what a move in time brought: the welcome
// at a new home field, the squadron's news of the same day, the morning of a
// new day, and the welcome back after hospital or captivity. The texts are
// composed from the shared state; the bodies are English for every nation,
// and only the heading, the picture and the closing wish follow the side.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct MissionBriefState;
struct SharedState;
class Random;

enum class DayPage { Welcome, SquadronInformation, Morning, HospitalWelcomeBack, EscapeWelcomeBack };

struct DayPageHeading {
    DayPage page;
    std::string_view english;
    std::string_view german;  // for a pilot of Germany
};

inline constexpr std::array<DayPageHeading, 5> DAY_PAGE_HEADINGS{{
    {DayPage::Welcome,             "WELCOME!",             "WILKOMMEN!"},
    {DayPage::SquadronInformation, "SQUADRON INFORMATION", "JAGDSTAFFEL INFOMATIONEN"},
    {DayPage::Morning,             "MORNING BRIEFING",     "NEUER TAG"},
    {DayPage::HospitalWelcomeBack, "CURRENT STATUS",       "GEGENWAERTIGE STATUS"},
    {DayPage::EscapeWelcomeBack,   "INFORMATION",          "INFORMATIONEN"},
}};

// How a page's wait ended: the player pressed "Done", or the page screen was
// unloaded under it (the program is leaving, or another part closed it).
enum class PageWait { Closed, Gone };

// Shows a page with the "Transfer" picture ("TransferG" for a German pilot)
// and waits for it.
PageWait showDayPage(AppContext& ctx, DayPage page, std::string text);

// Texts. Each squad line starts with CR LF.
enum class DayKind { SameDay, NewDay };

// The day's squad events of the time advance, the column of `kind`, in order:
// missing, injured, transferred in, reported back, claims, kills. A death is
// not among them.
std::string squadEventLines(const SharedState& s, DayKind kind);
// False when an event that is set names a roster place outside 1..50; the
// texts would have no member to name.
bool squadEventIndicesValid(const SharedState& s);

// A new wingman when the old one was killed: drawn among the places 1..squad
// size "In Service" other than the old one; nothing when there is none.
std::optional<int> drawNewWingman(const SharedState& s, Random& random);

// The morning text up to the squad lines: the new day, the death (with the
// replacement wingman `newWingman` when the wingman died) and the squad lines.
std::string morningText(const SharedState& s, std::optional<int> newWingman);
// The congratulation on a promotion to GPlayerRank.
std::string promotionLines(const SharedState& s);
// What intelligence says of the ground and air war; closes the morning text.
std::string intelSection(const SharedState& s);

std::string welcomeText(const SharedState& s, const MissionBriefState& brief);
std::string hospitalWelcomeBackText(const SharedState& s);
std::string escapeWelcomeBackText(const SharedState& s);

// The pages as the time advance shows them, with what each clears.

// The arrival at NewFieldName; clears GMovedToEngland.
PageWait showWelcomePage(AppContext& ctx, const MissionBriefState& brief);
// The same day's squad news; nothing shown (and nothing returned) when there
// is none. A member who transferred in is announced once.
std::optional<PageWait> showSquadronInformationPage(AppContext& ctx);
// The morning text up to the squad lines, with its effects: a killed
// wingman's replacement becomes GWingmanIndex, and `wingmanChanged` runs
// then (the duty roster is drawn again, so the new wingman flies); a member
// who transferred in is announced once. The caller adds the promotion lines
// and the intel section and shows the page.
std::string composeMorningText(AppContext& ctx, const std::function<void()>& wingmanChanged);
// Clear GOutcomeInjured (or GOutcomeEscaped) and GReturnFromAbsence.
PageWait showHospitalWelcomeBackPage(AppContext& ctx);
PageWait showEscapeWelcomeBackPage(AppContext& ctx);

} // namespace qel
