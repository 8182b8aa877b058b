/*
 * Decides pending kill claims by a weighted draw and turns confirmed kills into medals.
 * homeOfficeStep counts the logged mission and, once the count passes a drawn threshold, calls
 * CheckClaimsAtHomeOffice, which feeds the claim lines to decidePendingClaims and stores the
 * result in the dossier record and the shared state. The step then builds its messages from those
 * stored counts, so the check has to come first.
 */
#include "home_office.h"

#include "pilots/pilot_log.h"
#include "pilots/pilot_paths.h"
#include "platform/random.h"
#include "platform/text_file.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <climits>

namespace qel {

// clang-format off
const std::array<MedalBand, 5> MEDAL_BANDS = {{
//   band from to       slot Britain                       France              Germany                            USA
    {1,   5,   9,       19,  "Distinguished Flying Cross", "Croix de Guerre",  "Iron Cross",                      "Congressional Medal of Honor"},
    {2,  10,  14,       20,  "Distinguished Flying Cross", "Croix de Guerre",  "Iron Cross",                      "Congressional Medal of Honor"},
    {3,  15,  19,       21,  "Distinguished Flying Cross", "Croix de Guerre",  "Royal Hohenzollern House Order",  "Congressional Medal of Honor"},
    {4,  20,  24,       22,  "Distinguished Flying Cross", "Croix de Guerre",  "Orden Pour le Merite",            "Congressional Medal of Honor"},
    {5,  30,  INT_MAX,  23,  "Victoria Cross",             "Legion of Honour", "Red Eagle Order",                 "Distinguished Service Cross"},
}};
// clang-format on

namespace {

constexpr std::string_view PENDING = "Status : Pending";
constexpr std::string_view CONFIRMED = "Status : Confirmed";
constexpr std::string_view REJECTED = "Status : Rejected";

// Swaps the pending mark for the decision and keeps the rest of the field. A decided claim then no
// longer matches PENDING and is passed over at the next check.
void replaceStatus(std::string& text, std::string_view status) {
    const size_t at = findNoCase(text, PENDING);
    if (at != std::string::npos) text.replace(at, PENDING.size(), status);
}

int pendingClaims(const SharedState& s) { return s.dossierRecord.PendingClaims; }

} // namespace

// Null below 5 kills as well, so the caller has to test the result; 15 kills give band 3.
const MedalBand* medalBandOf(int confirmedKills) {
    for (const MedalBand& band : MEDAL_BANDS)
        if (confirmedKills >= band.fromKills && confirmedKills <= band.toKills) return &band;
    return nullptr;
}

std::string_view medalName(const MedalBand& band, std::string_view nation) {
    if (nation == "Britain") return band.britain;
    if (nation == "France") return band.france;
    if (nation == "Germany") return band.germany;
    if (nation == "USA") return band.usa;
    return {};
}

// `failed` stays set until the loop has finished. After a failure the lines may be half decided,
// so the caller must drop the whole result.
ClaimsDecision decidePendingClaims(const std::vector<std::string>& fileLines, bool realismEasy, bool realismEasiest,
                                   const std::function<float()>& draw) {
    ClaimsDecision decision;
    decision.failed = true;
    if (fileLines.empty()) return decision;
    const std::optional<int> count = vb::CInt(fileLines.front());
    // The count line takes one place itself, so a count of 3 needs at least 4 lines.
    if (!count || *count <= 0 || static_cast<size_t>(*count) >= fileLines.size()) return decision;
    decision.lines = fileLines;
    for (int i = 1; i <= *count; ++i) {
        std::vector<std::string> fields = splitFields(fileLines[static_cast<size_t>(i)]);
        if (fields.size() < CLAIM_LINE_FIELDS) return decision;
        if (!containsNoCase(fields[CLAIM_CIRCUMSTANCES_FIELD], PENDING)) continue;
        std::string& scoreText = fields[CLAIM_SCORE_FIELD];
        // The mark has to go before the conversion. scoreText refers into fields, so a rejected
        // line is written back without it too.
        if (const size_t gt = scoreText.find('>'); gt != std::string::npos) scoreText.erase(gt, 1);
        const std::optional<int> quantity = vb::CInt(fields[CLAIM_QUANTITY_FIELD]);
        const std::optional<int> score = vb::CInt(scoreText);
        if (!quantity || !score) return decision;
        // A score of 64 gives g = 6, so d must be above 4. From g = 8 on the claim is confirmed
        // whatever d is; with g = 0 even d = 10 is not enough, which holds for the easiest realism
        // too.
        const int g = vb::CInt(*score / 10.0);
        // Drawn before the realism is looked at, so the settings do not change how many draws are
        // used. Easy realism lifts a 3 to 6 and stops at 10.
        int d = vb::CInt(static_cast<double>(vb::rndTimes(draw(), 9) + 1));
        if (realismEasy) d = std::min(d + 3, 10);
        if (realismEasiest) d = 10;
        if (d > 10 - g || g > 7) {
            decision.confirmedKills += *quantity;
            replaceStatus(fields[CLAIM_CIRCUMSTANCES_FIELD], CONFIRMED);
            scoreText.clear();
            decision.confirmedLines.push_back(joinFields(fields));
        } else {
            replaceStatus(fields[CLAIM_CIRCUMSTANCES_FIELD], REJECTED);
            decision.rejectedKills += *quantity;
        }
        decision.lines[static_cast<size_t>(i)] = joinFields(fields);
    }
    decision.failed = false;
    return decision;
}

bool CheckClaimsAtHomeOffice(AppContext& context) {
    SharedState& s = context.state;
    DossierRecord& r = s.dossierRecord;
    const std::filesystem::path file = pilotClaimsPath(s, s.GCampaignPilotID);
    // Decisions not yet saved stand in for the file, which still holds them pending.
    const std::optional<std::vector<std::string>> lines =
        s.DecidedClaimsLines.empty() ? readTextLines(file) : std::optional(s.DecidedClaimsLines);
    ClaimsDecision decision;
    decision.failed = true;
    if (lines)
        decision = decidePendingClaims(*lines, s.GRealismEasy, s.GRealismEasiest,
                                       [&] { return context.random.Rnd(); });
    if (decision.failed) {
        context.ui.messageBox(" Error checking claims!", BoxButtons::Ok, BoxIcon::Critical);
        return false;
    }
    // The decisions reach the file with the counts they change, in the dossier save's set.
    s.DecidedClaimsLines = std::move(decision.lines);
    // Counts lines, while ConfirmedKills adds up their quantities: confirmed lines of 2 and 1
    // kills give 2 here and 3 there. The list is filled from index 1, hence the extra element.
    r.ConfirmCount = static_cast<int>(decision.confirmedLines.size());
    if (r.ConfirmedClaimLines.size() < decision.confirmedLines.size() + 1)
        r.ConfirmedClaimLines.resize(decision.confirmedLines.size() + 1);
    for (size_t k = 0; k < decision.confirmedLines.size(); ++k) r.ConfirmedClaimLines[k + 1] = decision.confirmedLines[k];
    r.ConfirmedKills += decision.confirmedKills;
    s.ConfirmedThisCheck = decision.confirmedKills;
    s.RejectedThisCheck = decision.rejectedKills;
    s.GPlayerKillsText = std::to_string(r.ConfirmedKills);
    return true;
}

void homeOfficeStep(AppContext& context, EvaluationRecord& record) {
    SharedState& s = context.state;
    DossierRecord& r = s.dossierRecord;
    // Holds the count with this mission already added, so putting it back after a failed check
    // does not lose the mission.
    const int sinceBefore = ++s.GMissionsSinceClaimsCheck;
    // The threshold is drawn anew on each call: a count of 4 can pass and 7 is certain to; with
    // easy realism these are 3 and 5.
    int threshold = context.random.draw(4) + 2;  // 3 to 6
    if (s.GRealismEasy) threshold = context.random.draw(3) + 1;  // 2 to 4
    if (!(s.GMissionsSinceClaimsCheck > threshold || s.GRealismEasiest)) return;
    s.GMissionsSinceClaimsCheck = 0;
    if (!CheckClaimsAtHomeOffice(context)) {
        // A check that could not be made is made at the next logged mission.
        s.GMissionsSinceClaimsCheck = sinceBefore;
        return;
    }
    const std::string kept = std::to_string(s.ConfirmedThisCheck);
    const std::string rejected = std::to_string(s.RejectedThisCheck);
    constexpr std::string_view REJECTION =
        " kill claim(s) has/have been rejected due to lack of visual confirmation and or corroboration!";
    if (r.ConfirmCount == 0) {
        record.HomeOfficeMessage = " Home Office has advised that " + rejected + std::string(REJECTION);
    } else {
        // PendingClaims still holds the claimed total here, as it is reset at the end of the
        // function. Fewer confirmed kills than that bring in the sentence on rejections.
        record.HomeOfficeMessage =
            s.ConfirmedThisCheck < pendingClaims(s)
                ? " Home Office has advised that " + kept + " claimed kill(s) are now confirmed! Note that " +
                      rejected + std::string(REJECTION)
                : " Home Office has advised that " + kept + " kill(s) are now confirmed!";
        s.GFlightSummary += " Claims accepted: " + kept;
        // The medal step: the band reached, its medal once.
        if (const MedalBand* band = medalBandOf(r.ConfirmedKills)) {
            // Between 25 and 29 kills no band is found and MedalCount keeps its earlier value. A
            // jump from 9 to 16 kills in one check reaches band 3 and leaves the slot of band 2 as
            // it was.
            r.MedalCount = band->band;
            if (s.ActiveDossierLines[static_cast<size_t>(band->slotLine)] == "Null") {
                record.HomeOfficeMessage += " You have been awarded a medal for your actions!";
                s.GFlightSummary += " Awarded a medal.";
                record.NewMedalAwarded = true;
            }
        }
        // Works from the stored level, so it also runs when no band was found above. The bounds
        // keep the index inside the table, and a level of 0 writes nothing.
        if (r.MedalCount >= 1 && r.MedalCount <= static_cast<int>(MEDAL_BANDS.size())) {
            const MedalBand& level = MEDAL_BANDS[static_cast<size_t>(r.MedalCount - 1)];
            const std::string_view name = medalName(level, s.GPlayerNation);
            if (!name.empty()) s.ActiveDossierLines[static_cast<size_t>(level.slotLine)] = std::string(name);
        }
    }
    // Reached when the check ran. Setting the claims text to "0" also keeps the later steps of the
    // same evaluation from hurrying another check.
    s.GFlightEvaluated = true;
    s.GTimeAdvancePending = false;
    r.PendingClaims = 0;
    s.GPlayerClaimsText = "0";
}

} // namespace qel
