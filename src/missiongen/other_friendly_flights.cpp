/*
 * Adds one friendly fighter flight, or one bomber flight with a possible escort, to the mission
 * per call. A call draws a route style, then chooses squadron, field and target, draws size and
 * altitude, and gathers head, units, log line and route in a PendingFlight that is committed last.
 * The steps pass their results through SharedState, MissionBriefState and MissionGeneratorState,
 * so their order matters: the squadron selection fills the members that the field and performance
 * readers need, and a later selection or triangle overwrites an earlier one. Failures and
 * exceptions end in failed(), which sets FriendlyFlightsExhausted; a missing field or target only
 * gives up the current flight.
 */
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

#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

namespace qel {

namespace {

// Draws of the route style up to this one climb out over the squadron's field first.
constexpr int LAST_CLIMB_OUT_STYLE = 6;
// A first turn this close to the centre of its triangle lies at corner 1.
constexpr double CORNER_ONE_BELOW = 0.05;
// The small triangle a defending flight patrols over its target.
constexpr double DEFENCE_PATROL_SIZE = 0.04;
// The turn before landing, metres.
constexpr int APPROACH_ALTITUDE = 500;

// A lone carriage return parts heading and text in the failure box; the generator log's lines use
// CRLF instead.
constexpr std::string_view CR = "\r";


// A half size of a patrol triangle drawn as `rnd` / 10 + 0.01 (the quotient
// in single precision) or `rnd` + 0.01, to 3 decimals.
double smallHalfSize(float rnd) { return vb::roundTo(static_cast<double>(rnd / 10.0f) + 0.01, 3); }
// Example: a draw of 0.35 gives 0.36 here and 0.045 in smallHalfSize, so the large triangle
// reaches about 1.01 degrees and the small one about 0.11. The 0.01 keeps a draw of 0 from
// collapsing the triangle to a point.
double largeHalfSize(float rnd) { return vb::roundTo(static_cast<double>(rnd) + 0.01, 3); }

} // namespace

// What the squadron selection leaves in the shared state, kept while another
// squadron is chosen for the escort.
struct OtherFriendlyFlights::Squadron {
    // fromState fills these by position, so their order must match its list. All nine are strings:
    // a member moved or inserted here alone would shift the values without a compile error.
    std::string name, fieldName, fieldKey, region, craftBase, craftVariant, defaultSkin, skinType, unitName;
    int skill = 2;

