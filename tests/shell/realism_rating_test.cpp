/*
 * Checks the realism score and the list of exceptions worked out from option buttons and flags in
 * the shared state. Each test starts from a state that rates 140 and changes some options, or
 * none. Rate_Settings stores the rating and the list in the state, while rateSettings returns the
 * rating, the caption and whether it was lowered, so the tests look at both.
 */
#include "shell/realism_rating.h"

#include "state/shared_state.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

// Here on means the button to be selected, which may itself be an Off option, as with GlareOff.
// Both buttons of the pair are written because the array does not keep them exclusive.
void select(SharedState& s, OptionControl on, OptionControl off) {
    s.optionSelected[static_cast<std::size_t>(on)] = true;
    s.optionSelected[static_cast<std::size_t>(off)] = false;
}

// Every option on the setting that costs nothing, outcomes hard.
SharedState plainOptions() {
    // The buttons keep the selections a new state starts with; only the variables below are set by
    // hand.
    SharedState s;
    s.GFMLevel = 2;
    s.GWeaponsLevel = 0;
    s.GOutcomesNormal = false;
    // With GOutcomesNormal instead, the rating would be 100 and the list would hold the die roll
    // entry.
    s.GOutcomesHard = true;
    s.GWind = true;
    s.GGunJams = true;
    s.GSpawnsAuto = true;
    s.GLogAll = false;
    return s;
}

// Where a setting is spread over several flags, the old flag is cleared as the new one is set, so
// that one level of the group holds.
SharedState everyEasyOption() {
    SharedState s = plainOptions();
    select(s, OptionControl::AutoMixtureOn, OptionControl::AutoMixtureOff);
    select(s, OptionControl::AutoRudderOn, OptionControl::AutoRudderOff);
    select(s, OptionControl::GlareOff, OptionControl::GlareOn);
    select(s, OptionControl::InvincibleOn, OptionControl::InvincibleOff);
    select(s, OptionControl::UnlimWeaponsOn, OptionControl::UnlimWeaponsOff);
    select(s, OptionControl::UnlimFuelOn, OptionControl::UnlimFuelOff);
    select(s, OptionControl::GEffectsOff, OptionControl::GEffectsOn);
    select(s, OptionControl::AircraftStressOff, OptionControl::AircraftStressOn);
    s.GFMLevel = 0;
    s.GWeaponsLevel = 2;
    s.GRealismNormal = false, s.GRealismEasiest = true;
    s.GAIGunRangeNormal = false, s.GAIGunRangeEasy = true;
    s.GGroundGunNormal = false, s.GGroundGunEasy = true;
    s.GOutcomesHard = false, s.GOutcomesEasy = true;
    s.GPlayerGunsNormal = false, s.GPlayerGunsEasy = true;
    // For the rear guns it is the Hard flag that counts as an exception, listed as Inaccurate.
    s.GRearGunsNormal = false, s.GRearGunsHard = true;
    s.GWind = false;
    s.GGunJams = false;
    s.GSpawnsAuto = false, s.GSpawnsManual = true;
    s.GLogAll = true;
    return s;
}

TEST(RealismRating, PlainOptionsRate140WithNoExceptions) {
    SharedState s = plainOptions();
    Rate_Settings(s);
    EXPECT_EQ(s.GRealismRating, 140);
    EXPECT_EQ(s.GExceptionsText, "Exceptions:  None!");
    EXPECT_FALSE(rateSettings(s).lowered);
    EXPECT_EQ(rateSettings(s).caption, "Overall Settings: 140");
}

TEST(RealismRating, HardEnemyGunneryGivesTheHighestRating) {
    SharedState s = plainOptions();
    s.GAIGunRangeNormal = false, s.GAIGunRangeHard = true;
    s.GGroundGunNormal = false, s.GGroundGunHard = true;
    // The two hard settings add 20 to the plain 140, so 140 is not an upper limit.
    EXPECT_EQ(rateSettings(s).rating, 160);
}

TEST(RealismRating, EveryEasyOptionGivesTheLowestRatingAndListsThemInOrder) {
    SharedState s = everyEasyOption();
    Rate_Settings(s);
    // The rating is not held at zero.
    EXPECT_EQ(s.GRealismRating, -830);
    EXPECT_EQ(rateSettings(s).caption, "Overall Settings: -830");
    // Compared character for character, so the order and the uneven blanks, such as the two after
    // Strongest, are part of the expected text.
    EXPECT_EQ(s.GExceptionsText,
              "Exceptions: AutoMix=on ; AutoRudder=on ; SunGlare=off ; Invincible=on ; UnlimWeapons=on ; "
              "UnlimFuel=on ; GEffects=off ; Stress=off ; FMlevel=Easy ; Guns=Strongest  ; QELRealism=Easiest ; "
              "QELAIAirRange=Easy ; QELGroundFire=Easy ; QELOutcomes=Easiest (Never Dies); QELMainGuns=Accurate ; "
              "QELRearGuns=Inaccurate ; Wind=off ; GunJams=off ; CFS3Spawns=on ; Flight Evaluation LogAll=on ; ");
}

TEST(RealismRating, OneEasyOptionTurnsTheListRedAndARepeatGivesTheSameRating) {
    struct Case {
        const char* name;
        void (*apply)(SharedState&);
        int rating;
        const char* exceptions;
    };
    const Case cases[] = {
        {"medium flight model", [](SharedState& s) { s.GFMLevel = 1; }, 90, "Exceptions: FMlevel=Medium ; "},
        {"strong guns", [](SharedState& s) { s.GWeaponsLevel = 1; }, 90, "Exceptions: Guns=Strong ; "},
        {"easy realism", [](SharedState& s) { s.GRealismNormal = false, s.GRealismEasy = true; }, 100,
         "Exceptions: QELRealism=Easy ; "},
        {"die roll", [](SharedState& s) { s.GOutcomesHard = false, s.GOutcomesNormal = true; }, 100,
         "Exceptions: QELOutcomes=Easy(Die Roll); "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SharedState s = plainOptions();
        c.apply(s);
        Rate_Settings(s);
        // The second call must start afresh. If it went on from the first, the medium flight model
        // would lose its 50 points twice and end at 40 instead of 90, with its entry listed twice.
        Rate_Settings(s);
        EXPECT_EQ(s.GRealismRating, c.rating);
        EXPECT_EQ(s.GExceptionsText, c.exceptions);
        EXPECT_TRUE(rateSettings(s).lowered);
    }
}

} // namespace
} // namespace qel
