#include "missiongen/other_friendly_flights.h"

#include "data/airfields_file.h"
#include "data/flight_aircraft.h"
#include "data/mission_brief_state.h"
#include "data/mission_targets.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "missiongen/mission_neighbours.h"
#include "missiongen/other_friendly_squadron.h"
#include "missiongen/patrol_geometry.h"
#include "platform/random.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <array>
#include <exception>
#include <optional>
#include <stdexcept>

namespace qel {

namespace {

// The speeds of a flight whose aircraft data are not found.
constexpr std::array<int, 3> FALLBACK_SPEEDS{25, 38, 25};
// Draws of the route style up to this one climb out over the squadron's field first.
constexpr int LAST_CLIMB_OUT_STYLE = 6;
// A first turn this close to the centre of its triangle lies at corner 1.
constexpr double CORNER_ONE_BELOW = 0.05;
// The small triangle a defending flight patrols over its target.
constexpr double DEFENCE_PATROL_SIZE = 0.04;
// The turn before landing, metres.
constexpr int APPROACH_ALTITUDE = 500;

constexpr std::string_view CR = "\r";

WaypointLine point(std::string_view type, int speed, bool warpable, std::string_view lat, std::string_view lon,
                   int alt, std::optional<int> targetId = std::nullopt) {
    WaypointLine w;
    w.type = type;
    w.speed = speed;
    w.warpable = warpable;
    w.targetId = targetId;
    w.latText = lat;
    w.lonText = lon;
    w.altitude = alt;
    return w;
}

// A half size of a patrol triangle drawn as `rnd` / 10 + 0.01 (the quotient
// in single precision) or `rnd` + 0.01, to 3 decimals.
double smallHalfSize(float rnd) { return vb::roundTo(static_cast<double>(rnd / 10.0f) + 0.01, 3); }
double largeHalfSize(float rnd) { return vb::roundTo(static_cast<double>(rnd) + 0.01, 3); }

} // namespace

PendingFlight::PendingFlight(const MissionGeneratorState& generator)
    : m_nextFormationId(generator.NextAirFormationID), m_nextUnitId(generator.NextUnitID),
      m_nextRouteId(generator.NextRouteID) {}

void PendingFlight::close() {
    text += closingLine("Route");
    text += closingLine("AirFormation");
    ++m_nextRouteId;
    ++m_nextFormationId;
}

void PendingFlight::commit(MissionBriefState& brief, MissionGeneratorState& generator) const {
    brief.MissionText += text;
    generator.MissionLog += std::string(CRLF) + logLine;
    generator.NextAirFormationID = m_nextFormationId;
    generator.NextUnitID = m_nextUnitId;
    generator.NextRouteID = m_nextRouteId;
}

OtherFriendlyFlights::OtherFriendlyFlights(AppContext& ctx, MissionBriefState& brief,
                                           MissionGeneratorState& generator, MissionNeighbours& neighbours,
                                           char decimalSeparator)
    : m_ctx(ctx), m_brief(brief), m_generator(generator), m_neighbours(neighbours), m_separator(decimalSeparator) {}

void OtherFriendlyFlights::fighterFailed() {
    m_generator.FriendlyFlightsExhausted = true;
    if (m_ctx.state.GShowNonCriticalErrors)
        m_ctx.ui.messageBox(" Non Critical Error" + std::string(CR) + std::string(NO_FIGHTER_FLIGHT_TEXT),
                            BoxButtons::Ok);
    m_ctx.log.warning(NO_FIGHTER_FLIGHT_TEXT);
}

void OtherFriendlyFlights::drawRouteStyle() {
    const int style = vb::CInt(static_cast<double>(vb::rndTimes(m_ctx.random.Rnd(), 10) + 1.0f));
    m_generator.ClimbOutRoute = style <= LAST_CLIMB_OUT_STYLE;
}

// The performance of GFlightCraftVariant, or standard speeds without it.
void OtherFriendlyFlights::readFlightAircraft() {
    SharedState& s = m_ctx.state;
    s.GFriendlyCraftMissing = false;
    ReadFriendlyAircraftData(m_ctx, s.GFlightCraftVariant);
    if (s.GFriendlyCraftMissing) {
        s.GFlightSpeed1 = FALLBACK_SPEEDS[0];
        s.GFlightSpeed2 = FALLBACK_SPEEDS[1];
        s.GFlightSpeed3 = FALLBACK_SPEEDS[2];
    }
}

void OtherFriendlyFlights::patrolTriangle(double halfWidth, double halfHeight, const std::string& lat,
                                          const std::string& lon) {
    m_generator.PatrolHalfWidth = halfWidth;
    m_generator.PatrolHalfHeight = halfHeight;
    PatrolGeometry geometry(m_generator, m_brief, m_ctx.state, m_ctx.random, m_separator);
    if (geometry.PatrolTriangle(lat, lon) != LatLongFault::None)
        throw std::runtime_error("a position of the flight's route cannot be read");
}

void OtherFriendlyFlights::SetupOtherFriendlyFighterFlight() {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    g.FriendlyFlightsExhausted = false;
    try {
        if (s.GFriendlyFighterSquadCount == 0) {
            g.MissionLog += std::string(CRLF) + std::string(NO_FIGHTER_SQUADS_LOG);
            return fighterFailed();
        }
        // Drawn once: a squadron drawn again keeps the style.
        drawRouteStyle();
        if (!SelectOtherFriendlySquadron(m_ctx, g, s.GFriendlyFighterSquads, s.GFriendlyFighterSquadCount, false))
            return fighterFailed();
        // No field or no target: this flight is given up, the next may fly.
        ReadOtherFriendlyField(m_ctx);
        if (s.FlightFieldMissing) return;
        PickFriendlyTarget(m_ctx, m_brief, "Fighter");
        if (m_brief.FriendlyNoTarget) return;

        int size = vb::Int(vb::rndTimes(m_ctx.random.Rnd(), s.GFriendlyAirActivity) + 3.0f);
        if (size > s.GAirActivityOption + 1) size = s.GAirActivityOption + 1;
        if (size < 2) size = 2;
        readFlightAircraft();
        int altitude = vb::CInt(static_cast<double>(
            vb::rndTimes(m_ctx.random.Rnd(), s.GFlightAltMax - s.GFlightAltMin + 1) +
            static_cast<float>(s.GFlightAltMin)));
        if (altitude > s.GFlightCeiling) altitude = s.GFlightCeiling - FIGHTER_CEILING_MARGIN;

        std::string verb;
        std::string directive;
        if (m_brief.FriendlyAttacking) verb = " attacking ", directive = "strike";
        if (m_brief.FriendlyDefending) verb = " defending ", directive = "sweep";

        PendingFlight flight(g);
        AirFormationLine head;
        head.id = flight.formationId();
        head.directive = directive;
        head.country = s.GPlayerNation;
        head.hidden = true;
        head.skill = s.FlightSkillLevel;
        head.payload = 0;
        head.formationSpacing = s.GFormationSpacing;
        flight.text += airFormationLine(head);
        for (int i = 0; i < size; ++i)
            flight.text += unitLine(flight.takeUnitId(), s.GFlightCraftVariant + s.GAISuffix, s.GFriendlySquadron,
                                    "Airman", s.FlightSkillLevel, 0);
        flight.logLine = "Friendly Fighter Flight " + s.GFriendlySquadron + " Flying " + s.GFlightCraftBase +
                         ". Flying out of " + s.GFlightFieldName + " in " + s.GFlightRegion + " is" + verb +
                         m_brief.FriendlyTargetName + " " + std::to_string(size) + " Aircraft";
        flight.text += routeLine(flight.routeId());
        fighterRoute(flight, altitude, m_brief.FriendlyDefending);
        flight.close();
        flight.commit(m_brief, g);
        m_neighbours.InstallFriendlySquadronSkin();
    } catch (const std::exception&) {
        fighterFailed();
    }
}

void OtherFriendlyFlights::fighterRoute(PendingFlight& flight, int altitude, bool defending) {
    const SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    const int speed = s.GFlightSpeed2;
    const std::string& targetLat = m_brief.FriendlyTargetLatitude;
    const std::string& targetLon = m_brief.FriendlyTargetLongitude;

    int firstAltitude = altitude;
    if (g.ClimbOutRoute) {
        const double halfWidth = smallHalfSize(m_ctx.random.Rnd());
        const double halfHeight = smallHalfSize(m_ctx.random.Rnd());
        g.ClimbOutAltitude = vb::CInt(static_cast<double>(vb::rndTimes(m_ctx.random.Rnd(), 10))) * 100 + 500;
        patrolTriangle(halfWidth, halfHeight, s.FlightFieldLat, s.FlightFieldLon);
        firstAltitude = g.ClimbOutAltitude;
    } else {
        const double halfWidth = largeHalfSize(m_ctx.random.Rnd());
        const double halfHeight = largeHalfSize(m_ctx.random.Rnd());
        patrolTriangle(halfWidth, halfHeight, targetLat, targetLon);
    }
    if (g.PatrolHalfWidth < CORNER_ONE_BELOW)
        flight.text += waypointLine(point("turn", speed, true, g.Patrol1LatText, g.Patrol1LonText, firstAltitude));
    else
        flight.text += waypointLine(point("turn", speed, true, g.Patrol2LatText, g.Patrol2LonText, firstAltitude));

    flight.text += waypointLine(point("allweapons", speed, false, targetLat, targetLon, altitude));
    if (defending) {
        patrolTriangle(DEFENCE_PATROL_SIZE, DEFENCE_PATROL_SIZE, targetLat, targetLon);
        for (int round = 0; round < 3; ++round) {
            flight.text += waypointLine(point("turn", speed, false, g.Patrol1LatText, g.Patrol1LonText, altitude));
            flight.text += waypointLine(point("turn", speed, true, g.Patrol2LatText, g.Patrol2LonText, altitude));
        }
    }
    flight.text += waypointLine(
        point("turn", speed, false, s.FlightFieldLat2, s.FlightFieldLon2, APPROACH_ALTITUDE));
    flight.text += waypointLine(point("landing", speed, false, s.FlightFieldLat, s.FlightFieldLon, 0));
}

} // namespace qel
