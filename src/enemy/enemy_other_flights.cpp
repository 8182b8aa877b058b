/*
 * Builds one enemy fighter flight, or one bomber flight with or without an escort, and adds it to
 * the mission. Both builders settle a squadron, read its field, pick a target and draw an
 * altitude, then gather the flight's text in a local PendingFlight that is handed over at commit.
 * Squadron, field, performance and target pass between these steps through shared state, so the
 * order of calls matters: a later selection or reading replaces what an earlier one left. The
 * route helpers leave the triangle's corners in the generator state, and the waypoints are written
 * from there.
 */
#include "enemy/enemy_other_flights.h"

#include "data/airfields_file.h"
#include "data/mission_brief_state.h"
#include "data/mission_targets.h"
#include "enemy/enemy_flight_setup.h"
#include "enemy/enemy_skin_calls.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "missiongen/other_friendly_flights.h"
#include "missiongen/pending_flight.h"
#include "missiongen/patrol_geometry.h"
#include "platform/random.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

namespace qel {

namespace {

// Draws of the route up to this one start near the flight's own field.
constexpr int LAST_HOME_ROUTE_CHOICE = 6;
// The triangle a defending flight patrols over its target, by route.
constexpr double HOME_ROUTE_DEFENCE_SIZE = 0.06;
constexpr double TARGET_ROUTE_DEFENCE_SIZE = 0.05;
// Six turns alternate between two corners, which makes three rounds along one side of the
// triangle.
constexpr int DEFENCE_PATROL_TURNS = 6;

} // namespace

EnemyOtherFlights::EnemyOtherFlights(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                                     EnemySkinCalls& skins, char decimalSeparator)
    : m_ctx(ctx), m_brief(brief), m_generator(generator), m_skins(skins), m_separator(decimalSeparator) {}

// With Visual Basic's rounding, Rnd 0.4 gives 5 and a home route, Rnd 0.7 gives 8 and a target
// route. Because CInt rounds rather than cuts, the split is about 55 to 45, not 60 to 40.
bool EnemyOtherFlights::drawsTargetRoute() {
    return vb::CInt(static_cast<double>(vb::rndTimes(m_ctx.random.Rnd(), 10) + 1.0f)) > LAST_HOME_ROUTE_CHOICE;
}

// Knows nothing of the aircraft's ceiling: the callers compare the result with GFlightCeiling
// themselves, once the performance has been read.
int EnemyOtherFlights::drawAltitude() {
    const SharedState& s = m_ctx.state;
    // For a band of 1000 to 3000, Rnd 0.25 gives 0.25 x 2001 + 1000 = 1500.25, rounded to 1500.
    int altitude = vb::CInt(static_cast<double>(vb::rndTimes(m_ctx.random.Rnd(), s.GFlightAltMax - s.GFlightAltMin + 1) +
                                                static_cast<float>(s.GFlightAltMin)));
    // The share is taken of the whole altitude, not of the band, so an early flight can lie below
    // GFlightAltMin: 1500 becomes 975 with a minimum of 1000.
    if (s.GYear < FULL_ENEMY_ALTITUDE_FROM) altitude = vb::CInt(altitude * EARLY_ENEMY_ALTITUDE_SHARE);
    return altitude;
}

// PatrolTriangle is given the centre alone and the half sizes travel through the generator state,
// so they must be set before the call. A second triangle replaces the first one's corners:
// waypoints that need the old corners have to be written before it is laid.
void EnemyOtherFlights::patrolTriangle(double halfWidth, double halfHeight, std::string_view lat,
                                       std::string_view lon) {
    m_generator.PatrolHalfWidth = halfWidth;
    m_generator.PatrolHalfHeight = halfHeight;
    PatrolGeometry geometry(m_generator, m_brief, m_ctx.state, m_ctx.random, m_separator);
    requireRoutePosition(geometry.PatrolTriangle(lat, lon));
}

void EnemyOtherFlights::routeTriangle(bool nearHome, std::string_view lat, std::string_view lon) {
    MissionGeneratorState& g = m_generator;
    // East-west first, then north-south; small round the home field, large round the target.
    const auto halfSize = [&] {
        // One draw per side, so the triangle is seldom as wide as it is high. Rnd 0.5 gives 0.06
        // near home and 0.51 round the target; the added 0.01 keeps a side from shrinking to
        // nothing when Rnd is 0.
        const float rnd = m_ctx.random.Rnd();
        return nearHome ? vb::roundTo(static_cast<double>(rnd / 10.0f) + 0.01, 3)
                        : vb::roundTo(static_cast<double>(rnd) + 0.01, 3);
    };
    const double halfWidth = halfSize();
    const double halfHeight = halfSize();
    // Steps of 100 from 500 to 1500: Rnd 0.32 gives 3 and so 800. On a target route
    // ClimbOutAltitude is left as it was, so callers must not use it there.
    if (nearHome) g.ClimbOutAltitude = vb::CInt(static_cast<double>(vb::rndTimes(m_ctx.random.Rnd(), 10))) * 100 + 500;
    patrolTriangle(halfWidth, halfHeight, lat, lon);
}

// The returns before the PendingFlight leave the mission text untouched. Once it exists, an
// exception on the way to commit drops the gathered text with the local object, so no half-written
// flight is added.
void EnemyOtherFlights::BuildOtherEnemyFighterFlight() {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    EnemyFlightSetup setup(m_ctx, g, EnemyBuilder::AttackOrDefence);
    try {
        if (setup.reportEmptyList(s.GEnemyFighterSquadCount)) return;
        // Drawn ahead of the squadron and used much later. Moving this call would shift the random
        // numbers that the following draws receive.
        const bool nearTarget = drawsTargetRoute();
        if (setup.selectSquadron(s.GEnemyFighterSquads, s.GEnemyFighterSquadCount) !=
            EnemyFlightSetup::Selection::Settled)
            return;
        // No field or no target: this flight is given up, the next may fly.
        ReadEnemyField(m_ctx);
        if (s.EnemyFieldMissing) return;
        PickEnemyTarget(m_ctx, m_brief, "Fighter");
        if (m_brief.EnemyNoTarget) return;
        int altitude = drawAltitude();
        std::string directive;
        std::string word;
        // Two separate tests, not an either-or: were both flags set, defending would win, and with
        // neither the directive stays empty.
        if (m_brief.EnemyAttacking) directive = "strike", word = " attacking ";
        if (m_brief.EnemyDefending) directive = "sweep", word = " defending ";
        const int size = setup.flightSize();

        PendingFlight flight(g);
        setup.writeHead(flight, directive, 0);
        flight.logLine = "Enemy Fighter Flight " + s.GEnemySquadron + " Flying " + s.GFlightCraftBase +
                         " Flying out of " + s.GEnemyFieldName + " in " + s.GEnemySquadronRegion + " is" + word +
                         m_brief.EnemyTargetName + " " + std::to_string(size) + " Aircraft";
        // Must come before the ceiling test and the speeds below, which are to be those of this
        // squadron's aircraft.
        setup.readPerformance();
        // With a ceiling of 4500, a drawn 5000 becomes 4176, while 4400 stays as drawn.
        if (altitude > s.GFlightCeiling) altitude = s.GFlightCeiling - ENEMY_FIGHTER_CEILING_MARGIN;
        setup.writeUnits(flight, size, 0);
        flight.text += routeLine(flight.routeId());

        const std::string& targetLat = m_brief.EnemyTargetLatitude;
        const std::string& targetLon = m_brief.EnemyTargetLongitude;
        // The centre follows the drawn route: the target's position, or the flight's own field.
        if (nearTarget)
            routeTriangle(false, targetLat, targetLon);
        else
            routeTriangle(true, s.EnemyFieldLat, s.EnemyFieldLon);
        const int speed = s.GFlightSpeed2;
        // The one leg flown at GFlightSpeed1; the legs after it use GFlightSpeed2. Near home this
        // turn is also lower, at the climb-out altitude, and the drawn altitude is reached by the
        // target.
        flight.text += waypointLine(waypointPoint("turn", s.GFlightSpeed1, true, g.Patrol2LatText, g.Patrol2LonText,
                                                  nearTarget ? altitude : g.ClimbOutAltitude));
        flight.text += waypointLine(waypointPoint("allweapons", speed, false, targetLat, targetLon, altitude));
        if (m_brief.EnemyDefending) {
            // This size is half a triangle side and hides the number of aircraft of the same name
            // above. The new triangle may replace the route's corners, as the first turn has
            // already been written from them.
            const double size = nearTarget ? TARGET_ROUTE_DEFENCE_SIZE : HOME_ROUTE_DEFENCE_SIZE;
            patrolTriangle(size, size, targetLat, targetLon);
            // Turns 0, 2 and 4 go to corner 1 and are not warpable; turns 1, 3 and 5 go to corner
            // 2 and are. The third corner is not flown.
            for (int i = 0; i < DEFENCE_PATROL_TURNS; ++i) {
                const bool corner1 = i % 2 == 0;
                flight.text += waypointLine(waypointPoint("turn", speed, !corner1,
                                                          corner1 ? g.Patrol1LatText : g.Patrol2LatText,
                                                          corner1 ? g.Patrol1LonText : g.Patrol2LonText, altitude));
            }
        }
        setup.writeHomeLegs(flight);
        flight.close();
        flight.commit(m_brief, g);
        m_skins.InstallEnemySquadronSkin();
    } catch (const std::exception&) {
        setup.reportFailure();
    }
}

// Bombers are committed before the escort's text is begun, so a failure while writing the escort
// leaves the bombers in the mission without it.
void EnemyOtherFlights::BuildEnemyBomberFlight() {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    EnemyFlightSetup setup(m_ctx, g, EnemyBuilder::Bomber);
    try {
        if (setup.reportEmptyList(s.GEnemyBomberSquadCount)) return;
        const bool nearTarget = drawsTargetRoute();
        // The legs flown together, at the speed of the aircraft read last before this call.
        s.GEscortSpeed = s.GFlightSpeed2;
        // Rnd 0.3 rounds to 1 and asks for an escort, Rnd 0.7 rounds to 2 and does not. This is
        // only the wish: it still needs a listed fighter squadron and a settled selection.
        const bool escortWanted = vb::CInt(static_cast<double>(m_ctx.random.Rnd() + 1.0f)) == 1;
        if (setup.selectSquadron(s.GEnemyBomberSquads, s.GEnemyBomberSquadCount) !=
            EnemyFlightSetup::Selection::Settled)
            return;
        ReadEnemyField(m_ctx);
        if (s.EnemyFieldMissing) return;
        // Int cuts down: activity 3 with Rnd 0.9 gives 5.7 and so 5 bombers. Activity 6 with the
        // same draw gives 8, held to the maximum of 5.
        const int size = std::clamp(vb::Int(vb::rndTimes(m_ctx.random.Rnd(), s.GEnemyAirActivity) + 3.0f), 2,
                                    MAX_ENEMY_BOMBER_FLIGHT);
        setup.readPerformance();
        // A target file that cannot be read has been reported: no flight on
        // this call rather than one at another flight's target.
        const bool errorBefore = s.GMissionCreationError;
        // The error flag was noted beforehand so that a failure from an earlier part of the
        // mission does not cancel this flight.
        PickEnemyTarget(m_ctx, m_brief, "Bomber");
        if (!errorBefore && s.GMissionCreationError) return;
        if (m_brief.EnemyNoTarget) {
            m_ctx.ui.messageBox(NO_BOMBER_TARGET_TEXT, BoxButtons::Ok);
            return;
        }
        int altitude = drawAltitude();
        if (altitude > s.GFlightCeiling) altitude = s.GFlightCeiling - ENEMY_BOMBER_CEILING_MARGIN;

        PendingFlight bombers(g);
        setup.writeHead(bombers, "strike", 1);
        setup.writeUnits(bombers, size, 1);
        bombers.logLine = "Enemy Bomber Flight " + s.GEnemySquadron + " Flying " + s.GFlightCraftBase +
                          ". Flying out of " + s.GEnemyFieldName + " in " + s.GEnemySquadronRegion +
                          " is attacking " + m_brief.EnemyTargetName + " " + std::to_string(size) + " Aircraft";
        bombers.text += routeLine(bombers.routeId());

        // The escort, before the bombers' route names it.
        const EnemySquadronChoice bomberChoice = EnemySquadronChoice::fromState(s, g);
        std::optional<EnemySquadronChoice> escort;
        if (escortWanted && s.GEnemyFighterSquadCount > 0) {
            EnemyFlightSetup escortSetup(m_ctx, g, EnemyBuilder::Bomber);
            if (escortSetup.selectSquadron(s.GEnemyFighterSquads, s.GEnemyFighterSquadCount) ==
                EnemyFlightSetup::Selection::Settled)
                escort = EnemySquadronChoice::fromState(s, g);
            // Put back whether or not an escort was settled: the home legs, the log and the skin
            // that follow belong to the bombers.
            bomberChoice.toState(s, g);
        }

        const std::string& targetLat = m_brief.EnemyTargetLatitude;
        const std::string& targetLon = m_brief.EnemyTargetLongitude;
        if (nearTarget)
            routeTriangle(false, targetLat, targetLon);
        else
            routeTriangle(true, s.EnemyFieldLat, s.EnemyFieldLon);
        const int speed = s.GFlightSpeed2;
        // The escort joins at corner 3, the bombers' first turn, so with an escort that turn is
        // flown at full altitude even near home, and at the common speed. Without one the bombers
        // use their own speed and may still be climbing.
        if (escort) {
            const int together = s.GEscortSpeed;
            bombers.text += waypointLine(waypointPoint("turn", together, true, g.Patrol3LatText, g.Patrol3LonText, altitude));
            bombers.text += waypointLine(waypointPoint("bombing", together, true, targetLat, targetLon, altitude));
            // The escort's formation is written next, under the following number.
            bombers.text += waypointLine(waypointPoint("escortdetach", together, false, s.EnemyFieldLat2,
                                                       s.EnemyFieldLon2, altitude, bombers.formationId() + 1));
        } else {
            bombers.text += waypointLine(waypointPoint("turn", speed, true, g.Patrol3LatText, g.Patrol3LonText,
                                                       nearTarget ? altitude : g.ClimbOutAltitude));
            bombers.text += waypointLine(waypointPoint("bombing", speed, true, targetLat, targetLon, altitude));
        }
        setup.writeHomeLegs(bombers);
        bombers.close();
        // The commit must precede the escort's PendingFlight: the bombers' escortdetach names
        // formationId() + 1, which holds while no other flight takes a number in between.
        bombers.commit(m_brief, g);
        // Has to run before the escort's choice goes into shared state, as the installer reads the
        // squadron from there.
        m_skins.InstallEnemySquadronSkin();
        if (!escort) return;

        // The escort flies from the bombers' field; its own field and region name it in the report.
        escort->toState(s, g);
        s.GFlightRegion = escort->region;
        s.GEnemySquadronRegion = bomberChoice.region;
        PendingFlight flight(g);
        // The reverse of the bombers' + 1: if they are formation 7, they name 8 as their escort
        // and the escort names 7.
        const int bombersId = flight.formationId() - 1;
        setup.writeHead(flight, "escort", 1);
        const int escortSize = setup.flightSize();
        setup.readPerformance();
        // Starts from the bombers' altitude, already lowered for their own ceiling, and drops
        // further only for the escort's aircraft. Bombers at 4000 with an escort ceiling of 3900
        // give 3576.
        int escortAltitude = altitude;
        if (escortAltitude > s.GFlightCeiling) escortAltitude = s.GFlightCeiling - ENEMY_ESCORT_CEILING_MARGIN;
        setup.writeUnits(flight, escortSize, 1);
        flight.logLine = "Enemy Bomber Escort Flight " + s.GEnemySquadron + " Flying " + s.GFlightCraftBase +
                         ". Flying out of " + s.GEnemyFieldName + " in " + s.GFlightRegion +
                         " is escorting the above flight to " + m_brief.EnemyTargetName + " " +
                         std::to_string(escortSize) + " Aircraft";
        flight.text += routeLine(flight.routeId());
        const int escortSpeed = s.GFlightSpeed2;
        const int together = s.GEscortSpeed;
        if (nearTarget)  // no climb-out turn of its own: it starts at the altitude it escorts at
            flight.text += waypointLine(waypointPoint("turn", escortSpeed, false, g.Patrol2LatText, g.Patrol2LonText,
                                                      escortAltitude, bombersId));
        else
            flight.text += waypointLine(waypointPoint("turn", escortSpeed, true, s.EnemyFieldLat3, s.EnemyFieldLon3,
                                                      g.ClimbOutAltitude));
        // Attach, escortpoint and detach lie at the same three positions as the bombers' turn,
        // bombing and escortdetach, all at the common speed. Change one route and the other must
        // follow.
        flight.text += waypointLine(waypointPoint("escortattach", together, false, g.Patrol3LatText, g.Patrol3LonText,
                                                  escortAltitude, bombersId));
        // The rise applies to this waypoint alone: 3576 becomes 3651 on a home route and 3706 on a
        // target route.
        flight.text += waypointLine(waypointPoint("escortpoint", together, false, targetLat, targetLon,
                                                  escortAltitude + (nearTarget ? ESCORT_RISE_AT_TARGET
                                                                               : ESCORT_RISE_FROM_HOME),
                                                  bombersId));
        flight.text += waypointLine(waypointPoint("escortdetachfrom", together, false, s.EnemyFieldLat2,
                                                  s.EnemyFieldLon2, escortAltitude, bombersId));
        // The escort writes its own way home instead of calling writeHomeLegs: down to approach
        // altitude where it left the bombers, then a landing at the field they share.
        flight.text += waypointLine(
            waypointPoint("turn", escortSpeed, false, s.EnemyFieldLat2, s.EnemyFieldLon2, ENEMY_APPROACH_ALTITUDE));
        flight.text +=
            waypointLine(waypointPoint("landanywhere", escortSpeed, false, s.EnemyFieldLat, s.EnemyFieldLon, 0));
        flight.close();
        flight.commit(m_brief, g);
        m_skins.InstallEnemySquadronSkin();
    } catch (const std::exception&) {
        setup.reportFailure();
    }
}

} // namespace qel
