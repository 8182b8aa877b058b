/*
 * Writes the enemy sweep as one or two flights that circle a patrol triangle many times and then
 * fly home. BuildEnemyFighterFlights first clears the ace flight's state, then passes a chain of
 * early exits before it settles a squadron and commits each flight in turn. writeRoute serves both
 * flights: it has the patrol geometry leave positions in the generator state and turns them into
 * waypoints straight away, before the next geometry call. The second flight reuses the squadron,
 * field and performance the first left in shared state, so nothing between them may select
 * another.
 */
#include "enemy/enemy_sweep.h"

#include "data/airfields_file.h"
#include "data/mission_brief_state.h"
#include "enemy/enemy_flight_setup.h"
#include "enemy/enemy_skin_calls.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "data/mission_type.h"
#include "missiongen/other_friendly_flights.h"
#include "missiongen/patrol_geometry.h"
#include "platform/random.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <exception>
#include <stdexcept>

namespace qel {

namespace {

constexpr int SWEEP_YEAR_OF_LOW_GATE = 1918;
// Half sizes of the patrol triangles, degrees.
constexpr double TARGET_PATROL_SIZE = 0.05;
constexpr double HOME_PATROL_SIZE = 0.04;
// Draws of the route up to this one patrol round the player's route point.
constexpr int LAST_ROUTE_POINT_CHOICE = 5;
// Rounds of each loop: flight #1, flight #2.
constexpr int TARGET_LOOPS[2] = {9, 4};
// Indexed by flight, first then second. A home round has two turns, so these give 10 and 12
// waypoints; a target round has three, so 9 and 4 give 27 and 12.
constexpr int HOME_LOOPS[2] = {5, 6};
// Flight #2 over the home field flies this much above flight #1.
constexpr int SECOND_HOME_FLIGHT_RISE = 50;

// Int cuts down, so Rnd 0 gives 1 and Rnd 0.99 gives 10, with ten equally likely results.
int draw10(Random& random) { return vb::Int(vb::rndTimes(random.Rnd(), 10) + 1.0f); }

} // namespace

EnemySweep::EnemySweep(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                       EnemySkinCalls& skins, char decimalSeparator)
    : m_ctx(ctx), m_brief(brief), m_generator(generator), m_skins(skins), m_separator(decimalSeparator) {}

// A mission without a target returns before the draw and uses up no random number. Otherwise 8
// draws in 10 open the gate, and 9 in 10 in 1918: a 2 passes in that year only.
bool EnemySweep::gateOpen() {
    if (m_brief.NoTargetMission) return true;
    const int r = draw10(m_ctx.random);
    return r > 2 || (m_ctx.state.GYear == SWEEP_YEAR_OF_LOW_GATE && r > 1);
}

void EnemySweep::BuildEnemyFighterFlights() {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    // Unless flight #1 is built the ace flight has nothing to fly.
    s.GEnemyFlightAceCount = 0;
    // Both resets stand before the first return, so a sweep that is not flown cannot leave an
    // earlier call's ace count or craft behind.
    s.GEnemyAceCraft[1] = "NULL";
    if (s.GMissionType == LONE_WOLF_MISSION) return;

    EnemyFlightSetup setup(m_ctx, g, EnemyBuilder::Sweep);
    if (setup.reportEmptyList(s.GEnemyFighterSquadCount)) return;
    // Tested after the empty list, so a mission with no enemy fighters makes no draw here.
    if (!gateOpen()) return;

    g.EnemyDirective = std::string(ENEMY_SWEEP_DIRECTIVE);
    try {
        if (setup.selectSquadron(s.GEnemyFighterSquads, s.GEnemyFighterSquadCount) !=
            EnemyFlightSetup::Selection::Settled)
            return;
        // No field: no flight, quietly; the variant stays entered.
        ReadEnemyField(m_ctx);
        if (s.EnemyFieldMissing) return;

        PendingFlight first(g);
        setup.writeHead(first, g.EnemyDirective, 0);
        const int size = setup.flightSize();
        first.logLine = "Enemy Flight #1: " + s.GEnemySquadron + " " + std::to_string(size) + " Aircraft";
        setup.takeAceKeys();
        // Comes after takeAceKeys so that the zero is what remains. Unreadable performance or an
        // aircraft that takes no aces costs the ace flight, but the sweep itself goes on.
        if (!setup.readPerformance() || s.GAircraftMaxAces == 0) s.GEnemyFlightAceCount = 0;
        // Lowered for the rest of the mission: the ace flight reads it too.
        if (m_brief.EnemyFlightAltitude > s.GFlightCeiling)
            m_brief.EnemyFlightAltitude = s.GFlightCeiling - SWEEP_CEILING_MARGIN;
        setup.writeUnits(first, size, 0);
        first.text += routeLine(first.routeId());
        writeRoute(setup, first, false);
        first.close();
        // Committed before the second flight is begun: if that one fails, this one stays in the
        // mission.
        first.commit(m_brief, g);
        m_skins.InstallEnemySquadronSkin();

        if (s.GYear < SECOND_SWEEP_FROM) return;
        // The same squadron, aircraft and skin: nothing is drawn or checked again.
        PendingFlight second(g);
        setup.writeHead(second, g.EnemyDirective, 0);
        const int secondSize = setup.flightSize();
        second.logLine = "Enemy Flight #2: " + s.GEnemySquadron + " " + std::to_string(secondSize) + " Aircraft";
        setup.writeUnits(second, secondSize, 0);
        second.text += routeLine(second.routeId());
        writeRoute(setup, second, true);
        second.close();
        second.commit(m_brief, g);
    } catch (const std::exception&) {
        setup.reportFailure();
    }
}

// Appends to the flight's text and leaves closing and committing to the caller. In the three loops
// below the first turn of a round is not warpable and the others are.
void EnemySweep::writeRoute(const EnemyFlightSetup& setup, PendingFlight& flight, bool secondFlight) {
    const SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    const int speed = s.GFlightSpeed2;
    const int which = secondFlight ? 1 : 0;
    PatrolGeometry geometry(g, m_brief, s, m_ctx.random, m_separator);
    const auto turn = [&](bool warpable, const std::string& lat, const std::string& lon, int alt) {
        flight.text += waypointLine(waypointPoint("turn", speed, warpable, lat, lon, alt));
    };

    if (m_brief.NoTargetMission) {
        // Over the home field both flights circle the same centre, so the second is set apart in
        // height: 3000 for the first means 3050 for the second.
        const int alt = m_brief.EnemyFlightAltitude + (secondFlight ? SECOND_HOME_FLIGHT_RISE : 0);
        requireRoutePosition(geometry.JitterHomePosition());
        turn(true, g.JitterLatText, g.JitterLonText, alt);
        // The half sizes must be in the generator state before the call, which is given only the
        // centre.
        g.PatrolHalfWidth = HOME_PATROL_SIZE;
        g.PatrolHalfHeight = HOME_PATROL_SIZE;
        requireRoutePosition(geometry.PatrolTriangle(s.GHomeFieldLat, s.GHomeFieldLon));
        // Runs back and forth between two corners; the third is not flown.
        for (int i = 0; i < HOME_LOOPS[which]; ++i) {
            turn(false, g.Patrol1LatText, g.Patrol1LonText, alt);
            turn(true, g.Patrol2LatText, g.Patrol2LonText, alt);
        }
    } else {
        const int alt = m_brief.EnemyFlightAltitude;
        g.PatrolHalfWidth = TARGET_PATROL_SIZE;
        g.PatrolHalfHeight = TARGET_PATROL_SIZE;
        // Draws 1 to 5 of 10, so half the flights patrol the route point. The draw is made anew
        // for the second flight, and the two may end up in different places.
        if (draw10(m_ctx.random) <= LAST_ROUTE_POINT_CHOICE) {
            requireRoutePosition(geometry.PatrolTriangleAtPoint());
            for (int i = 0; i < TARGET_LOOPS[which]; ++i) {
                turn(false, g.Patrol1LatText, g.Patrol1LonText, alt);
                // The route point itself stands in for corner 2, so the flight passes over it in
                // every round.
                turn(true, g.Waypoint1LatText, g.Waypoint1LonText, alt);
                turn(true, g.Patrol3LatText, g.Patrol3LonText, alt);
            }
        } else {
            // This branch enters over a shifted target position before circling; the route point
            // branch goes straight into its first round.
            requireRoutePosition(geometry.JitterTargetPosition());
            turn(true, g.JitterLatText, g.JitterLonText, alt);
            requireRoutePosition(geometry.PatrolTriangleAtTarget());
            for (int i = 0; i < TARGET_LOOPS[which]; ++i) {
                turn(false, g.Patrol1LatText, g.Patrol1LonText, alt);
                turn(true, g.Patrol2LatText, g.Patrol2LonText, alt);
                turn(true, g.Patrol3LatText, g.Patrol3LonText, alt);
            }
        }
    }
    setup.writeHomeLegs(flight);
}

} // namespace qel
