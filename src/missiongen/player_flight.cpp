/*
 * Writes the player's formation into the mission: a head, the pilots in their places, a bomber or
 * fighter route, and the partner flight behind it when there is one. SetupPlayerFlight runs
 * buildPass, and runs it again without a partner when the search finds none; the mission text is
 * appended after that, so a failed build leaves no half-written formation in it. Element numbers
 * come straight from the generator's counters, which each pass restarts. Route steps share the
 * generator's corner texts, so each must turn them into waypoint lines before another box is laid
 * out.
 */
#include "missiongen/player_flight.h"

#include "data/mission_brief_state.h"
#include "data/mission_type.h"
#include "missiongen/loop_route.h"
#include "missiongen/mission_file.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "missiongen/patrol_geometry.h"
#include "platform/random.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>

namespace qel {

namespace {


// Above this altitude the form-up climbs through a second circuit.
constexpr int SECOND_FORM_UP_ABOVE = 2500;
// Round the triangle and back to its first corner.
constexpr std::array<int, 4> FORM_UP_ALTITUDES{550, 650, 750, 850};
constexpr std::array<int, 4> SECOND_FORM_UP_ALTITUDES{1000, 1150, 1300, 1450};
// An altitude above the aircraft's ceiling is brought this far below it.
constexpr int CEILING_MARGIN = 298;
// The escort circuit over the target, degrees north, west and east of it.
constexpr double ESCORT_CIRCUIT_SIZE = 0.04;

// Rules are tried in order, so a later one can count on the earlier ones having failed: the
// rank-over-size rule meets no rank 1 and no empty flight.
struct PlaceRule {
    std::function<bool(std::string_view missionType, std::string_view directive, int rank, int size, bool inRank)>
        applies;
    PlayerPlace place;
};

// The first rule that applies places the player. A flight of no other pilot
// is the player alone: a leader would fly under a name the roster no longer holds.
const std::array<PlaceRule, 5> PLACE_RULES{{
    {[](auto type, auto, int, int, bool) { return type == LONE_WOLF_MISSION; }, PlayerPlace::Alone},
    {[](auto, auto, int, int size, bool) { return size <= 0; }, PlayerPlace::Alone},
    {[](auto, auto directive, int rank, int, bool inRank) { return directive == "strike" || rank == 1 || !inRank; },
     PlayerPlace::First},
    {[](auto, auto, int rank, int size, bool) { return rank > size; }, PlayerPlace::Last},
    {[](auto, auto, int, int, bool) { return true; }, PlayerPlace::InRank},
}};

// Place 3 is Wing2. The outer spaces part the squadron's name in front from the first name behind.
std::string label(int place) {
    return place == 1 ? " *Flight Lead* " : " *Wing" + std::to_string(place - 1) + "* ";
}


} // namespace

// `flightSize` counts the other pilots, not the player. With rank 3 in a ranked flight of four
// others that is no strike, the player takes place 3 of 5; name entries 1 to 4 fill places 1, 2, 4
// and 5, as Flight Lead, Wing1, Wing3 and Wing4.
std::vector<FormationPlace> playerFormation(std::string_view missionType, std::string_view directive,
                                            int rankLevel, int flightSize, bool playerInRank) {
    PlayerPlace place = PlayerPlace::Alone;
    for (const PlaceRule& rule : PLACE_RULES) {
        if (rule.applies(missionType, directive, rankLevel, flightSize, playerInRank)) {
            place = rule.place;
            break;
        }
    }
    if (place == PlayerPlace::Alone) return {FormationPlace{true, 0, {}}};

    const int size = flightSize + 1;
    const int playerPlace = place == PlayerPlace::First ? 1 : place == PlayerPlace::Last ? size : rankLevel;
    // The AI pilots fill the other places in the order of their names, and a
    // wingman's number is his place less one, so none bears the player's.
    std::vector<FormationPlace> places;
    int entry = 0;
    for (int p = 1; p <= size; ++p) {
        if (p == playerPlace) places.push_back({true, 0, {}});
        else places.push_back({false, ++entry, label(p)});
    }
    return places;
}

PlayerFlight::PlayerFlight(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                           PlayerFlightPartner& partner, char decimalSeparator)
    : m_ctx(ctx), m_brief(brief), m_generator(generator), m_partner(partner), m_separator(decimalSeparator) {}

void PlayerFlight::SetupPlayerFlight() {
    try {
        std::string flightText;
        int failedAttempts = 0;
        if (buildPass(true, failedAttempts, flightText) == Pass::Rebuild) {
            if (buildPass(false, failedAttempts, flightText) == Pass::Rebuild) return fatal();
        }
        SharedState& s = m_ctx.state;
        // Read after the passes, because a search that found no squadron has cleared
        // PartnerFlight.
        const bool withPartner = m_brief.PartnerFlight && s.GMissionType != LONE_WOLF_MISSION;
        m_brief.MissionText += flightText;
        m_generator.PlayerFlightText = flightText;
        m_generator.PartnerSquadron = s.GFriendlySquadron;
        if (withPartner) m_partner.AppendPartnerDetails();
    } catch (const std::exception&) {
        fatal();
    }
}

// SetupPlayerFlight returns nothing and lets no standard exception out of its build, so
// GMissionCreationError is how a caller learns of the failure.
void PlayerFlight::fatal() {
    m_ctx.state.GMissionCreationError = true;
    m_ctx.ui.messageBox(PLAYER_FLIGHT_FATAL_MESSAGE, BoxButtons::Ok, BoxIcon::Critical);
    m_ctx.log.write(PLAYER_FLIGHT_FATAL_LOG);
}

PlayerFlight::Pass PlayerFlight::buildPass(bool firstPass, int& failedAttempts, std::string& flightText) {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    // A second pass throws the first one's text away, so its numbers and its target facility must
    // go too: a circling flight writes no facility of its own and would keep the old one.
    restartMissionIds(g);
    flightText.clear();
    g.TargetFacilityText.clear();

    if (g.PlayerPayloadNumber == 0) g.PlayerPayloadNumber = s.GPayloadChoice;
    // The route is written before the partner is searched for, so its escort legs use the player's
    // own speed.
    s.GEscortSpeed = s.GPlayerSpeed2;
    // With a ceiling of 6000, an altitude of 6500 becomes 5702, while 6000 itself stays. This must
    // come before the route, which takes its heights from FlightAltitude.
    if (m_brief.FlightAltitude > s.GAircraftCeiling) m_brief.FlightAltitude = s.GAircraftCeiling - CEILING_MARGIN;
    s.GPlayerPayload = g.PlayerPayloadNumber;

    AirFormationLine head;
    head.id = g.NextAirFormationID;
    head.directive = m_brief.MissionDirective;
    head.country = s.GPlayerNation;
    head.hidden = false;
    head.skill = s.GSquadronSkillLevel;
    head.payload = g.PlayerPayloadNumber;
    head.formationSpacing = s.GFormationSpacing;
    flightText += airFormationLine(head);

    // Logged once, though the flight may be built twice.
    if (firstPass) g.MissionLog += std::string(CRLF) + "Player Flight: " + std::to_string(s.GFlightSize) + " Aircraft";

    appendUnits(flightText);
    appendRoute(flightText);
    flightText += closingLine("Route");
    flightText += closingLine("AirFormation");
    // Moved only now: the routes count the partner's formation as this number plus one, and the
    // partner flight is appended with the counters already past the player's.
    ++g.NextAirFormationID;
    ++g.NextRouteID;

    if (s.GMissionType == LONE_WOLF_MISSION || !m_brief.PartnerFlight) return Pass::Done;
    switch (m_partner.FindPartnerSquadron(failedAttempts)) {
    case PlayerFlightPartner::Search::NotFound:
        // The partner's search has told the player; whatever it cleared, the
        // second pass flies without escort, so it searches no more.
        m_brief.PartnerFlight = m_brief.EscortReconFlight = m_brief.EscortBomberFlight = false;
        m_brief.FighterEscorted = m_brief.FighterEscortedMap = false;
        // The text already names a partner formation that will not exist, so it has to be written
        // anew.
        return firstPass ? Pass::Rebuild : Pass::Done;
    case PlayerFlightPartner::Search::Fatal:
        throw std::runtime_error("partner");
    case PlayerFlightPartner::Search::Found:
        // The partner's formation joins the same text, so both reach the mission together or not
        // at all.
        if (!m_partner.AppendPartnerFlight(flightText)) throw std::runtime_error("partner flight");
        break;
    }
    return Pass::Done;
}

void PlayerFlight::appendUnits(std::string& flightText) const {
    const SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    const auto places = playerFormation(s.GMissionType, m_brief.MissionDirective, s.GRankLevel, s.GFlightSize,
                                        s.GPlayerInRank);
    for (const FormationPlace& place : places) {
        if (place.player) {
            flightText += playerUnitLine(g.NextUnitID, s.GSquadronCraftVariant, g.PlayerPayloadNumber);
        } else {
            const auto entry = static_cast<size_t>(place.nameEntry);
            // A name entry past the end of the array gives an empty name instead of a read out of
            // bounds.
            const std::string first = entry < s.GFlightFirstNames.size() ? s.GFlightFirstNames[entry] : "";
            const std::string last = entry < s.GFlightLastNames.size() ? s.GFlightLastNames[entry] : "";
            flightText += unitLine(g.NextUnitID, s.GSquadronCraftVariant + s.GAISuffix,
                                   s.GPlayerSquadron + place.label + first, last, s.GSquadronSkillLevel,
                                   g.PlayerPayloadNumber);
        }
        ++g.NextUnitID;
    }
}

void PlayerFlight::appendRoute(std::string& flightText) {
    flightText += routeLine(m_generator.NextRouteID);
    // Home defence squadrons fly fighters, and so the fighter's route.
    if (m_ctx.state.GSquadronRole == "Bomber") bomberRoute(flightText);
    else fighterRoute(flightText);
}

// Lays the triangle about the home field into the generator's Patrol texts. A field position that
// cannot be read throws, which SetupPlayerFlight turns into the fatal message.
void PlayerFlight::buildPatrolBox(double halfWidth, double halfHeight) {
    m_generator.PatrolHalfWidth = halfWidth;
    m_generator.PatrolHalfHeight = halfHeight;
    PatrolGeometry geometry(m_generator, m_brief, m_ctx.state, m_ctx.random, m_separator);
    if (geometry.BuildPatrolBox() != LatLongFault::None) throw std::runtime_error("home field position");
}

// Four altitudes on three corners: 550, 650 and 750 at corners 1, 2 and 3, then 850 back at corner
// 1. The second circuit starts at corner 1 again, at 1000; an altitude of exactly 2500 still means
// one circuit.
void PlayerFlight::formUpTurns(std::string& flightText) const {
    const int speed = m_ctx.state.GPlayerSpeed2;
    flightText += formUpTurnLines(m_generator, speed, FORM_UP_ALTITUDES);
    if (m_brief.FlightAltitude <= SECOND_FORM_UP_ABOVE) return;
    flightText += formUpTurnLines(m_generator, speed, SECOND_FORM_UP_ALTITUDES);
}

void PlayerFlight::takeOffAndFormUp(std::string& flightText, std::string_view lat, std::string_view lon) {
    const SharedState& s = m_ctx.state;
    if (!s.GAirStart) flightText += waypointLine(waypointPoint(s.GFirstWaypointType, 0, false, lat, lon, 0));
    // The bombers place their circuit also with an air start.
    if (s.GAirStart && s.GSquadronRole != "Bomber") return;
    // In a Lone Wolf Mission the box takes four random draws, so calling it in more cases would
    // shift the draws that follow.
    buildPatrolBox(s.GFormUpCircuitSize, s.GFormUpCircuitSize);
    if (!s.GAirStart) formUpTurns(flightText);
}

// Writes the leg at the target: a circling turn or an attack, then the loop legs where the settled
// loop route has them, which may follow either.
void PlayerFlight::attackOrLoop(std::string& flightText, std::string_view attackType, bool attackWarpable,
                                int speed) {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    const int a = m_brief.FlightAltitude;
    const LoopRoute loop = settleLoopRoute(s);
    if (loop.circles) {
        flightText += circleTurnLine(s, m_brief, speed, a);
    } else {
        flightText += waypointLine(waypointPoint(attackType, speed, attackWarpable, m_brief.TargetLatitude,
                                         m_brief.TargetLongitude, a, g.NextTargetFacilityID));
        // The attack waypoint and the facility line carry the same number, so the counter moves
        // after both. The facility line is kept in the generator, not in the flight's text.
        g.TargetFacilityText = targetFacilityLine(g.NextTargetFacilityID, s.GPlayerNation, m_brief.TargetLatitude,
                                                  m_brief.TargetLongitude);
        ++g.NextTargetFacilityID;
    }
    if (loop.legs) flightText += loopLegLines(s, g, m_brief, speed, a);
}

// Replaces any form-up corners, whose lines are already written, and adds three rounds of three
// turns, nine waypoints at full altitude.
void PlayerFlight::homeCircuit(std::string& flightText) {
    const SharedState& s = m_ctx.state;
    buildPatrolBox(s.GHomeCircuitSize, s.GHomeCircuitSize);
    flightText += circuitTurnLines(m_generator, s.GPlayerSpeed2, m_brief.FlightAltitude);
}

void PlayerFlight::loneWolfCircuit(std::string& flightText) {
    const SharedState& s = m_ctx.state;
    const MissionGeneratorState& g = m_generator;
    // Drawn in this order, each product in single precision.
    const double halfWidth = 0.05 + vb::rndTimes(m_ctx.random.Rnd(), 0.07);
    // A draw of 0.5 gives a half width of 0.085 above and a half height of 0.08 here.
    const double halfHeight = 0.04 + vb::rndTimes(m_ctx.random.Rnd(), 0.08);
    // In a Lone Wolf Mission the box draws four more numbers, so the order is width, height, then
    // those four. The half height sets the latitude of corner 1 and the half width the longitude
    // of corner 2, the two corners used below.
    buildPatrolBox(halfWidth, halfHeight);
    const int a = m_brief.FlightAltitude;
    flightText += waypointLine(waypointPoint("turn", s.GPlayerSpeed2, false, g.Patrol1LatText, g.Patrol1LonText, a));
    flightText += waypointLine(waypointPoint("turn", s.GPlayerSpeed2, false, g.Patrol2LatText, g.Patrol2LonText, a));
}

void PlayerFlight::returnHome(std::string& flightText) const {
    const SharedState& s = m_ctx.state;
    // Halves go to the even number: 2501 gives 1250 and 2503 gives 1252. Dividing by 2.0 keeps the
    // half that integer division would drop.
    const int h = static_cast<int>(vb::roundHalfEven(m_brief.FlightAltitude / 2.0));
    const int speed = s.GPlayerSpeed2;
    if (s.GTransferFlight) {
        flightText += waypointLine(waypointPoint("turn", speed, false, m_brief.NewFieldLat2, m_brief.NewFieldLon2, h));
        flightText += waypointLine(waypointPoint("landing", speed, false, m_brief.NewFieldLat, m_brief.NewFieldLon, 0));
    } else {
        flightText += waypointLine(waypointPoint("turn", speed, false, s.GHomeFieldLat2, s.GHomeFieldLon2, h));
        flightText += waypointLine(waypointPoint("landing", speed, false, s.GHomeFieldLat, s.GHomeFieldLon, 0));
    }
}

// Between take-off and landing comes an attack on the target, an escort of the partner, or a
// circuit for some missions without a target. A transfer flight gets none of them and goes
// straight on to returnHome.
void PlayerFlight::fighterRoute(std::string& flightText) {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    const int speed = s.GPlayerSpeed2;
    const int escort = s.GEscortSpeed;
    const int a = m_brief.FlightAltitude;
    const int h = static_cast<int>(vb::roundHalfEven(a / 2.0));
    const bool target = !m_brief.NoTargetMission && !s.GTransferFlight;

    takeOffAndFormUp(flightText, s.GHomeFieldLat, s.GHomeFieldLon);
    if (target && !m_brief.PartnerFlight) {
        if (!s.GAirStart)
            flightText += waypointLine(waypointPoint("turn", speed, true, g.Waypoint1LatText, g.Waypoint1LonText, h));
        attackOrLoop(flightText, "allweapons", false, speed);
    } else if (target) {
        // The escorted formation follows this one.
        const int partnerId = g.NextAirFormationID + 1;
        // The counter still holds this formation's own number, as buildPass moves it after the
        // route: if this is 1, the partner is 2.
        flightText += waypointLine(
            waypointPoint("escortattach", escort, false, g.RendezvousLatText, g.RendezvousLonText, h, partnerId));
        if (s.GMissionType == "Close Air Support") {
            flightText += waypointLine(waypointPoint("escortpoint", escort, false, m_brief.TargetLatitude,
                                             m_brief.TargetLongitude, a, partnerId));
        } else {
            g.PatrolHalfWidth = g.PatrolHalfHeight = ESCORT_CIRCUIT_SIZE;
            PatrolGeometry geometry(g, m_brief, s, m_ctx.random, m_separator);
            if (geometry.PatrolTriangleAlt(m_brief.TargetLatitude, m_brief.TargetLongitude) != LatLongFault::None)
                throw std::runtime_error("target position");
            // Corner 3 is not used: the three rounds go to and fro between corners 1 and 2, six
            // points in all, 0.04 degree north of the target and 0.04 degree west or east of it.
            for (int round = 0; round < 3; ++round) {
                flightText += waypointLine(waypointPoint("escortpoint", escort, false, g.AltPatrol1LatText,
                                                 g.AltPatrol1LonText, a, partnerId));
                flightText += waypointLine(waypointPoint("escortpoint", escort, true, g.AltPatrol2LatText,
                                                 g.AltPatrol2LonText, a, partnerId));
            }
        }
        flightText += waypointLine(
            waypointPoint("escortdetachfrom", escort, false, g.DetachLatText, g.DetachLonText, a, partnerId));
    } else if (m_brief.NoTargetMission && !s.GTransferFlight) {
        if (s.GMissionType == "Scramble") homeCircuit(flightText);
        else if (s.GMissionType == LONE_WOLF_MISSION) loneWolfCircuit(flightText);
    }
    returnHome(flightText);
}

// Same frame as the fighter's route, but here the partner is the escort: the bombers go for the
// target themselves in both target cases, and with a partner the last leg before home lets it go.
void PlayerFlight::bomberRoute(std::string& flightText) {
    SharedState& s = m_ctx.state;
    MissionGeneratorState& g = m_generator;
    const int speed = s.GPlayerSpeed2;
    const int escort = s.GEscortSpeed;
    const int a = m_brief.FlightAltitude;
    const int h = static_cast<int>(vb::roundHalfEven(a / 2.0));
    const bool target = !m_brief.NoTargetMission && !s.GTransferFlight;

    // Bombers take off from the field's third point.
    takeOffAndFormUp(flightText, s.GHomeFieldLat3, s.GHomeFieldLon3);
    if (target && !m_brief.PartnerFlight) {
        if (!s.GAirStart)
            flightText += waypointLine(waypointPoint("turn", speed, true, g.Waypoint1LatText, g.Waypoint1LonText, h));
        attackOrLoop(flightText, "bombing", true, speed);
    } else if (target) {
        // Unlike the Waypoint1 turn, the rendezvous is written with an air start too.
        flightText += waypointLine(waypointPoint("turn", escort, false, g.RendezvousLatText, g.RendezvousLonText, h));
        attackOrLoop(flightText, "bombing", true, escort);
        // The escorting fighters follow this formation.
        flightText += waypointLine(waypointPoint("escortdetach", escort, false, g.DetachLatText, g.DetachLonText, a,
                                         g.NextAirFormationID + 1));
    } else if (m_brief.NoTargetMission && !s.GTransferFlight) {
        // Unlike fighters, bombers circle the home field on each mission without a target, unless
        // it is a transfer.
        homeCircuit(flightText);
    }
    returnHome(flightText);
}

} // namespace qel
