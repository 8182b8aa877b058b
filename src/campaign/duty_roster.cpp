/*
 * Draws the next flight's roster into the shared state and builds the text shown for it. A draw
 * first clears the counts, texts and headings, then tries for an ace flight, plans the size of the
 * player's flight, and writes the player, his wingman and the squad mates. GFlightSize changes
 * meaning on the way: it begins as the planned number of mates, loses the wingman, and ends as the
 * number really placed with him counted in. The text is joined from the headings and the state, so
 * it shows what the last draw left.
 */
#include "duty_roster.h"

#include "campaign/squad_update_tables.h"
#include "data/aces_file.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <cmath>
#include <string>
#include <vector>

namespace qel {

namespace {

constexpr const char* CRLF = "\r\n";
constexpr int ROSTER_POSITIONS = 50;  // the squad arrays' last position
constexpr int MOST_IN_FLIGHT = 7;
constexpr int FEWEST_IN_FLIGHT = 2;
constexpr int MOST_IN_BOMBER_FLIGHT = 4;
constexpr int ACE_FLIGHT_CHANCE_ABOVE = 20;  // of 100: an ace flight 80 times in 100

// Where a draw stands, for the error text: the stage number ("" before the
// first), the ace being drawn and how many aces fly.
struct DrawProgress {
    int stage = 0;
    int onDutyCheck = 0;
};

std::string errorText(const SharedState& s, const DrawProgress& at) {
    return "DutyRoster Errors: GNumAcesOnDuty " + std::to_string(s.GNumAcesOnDuty) +
           " OnDutyCheck:" + std::to_string(at.onDutyCheck) + " C=" + (at.stage ? std::to_string(at.stage) : "");
}

std::string fullName(const std::string& first, const std::string& last) { return first + " " + last; }

bool inService(const SharedState& s, int position) { return s.GSquadStatus[size_t(position)] == IN_SERVICE; }

// The aces' own flight. Picks are drawn among the aces alive and not yet
// picked, so no dead ace flies, none flies twice, and the count never asks
// for more aces than there are.
void drawAceFlight(SharedState& s, Random& random, DutyRosterHeadings& headings, DrawProgress& at) {
    // Drawn before the other conditions are tested, so this draw is used up even in a squadron
    // without aces. It becomes a number from 1 to 100, and 21 or more passes.
    const bool chance = vb::Int(double(random.Rnd()) * 100 + 1) > ACE_FLIGHT_CHANCE_ABOVE;
    if (s.GSquadAceCount <= 0 || s.GAircraftFormationFlag <= 0 || !chance) return;

    std::vector<int> alive = activeAceSlots(s);
    // Halves round to the even number: a draw of 0.5 with GAircraftMaxAces at 5 gives 2.5 and so 2
    // aces. The result can be 0 although the chance succeeded; the player's flight is then Flight
    // 1.
    int aces = int(vb::roundHalfEven(double(random.Rnd()) * s.GAircraftMaxAces));
    if (aces > s.GSquadAceCount) aces = s.GSquadAceCount;
    if (aces > int(alive.size())) aces = int(alive.size());
    if (aces < 0) aces = 0;
    s.GNumAcesOnDuty = aces;
    if (aces > 0)
        headings.FirstFlightHeading = "Flight 1  (" + std::to_string(aces + 2) + " Pilots)" + CRLF + CRLF;

    at.stage = 1;
    std::vector<int> picks;
    at.stage = 2;
    for (int i = 1; i <= aces; ++i) {
        at.onDutyCheck = i;
        const int left = int(alive.size());
        // With alive holding slots 2, 5 and 7, a draw of 0.4 gives 0.4 * 3 + 1 = 2.2, so d is 2
        // and slot 5 is picked; erasing it leaves 2 and 7 for the next ace.
        int d = vb::Int(double(random.Rnd()) * left + 1);
        if (d > left) d = left;
        picks.push_back(alive[size_t(d - 1)]);
        alive.erase(alive.begin() + (d - 1));
    }

    at.stage = 3;
    for (size_t k = 1; k <= picks.size(); ++k) {
        const size_t slot = size_t(picks[k - 1]);
        // These arrays fill from 1, and entries past GNumAcesOnDuty are not cleared here, so the
        // count tells which names belong to this draw.
        s.GDutyAceFirstNames[k] = s.GSquadAceFirstNames[slot];
        s.GDutyAceLastNames[k] = s.GSquadAceLastNames[slot];
        s.GAceFlightText += fullName(s.GSquadAceFirstNames[slot], s.GSquadAceLastNames[slot]) + CRLF;
        s.GDutyAceLastName = s.GSquadAceLastNames[slot];
    }
    if (!s.GAceFlightText.empty()) s.GAceFlightText += std::string("and two accompanying wingmen") + CRLF;
}

int plannedFlightSize(const SharedState& s, Random& random) {
    // An activity of 6 and a draw of 0.5 give 5, which a bomber squadron cuts to 4. The test for
    // formation flag 0 has to come after the minimum, which would otherwise raise its 0 to 2.
    int size = vb::Int(double(s.GFriendlyAirActivity) * double(random.Rnd()) + 2);
    if (size > MOST_IN_FLIGHT) size = MOST_IN_FLIGHT;
    if (size < FEWEST_IN_FLIGHT) size = FEWEST_IN_FLIGHT;
    if (s.GSquadronRole == "Bomber" && size > MOST_IN_BOMBER_FLIGHT) size = MOST_IN_BOMBER_FLIGHT;
    if (s.GAircraftFormationFlag == 0) size = 0;
    return size;
}

// Places squad mates in roster order from `position` on, until `stopAt`
// are placed in all; `position` is left after the last place examined, so
// a second pass goes on from there.
class Placing {
public:
    Placing(SharedState& s, int wingmanFlies) : m_s(s), m_w(wingmanFlies) {}

