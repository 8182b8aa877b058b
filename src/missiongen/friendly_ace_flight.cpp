/*
 * Writes the aces' flight as mission text: a hidden formation, one unit for each flying ace, two
 * wingmen, and a route from the home field to the action and back, or to the new field on a
 * transfer. The text gathers in a PendingFlight and reaches the mission only at the commit, so an
 * exception on the way adds no part of the flight. The ace variant is settled first, because unit
 * types, performance and skins all depend on it. Changes to the shared state and the brief, such
 * as the capped number of aces and the lowered altitude, outlast the flight.
 */
#include "missiongen/friendly_ace_flight.h"

#include "data/flight_aircraft.h"
#include "data/mission_brief_state.h"
#include "data/mission_type.h"
#include "missiongen/loop_route.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "missiongen/mission_neighbours.h"
#include "missiongen/patrol_geometry.h"
#include "missiongen/pending_flight.h"
#include "platform/runtime_log.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "staging/craft_certify.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace qel {

namespace {


// The form-up climbs round the triangle twice.
constexpr std::array<int, 6> FORM_UP_ALTITUDES{550, 600, 650, 700, 800, 900};
// The scramble's triangle over the field, degrees.
constexpr double SCRAMBLE_CIRCUIT_SIZE = 0.005;
// The aces act this far above the planned altitude.
constexpr int ACTION_ABOVE = 50;
// Height of the last turn before landing, at the home field and at a transfer's new field alike.
constexpr int APPROACH_ALTITUDE = 500;


} // namespace

FriendlyAceFlight::FriendlyAceFlight(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                                     MissionNeighbours& neighbours, char decimalSeparator)
    : m_ctx(ctx), m_brief(brief), m_generator(generator), m_neighbours(neighbours), m_separator(decimalSeparator) {}

// An ace variant that is not installed is no reason to lose the mission:
// the aces fly the squadron's own.
void FriendlyAceFlight::checkAceCraft() {
    // The verdict comes back in GCraftInvalid. It is cleared again once the squadron's own variant
    // has been put in, since the fault is then dealt with and should not be read as one of a later
    // craft.
    SharedState& s = m_ctx.state;
    const std::string variant = s.GSquadAceCraft[1];
    QELCraftCertify(s, variant);
    if (!s.GCraftInvalid) return;
    if (s.GShowNonCriticalErrors)
        m_ctx.ui.messageBox("Non Critical Error, Friendly Ace Craft invalid: " + variant +
                                " Ace will simply fly player type craft with normal skin!!",
                            BoxButtons::Ok);
    m_ctx.log.warning("Friendly Ace Craft invalid: " + variant + " Ace will simply fly player type craft with normal skin!");
    s.GCraftInvalid = false;
    // Makes the ace skin installer return at once: the aces now share the squadron's variant and
    // have no numbered folders of their own.
    s.AceCraftFallback = true;
    s.GSquadAceCraft[1] = s.GSquadronCraftVariant;
}

// Lays out a square, as both half sizes are equal, and overwrites the sizes held in the generator
// state. An unreadable position becomes an exception, which leaves SetupFriendlyAceFlight before
// its commit.
void FriendlyAceFlight::buildPatrolBox(double halfSize) {
    m_generator.PatrolHalfWidth = halfSize;
    m_generator.PatrolHalfHeight = halfSize;
    PatrolGeometry geometry(m_generator, m_brief, m_ctx.state, m_ctx.random, m_separator);
    if (geometry.BuildPatrolBox() != LatLongFault::None)
        throw std::runtime_error("the home field's position cannot be read");
}

