/*
 * Works out what a flight brought by comparing the simulator's running totals with those stored in
 * the dossier record, then moves the stored totals on. MissionEvaluation runs the numbered steps
 * in order: kills and losses fill an EvaluationRecord, capture and death set the outcome flags,
 * the outcome table turns these into texts, and the debrief step receives the record. Comparisons
 * must come before the matching stored total is overwritten. With GFlightBusy set the same steps
 * serve to bring the totals up to date before a flight, and the run ends without a debrief.
 */
#include "mission_evaluation.h"

#include "launch/home_office.h"
#include "platform/random.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <optional>

namespace qel {

namespace {
using C = OutcomeCondition;
} // namespace

// clang-format off
const std::array<OutcomeTextRow, 7> OUTCOME_TEXT_ROWS = {{
    {1, true,  C::Died,            "Killed",   "KilledG",
     " Sadly you died from your injuries.",
     " LIKE MANY A PILOT IN THE GREAT WAR, YOU HAVE DIED IN COMBAT. YOU CRASHED BEHIND ENEMY LINES AND WERE GIVEN A FULL MILITARY BURIAL BY THE ENEMY. YOUR CURRENT CAMPAIGN HAS ENDED....",
     ""},
    {2, true,  C::InjuredEscaped,  "Injured2", "InjuredG",
     " You landed behind enemy lines and were captured. You were injured and had to be hospitalised for {H} days, however once fit again you managed to escape after {C} days in captivity!",
     " YOU CRASHED BEHIND ENEMY LINES AND WERE HOSPITALISED - FORTUNATELY YOU EVENTUALLY MANAGED TO ESCAPE AND MAKE IT BACK TO YOUR SQUADRON....",
     " Captured, Hospitalised & Escaped."},
    {3, true,  C::Escaped,         "Captured", "Captured",
     " You landed behind enemy lines and were captured however you managed to escape after {C} days!",
     " YOU LANDED BEHIND ENEMY LINES  - FORTUNATELY YOU MANAGED TO ESCAPE BACK TO YOUR SQUADRON....",
     " Captured & Escaped."},
    {4, true,  C::InjuredCaptured, "Injured2", "InjuredG",
     " You landed behind enemy lines and were captured. You were injured and had to be hospitalised for {H} days, you spent the rest of the war in captivity!",
     " YOU CRASHED BEHIND ENEMY LINES AND WERE HOSPITALISED - AND REMAINED IN CAPTIVITY UNTIL THE END OF THE WAR; YOUR CURRENT CAMPAIGN HAS ENDED....",
     " Captured, Hospitalised."},
    {5, true,  C::Captured,        "Captured", "Captured",
     " You landed behind enemy lines and were captured. You spent the rest of the war in captivity!",
     " YOU LANDED BEHIND ENEMY LINES  - AND REMAINED IN CAPTIVITY UNTIL THE END OF THE WAR; YOUR CURRENT CAMPAIGN HAS ENDED....",
     " Captured."},
    {6, false, C::Died,            "Killed",   "KilledG",
     " Sadly you died from your injuries.",
     " LIKE MANY A PILOT IN THE GREAT WAR, YOU HAVE DIED IN COMBAT. YOUR CURRENT CAMPAIGN HAS ENDED....",
     ""},
    {7, false, C::Injured,         "Injured2", "InjuredG",
     " You have sustained serious injuries and have to be hospitalised for {H} days",
     " SADLY YOU HAVE BEEN HOSPITALIZED, YOU WILL RETURN TO DUTY WHEN YOU HAVE RECOVERED....",
     " Injured & Hospitalised."},
}};
// clang-format on

namespace {

// Stands in for the summary of the table rows that leave theirs empty, which are the two death
// rows.
constexpr std::string_view DIED_SUMMARY = "Died in line of duty.";
// A quick flight of 200 minutes is counted as 30, while one of 170 stays at 170.
constexpr double QUICK_FLIGHT_CAP = 180;    // minutes; a longer quick flight counts...
constexpr double QUICK_FLIGHT_COUNTED = 30; // ...this much

// The conditions overlap: a pilot who is injured and escaped also meets Injured. The caller's
// capture group and the order of the table decide which row wins.
bool holds(OutcomeCondition condition, const SharedState& s) {
    switch (condition) {
    case C::Died: return s.GOutcomeDied;
    case C::InjuredEscaped: return s.GOutcomeInjured && s.GOutcomeEscaped;
    case C::Escaped: return !s.GOutcomeInjured && s.GOutcomeEscaped;
    case C::InjuredCaptured: return s.GOutcomeInjured && s.GOutcomeCaptured;
    case C::Captured: return !s.GOutcomeInjured && s.GOutcomeCaptured;
    case C::Injured: return s.GOutcomeInjured;
    }
    return false;
}

// Replaces the first {H} and the first {C}. A pattern without a mark comes back unchanged, so one
// helper serves each row.
std::string filled(std::string_view pattern, const SharedState& s) {
    std::string text(pattern);
    for (const auto& [mark, value] : {std::pair<std::string_view, int>{"{H}", s.GHospitalDays}, {"{C}", s.GCaptivityDays}})
        if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), std::to_string(value));
    return text;
}

