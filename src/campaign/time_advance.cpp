/*
 * Moves the campaign clock to the player's next mission and runs the work of the day it lands on,
 * all on one shared state. TimeAdvance copies that state, checks the roster numbers and hands over
 * to an Advance object, whose run() fixes the order: clock, squad, arrival, absence, date texts,
 * the caller's steps, then the pages. Later stages rely on the date and flags left by earlier
 * ones; GDayChanged, for one, decides between the morning page and the plain information page. A
 * standard exception thrown on the way ends in TimeAdvance, which puts the copy back.
 */
#include "campaign/time_advance.h"

#include "data/calendar.h"
#include "campaign/day_pages.h"
#include "campaign/squad_update.h"
#include "data/rank_files.h"
#include "platform/random.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "shell/historical_dates.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <stdexcept>

namespace qel {

namespace {

constexpr std::string_view ERROR_TEXT = "error advancing time (TimeAdvance)";
// Ranks above which there is no promotion.
constexpr std::string_view TOP_RANKS[] = {"Hauptmann", "Oberleutnant zur See", "Capitaine",
                                          "Major",     "Squadron Leader",      "Squadron Commander"};
// Prestige points taken off the promotion threshold.
constexpr double EASY_REDUCTION = 300;
constexpr double EASIEST_REDUCTION = 800;
constexpr int SQUAD_PLACES = 16;
constexpr int ROSTER_PLACES = 50;

bool applies(const SharedState& s, TimeStepRow::When when) {
    using W = TimeStepRow::When;
    // On a historical day without flights no frequency row applies, so the clock step can be 0;
    // run() then adds the lost day itself.
    switch (when) {
    case W::Light: return s.GMissionFrequencyLight;
    case W::Medium: return s.GMissionFrequencyMedium;
    case W::Heavy: return s.GMissionFrequencyHeavy;
    case W::HistoricalFlyingDay: return s.GMissionFrequencyHistorical && s.GFlightsPossible;
    case W::QuickOrSingle: return s.GCFS3QCMode || s.GSingleMissionMode;
    }
    return false;
}

int cint(double value) {
    // An empty result means the value does not fit 16 bits; the exception makes TimeAdvance
    // restore the campaign.
    auto rounded = vb::toInt16(value);
    if (!rounded) throw std::out_of_range("the time step is out of range");
    return *rounded;
}

bool isTopRank(std::string_view rank) {
    return std::find(std::begin(TOP_RANKS), std::end(TOP_RANKS), rank) != std::end(TOP_RANKS);
}

// Stands in for UpdateSquadMembers on a day without flights, so that flags from an earlier update
// do not linger.
void clearSquadEvents(SharedState& s) {
    s.GSquadTransferInToday = false;
    s.GSquadDeathToday = false;
    s.GSquadInjuryToday = false;
    s.GSquadMissingToday = false;
    s.GSquadLeaveToday = false;
    s.GSquadReturnedToday = false;
    s.GWingmanDied = false;
    s.GSquadClaimsLodged = false;
    s.GSquadKillsConfirmed = false;
}

void nextDay(SharedState& s) {
    // GDay may pass the end of the month until AdvanceMonth has run, so the two must stay
    // together.
    ++s.GDay;
    s.GDayChanged = true;
    AdvanceMonth(s);
}

// Everything that could stop the advance half-way, checked while nothing has moved yet.
void checkBeforeMoving(const SharedState& s) {
    if (s.GSquadronPilotsNum < 0 || s.GSquadronPilotsNum > SQUAD_PLACES || s.GWingmanIndex < 0 ||
        s.GWingmanIndex > ROSTER_PLACES)
        throw std::runtime_error("the squad roster holds " + std::to_string(s.GSquadronPilotsNum) +
                                 " places and the wingman's place " + std::to_string(s.GWingmanIndex));
}

// The promotion of a new day. The rank file is read only here: an advance
// within the day never needs it, so a missing one cannot hold the clock.
Promotion promotionOfTheDay(const SharedState& s) {
    // The order matters: neither a promotion that is not due nor a top rank may reach the file
    // read below.
    if (!promotionDue(s)) return Promotion{};
    if (isTopRank(s.GPlayerRank)) return Promotion{Promotion::Kind::TopRank, 1, {}};
    auto file = readRankFileOf(s.GCampaignDataDir, s.GPlayerSquadron, s.GPlayerNation);
    if (!file) throw std::runtime_error("the rank file " + file.error().file + " cannot be read");
    auto promotion = promotionFromRankFile(s, *file);
    if (!promotion) throw std::runtime_error("the rank file " + file->source + " ends before the rank " + s.GPlayerRank);
    return *promotion;
}

void applyPromotion(SharedState& s, const Promotion& promotion) {
    // Moving the baseline up to the present points makes the next promotion count from zero;
    // without it promotionDue would stay true on the following day.
    s.GRankLevel = promotion.rankLevel;
    s.GPlayerRank = promotion.newRank;
    s.GPromotionBaseline = s.GPrestigePoints;
}

// Serves one run(). It holds references only, and m_s is the state inside m_ctx, so the copy kept
// by TimeAdvance covers what is written through it.
class Advance {
public:
    Advance(AppContext& ctx, MissionBriefState& brief, TimeAdvanceSteps& steps)
        : m_ctx(ctx), m_s(ctx.state), m_brief(brief), m_steps(steps) {}