    // Field positions, speeds, altitudes and ceiling are not part of the copy. Whoever restores a
    // squadron and needs its performance must read that again, as writeEscort does.
    static Squadron fromState(const SharedState& s) {
        return {s.GFriendlySquadron, s.GFlightFieldName, s.GFlightFieldKey,   s.GFlightRegion,
                s.GFlightCraftBase,  s.GFlightCraftVariant, s.GFlightDefaultSkin, s.GFlightSkinType,
                s.GFlightUnitName,   s.FlightSkillLevel};
    }
    // Writes back the same ten members that fromState reads; a member added to one must be added
    // to the other, or two squadrons get mixed in one flight.
    void toState(SharedState& s) const {
        s.GFriendlySquadron = name, s.GFlightFieldName = fieldName, s.GFlightFieldKey = fieldKey;
        s.GFlightRegion = region, s.GFlightCraftBase = craftBase, s.GFlightCraftVariant = craftVariant;
        s.GFlightDefaultSkin = defaultSkin, s.GFlightSkinType = skinType, s.GFlightUnitName = unitName;
        s.FlightSkillLevel = skill;
    }
};

OtherFriendlyFlights::OtherFriendlyFlights(AppContext& ctx, MissionBriefState& brief,
                                           MissionGeneratorState& generator, MissionNeighbours& neighbours,
                                           char decimalSeparator)
    : m_ctx(ctx), m_brief(brief), m_generator(generator), m_neighbours(neighbours), m_separator(decimalSeparator) {}

// Ends the builder's loop; the mission goes on without more of its flights.
void OtherFriendlyFlights::failed(std::string_view text) {
    // Set before the message, and nothing is thrown, so callers can return straight after a
    // failure and the driver sees the flag.
    m_generator.FriendlyFlightsExhausted = true;
    if (m_ctx.state.GShowNonCriticalErrors)
        m_ctx.ui.messageBox(" Non Critical Error" + std::string(CR) + std::string(text), BoxButtons::Ok);
    // Logged whether or not the box was shown, so a run with the messages switched off still
    // leaves a trace.
    m_ctx.log.warning(text);
}

void OtherFriendlyFlights::fighterFailed() { failed(NO_FIGHTER_FLIGHT_TEXT); }
void OtherFriendlyFlights::bomberFailed() { failed(NO_BOMBER_FLIGHT_TEXT); }

// CInt rounds to the nearest whole number, so the odds are not 6 in 10: a draw of 0.54 gives 6.4,
// style 6, a climb-out; 0.56 gives 6.6, style 7, a direct route. About 55 in 100 flights climb
// out.
void OtherFriendlyFlights::drawRouteStyle() {
    const int style = vb::CInt(static_cast<double>(vb::rndTimes(m_ctx.random.Rnd(), 10) + 1.0f));
    m_generator.ClimbOutRoute = style <= LAST_CLIMB_OUT_STYLE;
}

// Leaves the corners in Patrol1 to Patrol3 of the generator state, where the next call overwrites
// them, so a caller must write its waypoints before asking for another triangle. An unreadable
// position throws; the catch in the two Setup methods turns that into a failed flight.
void OtherFriendlyFlights::patrolTriangle(double halfWidth, double halfHeight, const std::string& lat,
                                          const std::string& lon) {
    // PatrolTriangle takes its size from these members, not from arguments, so they must be set
    // before the call. fighterRoute also reads the half-width afterwards to pick its corner.
    m_generator.PatrolHalfWidth = halfWidth;
    m_generator.PatrolHalfHeight = halfHeight;
    PatrolGeometry geometry(m_generator, m_brief, m_ctx.state, m_ctx.random, m_separator);
    if (geometry.PatrolTriangle(lat, lon) != LatLongFault::None)
        throw std::runtime_error("a position of the flight's route cannot be read");
}

// The triangle whose corner the route turns at first: round the squadron's
// field on a climb-out route, which also draws the altitude of that turn,
// and round the target on a direct route, wide for fighters.
void OtherFriendlyFlights::drawFirstTurnTriangle(bool bomber) {
    MissionGeneratorState& g = m_generator;
    const SharedState& s = m_ctx.state;
    // Width and height are two separate draws, width first, so the triangle is rarely even. The
    // statements keep the draws in a fixed order; swapping them would change the route that a
    // given random sequence produces.
    const bool small = g.ClimbOutRoute || bomber;
    const double halfWidth = small ? smallHalfSize(m_ctx.random.Rnd()) : largeHalfSize(m_ctx.random.Rnd());
    const double halfHeight = small ? smallHalfSize(m_ctx.random.Rnd()) : largeHalfSize(m_ctx.random.Rnd());
    if (g.ClimbOutRoute) {
        // Tenfold draw rounded to 0..10, so 500 to 1500 in steps of 100: a draw of 0.34 gives 3.4,
        // then 3, then 800. A direct route leaves the member as the last climb-out set it.
        g.ClimbOutAltitude = vb::CInt(static_cast<double>(vb::rndTimes(m_ctx.random.Rnd(), 10))) * 100 + 500;
        patrolTriangle(halfWidth, halfHeight, s.FlightFieldLat, s.FlightFieldLon);
    } else {
        patrolTriangle(halfWidth, halfHeight, m_brief.FriendlyTargetLatitude, m_brief.FriendlyTargetLongitude);
    }
}

// Leaves in one of three ways: a committed flight; a quiet return with the flag still clear, so
// that the caller's loop may try again; or fighterFailed(), which ends the loop. The commit comes
// after the whole route is built, so an exception on the way never reaches it.
void OtherFriendlyFlights::SetupOtherFriendlyFighterFlight() {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    g.FriendlyFlightsExhausted = false;
    try {
        // Tested before any draw or selection, since there is no list to choose from; the log says
        // why no fighters fly.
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

        // Gives 3 up to activity + 2, then caps at the option + 1. With activity 4 and a draw of
        // 0.9, 6.6 becomes 6, and an option of 3 cuts it to 4. The floor of 2 comes last so that
        // it wins over the cap: an option of 0 would otherwise leave a single aircraft.
        int size = vb::Int(vb::rndTimes(m_ctx.random.Rnd(), s.GFriendlyAirActivity) + 3.0f);
        if (size > s.GAirActivityOption + 1) size = s.GAirActivityOption + 1;
        if (size < 2) size = 2;
        // Must follow the squadron selection, which sets the variant, and precede the altitude
        // draw and the route, which use that variant's altitude range, ceiling and speed.
        readFriendlyFlightPerformance(m_ctx, s.GFlightCraftVariant);
        int altitude = vb::CInt(static_cast<double>(
            vb::rndTimes(m_ctx.random.Rnd(), s.GFlightAltMax - s.GFlightAltMin + 1) +
            static_cast<float>(s.GFlightAltMin)));
        // An altitude above the ceiling is not cut to the ceiling itself but to the margin under
        // it; one exactly at the ceiling stays.
        if (altitude > s.GFlightCeiling) altitude = s.GFlightCeiling - FIGHTER_CEILING_MARGIN;

        std::string verb;
        std::string directive;
        // Two independent tests: were both flags set, the defending words would replace the
        // attacking ones. The verb carries its own spaces for the log line.
        if (m_brief.FriendlyAttacking) verb = " attacking ", directive = "strike";
        if (m_brief.FriendlyDefending) verb = " defending ", directive = "sweep";

        PendingFlight flight(g);
        flight.writeHead(s, directive, 0);
        flight.writeUnits(s, size, 0);
        flight.logLine = "Friendly Fighter Flight " + s.GFriendlySquadron + " Flying " + s.GFlightCraftBase +
                         ". Flying out of " + s.GFlightFieldName + " in " + s.GFlightRegion + " is" + verb +
                         m_brief.FriendlyTargetName + " " + std::to_string(size) + " Aircraft";
        flight.text += routeLine(flight.routeId());
        fighterRoute(flight, altitude, m_brief.FriendlyDefending);
        flight.close();
        flight.commit(m_brief, g);
        // After the commit, because the skin goes onto GFlightCraftVariant, which must still name
        // the squadron just written.
        m_neighbours.InstallFriendlySquadronSkin();
    } catch (const std::exception&) {
        fighterFailed();
    }
}

// Route: first turn, target, for defenders three rounds over it, then the approach turn and the
// landing at the home field. The waypoints are appended in flying order.
void OtherFriendlyFlights::fighterRoute(PendingFlight& flight, int altitude, bool defending) {
    const SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    const int speed = s.GFlightSpeed2;
    const std::string& targetLat = m_brief.FriendlyTargetLatitude;
    const std::string& targetLon = m_brief.FriendlyTargetLongitude;

    // Has to run before the next line: on a climb-out route it draws ClimbOutAltitude, and it sets
    // the half-width and corners tested below.
    drawFirstTurnTriangle(false);
    const int firstAltitude = g.ClimbOutRoute ? g.ClimbOutAltitude : altitude;
    // Example: a half-width of 0.045 turns at corner 1, the north-west, and 0.05 or more at corner
    // 2, the north-east. That makes corner 1 common on the small triangle (about 4 draws in 10)
    // and rare on the large one (about 4 in 100).
    if (g.PatrolHalfWidth < CORNER_ONE_BELOW)
        flight.text += waypointLine(waypointPoint("turn", speed, true, g.Patrol1LatText, g.Patrol1LonText, firstAltitude));
    else
        flight.text += waypointLine(waypointPoint("turn", speed, true, g.Patrol2LatText, g.Patrol2LonText, firstAltitude));

    flight.text += waypointLine(waypointPoint("allweapons", speed, false, targetLat, targetLon, altitude));
    if (defending) {
        // Replaces the corners of the first turn, which is already in the text by now. Moving this
        // up would send the first turn to the target.
        patrolTriangle(DEFENCE_PATROL_SIZE, DEFENCE_PATROL_SIZE, targetLat, targetLon);
        // Six turns in all, back and forth between the two northern corners; the southern apex is
        // not flown.
        for (int round = 0; round < 3; ++round) {
            flight.text += waypointLine(waypointPoint("turn", speed, false, g.Patrol1LatText, g.Patrol1LonText, altitude));
            flight.text += waypointLine(waypointPoint("turn", speed, true, g.Patrol2LatText, g.Patrol2LonText, altitude));
        }
    }
    flight.text += waypointLine(
        waypointPoint("turn", speed, false, s.FlightFieldLat2, s.FlightFieldLon2, APPROACH_ALTITUDE));
    flight.text += waypointLine(waypointPoint("landing", speed, false, s.FlightFieldLat, s.FlightFieldLon, 0));
}

// Works like the fighter builder, but may write two formations. The bombers are committed first
// and the escort follows as a formation of its own, so the shared state has to change from one
// squadron to the other and back on the way.
void OtherFriendlyFlights::SetupOtherFriendlyBomberFlight() {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    g.FriendlyFlightsExhausted = false;
    try {
        if (s.GFriendlyBomberSquadCount == 0) {
            g.MissionLog += std::string(CRLF) + std::string(NO_BOMBER_SQUADS_LOG);
            return bomberFailed();
        }
        // An even chance: a draw of 0.49 gives 1.49, which rounds to 1 and asks for an escort;
        // 0.51 rounds to 2 and does not. It is only a wish, as the escort still needs a fighter
        // squadron.
        bool escorted = vb::CInt(static_cast<double>(m_ctx.random.Rnd() + 1.0f)) == 1;
        drawRouteStyle();
        if (!SelectOtherFriendlySquadron(m_ctx, g, s.GFriendlyBomberSquads, s.GFriendlyBomberSquadCount, false))
            return bomberFailed();
        ReadOtherFriendlyField(m_ctx);
        if (s.FlightFieldMissing) return;
        int size = vb::Int(vb::rndTimes(m_ctx.random.Rnd(), s.GFriendlyAirActivity) + 3.0f);
        size = std::clamp(size, 2, MAX_BOMBER_FLIGHT);
        readFriendlyFlightPerformance(m_ctx, s.GFlightCraftVariant);
        // The escort flies the bombers' legs at the bombers' own speed.
        s.GEscortSpeed = s.GFlightSpeed2;
        PickFriendlyTarget(m_ctx, m_brief, "Bomber");
        if (m_brief.FriendlyNoTarget) return;
        int altitude = vb::CInt(static_cast<double>(
            vb::rndTimes(m_ctx.random.Rnd(), s.GFlightAltMax - s.GFlightAltMin + 1) +
            static_cast<float>(s.GFlightAltMin)));
        // The early years' share is taken before the ceiling test, so it is the reduced altitude
        // that is compared with the ceiling.
        if (s.GYear < FULL_BOMBER_ALTITUDE_FROM) altitude = vb::CInt(altitude * EARLY_BOMBER_ALTITUDE_SHARE);
        if (altitude > s.GFlightCeiling) altitude = s.GFlightCeiling - BOMBER_CEILING_MARGIN;
        const bool overEngland = s.GFlightRegion == "England";

        // Taken before the escort's selection overwrites these members. The head, units and log
        // line below are also written before that, while the state still describes the bombers.
        const Squadron bombers = Squadron::fromState(s);
        PendingFlight flight(g);
        flight.writeHead(s, overEngland ? "cap" : "strike", 1);
        flight.writeUnits(s, size, 1);
        flight.logLine = "Friendly Bomber Flight " + s.GFriendlySquadron + " Flying " + s.GFlightCraftBase +
                         ". Flying out of " + s.GFlightFieldName + " in " + s.GFlightRegion + " is" +
                         (overEngland ? " flying to " : " attacking ") + m_brief.FriendlyTargetName + " " +
                         std::to_string(size) + " Aircraft";
        flight.text += routeLine(flight.routeId());
        // Drawn once for both formations: bomberRoute and writeEscort both read corner 2 as the
        // meeting point, so no other triangle may be drawn until the escort's route is written.
        drawFirstTurnTriangle(true);

        // The escort, before the bombers' route names it.
        std::optional<Squadron> escort;
        // Remembered rather than reported at once, so that the bombers are still finished and
        // committed, without an escort in their route.
        bool escortFailed = false;
        if (escorted && s.GFriendlyFighterSquadCount > 0) {
            if (SelectOtherFriendlySquadron(m_ctx, g, s.GFriendlyFighterSquads, s.GFriendlyFighterSquadCount, true))
                escort = Squadron::fromState(s);
            else
                escortFailed = true;
            // Needed after a failed selection too: the commit and the skin that follow belong to
            // the bombers.
            bombers.toState(s);
        }
        // Passes whether an escort was found, not whether one was wished for; otherwise the route
        // would name a formation that is never written.
        bomberRoute(flight, altitude, escort.has_value());
        flight.close();
        flight.commit(m_brief, g);
        m_neighbours.InstallFriendlySquadronSkin();
        // The bombers stay in the mission; only the flag is set, so no further flight is asked
        // for.
        if (escortFailed) return bomberFailed();
        if (escort) writeEscort(*escort, altitude);
    } catch (const std::exception&) {
        bomberFailed();
    }
}

// The escort is tested before the route style: escorted bombers turn at corner 2 at full altitude
// even on a climb-out route, because the escort waits there. Only unescorted ones use corner 3 at
// the climb-out altitude.
void OtherFriendlyFlights::bomberRoute(PendingFlight& flight, int altitude, bool escorted) {
    const SharedState& s = m_ctx.state;
    const MissionGeneratorState& g = m_generator;
    const int speed = s.GFlightSpeed2;
    const std::string& targetLat = m_brief.FriendlyTargetLatitude;
    const std::string& targetLon = m_brief.FriendlyTargetLongitude;
    if (escorted) {
        // Both formations write their shared legs with this one number, which keeps them together.
        const int together = s.GEscortSpeed;
        flight.text += waypointLine(waypointPoint("turn", together, true, g.Patrol2LatText, g.Patrol2LonText, altitude));
        flight.text += waypointLine(waypointPoint("bombing", together, true, targetLat, targetLon, altitude));
        // The escort's formation is written next, under the following number.
        flight.text += waypointLine(waypointPoint("escortdetach", together, false, s.FlightFieldLat2, s.FlightFieldLon2,
                                          altitude, flight.formationId() + 1));
    } else if (g.ClimbOutRoute) {
        flight.text += waypointLine(waypointPoint("turn", speed, true, g.Patrol3LatText, g.Patrol3LonText, g.ClimbOutAltitude));
        flight.text += waypointLine(waypointPoint("bombing", speed, true, targetLat, targetLon, altitude));
    } else {
        flight.text += waypointLine(waypointPoint("turn", speed, true, g.Patrol2LatText, g.Patrol2LonText, altitude));
        flight.text += waypointLine(waypointPoint("bombing", speed, true, targetLat, targetLon, altitude));
    }
    flight.text += waypointLine(
        waypointPoint("turn", speed, false, s.FlightFieldLat2, s.FlightFieldLon2, APPROACH_ALTITUDE));
    flight.text += waypointLine(waypointPoint("landing", speed, false, s.FlightFieldLat, s.FlightFieldLon, 0));
}

// The escort takes off from the bombers' field, meets them at the corner
// they turn at first, and leaves them over their field on the way home.
void OtherFriendlyFlights::writeEscort(const Squadron& escort, int bomberAltitude) {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    // First of all, since the head, performance, log line and skin below read the squadron from
    // the shared state. The field positions stay the bombers', so the escort flies from and to
    // their field.
    escort.toState(s);
    PendingFlight flight(g);
    // The bombers were committed just before, so their number is one lower: if they are 6004, the
    // escort is 6005, and each route names the other. A formation written in between would break
    // both links.
    const int bombersId = flight.formationId() - 1;
    flight.writeHead(s, "escort", 1);
    // Gives 2 up to the option + 1 before the cap: an option of 3 and a draw of 0.5 make 3.5, so 3
    // aircraft.
    int size = vb::Int(vb::rndTimes(m_ctx.random.Rnd(), s.GAirActivityOption) + 2.0f);
    if (size > MAX_ESCORT_FLIGHT) size = MAX_ESCORT_FLIGHT;
    // Replaces the bombers' performance with the fighters', so GFlightSpeed2 and the ceiling below
    // are the escort's own. The bombers' speed survives in GEscortSpeed.
    readFriendlyFlightPerformance(m_ctx, s.GFlightCraftVariant);
    // The bombers' altitude where the escort can reach it; otherwise its own ceiling less the
    // margin, so it may fly below them.
    int altitude = bomberAltitude;
    if (altitude > s.GFlightCeiling) altitude = s.GFlightCeiling - ESCORT_CEILING_MARGIN;
    flight.writeUnits(s, size, 1);
    // The words "above flight" hold because this line is committed straight after the bombers'
    // own.
    flight.logLine = "Friendly Bomber Escort Flight " + s.GFriendlySquadron + " Flying " + s.GFlightCraftBase +
                     ". Flying out of " + s.GFlightFieldName + " in " + s.GFlightRegion +
                     " is escorting the above flight to " + m_brief.FriendlyTargetName + " " + std::to_string(size) +
                     " Aircraft";

    flight.text += routeLine(flight.routeId());
    // Its own speed serves the legs flown alone, before the meeting and after the parting; the
    // bombers' speed serves the attach, escort and detach points.
    const int speed = s.GFlightSpeed2;
    const int together = s.GEscortSpeed;
    const std::string& targetLat = m_brief.FriendlyTargetLatitude;
    const std::string& targetLon = m_brief.FriendlyTargetLongitude;
    if (g.ClimbOutRoute)
        flight.text += waypointLine(
            waypointPoint("turn", speed, true, s.FlightFieldLat3, s.FlightFieldLon3, g.ClimbOutAltitude));
    else  // no climb-out turn of its own: it starts at the altitude it escorts at
        flight.text += waypointLine(
            waypointPoint("turn", speed, false, g.Patrol2LatText, g.Patrol2LonText, altitude, bombersId));
    // Same corner as the bombers' first turn, and the detach point below is the same position as
    // their "escortdetach". A change to one route's points needs the same change in the other.
    flight.text += waypointLine(
        waypointPoint("escortattach", together, false, g.Patrol2LatText, g.Patrol2LonText, altitude, bombersId));
    flight.text += waypointLine(waypointPoint("escortpoint", together, false, targetLat, targetLon, altitude, bombersId));
    flight.text += waypointLine(
        waypointPoint("escortdetachfrom", together, false, s.FlightFieldLat2, s.FlightFieldLon2, altitude, bombersId));
    // Repeats the position of the detach point at the approach altitude, so the descent begins
    // only after the bombers are left.
    flight.text += waypointLine(
        waypointPoint("turn", speed, false, s.FlightFieldLat2, s.FlightFieldLon2, APPROACH_ALTITUDE));
    flight.text += waypointLine(waypointPoint("landanywhere", speed, false, s.FlightFieldLat, s.FlightFieldLon, 0));
    flight.close();
    flight.commit(m_brief, g);
    m_neighbours.InstallFriendlySquadronSkin();
}

} // namespace qel
