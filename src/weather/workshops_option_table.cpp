/*
 * Builds the constant table behind the option buttons of the screen, one row per button, through
 * small constexpr builders that start from a basic row and fill in the extra fields one kind of
 * option needs. The rows hold pointers to members of SharedState, not values, so nothing here
 * reads or writes the state; that happens when a handler or the start-up applies a row. Lookup
 * goes by position, so the rows must stand in the order of OptionControl. Rows naming the same
 * frame form one exclusive choice.
 */
#include "workshops_option_table.h"

namespace qel {

namespace {

using C = OptionControl;
using F = OptionFrame;
using S = SharedState;
using E = OptionEffect;

// Names the trailing Boolean argument at the places where rows are built. A row without it takes
// the default false, and its handler then ends without computing the rating again.
constexpr bool RATED = true;

// A button whose handler sets one shared Boolean.
constexpr OptionRow sets(C c, F f, bool S::*flag, bool value, bool rated = false) {
    // The initialisers follow the member order of OptionRow, so a member added or moved there has
    // to be matched here. The button's own control fills `linked` as a placeholder, which is read
    // only when the screen effect is SelectLinked. With a null flag, as plain passes, applying the
    // row changes no shared variable, and the choice lives only in the selection marks.
    return {c, f, flag, value, E::None, 0, 0, nullptr, nullptr, OptionScreenEffect::None, c, rated, false};
}
// A button whose selection is the option itself.
constexpr OptionRow plain(C c, F f, bool rated = false) { return sets(c, f, nullptr, false, rated); }
// The button whose Boolean the start-up sets true before the selections.
constexpr OptionRow startupDefault(OptionRow r) {
    // Works on its own copy of the row, so it can wrap any other builder. The row must have a
    // flag, because the start-up writes through that pointer without testing it. Example: with no
    // button selected in the Outcomes frame, GOutcomesHard stays true from this step.
    r.startupDefault = true;
    return r;
}
// Stores where the level is kept, not the level itself, since the table is built before any
// start-up file has been read. Example: applying CampaignAirHeavy copies whatever
// GAirActivityHeavy holds at that moment into GFlightDensity and sets GAirActivityOption to 7.
constexpr OptionRow air(C c, int S::*level, int code) {
    OptionRow r = sets(c, F::AirActivity, nullptr, false);
    r.effect = E::AirActivity;
    r.value1 = code;
    r.level = level;
    return r;
}
// The number alone is the option, so there is no Boolean to set: FormTight makes GFormationSpacing
// 4, FormLoose makes it 8.
constexpr OptionRow spacing(C c, int spacing) {
    OptionRow r = sets(c, F::Formation, nullptr, false);
    r.effect = E::FormationSpacing;
    r.value1 = spacing;
    return r;
}
// The maximum comes first. Both arguments are plain integers, so swapping them would compile and
// leave GFlightAltMax below GFlightAltMin. The three bands overlap: FlightAltHigh gives 3500 to
// 6500, FlightAltMedium 2500 to 4300.
constexpr OptionRow altitude(C c, int max, int min) {
    OptionRow r = sets(c, F::FlightAltitude, nullptr, false);
    r.effect = E::FlightAltitude;
    r.value1 = max;
    r.value2 = min;
    return r;
}
// Sets a shared Boolean and a Patch value together, so the two buttons of a frame must pass
// matching pairs: GunJamsOn gives true and 1, GunJamsOff false and 0.
constexpr OptionRow patched(C c, F f, bool S::*flag, bool value, const PatchIntKey& key, int patchValue,
                            bool rated = false) {
    OptionRow r = sets(c, f, flag, value, rated);
    r.effect = E::PatchValue;
    // Only the address is kept, so the key has to outlive the table; a temporary passed here would
    // leave the row with a dangling pointer.
    r.patch = &key;
    r.value1 = patchValue;
    return r;
}
// Both buttons share GAspect1610, so `value` tells them apart: false for Aspect43, true for
// Aspect1610. The notice belongs to the handler and plays no part when the start-up applies the
// row.
constexpr OptionRow aspect(C c, bool value) {
    OptionRow r = sets(c, F::Aspect, &S::GAspect1610, value);
    r.screen = OptionScreenEffect::AspectNotice;
    return r;
}
// `other` must belong to a different frame, whose selection then follows this one. Links need not
// be mutual: CampaignLight points to WeatherAI, but WeatherAI points to CampaignMedium. The chain
// still ends, because selecting a button that is already selected runs no handler.
constexpr OptionRow linked(C c, F f, bool S::*flag, bool value, C other) {
    OptionRow r = sets(c, f, flag, value);
    r.screen = OptionScreenEffect::SelectLinked;
    r.linked = other;
    return r;
}

} // namespace

// The mission frequency and the weather mode are linked: an AI frequency
// selects the AI weather, whose own handler then makes the frequency Medium
// when the weather mode changed; the historical ones select each other.
const std::array<OptionRow, OPTION_CONTROL_COUNT> OPTION_ROWS{{
    sets(C::SoundsOn,            F::MenuMusic,        &S::GMenuMusic, true),
    sets(C::SoundsOff,           F::MenuMusic,        &S::GMenuMusic, false),
    sets(C::SkinsHi,             F::AircraftSkins,    &S::GSkinsHi, true),
    sets(C::SkinsNormal,         F::AircraftSkins,    &S::GSkinsNormal, true),
    sets(C::SkinsLow,            F::AircraftSkins,    &S::GSkinsLow, true),
    sets(C::AutoExitOn,          F::AutoExit,         &S::GAutoExit, true),
    sets(C::AutoExitOff,         F::AutoExit,         &S::GAutoExit, false),
    linked(C::CampaignLight,     F::MissionFrequency, &S::GMissionFrequencyLight, true, C::WeatherAI),
    linked(C::CampaignMedium,    F::MissionFrequency, &S::GMissionFrequencyMedium, true, C::WeatherAI),
    linked(C::CampaignHeavy,     F::MissionFrequency, &S::GMissionFrequencyHeavy, true, C::WeatherAI),
    linked(C::CampaignHistorical, F::MissionFrequency, &S::GMissionFrequencyHistorical, true, C::WeatherHistorical),
    air(C::CampaignAirLight,     &S::GAirActivityLight, 5),
    air(C::CampaignAirMedium,    &S::GAirActivityMedium, 6),
    air(C::CampaignAirHeavy,     &S::GAirActivityHeavy, 7),
    spacing(C::FormTightest,     3),
    spacing(C::FormTight,        4),
    spacing(C::FormLoose,        8),
    patched(C::ExitOnDamage,     F::CraftDamage,      &S::GExitOnDamage, true, PATCH_TOTAL_DAMAGE_ENDS_MISSION, 1),
    patched(C::NoExitOnDamage,   F::CraftDamage,      &S::GExitOnDamage, false, PATCH_TOTAL_DAMAGE_ENDS_MISSION, 0),
    altitude(C::FlightAltHigh,   6500, 3500),
    altitude(C::FlightAltMedium, 4300, 2500),
    altitude(C::FlightAltLow,    3000, 2000),
    sets(C::CampAdvAuto,         F::DateAdvance,      &S::GCampAdvAuto, true),
    sets(C::CampAdvManual,       F::DateAdvance,      &S::GCampAdvAuto, false),
    sets(C::WeatherStatOn,       F::WeatherStats,     &S::GWeatherStats, true),
    sets(C::WeatherStatOff,      F::WeatherStats,     &S::GWeatherStats, false),
    linked(C::WeatherAI,         F::WeatherMode,      &S::GHistoricalWeather, false, C::CampaignMedium),
    linked(C::WeatherHistorical, F::WeatherMode,      &S::GHistoricalWeather, true, C::CampaignHistorical),
    sets(C::WeatherStatic,       F::WeatherDynamics,  &S::GDynamicWeather, false),
    sets(C::WeatherDynamic,      F::WeatherDynamics,  &S::GDynamicWeather, true),
    sets(C::LogAll,              F::FlightLog,        &S::GLogAll, true, RATED),
    sets(C::LogCampaign,         F::FlightLog,        &S::GLogAll, false, RATED),
    sets(C::PlayerAlwaysLeads,   F::FlightPosition,   &S::GPlayerInRank, false),
    sets(C::PlayerInRank,        F::FlightPosition,   &S::GPlayerInRank, true),
    sets(C::TerrainDetailNone,   F::GroundDensity,    &S::GTerrainDetailNone, true),
    sets(C::TerrainDetailNormal, F::GroundDensity,    &S::GTerrainDetailNormal, true),
    sets(C::TerrainDetailInsane, F::GroundDensity,    &S::GTerrainDetailInsane, true),
    sets(C::HistoricalVidsOn,    F::CampaignVideos,   &S::GHistoricalVidsOn, true),
    sets(C::HistoricalVidsOff,   F::CampaignVideos,   &S::GHistoricalVidsOn, false),
    aspect(C::Aspect43,          false),
    aspect(C::Aspect1610,        true),
    sets(C::VideosOn,            F::IntroVideo,       &S::GVideosOn, true),
    sets(C::VideosOff,           F::IntroVideo,       &S::GVideosOn, false),
    sets(C::QELOutcomesEasy,     F::Outcomes,         &S::GOutcomesEasy, true, RATED),
    sets(C::QELOutcomesNormal,   F::Outcomes,         &S::GOutcomesNormal, true, RATED),
    startupDefault(sets(C::QELOutcomesHard, F::Outcomes, &S::GOutcomesHard, true, RATED)),
    sets(C::QELEasy,             F::AIGunRange,       &S::GAIGunRangeEasy, true, RATED),
    sets(C::QELNormal,           F::AIGunRange,       &S::GAIGunRangeNormal, true, RATED),
    startupDefault(sets(C::QELHard, F::AIGunRange, &S::GAIGunRangeHard, true, RATED)),
    sets(C::GroundGunEasy,       F::GroundGunnery,    &S::GGroundGunEasy, true, RATED),
    sets(C::GroundGunNormal,     F::GroundGunnery,    &S::GGroundGunNormal, true, RATED),
    startupDefault(sets(C::GroundGunHard, F::GroundGunnery, &S::GGroundGunHard, true, RATED)),
    sets(C::QELRealismEasy,      F::Realism,          &S::GRealismEasy, true, RATED),
    startupDefault(sets(C::QELRealismNormal, F::Realism, &S::GRealismNormal, true, RATED)),
    sets(C::QELRealismEasiest,   F::Realism,          &S::GRealismEasiest, true, RATED),
    sets(C::PlayerGunsEasy,      F::MainGuns,         &S::GPlayerGunsEasy, true, RATED),
    sets(C::PlayerGunsNormal,    F::MainGuns,         &S::GPlayerGunsNormal, true, RATED),
    startupDefault(sets(C::PlayerGunsHard, F::MainGuns, &S::GPlayerGunsHard, true, RATED)),
    sets(C::CloudFogOff,         F::CloudFog,         &S::GCloudFog, false),
    sets(C::CloudFogOn,          F::CloudFog,         &S::GCloudFog, true),
    patched(C::GunJamsOff,       F::GunJams,          &S::GGunJams, false, PATCH_GUN_JAM_PLAYER, 0, RATED),
    patched(C::GunJamsOn,        F::GunJams,          &S::GGunJams, true, PATCH_GUN_JAM_PLAYER, 1, RATED),
    sets(C::RearGunsEasy,        F::RearGuns,         &S::GRearGunsEasy, true, RATED),
    sets(C::RearGunsNormal,      F::RearGuns,         &S::GRearGunsNormal, true, RATED),
    startupDefault(sets(C::RearGunsHard, F::RearGuns, &S::GRearGunsHard, true, RATED)),
    plain(C::FFOn,               F::ForceFeedback),
    plain(C::FFOff,              F::ForceFeedback),
    sets(C::WindOn,              F::Wind,             &S::GWind, true, RATED),
    sets(C::WindOff,             F::Wind,             &S::GWind, false, RATED),
    sets(C::PlayerStatsOFF,      F::PlayerStats,      &S::GPlayerStatsOn, false),
    sets(C::PlayerStatsOn,       F::PlayerStats,      &S::GPlayerStatsOn, true),
    sets(C::SpawnsManual,        F::SpawnControl,     &S::GSpawnsManual, true, RATED),
    sets(C::SpawnsAuto,          F::SpawnControl,     &S::GSpawnsAuto, true, RATED),
    plain(C::AutoMixtureOn,      F::AutoMixture,      RATED),
    plain(C::AutoMixtureOff,     F::AutoMixture,      RATED),
    plain(C::AutoRudderOn,       F::AutoRudder,       RATED),
    plain(C::AutoRudderOff,      F::AutoRudder,       RATED),
    plain(C::GEffectsOn,         F::GEffects,         RATED),
    plain(C::GEffectsOff,        F::GEffects,         RATED),
    plain(C::GlareOn,            F::SunGlare,         RATED),
    plain(C::GlareOff,           F::SunGlare,         RATED),
    plain(C::UnlimWeaponsOn,     F::UnlimitedWeapons, RATED),
    plain(C::UnlimWeaponsOff,    F::UnlimitedWeapons, RATED),
    plain(C::UnlimFuelOn,        F::UnlimitedFuel,    RATED),
    plain(C::UnlimFuelOff,       F::UnlimitedFuel,    RATED),
    plain(C::InvincibleOn,       F::Invincible,       RATED),
    plain(C::InvincibleOff,      F::Invincible,       RATED),
    plain(C::AircraftStressOn,   F::AircraftStress,   RATED),
    plain(C::AircraftStressOff,  F::AircraftStress,   RATED),
    sets(C::MPSwapOn,            F::MPConfig,         &S::GMPSwap, true),
    sets(C::MPSwapOFF,           F::MPConfig,         &S::GMPSwap, false),
    sets(C::AlwaysBackupOfflineOnSwap, F::MPBackup,   &S::GBackupOfflineOnSwap, true),
    sets(C::DontBackupOfflineOnSwap,   F::MPBackup,   &S::GBackupOfflineOnSwap, false),
}};

// Does no search and no range check: the enumerator's value is the index. A new OptionControl
// needs its row at the same position, or the lookups behind it return a neighbour's row. Too many
// rows fail to compile, but too few do not, as the array's remaining rows are silently filled with
// zeros and null pointers.
const OptionRow& optionRow(OptionControl control) { return OPTION_ROWS[static_cast<std::size_t>(control)]; }

// Decided by the effect and not by a list of buttons, so a further row built with `air` is
// deferred without a change here. True at present for the three CampaignAir rows.
bool needsStartupFile(const OptionRow& row) { return row.effect == OptionEffect::AirActivity; }

} // namespace qel