    TimeAdvanceEnd run() {
        SharedState& s = m_s;
        // The stages below only ever set this flag, so it has to start false.
        s.GDayChanged = false;
        s.GFlightSetup = false;
        m_steps.unloadInformationPage();

        moveClock();
        squadDay();
        arrival();
        m_steps.unloadInformationPage();
        absence();
        if (!s.GFlightsPossible && s.GMissionFrequencyHistorical) nextDay(s);  // the day lost to the weather
        // The date must have finished moving, because the log line and the briefing screen use
        // these texts.
        dateTexts();
        if (s.GManualTimeAdvance) {
            s.GNextFlightMins = s.GMinute;
            s.GNextFlightHour = s.GHour;
            s.GManualTimeAdvance = false;
        }

        // The results of these steps are not used: GDataFileError, tested once they have all run,
        // decides whether the pages follow. That early end keeps the moved clock, unlike an
        // exception.
        m_steps.SetPeriod();
        CheckHistoricalDates(m_ctx);
        m_steps.DataRefresh();
        m_steps.DutyRoster();
        m_ctx.log.write("--Campaign Player Stats: " + s.GPlayerSquadron + " Date: " + s.GDateText +
                        " Time: " + s.GClockText);
        if (s.GDataFileError) return TimeAdvanceEnd::DataError;

        if (dayPagesAllowed() && !dayPage()) return TimeAdvanceEnd::PageGone;
        // absence() has set GReturnFromAbsence for an injured or escaped player, which bars the
        // day pages, so he gets a welcome-back page instead.
        const bool away = !s.GOutcomeDied && !s.GOutcomeCaptured && !s.GWarOver;
        if (away && s.GOutcomeInjured && s.GReturnFromAbsence &&
            showHospitalWelcomeBackPage(m_ctx) == PageWait::Gone)
            return TimeAdvanceEnd::PageGone;
        if (away && s.GOutcomeEscaped && s.GReturnFromAbsence &&
            showEscapeWelcomeBackPage(m_ctx) == PageWait::Gone)
            return TimeAdvanceEnd::PageGone;
        return TimeAdvanceEnd::Done;
    }

private:
    void moveClock() {
        SharedState& s = m_s;
        const int step = timeStepMinutes(s);
        const DayWindow window = dayWindow(s.GSeason);
        // In summer, 14:30 with a step of 450 gives 480 minutes, hence 22:00; that is past hour
        // 16, so the mission moves to the next morning.
        s.GMinute += step;
        while (s.GMinute >= 60) {
            s.GMinute -= 60;
            ++s.GHour;
        }
        while (s.GHour >= 24) {
            s.GHour -= 24;
            ++s.GDay;
            s.GDayChanged = true;
        }
        // Only the hour is compared, so 16:59 still counts as inside a window ending at 16.
        if (s.GHour > window.latest) {
            ++s.GDay;
            s.GDayChanged = true;
            s.GHour = firstMissionHour(s, m_ctx.random, window.earliest, s.GHour);
        }
        // Catches an early clock, such as 3:00 after midnight. The day is not raised, as its
        // morning still lies ahead, and an hour just drawn is never below the earliest, so it is
        // not drawn twice.
        if (s.GHour < window.earliest) s.GHour = firstMissionHour(s, m_ctx.random, window.earliest, s.GHour);
        AdvanceMonth(s);
    }

