#pragma once
// Shared variables holding the outcome of the last flight and the requests
// its evaluation and the claim form leave for the dossier save.

#include <array>
#include <string>

namespace qel {

// Rows 1..35 of the claim form (element 0 unused).
inline constexpr int CLAIM_FORM_ROWS = 35;
// Claim lines the dossier save writes for one flight.
inline constexpr int MAX_FILED_CLAIM_ROWS = 30;

struct LaunchState {
    bool GOutcomeDied = false;
    bool GOutcomeInjured = false;
    bool GOutcomeCaptured = false;
    bool GOutcomeEscaped = false;
    bool GLandedBehindLines = false;
    int GHospitalDays = 0;
    int GCaptivityDays = 0;
    double GFlightMinutes = 0;     // flight time of the last flight, minutes
    // Where the last flight ended, as position texts ("N50*05'03.5"); empty
    // when the flight left no final position.
    std::string GFinalLatitude;
    std::string GFinalLongitude;
    bool GMissionSuccess = false;  // the last campaign flight was a success
    bool GNewMedal = false;        // the last evaluation awarded a medal

    // One-shot requests to the dossier save; the save clears each once the
    // write it feeds has succeeded.
    bool GFlightEvaluated = false;     // a flight was evaluated: log it
    bool GTimeAdvancePending = false;  // advance the campaign time without a log entry
    int GClaimsThisFlight = 0;         // kills to be claimed from the last flight
    std::string GFlightSummary;        // the result summary of the last flight
    // A flight whose statistics could not be read afterwards: the stored
    // totals were kept for it, and the next pre-flight evaluation keeps them too.
    bool EvaluationOwed = false;

    // The claim form: rows filed (0..35) and one score for them all (0..100).
    int GClaimRows = 0;
    std::array<int, CLAIM_FORM_ROWS + 1> GClaimQuantity{};
    std::array<std::string, CLAIM_FORM_ROWS + 1> GClaimCraft;
    std::array<std::string, CLAIM_FORM_ROWS + 1> GClaimCircumstances;
    int GClaimScore = 0;
    bool GClaimsErroneous = false;  // the last claim form claimed nothing, or more than the flight may

    // Kills confirmed and rejected by the last home-office check.
    int ConfirmedThisCheck = 0;
    int RejectedThisCheck = 0;

    // The last flight's fire: the rises of the six fire totals.
    int GFlightRoundsFired = 0;
    int GFlightRoundsHit = 0;
    int GFlightBombsDropped = 0;
    int GFlightBombsHit = 0;
    int GFlightRocketsFired = 0;
    int GFlightRocketsHit = 0;
};

} // namespace qel
