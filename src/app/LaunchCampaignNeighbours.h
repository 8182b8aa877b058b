#pragma once
// The mission evaluation's neighbours on the screens: the result film on
// the campaign office's black panel, the debrief page and the claim form.
// The office is asked for at each call, so an evaluation with no office
// loaded (a flight from the main menu) plays no film and touches no panel.

#include "launch/mission_evaluation.h"

namespace qel {

struct AppContext;

class LaunchCampaignNeighbours : public EvaluationNeighbours {
public:
    explicit LaunchCampaignNeighbours(AppContext& context) : m_context(context) {}

    void hideResultsPanel() override;
    bool debrief(AppContext& context, EvaluationRecord& record) override;

private:
    AppContext& m_context;
};

} // namespace qel
