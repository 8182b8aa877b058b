#pragma once
// What the Workshops screen keeps for the whole run: the selection of every
// option button, the texts of its boxes and lists, the weather model's state
// between days, the season flags, the copy of the Patch values and the two
// reset guards. It lives here, not in a widget, so that the settings store,
// the weather model and the staging read one copy, and the screen only binds.

#include "state/patch_values.h"

#include <array>
#include <cstddef>
#include <string>

namespace qel {

// The option buttons, frame by frame, in the order of their settings keys.
enum class OptionControl {
    SoundsOn, SoundsOff,
    SkinsHi, SkinsNormal, SkinsLow,
    AutoExitOn, AutoExitOff,
    CampaignLight, CampaignMedium, CampaignHeavy, CampaignHistorical,
    CampaignAirLight, CampaignAirMedium, CampaignAirHeavy,
    FormTightest, FormTight, FormLoose,
    ExitOnDamage, NoExitOnDamage,
    FlightAltHigh, FlightAltMedium, FlightAltLow,
    CampAdvAuto, CampAdvManual,
    WeatherStatOn, WeatherStatOff,
    WeatherAI, WeatherHistorical,
    WeatherStatic, WeatherDynamic,
    LogAll, LogCampaign,
    PlayerAlwaysLeads, PlayerInRank,
    TerrainDetailNone, TerrainDetailNormal, TerrainDetailInsane,
    HistoricalVidsOn, HistoricalVidsOff,
    Aspect43, Aspect1610,
    VideosOn, VideosOff,
    QELOutcomesEasy, QELOutcomesNormal, QELOutcomesHard,
    QELEasy, QELNormal, QELHard,
    GroundGunEasy, GroundGunNormal, GroundGunHard,
    QELRealismEasy, QELRealismNormal, QELRealismEasiest,
    PlayerGunsEasy, PlayerGunsNormal, PlayerGunsHard,
    CloudFogOff, CloudFogOn,
    GunJamsOff, GunJamsOn,
    RearGunsEasy, RearGunsNormal, RearGunsHard,
    FFOn, FFOff,
    WindOn, WindOff,
    PlayerStatsOFF, PlayerStatsOn,
    SpawnsManual, SpawnsAuto,
    AutoMixtureOn, AutoMixtureOff,
    AutoRudderOn, AutoRudderOff,
    GEffectsOn, GEffectsOff,
    GlareOn, GlareOff,
    UnlimWeaponsOn, UnlimWeaponsOff,
    UnlimFuelOn, UnlimFuelOff,
    InvincibleOn, InvincibleOff,
    AircraftStressOn, AircraftStressOff,
    MPSwapOn, MPSwapOFF,
    AlwaysBackupOfflineOnSwap, DontBackupOfflineOnSwap,
};
inline constexpr std::size_t OPTION_CONTROL_COUNT = static_cast<std::size_t>(OptionControl::DontBackupOfflineOnSwap) + 1;

// The selections the screen shows before any setting is read. Selecting them
// here runs no handler, exactly as a designed-in selection does not.
constexpr std::array<bool, OPTION_CONTROL_COUNT> designSelections() {
    std::array<bool, OPTION_CONTROL_COUNT> selected{};
    for (OptionControl c : {
             OptionControl::SoundsOn, OptionControl::SkinsNormal, OptionControl::AutoExitOn,
             OptionControl::CampaignMedium, OptionControl::CampaignAirLight, OptionControl::FormTightest,
             OptionControl::NoExitOnDamage, OptionControl::FlightAltHigh, OptionControl::CampAdvAuto,
             OptionControl::WeatherStatOff, OptionControl::WeatherHistorical, OptionControl::WeatherDynamic,
             OptionControl::LogCampaign, OptionControl::PlayerInRank, OptionControl::TerrainDetailNone,
             OptionControl::HistoricalVidsOn, OptionControl::Aspect43, OptionControl::VideosOn,
             OptionControl::QELOutcomesNormal, OptionControl::QELNormal, OptionControl::GroundGunNormal,
             OptionControl::QELRealismNormal, OptionControl::PlayerGunsNormal, OptionControl::CloudFogOff,
             OptionControl::GunJamsOn, OptionControl::RearGunsNormal, OptionControl::FFOff, OptionControl::WindOff,
             OptionControl::PlayerStatsOn, OptionControl::SpawnsAuto, OptionControl::AutoMixtureOff,
             OptionControl::AutoRudderOff, OptionControl::GEffectsOn, OptionControl::GlareOn,
             OptionControl::UnlimWeaponsOff, OptionControl::UnlimFuelOff, OptionControl::InvincibleOff,
             OptionControl::AircraftStressOn})
        selected[static_cast<std::size_t>(c)] = true;
    return selected;
}

struct WorkshopsState {
    // Which option buttons are selected; change them only through the
    // Workshops options, which keep one selection per frame and run handlers.
    std::array<bool, OPTION_CONTROL_COUNT> optionSelected = designSelections();
    bool isSelected(OptionControl c) const { return optionSelected[static_cast<std::size_t>(c)]; }

