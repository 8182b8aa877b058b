/*
 * Plays one day for the squad on a private copy of its data and writes the copy back only when the
 * whole day has succeeded. UpdateSquadMembers takes the copy and hands it to SquadDay, which
 * clears the day's events, settles the old statuses of all members, then draws new events, then
 * rebuilds the roster lines. The two passes are driven by the rule tables and share the day counts
 * and the event record, so what pass 1 finds limits what pass 2 may do. A failure is thrown as an
 * exception and ends the day with the shared squad data unchanged.
 */
#include "campaign/squad_update.h"

#include "campaign/squad_update_tables.h"
#include "data/name_lists.h"
#include "data/rank_files.h"

#include "platform/random.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

namespace qel {

namespace {

constexpr int ROSTER_SIZE = 16;
constexpr int MAX_CLAIMS_A_DAY = 3;
constexpr int MAX_NAME_CLASHES = 150;
constexpr int MAX_SKILL = 20;

class SquadUpdateFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The part of the shared state the update may change, copied so that a
// failure halfway leaves the real one untouched.
struct Squad {
    // Members are numbered from 1 to size, which is why the roster has 17 places for 16 members.
    int size = 0;
    RosterSlots ranks, firstNames, lastNames, claims, kills, status;
    std::array<std::string, 17> roster;
    SquadEventRecord events;
};

Squad takeSquad(const SharedState& s) {
    Squad q;
    q.size = std::max(s.GSquadronPilotsNum, 0);
    q.ranks = s.GSquadRanks;
    q.firstNames = s.GSquadFirstNames;
    q.lastNames = s.GSquadLastNames;
    q.claims = s.GSquadClaims;
    q.kills = s.GSquadKills;
    q.status = s.GSquadStatus;
    q.roster = s.GSquadRoster;
    // SharedState derives from SquadEventRecord, so this copies just the event part of it.
    q.events = s;
    return q;
}

// The size is not written back because the update never changes it. A field added to Squad needs a
// line both here and in takeSquad, or its changes are lost.
void putSquad(SharedState& s, const Squad& q) {
    s.GSquadRanks = q.ranks;
    s.GSquadFirstNames = q.firstNames;
    s.GSquadLastNames = q.lastNames;
    s.GSquadClaims = q.claims;
    s.GSquadKills = q.kills;
    s.GSquadStatus = q.status;
    s.GSquadRoster = q.roster;
    static_cast<SquadEventRecord&>(s) = q.events;
}

// The rank and name files, read once per update and only when a
// replacement is drawn.
struct Recruits {
    std::vector<std::string> ranks;
    std::vector<std::string> firstNames;
    std::vector<std::string> lastNames;
};

std::vector<std::string> readOrFail(const Result<std::vector<std::string>>& read) {
    if (!read) {
        const ReadError& e = read.error();
        throw SquadUpdateFailure(e.file + (e.line > 0 ? " line " + std::to_string(e.line) : "") + ": " + e.message);
    }
    return *read;
}

struct DayCounts {
    int deaths = 0;  // of pass 2 only
    int leave = 0;
    int missing = 0;
    int injured = 0;
    int claimsLodged = 0;
    int killsConfirmed = 0;
};

class SquadDay {
public:
    SquadDay(AppContext& ctx, Squad& squad) : m_ctx(ctx), m_s(ctx.state), m_q(squad) {}

    void run() {
        // Comes before any slot is touched: a member 17 would index past the end of the roster.
        if (m_q.size > ROSTER_SIZE)
            throw SquadUpdateFailure("the squad has " + std::to_string(m_q.size) + " members, the roster holds " +
                                     std::to_string(ROSTER_SIZE));
        // Must precede pass 1, which writes marks into the record and reads GSquadDeathToday back
        // from it.
        m_q.events = clearedEvents(m_q.events);
        // Pass 1 runs for the whole squad before pass 2 starts, so the counts are complete: if
        // member 9 is still missing, member 1 cannot go missing today.
        for (int n = 1; n <= m_q.size; ++n) settle(n);
        for (int n = 1; n <= m_q.size; ++n) liveTheDay(n);
        for (int n = 1; n <= m_q.size; ++n) m_q.roster[at(n)] = rosterLine(n);
    }

private:
    static size_t at(int n) { return static_cast<size_t>(n); }