    // stopAt is a total over both passes: after pass(2), pass(4) adds at most two more. Fewer are
    // placed when the roster runs out first.
    void pass(int stopAt) {
        while (m_placed < stopAt && m_position <= m_s.GSquadronPilotsNum) {
            const int p = m_position++;
            if (!inService(m_s, p) || p == m_s.GWingmanIndex) continue;
            ++m_placed;
            // A wingman in service holds slot 1 of the flight arrays, so the mates start at 2
            // then, otherwise at 1.
            const size_t slot = size_t(m_placed + m_w);
            m_s.GFlightFirstNames[slot] = m_s.GSquadFirstNames[size_t(p)];
            m_s.GFlightLastNames[slot] = m_s.GSquadLastNames[size_t(p)];
            m_s.GDutyRosterText += fullName(m_s.GSquadFirstNames[size_t(p)], m_s.GSquadLastNames[size_t(p)]) + CRLF;
        }
    }
    int placed() const { return m_placed; }

private:
    SharedState& m_s;
    int m_w;
    int m_position = 1;
    int m_placed = 0;
};

} // namespace

std::optional<std::string> drawDutyRoster(SharedState& s, Random& random, DutyRosterHeadings& headings) {
    DrawProgress at;
    s.GNumAcesOnDuty = 0;
    s.GFlightSize = 0;
    s.GAceFlightText.clear();
    s.GDutyRosterText.clear();
    headings = {};

    drawAceFlight(s, random, headings, at);
    s.GFlightSize = plannedFlightSize(s, random);

    at.stage = 4;
    // Positions the squad arrays cannot hold are a damaged dossier, not a roster.
    if (s.GWingmanIndex < 1 || s.GWingmanIndex > ROSTER_POSITIONS || s.GSquadronPilotsNum < 0 ||
        s.GSquadronPilotsNum > ROSTER_POSITIONS)
        return errorText(s, at);

    const size_t wingman = size_t(s.GWingmanIndex);
    const int w = inService(s, s.GWingmanIndex) ? 1 : 0;
    if (w == 1) {
        // The wingman takes one of the planned places: 5 planned leaves 4 mates, and the heading's
        // 4 + 1 + 1 makes 6 pilots, the same as 5 + 0 + 1 without him.
        --s.GFlightSize;
        if (s.GFlightSize < 1) s.GFlightSize = 1;
    }

    std::string& heading = s.GNumAcesOnDuty > 0 ? headings.SecondFlightHeading : headings.FirstFlightHeading;
    heading = std::string(s.GNumAcesOnDuty > 0 ? "Flight 2  (" : "Flight 1  (") +
              std::to_string(s.GFlightSize + w + 1) + " Pilots)" + CRLF + CRLF;

    const std::string player = fullName(s.GPlayerFirstName, s.GPlayerLastName);
    auto wingmanLine = [&] {
        if (w == 1) {
            s.GDutyRosterText += fullName(s.GSquadFirstNames[wingman], s.GSquadLastNames[wingman]) + " -- (Wingman)" + CRLF;
            s.GFlightFirstNames[1] = s.GSquadFirstNames[wingman];
            s.GFlightLastNames[1] = s.GSquadLastNames[wingman];
        } else {
            s.GDutyRosterText += "** Wingman " + s.GSquadStatus[wingman] + " **" + CRLF;
        }
    };

    Placing placing(s, w);
    if (s.GRankLevel == 1) {
        s.GDutyRosterText += player + " (Player - Flight Leader)" + CRLF;
        wingmanLine();
        placing.pass(s.GFlightSize);
    } else if (s.GRankLevel > s.GFlightSize) {
        placing.pass(s.GFlightSize);
        s.GDutyRosterText += player + " (Player)" + CRLF;
        wingmanLine();
    } else {
        // GRankLevel is the player's place among the mates: at 3 with 4 to place, two go above
        // him, then come his line and the wingman's, then the other two.
        placing.pass(s.GRankLevel - 1);
        s.GDutyRosterText += player + " (Player)" + CRLF;
        wingmanLine();
        placing.pass(s.GFlightSize);
    }
    s.GFlightSize = placing.placed() + w;
    return std::nullopt;
}

std::string dutyRosterText(const SharedState& s, const DutyRosterHeadings& headings) {
    // Without an ace flight the ace text and the second heading are empty, which leaves the first
    // heading, a line break and the roster.
    return headings.FirstFlightHeading + s.GAceFlightText + CRLF + headings.SecondFlightHeading + s.GDutyRosterText;
}

bool DutyRoster(AppContext& ctx, DutyRosterHeadings& headings, DutyRosterView& view) {
    ctx.random.Randomize();
    if (std::optional<std::string> failure = drawDutyRoster(ctx.state, ctx.random, headings)) {
        ctx.ui.messageBox(*failure, BoxButtons::Ok, BoxIcon::Critical);
        return false;
    }
    view.setDutyRosterText(dutyRosterText(ctx.state, headings));
    return true;
}

void DisplayDutyRoster(const SharedState& s, const DutyRosterHeadings& headings, DutyRosterView& view) {
    view.setDutyRosterText(dutyRosterText(s, headings));
}

} // namespace qel
