#pragma once
// The credibility of a claim form: one score from 0 to 100 for the whole set
// of claimed rows, from a witness who really serves in the squadron, named
// aircraft types and telling details in each row's circumstances; and the
// verdict whether the set is erroneous (nothing claimed, or more than the
// flight may claim). The score sets the home office's odds later.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;

inline constexpr int CLAIM_ROWS = 5;
// The witness box's text as the form is designed: no witness named.
inline constexpr std::string_view WITNESS_DESIGN_TEXT = "Squadron Witness First Name and Last Name - no Rank";

struct ClaimRowText {
    std::string quantity;       // a whole number; above 0 claims the row
    std::string craft;          // the aircraft type
    std::string circumstances;
};

struct ClaimForm {
    std::string witness;
    std::array<ClaimRowText, CLAIM_ROWS> rows;
    std::string commentPrompt = "Craft hit";  // the circumstances box's design text
    int claimableBalloons = 0;
};

// A first and last name of the squadron's roster or aces.
struct SquadName {
    std::string first;
    std::string last;
};

// One test of the circumstances: passes when the text holds every word of it.
struct ClaimKeyword {
    int test;                              // 1..20
    std::vector<std::string_view> words;   // all must be found, anywhere, ignoring case
};
extern const std::array<ClaimKeyword, 20> CLAIM_KEYWORDS;

struct ClaimScoring {
    bool failed = false;        // a quantity that is no whole number: nothing below holds
    int score = 0;              // 0..100
    int rows = 0;               // rows claimed (1 when none)
    std::array<int, CLAIM_ROWS + 1> quantity{};  // 1..5
    std::array<std::string, CLAIM_ROWS + 1> craft;
    std::array<std::string, CLAIM_ROWS + 1> circumstances;  // with the witness suffix
    int claimedTotal = 0;
    bool erroneous = false;
};

// The points a row's circumstances earn from the keyword tests (2 each, at most 40).
int keywordPoints(std::string_view circumstances);

ClaimScoring ScoreClaims(const ClaimForm& form, const std::vector<SquadName>& squad,
                         const std::vector<SquadName>& aces, int claimsThisFlight);

// The form's scoring into the shared claim values (GClaimScore, GClaimRows,
// the rows, GClaimsErroneous), from the roster and aces of the shared state.
// A failed scoring shows "Error determining claim form data - debug info
// follows in log", logs "!!Error determining claim form data...data follows"
// and leaves the verdict cleared; false then.
bool ScoreClaims(AppContext& context, const ClaimForm& form, ClaimScoring& scoring);

} // namespace qel
