/*
 * Builds one extra enemy flight from the squadron, aces and altitude already in the shared state,
 * and adds it to the mission. The aircraft check and performance come first, then the ace names,
 * the formation head, the aces, the wingmen and a patrol route, all collected in a PendingFlight.
 * The commit near the end puts the flight into the mission, so an early return or an exception
 * before it adds nothing. The element lines shared with the other enemy builders come from
 * EnemyFlightSetup.
 */
#include "enemy/enemy_ace_flight.h"

#include "data/aces_file.h"
#include "data/flight_aircraft.h"
#include "data/mission_brief_state.h"
#include "enemy/enemy_flight_setup.h"
#include "enemy/enemy_skin_calls.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "missiongen/pending_flight.h"
#include "missiongen/other_friendly_squadron.h"
#include "missiongen/patrol_geometry.h"
#include "platform/runtime_log.h"
#include "platform/text_match.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace qel {

namespace {

constexpr std::string_view FAILURE_LOG = "No Squadron Aircraft available for Enemy Ace Flights at this moment in time!";
// Half size of the patrol triangle, degrees.
constexpr double ACE_PATROL_SIZE = 0.04;
// Patrol turns after the start point.
constexpr int TARGET_PATROL_TURNS = 12;
constexpr int HOME_PATROL_TURNS = 14;

} // namespace

std::string enemyAceType(std::string_view aceCraft, int ace) {
    // The list is the text searched and the variant the needle, letter case ignored.
    if (containsNoCase(UNNUMBERED_ACE_CRAFT, aceCraft)) return std::string(aceCraft);
    std::string stem(aceCraft);
    // The "1" of the mark gives way to the ace's number: "X_AC1" becomes "X_AC3" for ace 3. A
    // variant without the mark just gets the number at its end.
    if (const size_t at = findNoCase(stem, "_AC1"); at != std::string::npos) stem.replace(at, 4, "_AC");
    return stem + std::to_string(ace);
}

EnemyAceFlight::EnemyAceFlight(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                               EnemySkinCalls& skins, char decimalSeparator)
    : m_ctx(ctx), m_brief(brief), m_generator(generator), m_skins(skins), m_separator(decimalSeparator) {}

void EnemyAceFlight::BuildEnemyAceFlight() {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    const std::string& aceCraft = s.GEnemyAceCraft[1];
    // A variant with "NULL" anywhere in it, in any letter case, means that the squadron has no ace
    // aircraft; this ends without a log line.
    if (containsNoCase(aceCraft, "NULL") || s.GEnemyFlightAceCount == 0) return;
    try {
        // The skins read the capped count too.
        s.GEnemyFlightAceCount = std::min(s.GEnemyFlightAceCount, MAX_ENEMY_FLYING_ACES);
        const int aces = s.GEnemyFlightAceCount;
        // Two aces get four wingmen and five get one; with the cap above, the flight comes to six.
        const int wingmen = std::max(ENEMY_ACE_FLIGHT_SIZE - aces, 1);
        if (!passesCraftCheck(m_ctx, aceCraft)) return;

        if (!readEnemyFlightPerformance(m_ctx, aceCraft)) return;
        // The lowered altitude stays in the brief. With a ceiling of 5000 and a sweep at 5200 it
        // becomes 4724, and the aces fly at 4744 after their rise, still below the ceiling.
        if (m_brief.EnemyFlightAltitude > s.GFlightCeiling)
            m_brief.EnemyFlightAltitude = s.GFlightCeiling - ACE_FLIGHT_CEILING_MARGIN;
        ReadEnemyAces(m_ctx);

        PendingFlight flight(g);
        // The flight writes itself as the sweep whose squadron it flies for.
        const EnemyFlightSetup setup(m_ctx, g, EnemyBuilder::Sweep);
        // The ace skill digit goes into the head; when it is 0, writeHead takes EnemySkill
        // instead.
        setup.writeHead(flight, g.EnemyDirective, 0, s.GEnemyAceSkillDigit);
        flight.logLine = "Enemy Ace Flight #1 " + s.GEnemySquadron + " " + std::to_string(aces + wingmen) + " Aircraft";
        // The aces' reader leaves each first name in GEnemyAceLastNames and
        // the last name in GEnemyAceSkills.
        for (int i = 1; i <= aces; ++i) {
            const auto ace = static_cast<size_t>(i);
            flight.text += unitLine(flight.takeUnitId(), enemyAceType(aceCraft, i) + s.GAISuffix,
                                    s.GEnemySquadron + " " + s.GEnemyAceLastNames[ace], s.GEnemyAceSkills[ace],
                                    s.GEnemyAceSkillDigit, 0);
        }
        // The wingmen follow the aces in the formation and carry the squadron's plain variant, the
        // name "Airman" and EnemySkill.
        setup.writeUnits(flight, wingmen, 0);
        flight.text += routeLine(flight.routeId());

        const int alt = m_brief.EnemyFlightAltitude + ACE_FLIGHT_RISE;
        const int speed = s.GFlightSpeed2;
        PatrolGeometry geometry(g, m_brief, s, m_ctx.random, m_separator);
        const bool home = m_brief.NoTargetMission;
        // Has to run before the next line, which reads the jittered position from the generator
        // state. A position that cannot be read throws to the handler below, and the pending
        // flight is dropped.
        requireRoutePosition(home ? geometry.JitterHomePosition() : geometry.JitterTargetPosition());
        flight.text += waypointLine(waypointPoint("turn", speed, true, g.JitterLatText, g.JitterLonText, alt));
        // The half sizes are left in the generator state that the geometry works on, so they are
        // set before the triangle is asked for.
        g.PatrolHalfWidth = ACE_PATROL_SIZE;
        g.PatrolHalfHeight = ACE_PATROL_SIZE;
        requireRoutePosition(home ? geometry.PatrolTriangle(s.GHomeFieldLat, s.GHomeFieldLon)
                   : geometry.PatrolTriangle(m_brief.TargetLatitude, m_brief.TargetLongitude));
        const int turns = home ? HOME_PATROL_TURNS : TARGET_PATROL_TURNS;
        // The route swings between two corners, even turns at corner 1 and odd turns at corner 2:
        // 12 turns visit each six times, 14 visit each seven times.
        for (int i = 0; i < turns; ++i) {
            const bool corner1 = i % 2 == 0;
            flight.text += waypointLine(waypointPoint("turn", speed, !corner1, corner1 ? g.Patrol1LatText : g.Patrol2LatText,
                                                      corner1 ? g.Patrol1LonText : g.Patrol2LonText, alt));
        }
        flight.close();
        flight.commit(m_brief, g);
        // Comes after the commit, so no ace skin is installed for a flight that failed on the way.
        m_skins.InstallEnemyAceSkin();
    } catch (const std::exception&) {
        m_ctx.log.warning(FAILURE_LOG);
    }
}

} // namespace qel