bool german(const SharedState& s) { return s.GPlayerNation == "Germany"; }

// A claims text that is no number counts as no claims.
bool claimsPending(const SharedState& s) { return vb::CInt(s.GPlayerClaimsText).value_or(0) > 0; }

bool anyOutcome(const SharedState& s) {
    return s.GOutcomeDied || s.GOutcomeInjured || s.GOutcomeEscaped || s.GOutcomeCaptured;
}

// The flight's count of one fire total; a difference beyond 16 bits skips the count.
void fireCount(double current, double& stored, int& flightCount) {
    // A stored 1200 and a current 1450 give 250 for the flight. The difference has to be taken
    // before the stored total is overwritten; when it does not fit, flightCount keeps its old
    // value but the total still moves on.
    if (const std::optional<int> rise = vb::toInt16(current - stored)) flightCount = *rise;
    stored = current;
}

// Turns a death into an injury, so it clears the died flag it replaces. An escape or capture found
// earlier is left standing, and the texts then combine the two.
void injure(AppContext& context) {
    SharedState& s = context.state;
    context.random.Randomize();
    // draw(12) gives 1 to 12, so the stay is 13 to 24 days.
    s.GHospitalDays = 12 + context.random.draw(12);
    s.GOutcomeInjured = true;
    s.GOutcomeDied = false;
    // 15 lies above the highest home-office threshold, 6, so the next home-office step runs the
    // check without further waiting.
    if (claimsPending(s)) s.GMissionsSinceClaimsCheck = 15;
}

// Takes the first row that fits and stops. Death heads both groups, so it wins over an escape or a
// capture; injured and escaped gives row 2. Without an outcome no row fits and the record stays as
// it is.
void applyOutcomeTexts(SharedState& s, EvaluationRecord& e) {
    const bool captureGroup = s.GOutcomeEscaped || s.GOutcomeCaptured;
    for (const OutcomeTextRow& row : OUTCOME_TEXT_ROWS) {
        if (row.captureGroup != captureGroup || !holds(row.condition, s)) continue;
        e.PictureName = std::string(german(s) ? row.pictureGerman : row.picture);
        e.OutcomeMessage = filled(row.message, s);
        e.PageText = std::string(row.pageText);
        // A death row puts a space before the summary gathered so far and the closing words after
        // it; the other rows append their own text.
        if (row.summary.empty())
            s.GFlightSummary = " " + s.GFlightSummary + std::string(DIED_SUMMARY);
        else
            s.GFlightSummary += std::string(row.summary);
        return;
    }
}

// Replaces an implausibly long flight time by a set value; it does not cut it down to the limit
// itself.
double cappedFlightMinutes(const SharedState& s) {
    double minutes = s.GFlightMinutes;
    if (s.GCFS3QCMode || s.GSingleMissionMode || s.GMissionType == "Lone Wolf Mission" || s.GMissionType == "Scramble") {
        if (minutes > QUICK_FLIGHT_CAP) minutes = QUICK_FLIGHT_COUNTED;
    } else {
        // The way out and back plus the patrol: 20 minutes to the target and 30 on patrol plan 70.
        // Up to 105 minutes are taken as flown; 120 count as 70.
        const double planned = 2 * s.GMinutesToTarget + s.GPatrolMinutes;
        if (minutes > 1.5 * planned) minutes = planned;
    }
    return minutes;
}

} // namespace

// GLogAll overrides the two modes; without it, quick combat and single missions are not logged.
bool FlightIsLogged(const SharedState& s) { return s.GLogAll || !(s.GCFS3QCMode || s.GSingleMissionMode); }