    // Every flag and index; the two counts are written only with their flags.
    static SquadEventRecord clearedEvents(const SquadEventRecord& old) {
        // A count kept from an earlier day describes today only when its flag is set as well.
        SquadEventRecord fresh;
        fresh.GSquadClaimsCount = old.GSquadClaimsCount;
        fresh.GSquadKillsCount = old.GSquadKillsCount;
        return fresh;
    }

    double r() { return static_cast<double>(m_ctx.random.Rnd()); }
    int roundDraw(double x) { return static_cast<int>(vb::roundHalfEven(x)); }
    // Despite the name this gives 1 to 6, and unevenly: with Rnd from 0 to just below 1, the ends
    // 1 and 6 come up about 10 times in 100 each, the values between about 20. In the same way d10
    // gives 1 to 11.
    int d5() { return roundDraw(5 * r() + 1); }
    int d10() { return roundDraw(10 * r() + 1); }
    int roll(Die die) { return die == Die::D5 ? d5() : d10(); }

    int number(const RosterSlots& slots, int n, const char* what) {
        auto value = vb::CInt(slots[at(n)]);
        if (!value)
            throw SquadUpdateFailure(std::string("the ") + what + " of member " + std::to_string(n) +
                                     " is not a number: " + slots[at(n)]);
        return *value;
    }

    std::string& status(int n) { return m_q.status[at(n)]; }

    int& count(SquadCount which) {
        switch (which) {
        case SquadCount::Deaths: return m_counts.deaths;
        case SquadCount::Leave: return m_counts.leave;
        case SquadCount::Missing: return m_counts.missing;
        case SquadCount::Injured: return m_counts.injured;
        case SquadCount::None: break;
        }
        // Lets callers increment without testing for None; the value is not read.
        return m_unused;
    }

    void mark(SquadMark what, int n) {
        SquadEventRecord& e = m_q.events;
        switch (what) {
        case SquadMark::Death:
            e.GSquadDeathToday = true;
            e.GSquadDeadIndex = n;
            if (n == m_s.GWingmanIndex) e.GWingmanDied = true;
            break;
        case SquadMark::Returned:
            e.GSquadReturnedToday = true;
            e.GSquadReturnedIndex = n;
            break;
        case SquadMark::Recovered: e.GSquadRecoveredIndex = n; break;
        case SquadMark::Replaced:
            e.GSquadTransferInToday = true;
            e.GSquadTransferInIndex = n;
            break;
        case SquadMark::Leave: e.GSquadLeaveToday = true; break;
        case SquadMark::Missing:
            e.GSquadMissingToday = true;
            e.GSquadMissingIndex = n;
            break;
        case SquadMark::Injury:
            e.GSquadInjuryToday = true;
            e.GSquadInjuredIndex = n;
            break;
        case SquadMark::None: break;
        }
    }

    // Pass 1: what was pending from earlier days.
    void settle(int n) {
        // Repeats so that a rule without a draw can lead on to another. RETURNING becomes
        // IN_SERVICE, which has no rule, and the loop ends. PRESUMED_DEAD becomes KIA and marks a
        // death, which in turn holds back the KIA rules, so he is not replaced on the same day.
        while (true) {
            const SettleRule* rule = settleRuleFor(status(n));
            if (!rule) return;
            const bool drawn = rule->d5From != 0;
            if (drawn) rule = drawnSettleRule(status(n), d5());
            // Without a new pilot the member stays KIA and nothing is marked, so a later day can
            // try again.
            if (rule->mark == SquadMark::Replaced && !replace(n)) return;
            status(n) = rule->newStatus;
            ++count(rule->counts);
            mark(rule->mark, n);
            // One draw a day: a missing man who rolls 6 stays RETURNING until the next update.
            if (drawn) return;
        }
    }

    // The first rule of `s` that may run today, or none.
    const SettleRule* settleRuleFor(const std::string& s) const {
        for (const SettleRule& rule : settleRules()) {
            if (rule.status != s) continue;
            // Judged on the first row of the status alone, so all rows of one status must carry
            // the same flag. A death marked for an earlier member also stops the replacement of
            // later ones.
            if (rule.onlyWithoutDeathToday && m_q.events.GSquadDeathToday) return nullptr;
            return &rule;
        }
        return nullptr;
    }

