#pragma once
// Shared variables holding the outcome of the last flight.

namespace qel {

struct LaunchState {
    bool GOutcomeDied = false;
    bool GOutcomeInjured = false;
    bool GOutcomeCaptured = false;
    bool GOutcomeEscaped = false;
    bool GLandedBehindLines = false;
    int GHospitalDays = 0;
    int GCaptivityDays = 0;
    int GFlightMinutes = 0;
    bool GMissionSuccess = false;  // the last campaign flight was a success
    bool GNewMedal = false;        // the last evaluation awarded a medal
};

} // namespace qel
