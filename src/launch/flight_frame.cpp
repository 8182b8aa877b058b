/*
 * Reads the pilot's statistics and decides whether a flight is evaluated against them. GFlightBusy
 * tells the run before a flight from the one after it, and EvaluationOwed carries a missed
 * evaluation over to the next launch.
 */
#include "launch/flight_frame.h"

#include "launch/mission_evaluation.h"
#include "platform/runtime_log.h"
#include "state/app_context.h"
#include "state/shared_state.h"

namespace qel {

bool TakePilotStatistics(AppContext& context, FlightSteps& steps) {
    SharedState& s = context.state;
    // Only this read's failure counts: the flag may stand from another file's.
    s.GCFS3FileError = false;
    steps.GetPilotUnlimStats();
    return !s.GCFS3FileError && !s.GCFS3PilotMissing;
}

void EvaluateFlight(AppContext& context, FlightSteps& steps, bool statisticsRead) {
    SharedState& s = context.state;
    const bool beforeFlight = s.GFlightBusy;
    if (!statisticsRead) {
        context.log.error(beforeFlight
                              ? "Launch: CFS3's pilot statistics could not be read before the flight - the stored "
                                "totals are kept, and the flight is evaluated against them"
                              : "Launch: CFS3's pilot statistics could not be read after the flight - it is not "
                                "evaluated now; the stored totals are kept, so the next flight evaluates it");
        // A failed read before the flight owes nothing, as there is no new flight to make up for
        // yet.
        if (!beforeFlight) s.EvaluationOwed = true;
        return;
    }
    if (beforeFlight && s.EvaluationOwed) {
        context.log.write("--Launch: an earlier flight is still to be evaluated - the stored totals are kept for it");
        return;
    }
    MissionEvaluation(context, steps.evaluation());
    // The debt is cleared by a completed run after a flight; the run before a flight leaves it
    // alone.
    if (!beforeFlight) s.EvaluationOwed = false;
}

} // namespace qel
