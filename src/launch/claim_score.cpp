/*
 * Turns a filled claim form into a credibility score, a claimed total and a verdict on the set.
 * One ScoreClaims works only on what it is handed; the other builds the name lists from the shared
 * state, calls the first and copies the result back. Points are gathered over the claimed rows and
 * made into the score before the balloon cap and the verdict. An unreadable quantity stops the
 * scoring, so `failed` has to be looked at before anything else in the result.
 */
#include "claim_score.h"

#include "platform/runtime_log.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <algorithm>
#include <cmath>

namespace qel {

// clang-format off
const std::array<ClaimKeyword, 20> CLAIM_KEYWORDS = {{
    { 1, {"feet"}},
    { 2, {" ft "}},
    { 3, {"altitude"}},
    { 4, {"direction"}},
    { 5, {"crashed"}},
    { 6, {"shot down"}},
    { 7, {"ground"}},
    { 8, {"burning"}},
    { 9, {"fire"}},
    {10, {"friendly", "lines"}},
    {11, {"enemy", "lines"}},
    {12, {"rounds"}},
    {13, {"bullets"}},
    {14, {"dive"}},
    {15, {"diving"}},
    {16, {"exploded"}},
    {17, {"smoke"}},
    {18, {"smoking"}},
    {19, {"field"}},
    {20, {"target"}},
}};
// clang-format on

namespace {

constexpr int WITNESS_POINTS = 20;
constexpr int NAMED_TYPE_POINTS = 10;
constexpr int KEYWORD_POINTS = 2;
constexpr std::string_view GENERIC_TYPE = "Seater Type";
constexpr std::string_view BALLOON = "Observation Balloon";

// The typed text need only contain "First Last", in any case, so a rank in front of the name does
// no harm.
bool namesSomeone(std::string_view witness, const std::vector<SquadName>& names) {
    return std::any_of(names.begin(), names.end(), [&](const SquadName& n) {
        return containsNoCase(witness, n.first + " " + n.last);
    });
}

} // namespace

// Each test counts once however often its words occur, and the words of a pair may stand apart:
// "from enemy to friendly lines" passes both line tests and earns 4.
int keywordPoints(std::string_view circumstances) {
    int points = 0;
    for (const ClaimKeyword& keyword : CLAIM_KEYWORDS)
        if (std::all_of(keyword.words.begin(), keyword.words.end(),
                        [&](std::string_view word) { return containsNoCase(circumstances, word); }))
            points += KEYWORD_POINTS;
    return points;
}

ClaimScoring ScoreClaims(const ClaimForm& form, const std::vector<SquadName>& squad,
                         const std::vector<SquadName>& aces, int claimsThisFlight) {
    ClaimScoring scoring;
    int points = 0;
    std::string suffix = ". Witnessed by: Nobody";
    if (form.witness != WITNESS_DESIGN_TEXT) {
        suffix = ". Witnessed by: " + form.witness;
        // A mate or, failing that, an ace: the witness counts once.
        if (namesSomeone(form.witness, squad) || namesSomeone(form.witness, aces)) points += WITNESS_POINTS;
    }
    for (int k = 1; k <= CLAIM_ROWS; ++k) {
        const ClaimRowText& row = form.rows[static_cast<size_t>(k - 1)];
        const std::string_view quantityText = trim(row.quantity);
        const std::optional<int> quantity = quantityText.empty() ? std::optional<int>(0) : vb::CInt(quantityText);
        // A blank box counts as 0, but a decimal point fails the whole form, even in "2.0",
        // whatever the conversion makes of it.
        if (!quantity || quantityText.find('.') != std::string_view::npos) {
            scoring.failed = true;
            return scoring;
        }
        if (*quantity <= 0) continue;
        ++scoring.rows;
        scoring.quantity[static_cast<size_t>(k)] = *quantity;
        scoring.craft[static_cast<size_t>(k)] = row.craft;
        if (!row.craft.empty() && !containsNoCase(row.craft, GENERIC_TYPE)) points += NAMED_TYPE_POINTS;
        scoring.circumstances[static_cast<size_t>(k)] = row.circumstances + suffix;
        // The tests read the pilot's own text, not the stored one with the suffix, so a witness's
        // name cannot pass for a keyword.
        if (!row.circumstances.empty() && row.circumstances != form.commentPrompt)
            points += keywordPoints(row.circumstances);
    }
    const int n = std::max(scoring.rows, 1);
    // Only the points beyond the witness's share are averaged over the rows. A known witness, two
    // named types and two keywords give 20 + 20 + 4 = 44, so (24 / 2 + 20) * 2 = 64. One row that
    // passes every test would reach 140, hence the clamp.
    const double score = (static_cast<double>(points - WITNESS_POINTS) / n + WITNESS_POINTS) * 2;
    scoring.score = std::clamp(vb::CInt(score), 0, 100);
    scoring.rows = n;

    // A balloon row claims one balloon at most when fewer may be claimed;
    // the score was made before, and the cap does not change it.
    if (scoring.craft[1] == BALLOON && scoring.quantity[1] > form.claimableBalloons) scoring.quantity[1] = 1;
    // Summed after the balloon cap, so a first row cut from 3 to 1 adds 1 to the total that the
    // verdict judges.
    for (int k = 1; k <= CLAIM_ROWS; ++k) scoring.claimedTotal += scoring.quantity[static_cast<size_t>(k)];
    scoring.erroneous = scoring.claimedTotal == 0 || scoring.claimedTotal > claimsThisFlight;
    return scoring;
}

bool ScoreClaims(AppContext& context, const ClaimForm& form, ClaimScoring& scoring) {
    SharedState& s = context.state;
    std::vector<SquadName> squad;
    // The names start at index 1, and the count is held to the last index of the first-name array
    // in case the roster count is larger.
    for (int i = 1; i <= std::min(s.GSquadronPilotsNum, static_cast<int>(s.GSquadFirstNames.size()) - 1); ++i)
        squad.push_back({s.GSquadFirstNames[static_cast<size_t>(i)], s.GSquadLastNames[static_cast<size_t>(i)]});
    std::vector<SquadName> aces;
    for (int i = 1; i <= std::min(s.GSquadAceCount, static_cast<int>(s.GSquadAceFirstNames.size()) - 1); ++i)
        aces.push_back({s.GSquadAceFirstNames[static_cast<size_t>(i)], s.GSquadAceLastNames[static_cast<size_t>(i)]});
    scoring = ScoreClaims(form, squad, aces, s.GClaimsThisFlight);
    if (scoring.failed) {
        // The verdict of an earlier Done must not stand for this form.
        s.GClaimsErroneous = false;
        context.ui.messageBox("Error determining claim form data - debug info follows in log", BoxButtons::Ok,
                              BoxIcon::Critical);
        context.log.write("!!Error determining claim form data...data follows");
        return false;
    }
    s.GClaimScore = scoring.score;
    s.GClaimRows = scoring.rows;
    // All five rows are copied, unclaimed ones too, so that their 0 and empty texts replace what
    // an earlier filing left.
    for (int k = 1; k <= CLAIM_ROWS; ++k) {
        const auto at = static_cast<size_t>(k);
        s.GClaimQuantity[at] = scoring.quantity[at];
        s.GClaimCraft[at] = scoring.craft[at];
        s.GClaimCircumstances[at] = scoring.circumstances[at];
    }
    s.GClaimsErroneous = scoring.erroneous;
    return true;
}

} // namespace qel
