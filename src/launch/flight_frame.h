#pragma once
// What every launch runs around the patcher call, whichever screen it starts
// from: the pilot's statistics in CFS3 before and after the flight, the
// evaluation against them, the dossier, the dialog set of the flight and the
// user selections' multiplayer block. A launch calls these pieces in its own
// order; the campaign launch (campaign_launch.h) shows the whole frame.

#include <string_view>

namespace qel {

struct AppContext;
class EvaluationNeighbours;

// The neighbours every launch reaches: the pilot records, the staging and
// the screens of the evaluation. The program wires the real ones; tests record.
class FlightSteps {
public:
    virtual ~FlightSteps() = default;
    // Pilot records: reads CFS3's statistics of the active pilot (backing the
    // pilot file up while GFlightBusy, checking it otherwise); sets
    // GCFS3FileError or GCFS3PilotMissing when it could not.
    virtual void GetPilotUnlimStats() = 0;
    // False when the dossier was not written (the player has been told).
    virtual bool SavePilotDossier() = 0;
    // Simulator file staging: the dialog set of "Campaign", "QC" or "Multiplayer".
    virtual void FileSetup(std::string_view mode) = 0;
    virtual void FileClean() = 0;
    virtual void UpdateUISELMPSettings() = 0;
    // The results panel and the debrief step of the evaluation.
    virtual EvaluationNeighbours& evaluation() = 0;
};

// Reads the pilot's statistics; false when they could not be read, so that
// nothing is evaluated against values left from an earlier read.
bool TakePilotStatistics(AppContext& context, FlightSteps& steps);

// The evaluation in its pre-flight form (GFlightBusy set: the stored totals
// follow CFS3's, nothing is shown) or after the flight (outcome, debrief).
// It does not run on statistics that could not be read: the stored totals
// stay, and the flight counts at the next evaluation that can read them.
// A flight left unevaluated so is owed (EvaluationOwed): the next launch's
// pre-flight evaluation keeps the stored totals too, so that the flight
// after it evaluates both.
void EvaluateFlight(AppContext& context, FlightSteps& steps, bool statisticsRead);

} // namespace qel
