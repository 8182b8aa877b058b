#pragma once
// The neighbours of every launch as this build has them: the pilot records'
// statistics and dossier save, the staging's dialog set and multiplayer
// block; the evaluation's screens come from the launching screen.

#include "launch/flight_frame.h"

namespace qel {

struct AppContext;

class ProgramFlightSteps : public FlightSteps {
public:
    ProgramFlightSteps(AppContext& context, EvaluationNeighbours& evaluation)
        : m_context(context), m_evaluation(evaluation) {}

    void GetPilotUnlimStats() override;
    bool SavePilotDossier() override;
    void FileSetup(std::string_view mode) override;
    void FileClean() override;
    void UpdateUISELMPSettings() override;
    EvaluationNeighbours& evaluation() override { return m_evaluation; }

private:
    AppContext& m_context;
    EvaluationNeighbours& m_evaluation;
};

} // namespace qel