    void squadDay() {
        if (m_s.GFlightsPossible)
            UpdateSquadMembers(m_ctx);
        else
            clearSquadEvents(m_s);
        // The pages name the members the update chose; a place outside the
        // roster must stop the advance here, before anything is shown or staged.
        if (!squadEventIndicesValid(m_s)) throw std::out_of_range("a squad event names no roster place");
    }

    void arrival() {
        SharedState& s = m_s;
        const bool alive = !s.GOutcomeDied && !s.GOutcomeCaptured;
        // A transfer or a move to England needs a player who is neither dead nor captured; the
        // middle test also completes a transfer on a historical day without flights, whatever his
        // fate.
        const bool arrives = (s.GTransferFlight && alive) ||
                             (s.GTransferFlight && !s.GFlightsPossible && s.GMissionFrequencyHistorical) ||
                             (s.GMovedToEngland && alive);
        if (!arrives) return;
        s.GTransferFlight = false;
        // The journey costs a day, which also sets GDayChanged and so leads to the morning page
        // where day pages are allowed.
        nextDay(s);
        // Whether the page was closed or went, the advance goes on.
        showWelcomePage(m_ctx, m_brief);
    }

    void absence() {
        SharedState& s = m_s;
        if (!s.GOutcomeInjured && !s.GOutcomeEscaped) return;
        s.GReturnFromAbsence = true;
        // Day 25 with 12 days of absence becomes 37 until AdvanceMonth rolls it over. GDayChanged
        // is left alone, since the day pages are barred on a return.
        s.GDay += s.GHospitalDays + s.GCaptivityDays;
        AdvanceMonth(s);
    }

    void dateTexts() {
        SharedState& s = m_s;
        s.GDateText = dateText(s.GDay, s.GMonth, s.GYear);
        s.GMissionDateText = missionDateText(s.GDay, s.GMonth, s.GYear);
        s.GClockText = clockText(s.GHour, s.GMinute);
        m_steps.showBriefingDate(s.GDateText + " " + s.GSeason + " " + s.GClockText, s.GClockText);
    }

    bool dayPagesAllowed() const {
        const SharedState& s = m_s;
        return !s.GSquadronDataEnded && !s.GReturnFromAbsence && !s.GWarOver && !s.GOutcomeDied &&
               !s.GOutcomeCaptured;
    }

    // False when the page went without being closed.
    bool dayPage() {
        SharedState& s = m_s;
        if (!s.GDayChanged) return showSquadronInformationPage(m_ctx) != PageWait::Gone;

        // The new wingman must fly: the roster drawn at the start of the day still names the old one.
        std::string text = composeMorningText(m_ctx, [this] { m_steps.DutyRoster(); });
        // The clock has already moved here, but a throw is still undone by the copy in
        // TimeAdvance.
        const Promotion promotion = promotionOfTheDay(s);
        if (promotion.kind == Promotion::Kind::TopRank) s.GRankLevel = 1;
        if (promotion.kind == Promotion::Kind::Promoted) {
            // The new rank must be in the state first, because promotionLines reads it from there;
            // the refresh is repeated because the earlier one ran under the old rank.
            applyPromotion(s, promotion);
            text += promotionLines(s);
            m_steps.DataRefresh();
        }
        text += intelSection(s);
        return showDayPage(m_ctx, DayPage::Morning, std::move(text)) != PageWait::Gone;
    }