void FriendlyAceFlight::SetupFriendlyAceFlight() {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    // Leaves before anything is changed, so AceCraftFallback also keeps its earlier value.
    if (s.GNumAcesOnDuty == 0 || s.GMissionType == LONE_WOLF_MISSION) return;
    s.AceCraftFallback = false;
    checkAceCraft();

    PendingFlight flight(g);
    AirFormationLine head;
    head.id = flight.formationId();
    head.directive = m_brief.MissionDirective;
    head.country = s.GPlayerNation;
    head.hidden = true;
    head.skill = s.GFriendlyAceSkillDigit;
    head.payload = 0;
    head.formationSpacing = s.GFormationSpacing;
    flight.text += airFormationLine(head);
    flight.logLine = "Friendly Ace Flight #1: " + std::to_string(s.GNumAcesOnDuty) + " Aircraft";

    // Aces of "Alpha_AC1" fly "Alpha_AC1", "Alpha_AC2", ... each with his own skin.
    std::string base = s.GSquadAceCraft[1];
    // The search ignores case but the replacement is in capitals: "Alpha_ac1" becomes "Alpha_AC",
    // and the second ace flies "Alpha_AC2". aceVariantBase in the skin installer follows the same
    // rule, and the two have to stay alike for the skins to land in the folders of the aircraft
    // flown.
    if (const size_t at = findNoCase(base, "_AC1"); at != std::string::npos) base.replace(at, 4, "_AC");
    readFriendlyFlightPerformance(m_ctx, s.GSquadAceCraft[1]);
    // With a ceiling of 5000 a planned 5400 becomes 4773, and the action 50 higher at 4823 is
    // still below the ceiling. The performance has to be read first, for the ceiling used here and
    // the speed used in the route.
    if (m_brief.FlightAltitude > s.GFlightCeiling) m_brief.FlightAltitude = s.GFlightCeiling - ACE_CEILING_MARGIN;
    // Written back to the shared state, so that the skin installer walks the same aces as the loop
    // below.
    s.GNumAcesOnDuty = std::min(s.GNumAcesOnDuty, MAX_FLYING_ACES);

    // Aces count from 1, both in the variant names and in the name tables, so slot 0 of the tables
    // is not read here.
    for (int i = 1; i <= s.GNumAcesOnDuty; ++i) {
        const auto ace = static_cast<size_t>(i);
        // After a fallback the base is normally the squadron's variant, and the aces then share
        // that type without a number: "Camel_SQ1", not "Camel_SQ11".
        const std::string type = base == s.GSquadronCraftVariant ? s.GSquadAceCraft[1] : base + std::to_string(i);
        flight.text += unitLine(flight.takeUnitId(), type, s.GPlayerSquadron + " " + s.GDutyAceFirstNames[ace],
                                s.GDutyAceLastNames[ace], s.GFriendlyAceSkillDigit, 0);
    }
    // The wingmen carry the player's payload, while the aces fly with payload 0.
    for (int wingman = 0; wingman < 2; ++wingman)
        flight.text += unitLine(flight.takeUnitId(), s.GSquadronCraftVariant + s.GAISuffix, s.GPlayerSquadron,
                                "Airman", s.GSquadronSkillLevel, g.PlayerPayloadNumber);

    flight.text += routeLine(flight.routeId());
    const int speed = s.GFlightSpeed2;
    const int a = m_brief.FlightAltitude;
    const bool target = !m_brief.NoTargetMission && !s.GTransferFlight;
    // An air start leaves out the take-off, the form-up turns and the first turn towards the
    // target, but keeps the action and the way home.
    if (!s.GAirStart)
        flight.text += waypointLine(waypointPoint(s.GFirstWaypointType, 0, false, s.GAceTakeoffLatText, s.GAceTakeoffLonText, 0));
    // The form-up triangle is laid out also when it is not flown.
    buildPatrolBox(s.GFormUpCircuitSize);
    if (s.GCircuitSizeSet && !s.GAirStart) flight.text += formUpTurnLines(g, speed, FORM_UP_ALTITUDES);
    if (target) {
        if (!s.GAirStart)
            flight.text += waypointLine(waypointPoint("turn", speed, true, g.Waypoint1LatText, g.Waypoint1LonText, a));
        const int high = a + ACTION_ABOVE;
        const LoopRoute loop = settleLoopRoute(s);
        // Circling takes the place of the attack waypoint. That waypoint names the facility one
        // below the generator's counter: with the counter at 12 it is 11.
        if (loop.circles) {
            flight.text += circleTurnLine(s, m_brief, speed, high);
        } else {
            // At the hidden facility the player's flight attacks.
            flight.text += waypointLine(waypointPoint("allweapons", speed, false, m_brief.TargetLatitude,
                                              m_brief.TargetLongitude, high, g.NextTargetFacilityID - 1));
        }
        // Decided apart from the circling, so the legs can follow either kind of action.
        if (loop.legs) flight.text += loopLegLines(s, g, m_brief, speed, high);
    } else if (m_brief.NoTargetMission && !s.GTransferFlight && s.GMissionType == "Scramble") {
        // Replaces the form-up box in the generator state. The form-up turns were already written
        // as text from the first box, so they keep their positions. Other missions without a
        // target get no action and turn for home after the form-up.
        buildPatrolBox(SCRAMBLE_CIRCUIT_SIZE);
        flight.text += circuitTurnLines(g, speed, a + ACTION_ABOVE);
    }
    if (s.GTransferFlight) {
        flight.text += waypointLine(
            waypointPoint("turn", speed, false, m_brief.NewFieldLat2, m_brief.NewFieldLon2, APPROACH_ALTITUDE));
        flight.text += waypointLine(waypointPoint("landing", speed, false, m_brief.NewFieldLat, m_brief.NewFieldLon, 0));
    } else {
        flight.text +=
            waypointLine(waypointPoint("turn", speed, false, s.GHomeFieldLat2, s.GHomeFieldLon2, APPROACH_ALTITUDE));
        flight.text += waypointLine(waypointPoint("landing", speed, false, s.GHomeFieldLat, s.GHomeFieldLon, 0));
    }
    flight.close();
    flight.commit(m_brief, g);
    // Comes after the cap on the aces and the fallback check, since the skins depend on both
    // results.
    m_neighbours.InstallFriendlyAceSkin();
}

} // namespace qel
