#pragma once
// What the last flight did to the active pilot: the simulator's totals set
// against those stored at the previous evaluation, the landing side, and the
// difficulty options decide death, injury, capture and escape, the flight
// time, the messages of the debrief page and the outcome flags. The stored
// totals then follow the simulator's, so each event counts once. Before a
// flight (GFlightBusy) the call only brings the stored totals up to date.

#include "launch/evaluation_record.h"

#include <array>
#include <string_view>

namespace qel {

struct AppContext;
struct SharedState;

// The parts of the evaluation that live on screens: the results panel of
// the campaign office and the debrief step (video, page, claim filing).
class EvaluationNeighbours {
public:
    virtual ~EvaluationNeighbours() = default;
    virtual void hideResultsPanel() = 0;
    // False when the results video showed the pilot's death: no page then.
    virtual bool debrief(AppContext& context, EvaluationRecord& record) = 0;
};

// A flight counts for the pilot's record: every flight with "All", else a campaign flight.
bool FlightIsLogged(const SharedState& s);

// The outcome texts: rows 1 to 5 when the pilot was captured or escaped, 6 and 7 otherwise.
enum class OutcomeCondition { Died, InjuredEscaped, Escaped, InjuredCaptured, Captured, Injured };
struct OutcomeTextRow {
    int row;
    bool captureGroup;
    OutcomeCondition condition;
    std::string_view picture;        // for every nation but Germany
    std::string_view pictureGerman;
    std::string_view message;        // "{H}" the hospital days, "{C}" the captivity days
    std::string_view pageText;
    std::string_view summary;        // appended; empty: the summary is rebuilt for a death
};
extern const std::array<OutcomeTextRow, 7> OUTCOME_TEXT_ROWS;

void MissionEvaluation(AppContext& context, EvaluationNeighbours& neighbours);

} // namespace qel
