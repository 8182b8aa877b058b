/*
 * Computes a realism score by running a table of rules over the shared state, adding up the
 * changes of the rules that hold and collecting the texts of those that lower it. Rate_Settings
 * keeps only the number and the text in the state. lastRating later rebuilds the full result from
 * these two without looking at the options again, so it shows the score as of the last
 * Rate_Settings, even if options have changed since.
 */
#include "realism_rating.h"

#include "state/shared_state.h"

#include <array>
#include <string>
#include <string_view>

namespace qel {

namespace {

// Decides which of a rule's option, flag and level fields holds() reads. The other fields carry
// placeholders that must not be used, the member pointers among them being null.
enum class Condition {
    Selected,  // the option button is selected
    Flag,      // the shared Boolean has the given value
    Level,     // the shared level has the given value
};

// Rules are made through the three helpers below, which fill in the fields that fit the condition.
// A new kind of condition needs a helper and a case in holds().
struct RatingRule {
    int row;                     // the rated option's number; one option may have several rules
    Condition condition;
    OptionControl option;        // Selected
    bool SharedState::*flag;     // Flag
    int SharedState::*level;     // Level
    int value;                   // Flag: 1 true, 0 false; Level: the level
    int change;                  // added to the rating
    // Rules that add points or change nothing carry an empty text, since it would not be shown.
    std::string_view text;       // appended to the exceptions when the change is negative
};

constexpr RatingRule selected(int row, OptionControl option, int change, std::string_view text) {
    return {row, Condition::Selected, option, nullptr, nullptr, 0, change, text};
}
// The wanted Boolean is kept as 1 or 0 in the value field that level rules share, and holds()
// turns it back.
constexpr RatingRule flag(int row, bool SharedState::*var, bool value, int change, std::string_view text) {
    return {row, Condition::Flag, OptionControl{}, var, nullptr, value ? 1 : 0, change, text};
}
// A level that matches none of its row's rules leaves the rating as it is.
constexpr RatingRule level(int row, int SharedState::*var, int value, int change, std::string_view text) {
    return {row, Condition::Level, OptionControl{}, nullptr, var, value, change, text};
}

// Rules of one row are tested each on its own; with one-hot flags exactly one applies.
const std::array<RatingRule, 36> RATING_RULES{{
    selected( 1, OptionControl::AutoMixtureOn,                     -10, "AutoMix=on ; "),
    selected( 2, OptionControl::AutoRudderOn,                      -40, "AutoRudder=on ; "),
    selected( 3, OptionControl::GlareOff,                          -40, "SunGlare=off ; "),
    selected( 4, OptionControl::InvincibleOn,                     -100, "Invincible=on ; "),
    selected( 5, OptionControl::UnlimWeaponsOn,                   -100, "UnlimWeapons=on ; "),
    selected( 6, OptionControl::UnlimFuelOn,                       -50, "UnlimFuel=on ; "),
    selected( 7, OptionControl::GEffectsOff,                       -40, "GEffects=off ; "),
    selected( 8, OptionControl::AircraftStressOff,                 -50, "Stress=off ; "),
    level   ( 9, &SharedState::GFMLevel, 1,                        -50, "FMlevel=Medium ; "),
    level   ( 9, &SharedState::GFMLevel, 0,                        -80, "FMlevel=Easy ; "),
    level   ( 9, &SharedState::GFMLevel, 2,                          0, ""),
    level   (10, &SharedState::GWeaponsLevel, 2,                   -80, "Guns=Strongest  ; "),
    level   (10, &SharedState::GWeaponsLevel, 1,                   -50, "Guns=Strong ; "),
    level   (10, &SharedState::GWeaponsLevel, 0,                     0, ""),
    flag    (11, &SharedState::GRealismEasy, true,                 -40, "QELRealism=Easy ; "),
    flag    (11, &SharedState::GRealismEasiest, true,              -50, "QELRealism=Easiest ; "),
    flag    (11, &SharedState::GRealismNormal, true,                 0, ""),
    flag    (12, &SharedState::GAIGunRangeHard, true,               30, ""),
    flag    (12, &SharedState::GAIGunRangeEasy, true,              -10, "QELAIAirRange=Easy ; "),
    flag    (12, &SharedState::GAIGunRangeNormal, true,             20, ""),
    flag    (13, &SharedState::GGroundGunHard, true,                30, ""),
    flag    (13, &SharedState::GGroundGunEasy, true,               -10, "QELGroundFire=Easy ; "),
    flag    (13, &SharedState::GGroundGunNormal, true,              20, ""),
    flag    (14, &SharedState::GOutcomesEasy, true,                -50, "QELOutcomes=Easiest (Never Dies); "),
    flag    (14, &SharedState::GOutcomesHard, true,                  0, ""),
    flag    (14, &SharedState::GOutcomesNormal, true,              -40, "QELOutcomes=Easy(Die Roll); "),
    flag    (15, &SharedState::GPlayerGunsHard, true,              -10, "QELMainGuns=Inaccurate ; "),
    flag    (15, &SharedState::GPlayerGunsEasy, true,              -10, "QELMainGuns=Accurate ; "),
    flag    (15, &SharedState::GPlayerGunsNormal, true,              0, ""),
    flag    (16, &SharedState::GRearGunsHard, true,                -10, "QELRearGuns=Inaccurate ; "),
    flag    (16, &SharedState::GRearGunsEasy, true,                -10, "QELRearGuns=Accurate ; "),
    flag    (16, &SharedState::GRearGunsNormal, true,                0, ""),
    flag    (17, &SharedState::GWind, false,                       -10, "Wind=off ; "),
    flag    (18, &SharedState::GGunJams, false,                    -50, "GunJams=off ; "),
    flag    (19, &SharedState::GSpawnsAuto, false,                -100, "CFS3Spawns=on ; "),
    flag    (20, &SharedState::GLogAll, true,                      -40, "Flight Evaluation LogAll=on ; "),
}};

// Flag rules compare instead of just testing the variable, so a rule can also hold when its flag
// is false: GWind == false costs 10 points.
bool holds(const RatingRule& rule, const SharedState& state) {
    switch (rule.condition) {
    case Condition::Selected: return state.isSelected(rule.option);
    case Condition::Flag: return (state.*rule.flag) == (rule.value != 0);
    case Condition::Level: return state.*rule.level == rule.value;
    }
    // Reached only with a condition outside the enumeration; such a rule counts as not holding.
    return false;
}

} // namespace

namespace {
// These pieces are also how lastRating recognises a rating that nothing lowered: it compares the
// stored text with the first two joined, "Exceptions:  None!" with two spaces. Building that text
// differently in rateSettings alone would make an unlowered rating show as lowered.
constexpr std::string_view EXCEPTIONS_HEAD = "Exceptions: ";
constexpr std::string_view NONE_LOWERED = " None!";
constexpr std::string_view CAPTION_HEAD = "Overall Settings: ";
} // namespace

// Starts from the default of 100. Hard enemy air and ground gunnery with no deductions gives 100 +
// 30 + 30 = 160, and the normal settings of both give 140.
RealismRating rateSettings(const SharedState& state) {
    RealismRating result;
    result.exceptions = EXCEPTIONS_HEAD;
    for (const auto& rule : RATING_RULES) {
        if (!holds(rule, state)) continue;
        result.rating += rule.change;
        // lowered records that some option cost points, not that the total fell below 100.
        // AutoMixtureOn with GAIGunRangeHard gives 100 - 10 + 30 = 120, yet lowered is true and
        // the mixture text is listed.
        if (rule.change < 0) {
            result.exceptions += rule.text;
            result.lowered = true;
        }
    }
    if (!result.lowered) result.exceptions += NONE_LOWERED;
    result.caption = std::string(CAPTION_HEAD) + std::to_string(result.rating);
    return result;
}

// lowered and the caption are not stored in the state, so they are derived again here from the
// text and the number.
RealismRating lastRating(const SharedState& state) {
    RealismRating shown;
    shown.rating = state.GRealismRating;
    shown.exceptions = state.GExceptionsText;
    // An empty text means no rating has been stored yet, and it must not count as lowered.
    shown.lowered = !shown.exceptions.empty() &&
                    shown.exceptions != std::string(EXCEPTIONS_HEAD) + std::string(NONE_LOWERED);
    shown.caption = std::string(CAPTION_HEAD) + std::to_string(shown.rating);
    return shown;
}

// The text is moved out of the local result, which is not used afterwards. The two state members
// are set together so that number and list describe the same options.
void Rate_Settings(SharedState& state) {
    RealismRating result = rateSettings(state);
    state.GRealismRating = result.rating;
    state.GExceptionsText = std::move(result.exceptions);
}

} // namespace qel
