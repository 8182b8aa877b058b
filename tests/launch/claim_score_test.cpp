/*
 * Checks how a filled claim form turns into a score, a verdict and per-row results. There are two
 * ways in: one overload of ScoreClaims takes the form, two name lists and the number of claims
 * allowed and returns its findings, while the other takes the squadron and the allowance from the
 * shared state and writes its results back there. The form helper builds the input for both.
 * Results are kept from index 1, in the returned arrays as in the shared state.
 */
#include "launch/claim_score.h"

#include "support/test_context.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

const std::vector<SquadName> SQUAD = {{"Arthur", "Rhys-Davids"}, {"Cecil", "Lewis"}};
const std::vector<SquadName> ACES = {{"James", "McCudden"}};

// Rows are assigned by index into the storage the form already has, so no more may be passed than
// it holds. Rows after them keep their defaults.
ClaimForm form(std::string witness, std::vector<ClaimRowText> rows) {
    ClaimForm f;
    f.witness = std::move(witness);
    for (size_t k = 0; k < rows.size(); ++k) f.rows[k] = rows[k];
    return f;
}

const std::string NOBODY(WITNESS_DESIGN_TEXT);

TEST(ClaimScore, ScoresTheWitnessTheTypesAndTheCircumstances) {
    struct Case {
        const char* why;
        ClaimForm form;
        int score;
    };
    // Sets off the circumstance tests together for their full 40 points. The case that uses it
    // adds a blank at both ends, because some keywords match only together with a neighbouring
    // blank.
    const std::string allTwenty =
        "feet ft altitude direction crashed shot down ground burning fire friendly enemy lines rounds bullets dive "
        "diving exploded smoke smoking field target";
    // A known witness gives 40 and a named type 20, so a mate with a bare "Craft hit" makes 60; in
    // the "details" case the text adds 12, hence 72. A lone generic type earns nothing. A witness
    // needs both names, but the case of the letters does not matter.
    const Case cases[] = {
        {"an enemy type alone", form(NOBODY, {{"1", "Albatros D.III", "Craft hit"}}), 20},
        {"a mate as witness", form("Lt Arthur Rhys-Davids saw it", {{"1", "Albatros D.III", "Craft hit"}}), 60},
        {"an ace as witness, in another case", form("JAMES MCCUDDEN", {{"1", "Albatros D.III", "Craft hit"}}), 60},
        {"details", form("Cecil Lewis", {{"1", "Albatros D.III", "shot down, burning, at 5000 feet"}}), 72},
        {"three rows, no witness", form(NOBODY, {{"1", "Albatros", "Craft hit"}, {"1", "Albatros", "Craft hit"},
                                                 {"1", "Albatros", "Craft hit"}}), 47},
        {"every test passes", form("Cecil Lewis", {{"1", "Albatros", " " + allTwenty + " "}}), 100},
        {"a generic type", form(NOBODY, {{"1", "Single Seater Type", "Craft hit"}}), 0},
        {"two generic types", form(NOBODY, {{"1", "Single Seater Type", "Craft hit"}, {"1", "Twin Seater Type", "Craft hit"}}), 20},
        {"no row, a witness", form("Cecil Lewis", {}), 40},
        {"no row, nobody", form(NOBODY, {}), 0},
        {"a first name alone", form("Cecil", {{"1", "Albatros", "Craft hit"}}), 20},
        {"an emptied witness box", form("", {{"1", "Albatros", "Craft hit"}}), 20},
        {"a row below an unclaimed one", form(NOBODY, {{"0", "", ""}, {"1", "Albatros", "Craft hit"}}), 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(ScoreClaims(c.form, SQUAD, ACES, 3).score, c.score);
    }
}

TEST(ClaimScore, KeywordsAreFoundInsideWordsButNeedTheirBlanks) {
    // A hit is worth 2, so friendly and enemy lines together give 4. "airfield" and "fired" score
    // because the keyword may sit inside a longer word, while "5000ft" fails for want of a blank
    // before "ft".
    const std::pair<const char*, int> cases[] = {
        {"over the enemy lines", 2},           {"over the lines", 0},
        {"friendly and enemy lines", 4},       {"at 5000ft high", 0},
        {"at 5000 ft high", 2},                {"near the airfield", 2},
        {"I fired", 2},                        {"smoking", 2},
        {"diving", 2},                         {"CRAFT HIT", 0},
    };
    for (const auto& [text, points] : cases) EXPECT_EQ(keywordPoints(text), points) << text;
}

TEST(ClaimScore, JudgesTheSetAndCapsABalloonRow) {
    // Two rows of 2 make 4 against an allowance of 3. The total is reported as claimed, not cut
    // down to fit.
    ClaimScoring over = ScoreClaims(form(NOBODY, {{"2", "Albatros", "x"}, {"2", "Albatros", "x"}}), SQUAD, ACES, 3);
    EXPECT_TRUE(over.erroneous);
    EXPECT_EQ(over.claimedTotal, 4);
    EXPECT_TRUE(ScoreClaims(form(NOBODY, {}), SQUAD, ACES, 3).erroneous);

    ClaimForm balloon = form("Cecil Lewis", {{"3", "Observation Balloon", "Craft hit"}});
    // The balloon limit is applied before the total is judged: 3 balloons become 1, which fits the
    // allowance of 1, so the set is accepted.
    balloon.claimableBalloons = 1;
    const ClaimScoring capped = ScoreClaims(balloon, SQUAD, ACES, 1);
    EXPECT_EQ(capped.quantity[1], 1);
    EXPECT_EQ(capped.claimedTotal, 1);
    EXPECT_FALSE(capped.erroneous);
    EXPECT_EQ(capped.score, 60);
    EXPECT_EQ(capped.circumstances[1], "Craft hit. Witnessed by: Cecil Lewis");
    EXPECT_EQ(ScoreClaims(form(NOBODY, {{"1", "Albatros", "x"}}), SQUAD, ACES, 1).circumstances[1],
              "x. Witnessed by: Nobody");
}

TEST(ClaimScore, AFailedScoringClearsTheVerdictAndKeepsTheScore) {
    test::TestContext t;
    t.state.GClaimsErroneous = true;
    t.state.GClaimScore = 0;
    ClaimScoring scoring;
    // The second quantity is not a number, and that fails the whole form although the first row is
    // valid. The verdict set above must not survive it.
    EXPECT_FALSE(ScoreClaims(t.context, form("Cecil Lewis", {{"1", "Albatros", "shot down"}, {"two", "x", "y"}}), scoring));
    EXPECT_FALSE(t.state.GClaimsErroneous);
    EXPECT_EQ(t.state.GClaimScore, 0);
    EXPECT_EQ(t.ui.texts("messageBox"),
              std::vector<std::string>{"Error determining claim form data - debug info follows in log"});
    EXPECT_EQ(t.log.held().back(), "!!Error determining claim form data...data follows");

    // The squadron arrays are filled from index 1. This name makes the witness known for 40
    // points, and the type adds 20.
    t.state.GSquadronPilotsNum = 1;
    t.state.GSquadFirstNames[1] = "Cecil";
    t.state.GSquadLastNames[1] = "Lewis";
    t.state.GClaimsThisFlight = 1;
    EXPECT_TRUE(ScoreClaims(t.context, form("Cecil Lewis", {{"1", "Albatros", "Craft hit"}}), scoring));
    EXPECT_EQ(t.state.GClaimScore, 60);
    EXPECT_EQ(t.state.GClaimRows, 1);
    EXPECT_EQ(t.state.GClaimQuantity[1], 1);
    EXPECT_FALSE(t.state.GClaimsErroneous);
}

} // namespace
} // namespace qel
