/*
 * Chooses the player's mission and then builds its text by calling the steps in a fixed order.
 * SetupFlights repeats type, roster and target until a route is planned, then fills the briefing
 * boxes. CreateMissionFile runs the build from header to closing tag and leaves the result in the
 * brief's MissionText; it writes no mission file. The steps and this class share the brief, the
 * generator state and SharedState, and a failed build is told through GMissionCreationError.
 */
#include "missiongen/mission_generator.h"

#include "data/mission_brief_state.h"
#include "data/mission_type.h"
#include "missiongen/mission_file.h"
#include "missiongen/mission_file_lines.h"
#include "missiongen/mission_generator_state.h"
#include "missiongen/mission_steps.h"
#include "platform/clock.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <exception>
#include <string>
#include <vector>

namespace qel {

namespace {

// The names of a region squadron list, each followed by " ; ".
std::string squadNames(const std::vector<std::string>& list, int count) {
    // The lists count from 1, so entry 0 is skipped. The size test also stops a count larger than
    // the list: a count of 5 with a list of size 4 gives entries 1 to 3.
    std::string text;
    for (int i = 1; i <= count && i < static_cast<int>(list.size()); ++i) text += list[i] + " ; ";
    return text;
}

} // namespace

MissionGenerator::MissionGenerator(AppContext& ctx, MissionBriefState& brief, MissionGeneratorState& generator,
                                   MissionSteps& steps, char decimalSeparator)
    : m_ctx(ctx), m_brief(brief), m_generator(generator), m_steps(steps), m_separator(decimalSeparator) {}

double MissionGenerator::flightFactor(int weatherAirFactor, int airActivity) {
    const int activity = airActivity * 4;  // a 16-bit product first, then floating point
    // Dividing by 2.0 keeps the half: weather 3 and activity 5 give 1.5 * 20 = 30, where
    // whole-number division would give 20. Weather 0 makes the factor 0 whatever the activity.
    return weatherAirFactor / 2.0 * activity;
}

std::string MissionGenerator::number(double value) const { return vb::decimalText(value, m_separator); }

// Events are processed at once because the build runs on in the same call and would otherwise not
// let the notice be handled until later.
void MissionGenerator::prompt(std::string_view text) {
    m_ctx.ui.notice(text);
    m_ctx.clock.processEvents();
}

void MissionGenerator::yield() { m_ctx.clock.processEvents(); }

bool MissionGenerator::SetupFlights() {
    SharedState& s = m_ctx.state;
    // Every build may choose again as often as the limit allows, whatever
    // ended the build before it.
    m_generator.TooFarCount = 0;
    // This loop has no limit of its own; it ends when no target is found or when PlanRoute answers
    // something other than TooFar. TooFarCount is therefore cleared before the loop and not inside
    // it, where each round would wipe out the count.
    for (;;) {
        if (!chooseMissionWithTarget()) return false;
        const RouteResult route = m_steps.PlanRoute();
        // A target too far away: another round of type, roster and target,
        // until route planning gives up.
        if (route == RouteResult::TooFar) continue;
        if (route != RouteResult::Planned) return false;
        break;
    }
    // Reached only with a planned route, since the boxes quote distance, flight time and altitude.
    // GFlightSetup is set last, so a failed setup does not set it.
    m_steps.HomeFieldMapPosition();
    fillRouteBoxes();
    s.GFlightSetup = true;
    return true;
}

// Tries at most MAX_TARGET_ROUNDS rounds, counted afresh on each call, so a retry after a route
// that was too far gets the full number again. The roster is filled between type and target in
// every round because its text depends on the mission type just chosen.
bool MissionGenerator::chooseMissionWithTarget() {
    for (int round = 1;; ++round) {
        m_steps.ChooseMissionType();
        FillDutyRoster();
        m_steps.ChooseTarget();
        // The flag is not reset here, so the steps have to settle it anew in each round.
        if (!m_brief.NoTargetFound) return true;
        if (round >= MAX_TARGET_ROUNDS) {
            // Failing here, rather than returning as if all were well, stops
            // the caller before it builds a mission without a target.
            m_ctx.ui.messageBox(NO_TARGET_MESSAGE, BoxButtons::Ok);
            m_ctx.state.GMissionCreationError = true;
            m_steps.UnloadBriefing();
            return false;
        }
    }
}

void MissionGenerator::FillDutyRoster() {
    const SharedState& s = m_ctx.state;
    const std::string br(CRLF);
    // A lone wolf mission is tested first and so wins even when aces are on duty.
    if (s.GMissionType == LONE_WOLF_MISSION) {
        m_brief.DutyRosterList = "Solo Flight: " + br + s.GPlayerFirstName + " " + s.GPlayerLastName;
        m_brief.DutyRosterList1 = "1";
    } else if (s.GNumAcesOnDuty > 0) {
        // With aces on duty their flight is shown as Flight 1, and the roster that is otherwise
        // Flight 1 moves to the second page.
        m_brief.DutyRosterList = "Flight 1 - Click to see Flight 2" + br + br + s.GAceFlightText;
        m_brief.DutyRosterList1 = "Flight 2 - Click to see Flight 1" + br + br + s.GDutyRosterText;
    } else {
        m_brief.DutyRosterList = "Flight 1" + br + br + s.GDutyRosterText;
    }
}

void MissionGenerator::fillRouteBoxes() {
    const SharedState& s = m_ctx.state;
    const std::string br(CRLF);
    m_brief.Depart = "Take Off: " + s.GHomeField + br + " at " + s.GClockText;
    m_brief.Action = std::string(s.GTransferFlight ? "Land At: " : "Action At: ") + s.GTargetName + ", Approx " +
                     number(s.GTargetDistance) + " Miles Away.";
    // Distance and minutes are one way, so the return trip doubles both. With 40 miles, 25 minutes
    // and a patrol of 20 minutes the box shows 80 miles and 70 minutes.
    m_brief.Arrive = "Return To: " + s.GHomeField + ", Approx " + number(2 * s.GTargetDistance) +
                     " Miles Round Trip.";
    if (s.GTransferFlight) {
        // Assigned, not appended: a transfer ends at its target, so the return text just written
        // is replaced by the one-way time, without patrol minutes. The altitude line below is then
        // added in both cases.
        m_brief.Arrive = " Flight Time Approx. " + number(s.GMinutesToTarget) + " Minute(s).";
    } else {
        m_brief.Arrive += br + "Total Flight Time Approx : " + number(2 * s.GMinutesToTarget + s.GPatrolMinutes) +
                          " Minute(s).";
    }
    // Uses a rough three feet to the metre, so 3000 m is shown as 9000 ft.
    m_brief.Arrive += br + "Average Altitude of Flight Approx : " + std::to_string(m_brief.FlightAltitude * 3) +
                      " ft  ( " + std::to_string(m_brief.FlightAltitude) + "m).";
}

// Returns nothing, so a caller learns the outcome from GMissionCreationError. buildMission clears
// the flag at its start, and the flag can be set later without an exception, so it has to be read
// after this call even when no message came from here.
void MissionGenerator::CreateMissionFile() {
    try {
        buildMission();
    } catch (const std::exception&) {
        // The flight builders report their own failures; what reaches here
        // had nobody else to report it. The text stays as far as it was built.
        m_ctx.state.GMissionCreationError = true;
        m_ctx.ui.messageBox(CREATION_FAILED_MESSAGE, BoxButtons::Ok, BoxIcon::Critical);
    }
}

void MissionGenerator::buildMission() {
    SharedState& s = m_ctx.state;
    const std::string br(CRLF);
    s.GMissionCreationError = false;
    WriteMissionHeader(s, m_brief);
    WriteMissionParams(s, m_brief);
    // Cleared before any flight step runs, so aircraft counted in an earlier build do not carry
    // over.
    m_generator.EnemyUsedCraftCount = 0;
    m_generator.FriendlyUsedCraftCount = 0;

    const double friendlyFactor = flightFactor(s.GWeatherAirFactor, s.GFriendlyAirActivity);
    const double enemyFactor = flightFactor(s.GWeatherAirFactor, s.GEnemyAirActivity);
    const std::pair<std::string_view, std::string> facts[] = {
        {"Airwar Name: ", s.GAirWarName},
        {"Current Friendly Air Activity Rating from OOB (1 - 10): ", std::to_string(s.GFriendlyAirActivity)},
        {"Current Enemy Air Activity Rating from OOB (1 - 10): ", std::to_string(s.GEnemyAirActivity)},
        {"Current Workshop Flight Density Setting (1 - 10): ", std::to_string(s.GFlightDensity)},
        {"Current Player Squadron Attitude: ", s.GSquadronAttitude},
        {"Current Player Squadron Morale: ", s.GSquadronMorale},
        {"Current Friendly Air Activity Rating from OOB and factored CPU Setting: ",
         std::to_string(s.GFriendlyAirActivity)},
        {"Current Enemy Air Activity Rating from OOB and factored CPU Setting: ", std::to_string(s.GEnemyAirActivity)},
        {"Todays Weather Air Activity Factor (0,1,2,3): ", std::to_string(s.GWeatherAirFactor)},
        {"Final Current Friendly Air Activity Factor (all Factors): ", number(friendlyFactor)},
        {"Final Current Enemy Air Activity Factor (all Factors): ", number(enemyFactor)},
        {"Current Overall Allied Air Activity Attitude (1 to 10 <5 is defensive, 5 is neutral, >5 is aggressive): ",
         std::to_string(s.GAlliedAttitude)},
        {"Current Overall German Air Activity Attitude (1 to 10 <5 is defensive, 5 is neutral, >5 is aggressive): ",
         std::to_string(s.GGermanAttitude)},
    };
    // The log starts afresh with every build.
    m_generator.MissionLog.clear();
    for (const auto& [label, value] : facts) {
        // The break goes before each entry but the first, so the log neither starts nor ends with
        // an empty line here; the parts added later bring their own leading break.
        if (!m_generator.MissionLog.empty()) m_generator.MissionLog += br;
        m_generator.MissionLog += std::string(label) + value;
    }

    // Set ahead of the first flight step. A side other than 0 or 1 leaves GEnemyCountry as it was.
    if (s.GAllegianceSide == 0) s.GEnemyCountry = "Britain";
    if (s.GAllegianceSide == 1) s.GEnemyCountry = "Germany";

    prompt("Setup Player Flight ...");
    // Every mission numbers its elements from the start, before its first formation.
    restartMissionIds(m_generator);
    m_steps.BuildPlayerFlight();
    if (s.GSquadronRole == "Fighter" || s.GSquadronRole == "HomeDefence") m_steps.BuildFriendlyAceFlight();
    // Only a warning, the build goes on. With this factor at 0 both round counts below are 0, so
    // the other fighter and bomber loops do not run, while the enemy fighter and enemy ace steps
    // are still called.
    if (s.GWeatherAirFactor == 0) m_ctx.ui.messageBox("Warning WeatherAirDensityFactor = 0", BoxButtons::Ok);

    prompt("Setup Other Friendly Fighter Flights ...");
    m_generator.MissionLog += br + "Friendly Fighter Squads In Region: " +
                              squadNames(s.GFriendlyFighterSquads, s.GFriendlyFighterSquadCount);
    m_generator.MissionLog += br + "Friendly Bomber Squads In Region: " +
                              squadNames(s.GFriendlyBomberSquads, s.GFriendlyBomberSquadCount);
    // One count serves both fighters and bombers: weather 1 and activity 3 give a factor of 6, so
    // up to six fighter rounds and then up to six bomber rounds.
    const int friendlyRounds = vb::Int(friendlyFactor);
    const int enemyRounds = vb::Int(enemyFactor);
    // Decides only about the next prompt. With no rounds at all it stays true, and the bomber
    // prompt is shown.
    bool ranAllRounds = true;
    for (int i = 1; i <= friendlyRounds; ++i) {
        m_steps.BuildOtherFriendlyFighterFlight();
        yield();
        if (m_generator.FriendlyFlightsExhausted) {
            ranAllRounds = false;
            break;
        }
    }
    // After a loop that stopped early the fighters' prompt stays up.
    if (ranAllRounds) prompt("Setup Other Friendly Bomber Flights ...");
    for (int i = 1; i <= friendlyRounds; ++i) {
        m_steps.BuildOtherFriendlyBomberFlight();
        yield();
        // Tested after the step, so if there is at least one round, one bomber step is called even
        // when the fighter loop stopped early.
        if (m_generator.FriendlyFlightsExhausted) break;
    }
    prompt("Setup Other Friendly Ace Flights ...");

    m_generator.MissionLog += br + br + "Enemy Fighter Activity!!" + br + "Enemy Fighter Squads In Region: " +
                              squadNames(s.GEnemyFighterSquads, s.GEnemyFighterSquadCount);
    m_generator.MissionLog += br + "Enemy Bomber Squads In Region: " +
                              squadNames(s.GEnemyBomberSquads, s.GEnemyBomberSquadCount);
    prompt("Setup Enemy Fighter Flights ...");
    // This step and the ace step run once per mission whatever the enemy factor; only the two
    // loops after them scale with it.
    m_steps.BuildEnemyFighterFlights();
    prompt("Setup Enemy Ace Flights ...");
    m_steps.BuildEnemyAceFlight();
    yield();
    prompt("Setup Other Enemy Fighters ...");
    for (int i = 1; i <= enemyRounds; ++i) {
        m_steps.BuildOtherEnemyFighterFlight();
        yield();
        if (m_generator.EnemyFlightsExhausted) break;
    }
    prompt("Setup Other Enemy Bombers ...");
    for (int i = 1; i <= enemyRounds; ++i) {
        m_steps.BuildEnemyBomberFlight();
        yield();
        if (m_generator.EnemyFlightsExhausted) break;
    }
    prompt("Setup Other Enemy Ace Flights ...");
    yield();
    // The ground units add nothing to the mission; their prompts still pass by.
    prompt("Setup Enemy Ground Units ...");
    yield();
    prompt("Setup Friendly Ground Units ...");
    yield();

    m_generator.MissionLog += br;
    // The log is handed over only here, when it is complete. An exception in an earlier step
    // leaves Text3 and the runtime log without this build's text.
    m_brief.Text3 = m_generator.MissionLog;
    m_ctx.log.write(m_generator.MissionLog);

    // The order matters from here on: SetupMiscellaneousFacilities writes the closing Facilities
    // tag, so the spawn facilities have to be built before it, and CloseMission ends the root
    // element, after which nothing may be appended.
    m_steps.AppendFrontLines();
    m_steps.BuildSpawnFacilities();
    SetupMiscellaneousFacilities(m_generator, m_brief);
    CloseMission(m_brief);
}

} // namespace qel
