#include "workshops_option_table.h"

namespace qel {

namespace {

using C = OptionControl;
using F = OptionFrame;
using S = SharedState;

constexpr bool RATED = true;

// A button whose handler sets one shared Boolean. In a frame of two both
// buttons name the same Boolean with opposite values; in a larger frame each
// names its own, which the handler sets true and the frame's others false.
constexpr OptionRow sets(C c, F f, bool S::*flag, bool value, bool rated = false) {
    return {c, f, flag, value, OptionEffect::None, 0, 0, nullptr, rated};
}
// A button whose selection is the option itself.
constexpr OptionRow plain(C c, F f, bool rated = false) {
    return {c, f, nullptr, false, OptionEffect::None, 0, 0, nullptr, rated};
}
constexpr OptionRow effect(C c, F f, bool S::*flag, bool value, OptionEffect e, int v1 = 0, int v2 = 0,
                           bool rated = false) {
    return {c, f, flag, value, e, v1, v2, nullptr, rated};
}
constexpr OptionRow air(C c, int S::*level, int code) {
    return {c, F::AirActivity, nullptr, false, OptionEffect::AirActivity, code, 0, level, false};
}

} // namespace

const std::array<OptionRow, OPTION_CONTROL_COUNT> OPTION_ROWS{{
    sets(C::SoundsOn,           F::MenuMusic,        &S::GMenuMusic, true),
    sets(C::SoundsOff,          F::MenuMusic,        &S::GMenuMusic, false),
    sets(C::SkinsHi,            F::AircraftSkins,    &S::GSkinsHi, true),
    sets(C::SkinsNormal,        F::AircraftSkins,    &S::GSkinsNormal, true),
    sets(C::SkinsLow,           F::AircraftSkins,    &S::GSkinsLow, true),
    sets(C::AutoExitOn,         F::AutoExit,         &S::GAutoExit, true),
    sets(C::AutoExitOff,        F::AutoExit,         &S::GAutoExit, false),
    effect(C::CampaignLight,      F::MissionFrequency, &S::GMissionFrequencyLight, true, OptionEffect::FrequencyToAI),
    effect(C::CampaignMedium,     F::MissionFrequency, &S::GMissionFrequencyMedium, true, OptionEffect::FrequencyToAI),
    effect(C::CampaignHeavy,      F::MissionFrequency, &S::GMissionFrequencyHeavy, true, OptionEffect::FrequencyToAI),
    effect(C::CampaignHistorical, F::MissionFrequency, &S::GMissionFrequencyHistorical, true,
           OptionEffect::FrequencyToHistory),
    air(C::CampaignAirLight,    &S::GAirActivityLight, 5),
    air(C::CampaignAirMedium,   &S::GAirActivityMedium, 6),
    air(C::CampaignAirHeavy,    &S::GAirActivityHeavy, 7),
    effect(C::FormTightest,     F::Formation,        nullptr, false, OptionEffect::FormationSpacing, 3),
    effect(C::FormTight,        F::Formation,        nullptr, false, OptionEffect::FormationSpacing, 4),
    effect(C::FormLoose,        F::Formation,        nullptr, false, OptionEffect::FormationSpacing, 8),
    effect(C::ExitOnDamage,     F::CraftDamage,      &S::GExitOnDamage, true, OptionEffect::DamagePatch, 1),
    effect(C::NoExitOnDamage,   F::CraftDamage,      &S::GExitOnDamage, false, OptionEffect::DamagePatch, 0),
    effect(C::FlightAltHigh,    F::FlightAltitude,   nullptr, false, OptionEffect::FlightAltitude, 6500, 3500),
    effect(C::FlightAltMedium,  F::FlightAltitude,   nullptr, false, OptionEffect::FlightAltitude, 4300, 2500),
    effect(C::FlightAltLow,     F::FlightAltitude,   nullptr, false, OptionEffect::FlightAltitude, 3000, 2000),
    sets(C::CampAdvAuto,        F::DateAdvance,      &S::GCampAdvAuto, true),
    sets(C::CampAdvManual,      F::DateAdvance,      &S::GCampAdvAuto, false),
    sets(C::WeatherStatOn,      F::WeatherStats,     &S::GWeatherStats, true),
    sets(C::WeatherStatOff,     F::WeatherStats,     &S::GWeatherStats, false),
    effect(C::WeatherAI,        F::WeatherMode,      nullptr, false, OptionEffect::ModeToAI),
    effect(C::WeatherHistorical, F::WeatherMode,     nullptr, false, OptionEffect::ModeToHistory),
    sets(C::WeatherStatic,      F::WeatherDynamics,  &S::GDynamicWeather, false),
    sets(C::WeatherDynamic,     F::WeatherDynamics,  &S::GDynamicWeather, true),
    sets(C::LogAll,             F::FlightLog,        &S::GLogAll, true, RATED),
    sets(C::LogCampaign,        F::FlightLog,        &S::GLogAll, false, RATED),
    sets(C::PlayerAlwaysLeads,  F::FlightPosition,   &S::GPlayerInRank, false),
    sets(C::PlayerInRank,       F::FlightPosition,   &S::GPlayerInRank, true),
    sets(C::TerrainDetailNone,  F::GroundDensity,    &S::GTerrainDetailNone, true),
    sets(C::TerrainDetailNormal, F::GroundDensity,   &S::GTerrainDetailNormal, true),
    sets(C::TerrainDetailInsane, F::GroundDensity,   &S::GTerrainDetailInsane, true),
    sets(C::HistoricalVidsOn,   F::CampaignVideos,   &S::GHistoricalVidsOn, true),
    sets(C::HistoricalVidsOff,  F::CampaignVideos,   &S::GHistoricalVidsOn, false),
    effect(C::Aspect43,         F::Aspect,           &S::GAspect1610, false, OptionEffect::AspectNotice),
    effect(C::Aspect1610,       F::Aspect,           &S::GAspect1610, true, OptionEffect::AspectNotice),
    sets(C::VideosOn,           F::IntroVideo,       &S::GVideosOn, true),
    sets(C::VideosOff,          F::IntroVideo,       &S::GVideosOn, false),
    sets(C::QELOutcomesEasy,    F::Outcomes,         &S::GOutcomesEasy, true, RATED),
    sets(C::QELOutcomesNormal,  F::Outcomes,         &S::GOutcomesNormal, true, RATED),
    sets(C::QELOutcomesHard,    F::Outcomes,         &S::GOutcomesHard, true, RATED),
    sets(C::QELEasy,            F::AIGunRange,       &S::GAIGunRangeEasy, true, RATED),
    sets(C::QELNormal,          F::AIGunRange,       &S::GAIGunRangeNormal, true, RATED),
    sets(C::QELHard,            F::AIGunRange,       &S::GAIGunRangeHard, true, RATED),
    sets(C::GroundGunEasy,      F::GroundGunnery,    &S::GGroundGunEasy, true, RATED),
    sets(C::GroundGunNormal,    F::GroundGunnery,    &S::GGroundGunNormal, true, RATED),
    sets(C::GroundGunHard,      F::GroundGunnery,    &S::GGroundGunHard, true, RATED),
    sets(C::QELRealismEasy,     F::Realism,          &S::GRealismEasy, true, RATED),
    sets(C::QELRealismNormal,   F::Realism,          &S::GRealismNormal, true, RATED),
    sets(C::QELRealismEasiest,  F::Realism,          &S::GRealismEasiest, true, RATED),
    sets(C::PlayerGunsEasy,     F::MainGuns,         &S::GPlayerGunsEasy, true, RATED),
    sets(C::PlayerGunsNormal,   F::MainGuns,         &S::GPlayerGunsNormal, true, RATED),
    sets(C::PlayerGunsHard,     F::MainGuns,         &S::GPlayerGunsHard, true, RATED),
    sets(C::CloudFogOff,        F::CloudFog,         &S::GCloudFog, false),
    sets(C::CloudFogOn,         F::CloudFog,         &S::GCloudFog, true),
    effect(C::GunJamsOff,       F::GunJams,          &S::GGunJams, false, OptionEffect::GunJamsPatch, 0, 0, RATED),
    effect(C::GunJamsOn,        F::GunJams,          &S::GGunJams, true, OptionEffect::GunJamsPatch, 1, 0, RATED),
    sets(C::RearGunsEasy,       F::RearGuns,         &S::GRearGunsEasy, true, RATED),
    sets(C::RearGunsNormal,     F::RearGuns,         &S::GRearGunsNormal, true, RATED),
    sets(C::RearGunsHard,       F::RearGuns,         &S::GRearGunsHard, true, RATED),
    plain(C::FFOn,              F::ForceFeedback),
    plain(C::FFOff,             F::ForceFeedback),
    sets(C::WindOn,             F::Wind,             &S::GWind, true, RATED),
    sets(C::WindOff,            F::Wind,             &S::GWind, false, RATED),
    sets(C::PlayerStatsOFF,     F::PlayerStats,      &S::GPlayerStatsOn, false),
    sets(C::PlayerStatsOn,      F::PlayerStats,      &S::GPlayerStatsOn, true),
    sets(C::SpawnsManual,       F::SpawnControl,     &S::GSpawnsManual, true, RATED),
    sets(C::SpawnsAuto,         F::SpawnControl,     &S::GSpawnsAuto, true, RATED),
    plain(C::AutoMixtureOn,     F::AutoMixture,      RATED),
    plain(C::AutoMixtureOff,    F::AutoMixture,      RATED),
    plain(C::AutoRudderOn,      F::AutoRudder,       RATED),
    plain(C::AutoRudderOff,     F::AutoRudder,       RATED),
    plain(C::GEffectsOn,        F::GEffects,         RATED),
    plain(C::GEffectsOff,       F::GEffects,         RATED),
    plain(C::GlareOn,           F::SunGlare,         RATED),
    plain(C::GlareOff,          F::SunGlare,         RATED),
    plain(C::UnlimWeaponsOn,    F::UnlimitedWeapons, RATED),
    plain(C::UnlimWeaponsOff,   F::UnlimitedWeapons, RATED),
    plain(C::UnlimFuelOn,       F::UnlimitedFuel,    RATED),
    plain(C::UnlimFuelOff,      F::UnlimitedFuel,    RATED),
    plain(C::InvincibleOn,      F::Invincible,       RATED),
    plain(C::InvincibleOff,     F::Invincible,       RATED),
    plain(C::AircraftStressOn,  F::AircraftStress,   RATED),
    plain(C::AircraftStressOff, F::AircraftStress,   RATED),
    sets(C::MPSwapOn,           F::MPConfig,         &S::GMPSwap, true),
    sets(C::MPSwapOFF,          F::MPConfig,         &S::GMPSwap, false),
    sets(C::AlwaysBackupOfflineOnSwap, F::MPBackup,  &S::GBackupOfflineOnSwap, true),
    sets(C::DontBackupOfflineOnSwap,   F::MPBackup,  &S::GBackupOfflineOnSwap, false),
}};

const OptionRow& optionRow(OptionControl control) { return OPTION_ROWS[static_cast<std::size_t>(control)]; }

} // namespace qel