void MissionEvaluation(AppContext& context, EvaluationNeighbours& neighbours) {
    SharedState& s = context.state;
    DossierRecord& r = s.dossierRecord;
    const Cfs3PilotStatistics& c = s.cfs3PilotStatistics;
    EvaluationRecord e;

    // 1. Reset.
    s.GFlightEvaluated = s.GOutcomeInjured = s.GOutcomeCaptured = s.GOutcomeEscaped = false;
    // The flag for a landing behind the lines is not reset with these, because it is the input of
    // step 9, which clears it after use.
    s.GOutcomeDied = s.GMissionSuccess = s.GNewMedal = false;
    s.GHospitalDays = s.GCaptivityDays = 0;
    s.GFlightSummary.clear();
    // Taken once, so the steps below judge the flight by the same answer.
    const bool logged = FlightIsLogged(s);

    // 2. The home office.
    if (r.PendingClaims > 0 && !s.GFlightBusy && logged) homeOfficeStep(context, e);

    // 3. Fire.
    fireCount(c.numRoundsFired, r.RoundsFired, s.GFlightRoundsFired);
    fireCount(c.numRoundsHit, r.RoundsHit, s.GFlightRoundsHit);
    fireCount(c.numBombsDropped, r.BombsDropped, s.GFlightBombsDropped);
    fireCount(c.numBombsHit, r.BombsHit, s.GFlightBombsHit);
    fireCount(c.numRocketsFired, r.RocketsFired, s.GFlightRocketsFired);
    fireCount(c.numRocketsHit, r.RocketsHit, s.GFlightRocketsHit);

    // 4. Air kills: claims only from a logged flight; the total is followed either way.
    if (c.numAirKills > r.StoredAirKills && logged) {
        // Must come before the stored total is moved on: 7 stored and 9 now give 2 claims. Moving
        // it on for unlogged flights too keeps their kills from being claimed after a later logged
        // flight.
        e.AirKillClaimsDue = true;
        s.GClaimsThisFlight = c.numAirKills - r.StoredAirKills;
        e.ClaimsMessage = s.GRealismEasiest
                              ? " Congratulations on your claim(s)... Home office will investigate your claims.... a "
                                "Claim Form has been filled in on your behalf!"
                              : " Congratulations on your claim(s)... Home office will investigate your claims.... fill "
                                "in a Claim Form otherwise they will be rejected out of hand!";
    }
    r.StoredAirKills = c.numAirKills;

    // 5. Ground kills, and the balloon of a balloon mission.
    if (c.numGroundKills > r.StoredGroundKills && logged) {
        e.GroundStrikeMessage = " Congratulations on your successful Ground Strike(s)";
        if (s.GMissionType == "Balloon Busting") {
            // One balloon at most, however many ground kills the flight brought. It is added to
            // the claims of step 4, so two air kills and a balloon give 3.
            e.BalloonCount = 1;
            s.GClaimsThisFlight += 1;
            e.BalloonClaimDue = true;
            e.GroundStrikeMessage += ". Reports from the eye-witnesses indicate that it is possible that you downed an "
                                     "observation balloon.... fill in a Claim Form otherwise they will be rejected out "
                                     "of hand!";
        }
    }
    r.StoredGroundKills = c.numGroundKills;

    // 6. Ships.
    if (c.numShipKills > r.StoredShipKills && logged)
        e.ShipMessage = " Congratulations your efforts resulted in sinking the target.";
    r.StoredShipKills = c.numShipKills;

    // 7. Crashes, logged or not. A stored total that is no number only skips the message.
    if (const std::optional<int> stored = vb::CInt(r.StoredCrashes); stored && c.numCrashes > *stored) {
        // This text and the summary entry are written before the outcome is known, so the summary
        // of step 11 is added to what stands here.
        e.AircraftLostMessage = " Unfortunately your aircraft was destroyed";
        s.GFlightSummary += " Aircraft destroyed.";
    }
    // Written back as a number even when the old text was none, so the next comparison works
    // again.
    r.StoredCrashes = std::to_string(c.numCrashes);

    // 8. Bail-outs, logged or not.
    if (c.numBailOuts > r.StoredBailOuts) e.BailOutMessage = " You managed to bail out in one piece though!";
    r.StoredBailOuts = c.numBailOuts;

    // 9. Capture.
    if (s.GLandedBehindLines) {
        // Cleared at once, so one landing is evaluated once.
        s.GLandedBehindLines = false;
        if (s.GOutcomesEasy || s.GPilotNeverDies) {
            s.GOutcomeEscaped = true;
            s.GCaptivityDays = 2;
            s.GOutcomeCaptured = false;
        } else {
            context.random.Randomize();
            // draw(8) gives 1 to 8. A 7 or 8 means an escape after 19 or 20 days; the other six
            // rolls mean captivity for good.
            const int roll = context.random.draw(8);
            if (roll >= 7) {
                s.GCaptivityDays = roll + 12;
                s.GOutcomeEscaped = true;
                s.GOutcomeCaptured = false;
                if (claimsPending(s)) s.GMissionsSinceClaimsCheck = 15;
            } else {
                e.CapturedForGood = true;
                s.GOutcomeCaptured = true;
                s.GOutcomeEscaped = false;
            }
        }
    }

    // 10. Death.
    if (c.numDeaths > r.StoredDeaths) {
        context.random.Randomize();
        // With normal outcomes a roll of 4 to 6 out of 6 turns the death into an injury, an even
        // chance. With easy outcomes or a pilot who never dies the roll does not matter.
        const int roll = context.random.draw(6);
        if (s.GOutcomesEasy || s.GPilotNeverDies || (s.GOutcomesNormal && roll >= 4)) {
            injure(context);
        } else {
            s.GOutcomeDied = true;
            s.GOutcomeInjured = false;
        }
    }

    // 11. Outcome texts.
    applyOutcomeTexts(s, e);
    // Raised but not lowered here; a full evaluation takes over the simulator's total as it is in
    // step 14.
    r.StoredDeaths = std::max(r.StoredDeaths, c.numDeaths);
    r.StoredCaptured = c.bCaptured;

    // Both comparisons are kept in variables because the branches below overwrite the stored
    // totals while steps 16 and 17 still need the answers.
    const bool flown = c.numMissionsFlown > r.StoredMissionsFlown;
    const bool succeeded = c.numSuccessfulMissionsFlown > r.StoredSuccessfulMissions;
    bool debriefed = false;
    // 12. Nothing to evaluate. Totals below the stored ones (the simulator's
    // pilot file was reset) are followed here, so later flights count again.
    if (!flown && !succeeded && r.ConfirmCount < 1 && !anyOutcome(s)) {
        r.StoredMissionsFlown = c.numMissionsFlown;
        r.StoredSuccessfulMissions = c.numSuccessfulMissionsFlown;
        neighbours.hideResultsPanel();
    } else if (!logged && !anyOutcome(s)) {
        // 13. An unlogged flight without an outcome only moves the clock on.
        if (!s.GFlightBusy) s.GTimeAdvancePending = true;
    } else {
        // 14.
        s.GFlightEvaluated = true;
        // Reached for a flown or successful mission, for confirmed claims or for an outcome. An
        // outcome leads here even when the flight is not logged.
        r.StoredDeaths = c.numDeaths;
        r.StoredCaptured = c.bCaptured;

        // 15. Flight time.
        s.GFlightMinutes = cappedFlightMinutes(s);
        r.TotalFlightMinutes += s.GFlightMinutes;
        s.GTotalFlightMinutes = r.TotalFlightMinutes;
        // The messages show whole minutes, while the total keeps the fraction.
        const std::string minutes = std::to_string(vb::CInt(s.GFlightMinutes));

        // 16. Missions flown.
        if (flown) {
            s.GFlightEvaluated = true;
            // An outcome has already set its picture in step 11, so the ordinary message and
            // picture are held back then.
            if (!s.GOutcomeDied && !e.CapturedForGood && !s.GOutcomeInjured && !s.GOutcomeEscaped) {
                e.FlightMessage = "Another Logged Flight! Total flying time was " + minutes +
                                  " minutes. We must keep the pressure on the enemy and assist our ground forces - get "
                                  "ready for your next sortie.";
                e.PictureName = german(s) ? "LoggedG" : "Logged";
            }
        }
        r.StoredMissionsFlown = c.numMissionsFlown;

        // 17. Successful missions.
        if (succeeded) {
            s.GFlightEvaluated = true;
            if (!s.GOutcomeDied && !s.GOutcomeInjured && !e.CapturedForGood && !s.GOutcomeEscaped) {
                // Replaces the message and picture of step 16, so a successful flight does not
                // show both texts.
                e.FlightMessage = "Mission Successful - you completed all the objectives - but there is no time to "
                                  "rest! Total flying time was " + minutes + " minutes.";
                e.PictureName = german(s) ? "SuccessG" : "Success";
            }
            // Set even when the pilot died or was captured; the outcome holds back just the
            // message.
            s.GMissionSuccess = true;
        }
        r.StoredSuccessfulMissions = c.numSuccessfulMissionsFlown;

        // 18.
        s.GFlightSetup = false;
        s.GMissionTypeNum = 0;
        s.GPageClosed = false;

        // 19. Before a flight: the stored totals are up to date, nothing more.
        if (s.GFlightBusy) {
            // Taken back because step 14 had set it. The return skips the debrief, and the texts
            // gathered in the record are dropped with it.
            s.GFlightEvaluated = false;
            return;
        }
        // 20.
        s.GTimeAdvancePending = false;
        // Passed on after the return above, so an evaluation before a flight announces no medal.
        if (e.NewMedalAwarded) s.GNewMedal = true;
        // 21, 22.
        debriefed = neighbours.debrief(context, e);
        // The panel is put away when the debrief step reports true; otherwise it is left as that
        // step leaves it.
        if (debriefed) neighbours.hideResultsPanel();
    }
    // 23.
    if (s.GFlightEvaluated) s.GTimeAdvancePending = false;
}

} // namespace qel