    // Text boxes and lists of the Workshops screen, as their texts.
    std::string FOVHoriz = "23";  // degrees
    std::string FOVVert = "16";   // degrees
    std::string SpringFrontPeriodMin = "3";  // days between fronts
    std::string SpringFrontPeriodMax = "7";
    std::string SummerFrontPeriodMin = "3";
    std::string SummerFrontPeriodMax = "10";
    std::string AutumnFrontPeriodMin = "4";
    std::string AutumnFrontPeriodMax = "7";
    std::string WinterFrontPeriodMin = "3";
    std::string WinterFrontPeriodMax = "7";
    std::string SpringFrontDuration = "4";   // days a front lasts
    std::string SummerFrontDuration = "4";
    std::string AutumnFrontDuration = "5";
    std::string WinterFrontDuration = "5";
    std::string AutumnPrecipRate = "Low";    // "Low", "Med" or "High"
    std::string WinterPrecipRate = "Med";
    std::string AutumnThawRate = "1";        // days a thaw lasts
    std::string WinterThawRate = "3";
    std::string DayLock = "Day Lock Off";    // "Day Lock Off" or "Day Lock On"
    std::string EngineSL = "20", EffectsSL = "100", CockpitSL = "100", UserInterfaceSL = "100";  // sound levels
    std::string FMSetting = "Realistic";     // "Easy", "Medium" or "Realistic"
    std::string WeaponsSetting = "Normal";   // "Normal", "Strong" or "Strongest"

    // The weather model's state between days. Per season (W winter, A autumn,
    // S summer, Sp spring): Day = days since the last front, Front = days the
    // current front has lasted, FrontDay = the day count of the next front,
    // Precip = a front is under way; Thaw = days the thaw has lasted and
    // Thawing = a thaw is under way (autumn and winter only).
    int CampaignDayLast = 0;      // day of month when the weather was last written
    int WeatherRandomNumber = 0;  // kept and saved only
    int WDay = 0, WFront = 0, WThaw = 0, WFrontDay = 0;
    bool WPrecip = false, WThawing = false;
    int ADay = 0, AFront = 0, AThaw = 0, AFrontDay = 0;
    bool APrecip = false, AThawing = false;
    int SDay = 0, SFront = 0, SFrontDay = 0;
    bool SPrecip = false;
    int SpDay = 0, SpFront = 0, SpFrontDay = 0;
    bool SpPrecip = false;
    int AIWeatherOptionLast = 0;  // weather level of the last generation, 1..6; 0 before the first
    int SeasonalCoverType = 0;    // seasonal cover type 1..8, kept under "AISeasonOptionLast"; 0 before the first
    int Seastate = 2;             // 1..4

    // The fourteen cover flags: the season and texture sets the staging copies
    // for the flight. A weather set-up sets all of them; they are read from the
    // store at start-up but never written back.
    bool Autumn = true, AutumnLight = false;
    bool Winter = false, WinterLight = false, WinterMed = false, WinterFull = false;
    bool Spring = false, Summer = true;
    bool TexturesSummerSpring = true, TexturesAutumn = false, TexturesAutumnLight = false;
    bool TexturesWinter = false, TexturesWinterMed = false, TexturesWinterFull = false;

    // Set while "Set  to Defaults" or "Reset/Install QEL" resets the settings:
    // the aspect options then change without their restart notice.
    bool DefaultsResetActive = false;
    bool ManualInstallActive = false;

    PatchValues patchValues;
    int GDirectToMission = 1;  // the Patch value "directToMission", 0 or 1
};

} // namespace qel