    static const SettleRule* drawnSettleRule(const std::string& s, int die) {
        for (const SettleRule& rule : settleRules()) {
            if (rule.status == s && die >= rule.d5From && die <= rule.d5To) return &rule;
        }
        // Reached only if the rows of a drawn status leave a gap in 1 to 6.
        throw std::logic_error("no settle rule for " + s + " and " + std::to_string(die));
    }

    const Recruits& recruits() {
        if (!m_recruits) {
            // Nation names become file names: one that could leave the data folder is refused.
            if (!WinPath::isBareName(m_s.GPlayerNation))
                throw SquadUpdateFailure("the nation is not a plain name: " + m_s.GPlayerNation);
            Recruits files;
            const std::string& dir = m_s.GCampaignDataDir;
            files.ranks = readOrFail(readRankTitles(dir, m_s.GPlayerSquadron, m_s.GPlayerNation));
            // An empty rank list is a failure, because replace clamps to the range 1 to the number
            // of ranks, which needs at least one.
            if (files.ranks.empty()) throw SquadUpdateFailure("the rank file of " + m_s.GPlayerNation + " holds no rank");
            files.firstNames = readOrFail(readNameListFile(dir + m_s.GPlayerNation + "FirstNames.txt"));
            files.lastNames = readOrFail(readNameListFile(dir + m_s.GPlayerNation + "LastNames.txt"));
            // Stored only after all three files were read, so the cache is never half filled.
            m_recruits = std::move(files);
        }
        return *m_recruits;
    }

    // Gives 1 to count and needs a count of at least 1, hence the check for empty lists in
    // replace.
    int drawPosition(int count) { return roundDraw(r() * (count - 1) + 1); }

    // A new pilot takes the place of the killed member at n; false when the
    // name lists hold no name to give him.
    bool replace(int n) {
        const Recruits& files = recruits();
        if (files.firstNames.empty() || files.lastNames.empty()) {
            m_ctx.log.warning("No replacement pilot for position " + std::to_string(n) + ": the " +
                              m_s.GPlayerNation + " name lists hold no names");
            return false;
        }
        const SquadronClassRow& quality = squadronClassRow(m_s.GSquadronClass);
        // Example: with 8 ranks the draw gives 1 to 6, and the Elite bonus of 2 moves it to 3 to
        // 8; an Average squadron, with no bonus, never draws the top two.
        const int ranks = static_cast<int>(files.ranks.size());
        // A file of fewer than three ranks would draw outside it.
        const int position = std::clamp(roundDraw(r() * (ranks - 3) + 1) + quality.rankBonus, 1, ranks);
        m_q.ranks[at(n)] = files.ranks[at(position - 1)];
        m_q.firstNames[at(n)] = files.firstNames[at(drawPosition(static_cast<int>(files.firstNames.size())) - 1)];
        m_q.lastNames[at(n)] = drawLastName(files.lastNames);
        m_q.claims[at(n)] = "0";
        int kills = quality.killsMost;
        // Elite gives 8 less 0 to 5, so 3 to 8 kills. A spread of 0 uses up no random number.
        if (quality.killsSpread > 0) kills -= roundDraw(quality.killsSpread * r());
        m_q.kills[at(n)] = std::to_string(kills);
        return true;
    }

    // Redrawn while it clashes with a squad member's (the departing one's
    // included); the name of the 151st clash is kept.
    std::string drawLastName(const std::vector<std::string>& names) {
        int clashes = 0;
        // The limit on clashes ends the loop even when every name on the list is already taken in
        // the squad.
        while (true) {
            const std::string& name = names[at(drawPosition(static_cast<int>(names.size())) - 1)];
            bool clash = false;
            for (int m = 1; m <= m_q.size && !clash; ++m) clash = m_q.lastNames[at(m)] == name;
            if (!clash || ++clashes > MAX_NAME_CLASHES) return name;
        }
    }

    // Members on leave, returning or presumed dead are not skipped here; the tests cannot change
    // their status, as that needs IN_SERVICE.
    bool skipsTheDay(int n) {
        const SquadEventRecord& e = m_q.events;
        if (n == e.GSquadTransferInIndex || n == e.GSquadRecoveredIndex || n == e.GSquadReturnedIndex) return true;
        return status(n) == MISSING || status(n) == KIA || status(n) == INJURED;
    }

