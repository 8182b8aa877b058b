/*
 * Takes the player through the end of a flight: result video, debrief page, then the filing of
 * claims. debrief runs these steps in that order and ends early when the video step reports a
 * death. The page is put together from the evaluation record and the shared state, while
 * fileClaims either fills the claim rows itself or opens the claim form and waits for it. The
 * steps communicate through SharedState, where GPageClosed signals a finished form and
 * GClaimsThisFlight carries the number added to the totals.
 */
#include "launch/debrief.h"

#include "launch/claim_score.h"

#include "platform/clock.h"
#include "platform/video_player.h"
#include "shell/video_watch.h"
#include "shell/videos.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>

namespace qel {

namespace {

constexpr std::string_view CRLF = "\r\n";
constexpr int FIRST_MEDAL_LINE = 19;  // dossier lines 19..23 hold the medal slots
constexpr int MEDAL_SLOTS = 5;

std::string count(int n) { return std::to_string(n); }

std::string fireLine(std::string_view firedText, int fired, std::string_view hitText, int hit) {
    return std::string(firedText) + count(fired) + std::string(hitText) + count(hit) + accuracyText(fired, hit) +
           std::string(CRLF);
}

} // namespace

std::string_view debriefHeading(const SharedState& s) {
    return s.GPlayerNation == "Germany" ? DEBRIEF_HEADING_GERMAN : DEBRIEF_HEADING;
}

// With nothing fired the figure stays 0, which avoids a division by zero. The cast matters: 5 hits
// of 20 give 25, where whole-number division would give 0.
std::string accuracyText(int fired, int hit) {
    int accuracy = 0;
    if (fired >= 1) accuracy = vb::CInt(static_cast<double>(hit) / fired * 100);
    return "     Accuracy(%) : " + count(accuracy);
}

std::string debriefStatistics(const SharedState& s) {
    if (!s.GPlayerStatsOn) return {};
    return std::string(CRLF) + "Player Statistics :" + std::string(CRLF) +
           fireLine(" Rounds Fired : ", s.GFlightRoundsFired, "   Rounds Hit : ", s.GFlightRoundsHit) +
           fireLine(" Bombs Dropped : ", s.GFlightBombsDropped, "   Bombs Hit : ", s.GFlightBombsHit) +
           fireLine(" Rockets Fired : ", s.GFlightRocketsFired, "   Rockets Hit : ", s.GFlightRocketsHit);
}

// The parts are joined with nothing between them, so a line break has to come with the part
// itself.
std::string debriefMessage(const EvaluationRecord& e, const SharedState& s) {
    return e.FlightMessage + e.ClaimsMessage + e.GroundStrikeMessage + e.ShipMessage + e.AircraftLostMessage +
           e.BailOutMessage + e.OutcomeMessage + e.HomeOfficeMessage + debriefStatistics(s);
}

InformationPage debriefPage(const EvaluationRecord& e, const SharedState& s) {
    InformationPage page;
    page.heading = std::string(debriefHeading(s));
    page.text1 = debriefMessage(e, s);
    page.text2 = e.PageText;
    page.picture = e.PictureName;
    if (e.NewMedalAwarded) {
        page.mode = PageMode::Medals;
        // The active dossier must already hold lines up to index 23 here.
        for (int k = 0; k < MEDAL_SLOTS; ++k)
            page.medals.push_back(s.ActiveDossierLines[static_cast<size_t>(FIRST_MEDAL_LINE + k)]);
    }
    return page;
}

void fileAutomaticClaims(SharedState& s) {
    const int kills = std::max(s.GClaimsThisFlight, 0);
    const int rows = std::min(kills, MAX_FILED_CLAIM_ROWS);
    for (int k = 1; k <= rows; ++k) {
        const auto at = static_cast<size_t>(k);
        s.GClaimQuantity[at] = 1;
        s.GClaimCraft[at] = std::string(UNREPORTED_CRAFT);
        s.GClaimCircumstances[at] = std::string(UNREPORTED_CIRCUMSTANCES);
    }
    // Kills beyond the row limit go onto the last row, so the quantities still add up to the
    // kills: two too many make that row 3.
    if (kills > rows) s.GClaimQuantity[static_cast<size_t>(rows)] += kills - rows;
    s.GClaimScore = 100;
    s.GClaimRows = rows;
    s.GClaimsErroneous = false;
}

void Debrief::hideResultsPanel() {
    if (m_panel) m_panel->setPanelVisible(false);
}

// Needs m_panel to be set, which debrief checks before the call. Returns false when the pilot
// died; the clean-up at the end runs for a missing video as well.
bool Debrief::playResultVideo(AppContext& context) {
    SharedState& s = context.state;
    Clock& clock = context.clock;
    ResultsPanel& panel = *m_panel;
    panel.setPanelVisible(true);
    panel.setPlayerVisible(true);
    Videos(context, panel.player(), [&panel](bool busy) { panel.setBusyPointer(busy); }).Play_Results_Video();
    if (!s.GVideoMissing) {
        if (s.GOutcomeDied) panel.setDeadMsgVisible(true);
        clock.processEvents();
        clock.sleepMs(RESULT_VIDEO_START_MS);
        watchVideo(context, panel.player(), RESULT_VIDEO_WATCH);
    }
    panel.putPlayerAway();
    panel.setDeadMsgVisible(false);
    panel.setPanelVisible(false);
    clock.processEvents();
    panel.setBusyPointer(false);
    return !s.GOutcomeDied;
}

void Debrief::fileClaims(AppContext& context, const EvaluationRecord& record) {
    SharedState& s = context.state;
    DossierRecord& r = s.dossierRecord;
    if (s.GRealismEasiest) {
        fileAutomaticClaims(s);
        s.GFlightSummary += std::string(CLAIMS_SUBMITTED);
    } else {
        m_form.unloadClaimForm();
        // The rows of an earlier flight must never be filed for this one.
        s.GClaimRows = 0;
        s.GClaimsErroneous = false;
        m_form.showClaimForm(s.GPlayerNation, CLAIM_ROWS, record.BalloonCount);
        // Cleared before the wait, since a true left by an earlier page would end it at once and
        // count as a filed form.
        s.GPageClosed = false;
        context.clock.processEvents();
        waitUntil(context.clock, [&] { return s.GPageClosed || !m_form.isClaimFormLoaded(); }, CLAIM_FORM_WAIT_MS);
        // Read before the flag is cleared, as it alone tells Done from a form that merely went
        // away.
        const bool filed = s.GPageClosed;
        s.GPageClosed = false;
        if (!filed) {
            // The form went without Done (the program is leaving, or it was
            // closed from outside): nothing was claimed on it.
            m_form.unloadClaimForm();
            s.GClaimsErroneous = true;
            s.GClaimsThisFlight = 0;
        }
        s.GFlightSummary += std::string(s.GClaimsErroneous ? CLAIMS_REJECTED : CLAIMS_SUBMITTED);
    }
    // Added only now because the form branch can change GClaimsThisFlight: with 4 pending, a
    // flight that ends up with 2 makes 6, and an unfiled form adds nothing.
    r.PendingClaims += s.GClaimsThisFlight;
    s.GPlayerClaimsText = std::to_string(r.PendingClaims);
}

bool Debrief::debrief(AppContext& context, EvaluationRecord& record) {
    SharedState& s = context.state;
    if (m_panel && !s.GFlightBusy && !s.GSingleMissionMode && !s.GCFS3QCMode && s.GHistoricalVidsOn) {
        if (!playResultVideo(context)) return false;
    }
    s.GPageTitle = std::string(debriefHeading(s));
    s.GPageClosed = false;
    context.ui.informationPage(debriefPage(record, s));
    // The page text was composed before this step, so the result of the filing goes into
    // GFlightSummary and not onto the page.
    if (record.AirKillClaimsDue || record.BalloonClaimDue) fileClaims(context, record);
    context.clock.processEvents();
    // Has to follow fileClaims, which sets this flight's number to 0 when the form was not filed.
    s.GTotalClaims += s.GClaimsThisFlight;
    return true;
}

} // namespace qel
