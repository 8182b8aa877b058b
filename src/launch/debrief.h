#pragma once
// The presenting half of the mission evaluation: the result film on the
// campaign office, the debrief page that tells the player what the flight
// brought, and the filing of the flight's kill claims, through the claim
// form or, with the easiest realism, on the pilot's behalf.

#include "launch/mission_evaluation.h"
#include "platform/ui.h"

#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct SharedState;
class VideoPlayer;

// The campaign office's black panel on which the result film plays.
class ResultsPanel {
public:
    virtual ~ResultsPanel() = default;
    virtual void setPanelVisible(bool visible) = 0;
    virtual void setPlayerVisible(bool visible) = 0;
    virtual VideoPlayer& player() = 0;
    // "Sadly you have died in Combat" over the film.
    virtual void setDeadMsgVisible(bool visible) = 0;
    // Disables the player, hides it and closes its film.
    virtual void putPlayerAway() = 0;
    // The hourglass while the film is chosen, else the program's normal pointer.
    virtual void setBusyPointer(bool busy) = 0;
};

// The claim form as the debrief opens it and waits for it.
class ClaimFormHost {
public:
    virtual ~ClaimFormHost() = default;
    virtual void unloadClaimForm() = 0;
    // A fresh form for the nation, set up and shown; returns at once.
    virtual void showClaimForm(std::string_view nation, int rows, int balloons) = 0;
    virtual bool isClaimFormLoaded() const = 0;
};

inline constexpr std::string_view DEBRIEF_HEADING = "SQUADRON DEBRIEF";
inline constexpr std::string_view DEBRIEF_HEADING_GERMAN = "JAGDSTAFFEL DEBRIEF";
inline constexpr std::string_view CLAIMS_SUBMITTED = " Claims Submitted! ";
inline constexpr std::string_view CLAIMS_REJECTED = " Claims Rejected (Erroneous)! ";
inline constexpr std::string_view UNREPORTED_CRAFT = "Unreported Craft";
inline constexpr std::string_view UNREPORTED_CIRCUMSTANCES = "Unreported Circumstances";
inline constexpr int CLAIM_FORM_WAIT_MS = 150;
inline constexpr int RESULT_VIDEO_START_MS = 1000;

std::string_view debriefHeading(const SharedState& s);
// "     Accuracy(%) : " and hits per shot fired, in whole per cent.
std::string accuracyText(int fired, int hit);
// The flight's shooting, from a line break on; empty with the statistics off.
std::string debriefStatistics(const SharedState& s);
// The page's message: the eight parts joined, then the statistics.
std::string debriefMessage(const EvaluationRecord& record, const SharedState& s);
// The whole page: the picture, or the medal slots when a medal was awarded.
InformationPage debriefPage(const EvaluationRecord& record, const SharedState& s);
// With the easiest realism the flight's kills are claimed on the pilot's
// behalf with the best score, one row a kill; rows past the last that the
// dossier files add to its quantity, so every kill is claimed.
void fileAutomaticClaims(SharedState& s);

// Step 21 of the evaluation behind the seam the evaluation calls. Without a
// results panel (no campaign office loaded) no film plays.
class Debrief : public EvaluationNeighbours {
public:
    Debrief(ResultsPanel* panel, ClaimFormHost& form) : m_panel(panel), m_form(form) {}

    void hideResultsPanel() override;
    bool debrief(AppContext& context, EvaluationRecord& record) override;

private:
    // False when the film showed the pilot's death.
    bool playResultVideo(AppContext& context);
    void fileClaims(AppContext& context, const EvaluationRecord& record);

    ResultsPanel* m_panel;
    ClaimFormHost& m_form;
};

} // namespace qel
