#pragma once
// What the enemy flight builders share: the draw of an enemy squadron posted
// on the campaign date, the CFS3 variant it flies (installed, and where it
// can be not flown by another enemy squadron of the mission), the aircraft's
// performance, the flight's size, its elements and the failure report.
//
// A flight goes into the mission whole or not at all: its lines, its report
// line and its element numbers are held in a PendingFlight until it is
// closed, so a failure part-way leaves the mission as it was.

#include "data/lat_long_text.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;
struct MissionGeneratorState;
struct SharedState;
class PendingFlight;

enum class EnemyBuilder { Sweep, AttackOrDefence, Bomber };

// How each builder takes the shared steps, and its failure report.
struct EnemyBuilderRule {
    int row;
    EnemyBuilder builder;
    // Draws of a squadron before the builder gives up on aircraft that fail their check.
    int maxDraws;
    // The variant is entered in the mission's list before its check (and
    // stays there when the check turns it down), instead of after it.
    bool pairBeforeCheck;
    // Ace keys are counted into GEnemyFlightAceCount after the formation
    // opens (the sweep), instead of stored inside the draw and not counted.
    bool countsAceKeys;
    // A posting file without a period after today is told in a box first.
    bool boxesMissingPeriod;
    // Added to the generator report before the failure report when the
    // squadron list is empty; empty for none.
    std::string_view noSquadsReport;
    // The failure report: the box (only while GShowNonCriticalErrors) and the
    // "??" log line.
    std::string_view failureBox;
    std::string_view failureLog;
};

extern const std::array<EnemyBuilderRule, 3> ENEMY_BUILDER_RULES;
const EnemyBuilderRule& enemyBuilderRule(EnemyBuilder builder);

// A route position that cannot be read ends the flight being built: throws
// std::runtime_error, which the builder reports as its failure.
void requireRoutePosition(LatLongFault fault);

inline constexpr std::string_view NO_ENEMY_PERIOD_TEXT = "No matching enemy squadron location";

// The turn before landing, metres.
inline constexpr int ENEMY_APPROACH_ALTITUDE = 500;

// What a squadron selection leaves in the shared state, kept while another
// squadron is chosen (the escort of a bomber flight).
struct EnemySquadronChoice {
    std::string squadron, region, fieldName, fieldKey, craftBase, craftVariant, defaultSkin, skinType;
    std::string aceCraft, aceSkin, unitName, quality;
    std::array<std::string, 11> aceKeys;
    int skill = 2;

    static EnemySquadronChoice fromState(const SharedState& s, const MissionGeneratorState& g);
    void toState(SharedState& s, MissionGeneratorState& g) const;
};

class EnemyFlightSetup {
public:
    // The builders called in a loop start each call with EnemyFlightsExhausted clear.
    EnemyFlightSetup(AppContext& ctx, MissionGeneratorState& generator, EnemyBuilder builder);

    // True, after the builder's report line for it and the failure report,
    // when its squadron list is empty.
    bool reportEmptyList(int count);

    enum class Selection {
        Settled,   // GEnemySquadron, its posting and GEnemyCraftVariant describe the flight
        Failed,    // reported (the box of a missing period included); no flight
    };
    // Steps 1 to 3: draws from entries 1..count of `list` until a squadron's
    // variant passes the aircraft check.
    Selection selectSquadron(const std::vector<std::string>& list, int count);

    // The ace keys of the posting taken last, up to the first "NULL" or
    // "Null", into GEnemyFlightAceKeys; counted when the builder counts them.
    void takeAceKeys();

    // The performance of GEnemyCraftVariant, or the fall-back speeds.
    // Returns false when the type was not found.
    bool readPerformance();

    // Int(GEnemyAirActivity x Rnd + 3), at most GAirActivityOption + 1, at least 2.
    int flightSize();

    // The hidden formation head of the flight (its skill EnemySkill unless
    // given) and its `size` units.
    void writeHead(PendingFlight& flight, std::string_view directive, int payload, int skill = 0) const;
    void writeUnits(PendingFlight& flight, int size, int payload) const;
    // The turn over the field's second point at 500 m and the landing.
    void writeHomeLegs(PendingFlight& flight) const;

    // The builder's failure report; the attack, defence and bomber builders
    // also end their loops.
    void reportFailure();

private:
    enum class PeriodRead { Taken, NoPeriod, Bad };
    PeriodRead readPeriod(const std::string& squadron);

    AppContext& m_ctx;
    MissionGeneratorState& m_generator;
    const EnemyBuilderRule& m_rule;
    std::array<std::string, 10> m_aceKeys;
};

} // namespace qel