    AppContext& m_ctx;
    SharedState& m_s;
    MissionBriefState& m_brief;
    TimeAdvanceSteps& m_steps;
};

} // namespace

int timeStepMinutes(const SharedState& s) {
    std::optional<int> minutes;
    // The last matching row wins: with Medium and single mission both set, 15 replaces 400, and a
    // 45-minute flight gives a step of 60.
    for (const TimeStepRow& row : TIME_STEPS)
        if (applies(s, row.when)) minutes = row.minutes;
    if (!minutes) return 0;
    return cint(s.GFlightMinutes + *minutes);
}

DayWindow dayWindow(std::string_view season) {
    if (season == "Spring" || season == "Summer") return {6, 16};
    return {8, 15};
}

int firstMissionHour(const SharedState& s, Random& random, int earliest, int hour) {
    // A draw of 0.5 over a span of 5 gives 2.5, which rounds to the even 2, so an earliest hour of
    // 6 becomes 8.
    auto draw = [&](int span) { return earliest + static_cast<int>(vb::roundHalfEven(double(random.Rnd()) * span)); };
    // These tests are not exclusive: each one that holds draws a new number, and the last result
    // stands.
    if (s.GMissionFrequencyLight) hour = draw(5);
    if (s.GMissionFrequencyMedium) hour = draw(3);
    if (s.GMissionFrequencyHeavy || s.GMissionFrequencyHistorical) hour = draw(2);
    return hour;
}

bool promotionDue(const SharedState& s) {
    double reduction = 0;
    if (s.GRealismEasy) reduction = EASY_REDUCTION;
    // Replaces the Easy reduction rather than adding to it. With a threshold of 1000, Easy needs a
    // gain above 700 and Easiest above 200; exactly 700 or 200 is not enough.
    if (s.GRealismEasiest) reduction = EASIEST_REDUCTION;
    return s.GPrestigePoints - s.GPromotionBaseline > double(s.GPromotionThreshold) - reduction;
}

std::optional<Promotion> promotionFromRankFile(const SharedState& s, const RankFile& file) {
    const auto i = file.lineOf(s.GPlayerRank);
    // A rank absent from a complete file simply brings no promotion; in a file cut short it might
    // have followed, so nothing is returned and the caller reports an error.
    if (!i) return file.whole() ? std::optional(Promotion{}) : std::nullopt;
    // The highest rank of the file has no successor: no promotion.
    const int next = *i + RankFile::LINES_PER_RANK;
    if (next > RankFile::LINES_PER_RANK * file.ranks) return Promotion{};
    const std::string* title = file.line(next);
    if (!title) return std::nullopt;
    return Promotion{Promotion::Kind::Promoted, std::max(10 - *i, 1), *title};
}

std::optional<Promotion> promotionFromRankFile(const SharedState& s, std::string_view rankFileBytes) {
    // There is no file name to report here, so the source is left blank.
    auto file = readRankFile(rankFileBytes, {});
    if (!file) return std::nullopt;
    return promotionFromRankFile(s, *file);
}

TimeAdvanceEnd TimeAdvance(AppContext& ctx, MissionBriefState& brief, TimeAdvanceSteps& steps) {
    SharedState& s = ctx.state;
    // Taken before the checks, so every exit through the handler has a full state to return to.
    const SharedState before = s;
    try {
        checkBeforeMoving(s);
        return Advance(ctx, brief, steps).run();
    } catch (const std::exception& e) {
        // Restored before the box opens, so that the old campaign is in place while the player
        // reads it.
        s = before;
        ctx.log.error("TimeAdvance: " + std::string(e.what()) + " - the campaign stays where it was");
        ctx.ui.messageBox(ERROR_TEXT, BoxButtons::Ok, BoxIcon::None);
        return TimeAdvanceEnd::Error;
    }
}

} // namespace qel