    bool skillTest(SkillDraw draw, int h) {
        // Holds only at the very top of the draw: for h = 4 it needs 5, so r above 0.875. The
        // other form holds far more often, at h = 4 in 80 of 100 cases, and never at h = 20.
        if (draw == SkillDraw::RoundAboveSkill) return roundDraw(h * r() + 1) > h;
        return vb::Int(20 * r()) + 1 > h;
    }

    // Pass 2: the day's events for one member.
    void liveTheDay(int n) {
        if (skipsTheDay(n)) return;
        const int kills = number(m_q.kills, n, "kills");
        // Experience raises skill: no kills add 1, and 3 kills add 1 to 7.
        const int h = std::min(squadronClassRow(m_s.GSquadronClass).baseSkill + roundDraw(kills * r() * 2 + 1),
                               MAX_SKILL);
        for (const StatusTest& test : statusTests()) {
            if (count(test.limitedBy) >= test.limit) continue;
            const bool skillHolds = skillTest(test.skill, h);
            // Rolled even when the skill test has failed, so each test that runs uses two random
            // numbers.
            const bool dieHolds = roll(test.die) > test.dieAbove;
            if (!skillHolds || !dieHolds || status(n) != IN_SERVICE) continue;
            status(n) = test.newStatus;
            ++count(test.limitedBy);
            mark(test.mark, n);
            // A member whose status changed neither lodges nor settles a claim today.
            return;
        }
        lodgeClaim(n, h);
        resolveClaim(n, h);
    }

    void lodgeClaim(int n, int h) {
        if (m_counts.claimsLodged >= MAX_CLAIMS_A_DAY) return;
        const int v = vb::Int(15 * r()) + 1;
        // The die is rolled only for a member in service with h above v. For h = 10 that is 9 of
        // 15 values, then 1 chance in 10 for the 6, about 6 in 100 overall.
        const bool lodged = status(n) == IN_SERVICE && h > v && d5() == 6;
        if (!lodged) return;
        m_q.claims[at(n)] = std::to_string(number(m_q.claims, n, "claims") + 1);
        ++m_counts.claimsLodged;
        m_q.events.GSquadClaimsCount = m_counts.claimsLodged;
        m_q.events.GSquadClaimsLodged = true;
    }

    // A member keeps up to two claims pending; from the third one is settled.
    void resolveClaim(int n, int h) {
        // Read after lodgeClaim, so a claim lodged today can be the third that opens the way to a
        // decision.
        const int pending = number(m_q.claims, n, "claims");
        if (pending <= 2) return;
        const int g = vb::Int(12 * r()) + 1;
        if (status(n) == KIA || status(n) == PRESUMED_DEAD || h <= g) return;
        // The claim leaves the pending ones whether or not it is confirmed; a d5 of 4 or more, an
        // even chance, then turns it into a kill.
        m_q.claims[at(n)] = std::to_string(pending - 1);
        if (d5() < 4) return;
        m_q.kills[at(n)] = std::to_string(number(m_q.kills, n, "kills") + 1);
        ++m_counts.killsConfirmed;
        m_q.events.GSquadKillsCount = m_counts.killsConfirmed;
        m_q.events.GSquadKillsConfirmed = true;
    }

    std::string rosterLine(int n) const {
        const size_t i = at(n);
        // Qualified because this method hides the free function of the same name.
        return qel::rosterLine(
            {m_q.ranks[i], m_q.firstNames[i], m_q.lastNames[i], m_q.claims[i], m_q.kills[i], m_q.status[i]});
    }

    AppContext& m_ctx;
    // Const, so the day's changes can go only through m_q.
    const SharedState& m_s;
    Squad& m_q;
    DayCounts m_counts;
    int m_unused = 0;
    std::optional<Recruits> m_recruits;
};

} // namespace

void UpdateSquadMembers(AppContext& ctx) {
    Squad squad = takeSquad(ctx.state);
    try {
        SquadDay(ctx, squad).run();
    } catch (const std::exception& e) {
        ctx.log.error(std::string("Problem updating squadron members, the squad is left as it was: ") + e.what());
        ctx.ui.messageBox("Warning: Problem updating squadron members!", BoxButtons::Ok, BoxIcon::None);
        return;
    }
    // Reached only when the whole day ran without an exception.
    putSquad(ctx.state, squad);
}

} // namespace qel
