/*
 * Ties stored keys to their default text, the form of their value and the place in memory that
 * holds it, and fixes the order in which a save writes them. The small helpers at the top build
 * the rows, so that a row's form and its one filled slot agree. A reading of the Settings section
 * walks SETTINGS_KEYS from top to bottom, while a save walks SETTINGS_WRITE_ORDER and finds each
 * key's row again through findSettingKey. The Patch section needs no second list of names: its
 * write order is a list of indices into PATCH_KEYS, computed from that table, which therefore has
 * to be defined first.
 */
#include "settings_table.h"

#include "platform/text_match.h"

namespace qel {

namespace {

// An option's value lives in its button and not in a variable, so this row names a control:
// Get_Settings hands the converted value to applyStoredOption, and writtenValue asks isSelected
// for it. The place of an option row matters too. Get_Settings applies the stored weather mode
// when it reaches the CampaignLight row, so that row has to stay ahead of CampaignMedium,
// CampaignHeavy and CampaignHistorical; a frequency row above it would be applied before the mode
// is known.
constexpr SettingKey option(int row, std::string_view key, std::string_view def, OptionControl control) {
    // The list is positional: after the control come the slots for a text, an integer and a flag
    // variable. A null fits each of them, so the compiler would not notice if the last three
    // fields of SettingKey changed places; the other helpers would have to follow such a change as
    // well. The null slots are harmless here because the readers of a row switch on its form
    // before they use a slot.
    return {row, key, def, SettingForm::Option, control, nullptr, nullptr, nullptr};
}
// The last parameter is a pointer to member: it names a field of SharedState without tying the row
// to one object, and the reader supplies the object with state.*row.text. That lets the table be
// constant while the state it describes is created elsewhere. Text rows are not limited to words:
// AutumnPrecipRate starts as "Low", but SpringFrontPeriodMin starts as "3" and stays a string in
// memory.
constexpr SettingKey text(int row, std::string_view key, std::string_view def, std::string SharedState::*var) {
    // OptionControl{} only fills the slot and selects no button, since the loops that look at a
    // row's option test for SettingForm::Option first. A save returns the string member unchanged,
    // so whatever text the program has put there is what the store receives.
    return {row, key, def, SettingForm::Text, OptionControl{}, var, nullptr, nullptr};
}
// Also kept as a string, but read through readNumberText instead of readText, so the reader treats
// the stored text as a number before the variable takes it. The two fields of view use this form,
// for example FOVHoriz with the default "23". On the way out there is no difference: writtenValue
// handles Text and Number in the same case.
constexpr SettingKey number(int row, std::string_view key, std::string_view def, std::string SharedState::*var) {
    // The form is all that sets this row apart from a text row, because both fill the same string
    // slot. Choosing the wrong one of the two helpers therefore compiles and saves alike, and
    // shows only in how a stored value is read.
    return {row, key, def, SettingForm::Number, OptionControl{}, var, nullptr, nullptr};
}
// The variable is an int although the form is Int16: the narrower type describes how the stored
// text is read, through readInt16, and not how the value is held. A save turns the int back into
// digits with std::to_string, so GEngineSL holding 20 is stored as "20". Key and variable are
// given separately because they can differ: the key "AISeasonOptionLast" fills SeasonalCoverType.
constexpr SettingKey int16(int row, std::string_view key, std::string_view def, int SharedState::*var) {
    // The variable goes into the second pointer slot, the one both Get_Settings and writtenValue
    // follow for Int16. Under the Text form the same row would make them follow the null text
    // pointer, which is undefined behaviour, so form and slot must be changed together.
    return {row, key, def, SettingForm::Int16, OptionControl{}, nullptr, var, nullptr};
}
// A plain bool of the shared state, with no button and no handler behind it: Get_Settings just
// assigns the converted value. This is what separates it from an option row, whose stored value is
// also true or false but has to pass through the controls. Reading one of these rows therefore
// cannot change another setting.
constexpr SettingKey flag(int row, std::string_view key, std::string_view def, bool SharedState::*var) {
    // The default is kept as "0" or "1" and goes to readBool as text, so it is converted there
    // like a stored value. A save does not write the variable in that spelling by itself but takes
    // the text from vb::boolText, which means the reading has to accept both.
    return {row, key, def, SettingForm::Bool, OptionControl{}, nullptr, nullptr, var};
}
// Keeps the place of a key whose value no longer reaches the program. Get_Settings passes over
// such a row without reading the store, and writtenValue gives it an empty text. If the key is
// also in SETTINGS_WRITE_ORDER, as "FormMedium" is, a save stores that empty text under it;
// "FlightDensityNormal" is not in that list, so a save leaves it alone.
constexpr SettingKey retired(int row, std::string_view key, std::string_view def) {
    // Nothing is filled but the key and its default, so no code may follow a pointer of this row.
    // To bring a key back into use, give it one of the other helpers together with a control or a
    // variable; changing the form alone would leave the matching slot null.
    return {row, key, def, SettingForm::Retired, OptionControl{}, nullptr, nullptr, nullptr};
}

// The Patch rows follow the same scheme as the Settings rows but point into PatchValues, and they
// have no slot for a button. Text is the right form for a value that is more than a number, such
// as dialogWidth with its default "755px", where the unit belongs to the stored value.
constexpr PatchKey ptext(int row, std::string_view key, std::string_view def, std::string PatchValues::*var) {
    // The slots after the form are text, integer and double, in that order. The types of the
    // pointers guard the filled slot: a string member put in the integer place does not compile.
    // They do not guard the form, which has to be matched to the slot by hand.
    return {row, key, def, PatchForm::Text, var, nullptr, nullptr};
}
// Serves both switches and amounts: patchAndRun is 0 or 1 by nature of its default "1", while
// warpValue starts at 60, and the row itself does not tell them apart. The pointer may be null.
// Row 35 passes nullptr because its value is kept outside PatchValues, so code that goes through
// the Int16 rows must test the pointer or handle that key before it follows it.
constexpr PatchKey pint(int row, std::string_view key, std::string_view def, int PatchValues::*var) {
    // Even with a null variable the row keeps its form, key and default, so it still holds its
    // place in both the reading and the writing order. Leaving it out would shift the index of
    // each row after it.
    return {row, key, def, PatchForm::Int16, nullptr, var, nullptr};
}
// For values that may carry a fraction. The defaults do not show it, since all of them are whole
// numbers, such as "300" for the gun range; the type of the PatchValues member decides between
// this helper and pint, and the compiler rejects the wrong choice.
constexpr PatchKey pdouble(int row, std::string_view key, std::string_view def, double PatchValues::*var) {
    // The double sits in the last slot, where SettingKey has its flag. The two row types look
    // alike but are not interchangeable, so a line copied from one table to the other needs its
    // helper changed too.
    return {row, key, def, PatchForm::Double, nullptr, nullptr, var};
}

} // namespace

// Reading order. The key "MPSwapOff" sets the button spelled MPSwapOFF.
const std::array<SettingKey, SETTINGS_KEY_COUNT> SETTINGS_KEYS{{
    number(  1, "FOVHoriz",                  "23",            &SharedState::FOVHoriz),
    number(  2, "FOVVert",                   "16",            &SharedState::FOVVert),
    flag  (  3, "AutumnHeavy",               "0",             &SharedState::AutumnHeavy),
    flag  (  4, "AutumnVeryHeavy",           "0",             &SharedState::AutumnVeryHeavy),
    flag  (  5, "Autumn",                    "1",             &SharedState::Autumn),
    flag  (  6, "AutumnLight",               "0",             &SharedState::AutumnLight),
    flag  (  7, "Winter",                    "0",             &SharedState::Winter),
    flag  (  8, "WinterLight",               "0",             &SharedState::WinterLight),
    flag  (  9, "WinterMed",                 "0",             &SharedState::WinterMed),
    flag  ( 10, "WinterFull",                "0",             &SharedState::WinterFull),
    flag  ( 11, "Spring",                    "0",             &SharedState::Spring),
    flag  ( 12, "Summer",                    "1",             &SharedState::Summer),
    flag  ( 13, "TexturesSummerSpring",      "1",             &SharedState::TexturesSummerSpring),
    flag  ( 14, "TexturesAutumn",            "0",             &SharedState::TexturesAutumn),
    flag  ( 15, "TexturesAutumnLight",       "0",             &SharedState::TexturesAutumnLight),
    flag  ( 16, "TexturesWinter",            "0",             &SharedState::TexturesWinter),
    flag  ( 17, "TexturesWinterMed",         "0",             &SharedState::TexturesWinterMed),
    flag  ( 18, "TexturesWinterFull",        "0",             &SharedState::TexturesWinterFull),
    int16 ( 19, "CampaignDayLast",           "0",             &SharedState::CampaignDayLast),
    int16 ( 20, "WeatherRandomNumber",       "0",             &SharedState::WeatherRandomNumber),
    text  ( 21, "SpringFrontPeriodMin",      "3",             &SharedState::SpringFrontPeriodMin),
    text  ( 22, "SpringFrontPeriodMax",      "7",             &SharedState::SpringFrontPeriodMax),
    text  ( 23, "SummerFrontPeriodMin",      "3",             &SharedState::SummerFrontPeriodMin),
    text  ( 24, "SummerFrontPeriodMax",      "10",            &SharedState::SummerFrontPeriodMax),
    text  ( 25, "AutumnFrontPeriodMin",      "4",             &SharedState::AutumnFrontPeriodMin),
    text  ( 26, "AutumnFrontPeriodMax",      "7",             &SharedState::AutumnFrontPeriodMax),
    text  ( 27, "WinterFrontPeriodMin",      "3",             &SharedState::WinterFrontPeriodMin),
    text  ( 28, "WinterFrontPeriodMax",      "7",             &SharedState::WinterFrontPeriodMax),
    text  ( 29, "SpringFrontDuration",       "4",             &SharedState::SpringFrontDuration),
    text  ( 30, "SummerFrontDuration",       "4",             &SharedState::SummerFrontDuration),
    text  ( 31, "AutumnFrontDuration",       "5",             &SharedState::AutumnFrontDuration),
    text  ( 32, "WinterFrontDuration",       "5",             &SharedState::WinterFrontDuration),
    text  ( 33, "AutumnPrecipRate",          "Low",           &SharedState::AutumnPrecipRate),
    text  ( 34, "WinterPrecipRate",          "Med",           &SharedState::WinterPrecipRate),
    text  ( 35, "AutumnThawRate",            "1",             &SharedState::AutumnThawRate),
    text  ( 36, "WinterThawRate",            "3",             &SharedState::WinterThawRate),
    int16 ( 37, "WDay",                      "0",             &SharedState::WDay),
    int16 ( 38, "WFront",                    "0",             &SharedState::WFront),
    int16 ( 39, "WThaw",                     "0",             &SharedState::WThaw),
    int16 ( 40, "WFrontDay",                 "0",             &SharedState::WFrontDay),
    flag  ( 41, "WPrecip",                   "0",             &SharedState::WPrecip),
    flag  ( 42, "WThawing",                  "0",             &SharedState::WThawing),
    int16 ( 43, "ADay",                      "0",             &SharedState::ADay),
    int16 ( 44, "AFront",                    "0",             &SharedState::AFront),
    int16 ( 45, "AThaw",                     "0",             &SharedState::AThaw),
    int16 ( 46, "AFrontDay",                 "0",             &SharedState::AFrontDay),
    flag  ( 47, "APrecip",                   "0",             &SharedState::APrecip),
    flag  ( 48, "AThawing",                  "0",             &SharedState::AThawing),
    int16 ( 49, "SDay",                      "0",             &SharedState::SDay),
    int16 ( 50, "SFront",                    "0",             &SharedState::SFront),
    int16 ( 51, "SFrontDay",                 "0",             &SharedState::SFrontDay),
    flag  ( 52, "SPrecip",                   "0",             &SharedState::SPrecip),
    int16 ( 53, "SpDay",                     "0",             &SharedState::SpDay),
    int16 ( 54, "SpFront",                   "0",             &SharedState::SpFront),
    int16 ( 55, "SpFrontDay",                "0",             &SharedState::SpFrontDay),
    flag  ( 56, "SpPrecip",                  "0",             &SharedState::SpPrecip),
    int16 ( 57, "AIWeatherOptionLast",       "0",             &SharedState::AIWeatherOptionLast),
    int16 ( 58, "AISeasonOptionLast",        "0",             &SharedState::SeasonalCoverType),
    text  ( 59, "DayLock",                   "Day Lock Off",  &SharedState::DayLock),
    int16 ( 60, "Seastate",                  "2",             &SharedState::Seastate),
    int16 ( 61, "GMissionNumber",            "1",             &SharedState::GMissionNumber),
    flag  ( 62, "GMissionSetInitialized",    "0",             &SharedState::GMissionSetInitialized),
    option( 63, "SoundsOn",                  "1",             OptionControl::SoundsOn),
    option( 64, "SoundsOff",                 "0",             OptionControl::SoundsOff),
    option( 65, "SkinsHi",                   "0",             OptionControl::SkinsHi),
    option( 66, "SkinsNormal",               "1",             OptionControl::SkinsNormal),
    option( 67, "SkinsLow",                  "0",             OptionControl::SkinsLow),
    option( 68, "AutoExitOn",                "1",             OptionControl::AutoExitOn),
    option( 69, "AutoExitOff",               "0",             OptionControl::AutoExitOff),
    option( 70, "CampaignLight",             "1",             OptionControl::CampaignLight),
    option( 71, "CampaignMedium",            "0",             OptionControl::CampaignMedium),
    option( 72, "CampaignHeavy",             "0",             OptionControl::CampaignHeavy),
    option( 73, "CampaignHistorical",        "0",             OptionControl::CampaignHistorical),
    option( 74, "CampaignAirLight",          "1",             OptionControl::CampaignAirLight),
    option( 75, "CampaignAirMedium",         "0",             OptionControl::CampaignAirMedium),
    option( 76, "CampaignAirHeavy",          "0",             OptionControl::CampaignAirHeavy),
    flag  ( 77, "GCampaignMorningFlight",    "0",             &SharedState::GCampaignMorningFlight),
    flag  ( 78, "GCampaignAfternoonFlight",  "0",             &SharedState::GCampaignAfternoonFlight),
    flag  ( 79, "GCampaignNightFlight",      "0",             &SharedState::GCampaignNightFlight),
    flag  ( 80, "GQEL3Loaded",               "0",             &SharedState::GQEL3Loaded),
    flag  ( 81, "GQEL3Installed",            "0",             &SharedState::GQEL3Installed),
    option( 82, "FormTightest",              "0",             OptionControl::FormTightest),
    option( 83, "FormTight",                 "1",             OptionControl::FormTight),
    retired( 84, "FormMedium",                "0"),
    option( 85, "FormLoose",                 "0",             OptionControl::FormLoose),
    retired( 86, "DensityNormal",             "1"),
    retired( 87, "DensityLow",                "0"),
    retired( 88, "FlightDensityNormal",       "1"),
    option( 89, "ExitOnDamage",              "0",             OptionControl::ExitOnDamage),
    option( 90, "NoExitOnDamage",            "1",             OptionControl::NoExitOnDamage),
    retired( 91, "FlightModelAI",             "0"),
    retired( 92, "TakeOffNormal",             "0"),
    retired( 93, "TakeOffScramble",           "1"),
    option( 94, "FlightAltHigh",             "0",             OptionControl::FlightAltHigh),
    option( 95, "FlightAltMedium",           "1",             OptionControl::FlightAltMedium),
    option( 96, "FlightAltLow",              "0",             OptionControl::FlightAltLow),
    int16 ( 97, "GMissionTypeNum",           "0",             &SharedState::GMissionTypeNum),
    flag  ( 98, "GFlightSetup",              "0",             &SharedState::GFlightSetup),
    option( 99, "CampAdvAuto",               "1",             OptionControl::CampAdvAuto),
    option(100, "CampAdvManual",             "0",             OptionControl::CampAdvManual),
    option(101, "WeatherStatOn",             "0",             OptionControl::WeatherStatOn),
    option(102, "WeatherStatOff",            "1",             OptionControl::WeatherStatOff),
    option(103, "WeatherAI",                 "1",             OptionControl::WeatherAI),
    option(104, "WeatherHistorical",         "1",             OptionControl::WeatherHistorical),
    option(105, "WeatherStatic",             "0",             OptionControl::WeatherStatic),
    option(106, "WeatherDynamic",            "1",             OptionControl::WeatherDynamic),
    option(107, "LogAll",                    "0",             OptionControl::LogAll),
    option(108, "LogCampaign",               "1",             OptionControl::LogCampaign),
    option(109, "PlayerAlwaysLeads",         "0",             OptionControl::PlayerAlwaysLeads),
    option(110, "PlayerInRank",              "1",             OptionControl::PlayerInRank),
    option(111, "TerrainDetailNone",         "0",             OptionControl::TerrainDetailNone),
    retired(112, "TerrainDetailLight",        "0"),
    option(113, "TerrainDetailNormal",       "1",             OptionControl::TerrainDetailNormal),
    retired(114, "TerrainDetailDense",        "0"),
    option(115, "TerrainDetailInsane",       "0",             OptionControl::TerrainDetailInsane),
    option(116, "HistoricalVidsOn",          "1",             OptionControl::HistoricalVidsOn),
    option(117, "HistoricalVidsOff",         "0",             OptionControl::HistoricalVidsOff),
    option(118, "Aspect43",                  "1",             OptionControl::Aspect43),
    option(119, "Aspect1610",                "0",             OptionControl::Aspect1610),
    option(120, "VideosOn",                  "1",             OptionControl::VideosOn),
    option(121, "VideosOff",                 "0",             OptionControl::VideosOff),
    retired(122, "UIFixed",                   "1"),
    retired(123, "UIFixed2",                  "0"),
    retired(124, "UIWindow",                  "0"),
    option(125, "QELOutcomesEasy",           "0",             OptionControl::QELOutcomesEasy),
    option(126, "QELOutcomesNormal",         "1",             OptionControl::QELOutcomesNormal),
    option(127, "QELOutcomesHard",           "0",             OptionControl::QELOutcomesHard),
    option(128, "QELEasy",                   "0",             OptionControl::QELEasy),
    option(129, "QELNormal",                 "1",             OptionControl::QELNormal),
    option(130, "QELHard",                   "0",             OptionControl::QELHard),
    option(131, "GroundGunEasy",             "0",             OptionControl::GroundGunEasy),
    option(132, "GroundGunNormal",           "1",             OptionControl::GroundGunNormal),
    option(133, "GroundGunHard",             "0",             OptionControl::GroundGunHard),
    option(134, "QELRealismEasy",            "0",             OptionControl::QELRealismEasy),
    option(135, "QELRealismNormal",          "1",             OptionControl::QELRealismNormal),
    option(136, "QELRealismEasiest",         "0",             OptionControl::QELRealismEasiest),
    option(137, "PlayerGunsEasy",            "0",             OptionControl::PlayerGunsEasy),
    option(138, "PlayerGunsNormal",          "1",             OptionControl::PlayerGunsNormal),
    option(139, "CloudFogOff",               "0",             OptionControl::CloudFogOff),
    option(140, "CloudFogOn",                "1",             OptionControl::CloudFogOn),
    option(141, "GunJamsOff",                "0",             OptionControl::GunJamsOff),
    option(142, "GunJamsOn",                 "1",             OptionControl::GunJamsOn),
    option(143, "PlayerGunsHard",            "0",             OptionControl::PlayerGunsHard),
    option(144, "RearGunsEasy",              "0",             OptionControl::RearGunsEasy),
    option(145, "RearGunsNormal",            "1",             OptionControl::RearGunsNormal),
    option(146, "RearGunsHard",              "0",             OptionControl::RearGunsHard),
    option(147, "FFOn",                      "1",             OptionControl::FFOn),
    option(148, "FFOff",                     "0",             OptionControl::FFOff),
    option(149, "WindOn",                    "1",             OptionControl::WindOn),
    option(150, "WindOff",                   "0",             OptionControl::WindOff),
    retired(151, "CampDirectToMissionOn",     "1"),
    retired(152, "CampDirectToMissionOff",    "0"),
    option(153, "PlayerStatsOFF",            "1",             OptionControl::PlayerStatsOFF),
    option(154, "PlayerStatsOn",             "0",             OptionControl::PlayerStatsOn),
    option(155, "SpawnsManual",              "0",             OptionControl::SpawnsManual),
    option(156, "SpawnsAuto",                "1",             OptionControl::SpawnsAuto),
    flag  (157, "GCFS3QCRespawnOn",          "0",             &SharedState::GCFS3QCRespawnOn),
    flag  (158, "GCFS3QCRespawnOff",         "1",             &SharedState::GCFS3QCRespawnOff),
    option(159, "AutoMixtureOn",             "0",             OptionControl::AutoMixtureOn),
    option(160, "AutoMixtureOff",            "1",             OptionControl::AutoMixtureOff),
    option(161, "AutoRudderOn",              "0",             OptionControl::AutoRudderOn),
    option(162, "AutoRudderOff",             "1",             OptionControl::AutoRudderOff),
    int16 (163, "GEngineSL",                 "20",            &SharedState::GEngineSL),
    int16 (164, "GEffectsSL",                "100",           &SharedState::GEffectsSL),
    int16 (165, "GCockpitSL",                "100",           &SharedState::GCockpitSL),
    int16 (166, "GUserInterfaceSL",          "100",           &SharedState::GUserInterfaceSL),
    text  (167, "GMapPath",                  "0",             &SharedState::GMapPath),
    text  (168, "GBriefingMapPath",          "0",             &SharedState::GBriefingMapPath),
    flag  (169, "GNextFlightKnown",          "0",             &SharedState::GNextFlightKnown),
    int16 (170, "GNextFlightHour",           "0",             &SharedState::GNextFlightHour),
    int16 (171, "GNextFlightMins",           "0",             &SharedState::GNextFlightMins),
    int16 (172, "GAmmoPercentage",           "100",           &SharedState::GAmmoPercentage),
    int16 (173, "GFuelPercentage",           "100",           &SharedState::GFuelPercentage),
    option(174, "GEffectsOn",                "1",             OptionControl::GEffectsOn),
    option(175, "GEffectsOff",               "0",             OptionControl::GEffectsOff),
    option(176, "GlareOn",                   "1",             OptionControl::GlareOn),
    option(177, "GlareOff",                  "0",             OptionControl::GlareOff),
    option(178, "UnlimWeaponsOn",            "0",             OptionControl::UnlimWeaponsOn),
    option(179, "UnlimWeaponsOff",           "1",             OptionControl::UnlimWeaponsOff),
    option(180, "UnlimFuelOn",               "0",             OptionControl::UnlimFuelOn),
    option(181, "UnlimFuelOff",              "1",             OptionControl::UnlimFuelOff),
    option(182, "InvincibleOn",              "0",             OptionControl::InvincibleOn),
    option(183, "InvincibleOff",             "1",             OptionControl::InvincibleOff),
    option(184, "AircraftStressOn",          "1",             OptionControl::AircraftStressOn),
    option(185, "AircraftStressOff",         "0",             OptionControl::AircraftStressOff),
    int16 (186, "GFMLevel",                  "2",             &SharedState::GFMLevel),
    int16 (187, "GWeaponsLevel",             "0",             &SharedState::GWeaponsLevel),
    retired(188, "ZXInit",                    "1"),
    retired(189, "ZXAlways",                  "0"),
    retired(190, "ZXNone",                    "0"),
    option(191, "MPSwapOn",                  "1",             OptionControl::MPSwapOn),
    option(192, "MPSwapOff",                 "0",             OptionControl::MPSwapOFF),
    option(193, "AlwaysBackupOfflineOnSwap", "1",             OptionControl::AlwaysBackupOfflineOnSwap),
    option(194, "DontBackupOfflineOnSwap",   "0",             OptionControl::DontBackupOfflineOnSwap),
}};

// A save writes the morning-flight key as "GCampaignMorningflight"; the store
// matches keys without regard to case, so it is the key read as
// "GCampaignMorningFlight". The 14 season and texture flags and
// "FlightDensityNormal" are never written.
const std::array<std::string_view, SETTINGS_WRITE_COUNT> SETTINGS_WRITE_ORDER{{
    "CFS3Path", "ApplicationDataPath", "Seastate", "GQEL3Loaded", "GQEL3Installed", "SoundsOn", "SoundsOff",
    "SkinsHi", "SkinsNormal", "SkinsLow", "AutoExitOn", "AutoExitOff", "CampaignLight", "CampaignMedium",
    "CampaignHeavy", "CampaignHistorical", "CampaignAirLight", "CampaignAirMedium", "CampaignAirHeavy",
    "GCampaignMorningflight", "GCampaignAfternoonFlight", "GCampaignNightFlight", "SpringFrontPeriodMin",
    "SpringFrontPeriodMax", "SummerFrontPeriodMin", "SummerFrontPeriodMax", "AutumnFrontPeriodMin",
    "AutumnFrontPeriodMax", "WinterFrontPeriodMin", "WinterFrontPeriodMax", "SpringFrontDuration",
    "SummerFrontDuration", "AutumnFrontDuration", "WinterFrontDuration", "AutumnPrecipRate", "AutumnHeavy",
    "FOVHoriz", "FOVVert", "AutumnVeryHeavy", "WinterPrecipRate", "AutumnThawRate", "WinterThawRate", "WDay",
    "WFront", "WThaw", "WFrontDay", "WThawing", "WPrecip", "WeatherRandomNumber", "CampaignDayLast", "ADay",
    "AFront", "AThaw", "AFrontDay", "AThawing", "APrecip", "SDay", "SFront", "SFrontDay", "SPrecip", "SpDay",
    "SpFront", "SpFrontDay", "SpPrecip", "AIWeatherOptionLast", "AISeasonOptionLast", "DayLock",
    "GMissionNumber", "GMissionSetInitialized", "FormTightest", "FormTight", "FormMedium", "FormLoose",
    "TerrainDetailNone", "TerrainDetailLight", "TerrainDetailNormal", "TerrainDetailDense",
    "TerrainDetailInsane", "DensityNormal", "DensityLow", "ExitOnDamage", "NoExitOnDamage",
    "FlightModelNormal", "FlightModelAI", "TakeOffNormal", "TakeOffScramble", "FlightAltHigh",
    "FlightAltMedium", "FlightAltLow", "GMissionTypeNum", "CampAdvAuto", "CampAdvManual", "GFlightSetup",
    "WeatherStatOn", "WeatherStatOff", "LogAll", "LogCampaign", "PlayerAlwaysLeads", "PlayerInRank",
    "HistoricalVidsOn", "HistoricalVidsOff", "WeatherHistorical", "WeatherAI", "WeatherStatic",
    "WeatherDynamic", "Aspect43", "Aspect1610", "VideosOn", "VideosOff", "UIFixed", "UIFixed2", "UIWindow",
    "QELOutcomesEasy", "QELOutcomesNormal", "QELOutcomesHard", "PlayerGunsEasy", "PlayerGunsNormal",
    "CloudFogOff", "CloudFogOn", "GunJamsOff", "GunJamsOn", "PlayerGunsHard", "RearGunsEasy",
    "RearGunsNormal", "RearGunsHard", "QELEasy", "QELNormal", "QELHard", "GroundGunEasy", "GroundGunNormal",
    "GroundGunHard", "QELRealismEasy", "QELRealismNormal", "QELRealismEasiest", "FFOn", "FFOff", "WindOn",
    "WindOff", "CampDirectToMissionOn", "CampDirectToMissionOff", "PlayerStatsOn", "PlayerStatsOFF",
    "GCFS3QCRespawnOn", "GCFS3QCRespawnOff", "SpawnsManual", "SpawnsAuto", "AutoMixtureOn", "AutoMixtureOff",
    "AutoRudderOn", "AutoRudderOff", "GEngineSL", "GEffectsSL", "GCockpitSL", "GUserInterfaceSL", "GMapPath",
    "GBriefingMapPath", "GNextFlightKnown", "GNextFlightHour", "GNextFlightMins", "GAmmoPercentage",
    "GFuelPercentage", "GEffectsOn", "GEffectsOff", "GlareOn", "GlareOff", "UnlimWeaponsOn",
    "UnlimWeaponsOff", "UnlimFuelOn", "UnlimFuelOff", "InvincibleOn", "InvincibleOff", "AircraftStressOn",
    "AircraftStressOff", "GFMLevel", "GWeaponsLevel", "ZXInit", "ZXAlways", "ZXNone", "MPSwapOn", "MPSwapOff",
    "AlwaysBackupOfflineOnSwap", "DontBackupOfflineOnSwap",
}};

// Finds the row of a Settings key with a scan from the top, without regard to case. The save
// depends on that: its list has "GCampaignMorningflight", the table has "GCampaignMorningFlight",
// and an exact comparison would find no row. writtenValue would then return an empty text, and the
// flag's value would be lost on each save.
const SettingKey* findSettingKey(std::string_view key) {
    // The loop variable has to be a reference. The address returned below is then that of the
    // element in the table, which lives as long as the program; with a copy it would point to a
    // local that is gone after the return.
    for (const auto& row : SETTINGS_KEYS) {
        // The first match wins, so keys must differ in more than case. A second row spelled the
        // same but for its capitals would still be read by Get_Settings, which walks the whole
        // table, but a save would never find it.
        if (equalsNoCase(row.key, key)) return &row;
    }
    // Null means that the table has no such key, and the caller has to test for it. The save's
    // list holds three names without a row, "CFS3Path", "ApplicationDataPath" and
    // "FlightModelNormal"; writtenValue answers those before it asks here. A new name in that list
    // needs a row or a branch of its own there, or it is stored as an empty text.
    return nullptr;
}

// Reading order; a save writes the same order but for two swapped pairs.
const std::array<PatchKey, PATCH_KEY_COUNT> PATCH_KEYS{{
    ptext  ( 1, "dialogWidth",                       "755px",      &PatchValues::dialogWidth),
    ptext  ( 2, "dialogHeight",                      "907px",      &PatchValues::dialogHeight),
    ptext  ( 3, "dialogLeft",                        "97px",       &PatchValues::dialogLeft),
    ptext  ( 4, "dialogTop",                         "55px",       &PatchValues::dialogTop),
    ptext  ( 5, PATCH_FILE_TO_PATCH.key,             "GetFromQEL", &PatchValues::fileToPatch),
    pint   ( 6, "patchAndSave",                      "0",          &PatchValues::patchAndSave),
    pint   ( 7, "patchAndRun",                       "1",          &PatchValues::patchAndRun),
    pint   ( 8, "exeInWindow",                       "0",          &PatchValues::exeInWindow),
    pint   ( 9, "waitForExe",                        "1",          &PatchValues::waitForExe),
    pint   (10, "warp",                              "1",          &PatchValues::warp),
    pint   (11, "warpValue",                         "60",         &PatchValues::warpValue),
    pint   (12, "takeoffThrottle",                   "1",          &PatchValues::takeoffThrottle),
    pint   (13, "takeoffThrottleValue",              "100",        &PatchValues::takeoffThrottleValue),
    pint   (14, "takeoffSpeed",                      "1",          &PatchValues::takeoffSpeed),
    pint   (15, "takeoffSpeedValue",                 "20",         &PatchValues::takeoffSpeedValue),
    pint   (16, "gunneryFixes",                      "1",          &PatchValues::gunneryFixes),
    pint   (17, PATCH_GUN_JAM_PLAYER.key,            "1",          &PatchValues::gunJamPlayer),
    pint   (18, "gunRange",                          "1",          &PatchValues::gunRange),
    pdouble(19, PATCH_GUN_RANGE_VALUE.key,           "300",        &PatchValues::gunRangeValue),
    pint   (20, "gunRangeA2S",                       "1",          &PatchValues::gunRangeA2S),
    pdouble(21, PATCH_GUN_RANGE_A2S_VALUE.key,       "750",        &PatchValues::gunRangeA2SValue),
    pint   (22, "gunNoise",                          "1",          &PatchValues::gunNoise),
    pdouble(23, PATCH_GUN_NOISE_VALUE.key,           "1",          &PatchValues::gunNoiseValue),
    pdouble(24, "aceThreshValue",                    "10",         &PatchValues::aceThreshValue),
    pdouble(25, "veteranThreshValue",                "15",         &PatchValues::veteranThreshValue),
    pdouble(26, "rookieThreshValue",                 "20",         &PatchValues::rookieThreshValue),
    pint   (27, "fixRollRate",                       "1",          &PatchValues::fixRollRate),
    pint   (28, "fixPitchRate",                      "1",          &PatchValues::fixPitchRate),
    pint   (29, "fixPilotNames",                     "1",          &PatchValues::fixPilotNames),
    pint   (30, "fixTerrainError",                   "1",          &PatchValues::fixTerrainError),
    pint   (31, "fixCollisionSensor",                "1",          &PatchValues::fixCollisionSensor),
    pint   (32, "fixSlowCruiseIssue",                "1",          &PatchValues::fixSlowCruiseIssue),
    pint   (33, "fixAltitudeControl",                "1",          &PatchValues::fixAltitudeControl),
    pint   (34, "fixLowAltCrashers",                 "1",          &PatchValues::fixLowAltCrashers),
    pint   (35, PATCH_DIRECT_TO_MISSION.key,         "1",          nullptr),  // kept in GDirectToMission
    pint   (36, PATCH_END_MISSION_ENDS_GAME.key,     "1",          &PatchValues::endMissionEndsGame),
    pint   (37, "exitGameClosesMission",             "1",          &PatchValues::exitGameClosesMission),
    pint   (38, PATCH_TOTAL_DAMAGE_ENDS_MISSION.key, "1",          &PatchValues::totalDamageEndsMission),
    pint   (39, "totalDamageDelayValue",             "6",          &PatchValues::totalDamageDelayValue),
    pint   (40, PATCH_SAVE_OUTCOMES_DATA.key,        "1",          &PatchValues::saveOutcomesData),
    pint   (41, "recordingIntervalValue",            "5",          &PatchValues::recordingIntervalValue),
    pdouble(42, "AIEventRadiusValue",                "2",          &PatchValues::AIEventRadiusValue),
    pint   (43, "mindReader",                        "0",          &PatchValues::mindReader),
    pint   (44, "optionsMenu",                       "0",          &PatchValues::optionsMenu),
    pint   (45, "removeMissionResolved",             "1",          &PatchValues::removeMissionResolved),
    pint   (46, "removePointlessPrompt",             "1",          &PatchValues::removePointlessPrompt),
    pint   (47, "cancelAirLaunchTrim",               "1",          &PatchValues::cancelAirLaunchTrim),
    pint   (48, "crashTape",                         "0",          &PatchValues::crashTape),
    pint   (49, "recordAlerts",                      "0",          &PatchValues::recordAlerts),
    pint   (50, "saveXdpErrors",                     "0",          &PatchValues::saveXdpErrors),
    pint   (51, "windowSizeValue",                   "1024",       &PatchValues::windowSizeValue),
    pint   (52, "timeCompression",                   "1",          &PatchValues::timeCompression),
    pint   (53, "fixVistaHangOnExit",                "1",          &PatchValues::fixVistaHangOnExit),
    pint   (54, "permitLargeTextures",               "1",          &PatchValues::permitLargeTextures),
    pint   (55, "fixCantKeepUp",                     "1",          &PatchValues::fixCantKeepUp),
    pint   (56, "tailEvasionRange",                  "1",          &PatchValues::tailEvasionRange),
    pint   (57, PATCH_TAIL_EVASION_RANGE_VALUE.key,  "200",        &PatchValues::tailEvasionRangeValue),
    pint   (58, "disableDeadPlanes",                 "1",          &PatchValues::disableDeadPlanes),
    pint   (59, "fixWingmanCrashers",                "1",          &PatchValues::fixWingmanCrashers),
    pint   (60, "fixWingmanCircles",                 "1",          &PatchValues::fixWingmanCircles),
    pint   (61, "fixLoiterSpeed",                    "1",          &PatchValues::fixLoiterSpeed),
    pint   (62, "fixLeaderTurns",                    "0",          &PatchValues::fixLeaderTurns),
    pint   (63, "adjustLeaderClimb",                 "1",          &PatchValues::adjustLeaderClimb),
    pint   (64, "adjustWingmanClimb",                "1",          &PatchValues::adjustWingmanClimb),
    pint   (65, "reduceCloudTurbulence",             "80",         &PatchValues::reduceCloudTurbulence),
}};

namespace {

// The patcher library's own save writes "AIEventRadiusValue" before
// "recordingIntervalValue" and "fixCantKeepUp" before "permitLargeTextures";
// the order is kept so that the section reads the same to it.
std::array<std::size_t, PATCH_KEY_COUNT> makePatchWriteOrder() {
    // Position in this array is the place in the save, and the number held there is the index of
    // the row in PATCH_KEYS. Indices start at 0 while the row numbers in the table start at 1, so
    // row 41 is index 40.
    std::array<std::size_t, PATCH_KEY_COUNT> order{};
    // Starts from the reading order, with each position naming its own row. A key added to the
    // table is thus written in its table place without any change here, and only the exceptions
    // below need naming.
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Looks the rows up by key instead of using fixed indices, so that the swaps still hit the
    // right rows when others are added or removed above them.
    auto indexOf = [](std::string_view key) {
        for (std::size_t i = 0; i < PATCH_KEYS.size(); ++i) {
            // Compares exactly, unlike findPatchKey, so the four names used below must be spelled
            // with the same capitals as in the table.
            if (PATCH_KEYS[i].key == key) return i;
        }
        // One past the last index stands for "not found". The swaps use the result without a test,
        // and operator[] of std::array is not bound to check its range, so the four keys have to
        // be present: renaming one in PATCH_KEYS means renaming it here as well.
        return PATCH_KEYS.size();
    };
    // The keys are rows 41 and 42, so positions 40 and 41 change from 40, 41 to 41, 40, and the
    // radius is written first. Only places are exchanged, so each row still occurs exactly once in
    // the order.
    std::swap(order[indexOf("recordingIntervalValue")], order[indexOf("AIEventRadiusValue")]);
    // Rows 54 and 55, at positions 53 and 54, end up as 54, 53. The pair shares no row with the
    // first one, which makes the sequence of the two swaps irrelevant. indexOf gives a row's place
    // in the table, not its current place in the order, so a further swap of a row already moved
    // would not act on it where it now stands.
    std::swap(order[indexOf("permitLargeTextures")], order[indexOf("fixCantKeepUp")]);
    // The result is a permutation of the table's indices, and a save that follows it reaches each
    // Patch key once.
    return order;
}

} // namespace

// Has to stay below PATCH_KEYS: objects at this level of one source file are initialised from top
// to bottom, and the function searches that table. Across source files the order is not fixed, so
// an initialiser of a global elsewhere must not rely on this array; before its turn it may still
// hold zeros, which would name the first row at each position.
const std::array<std::size_t, PATCH_KEY_COUNT> PATCH_WRITE_ORDER = makePatchWriteOrder();

// The counterpart of findSettingKey for the Patch section, for callers that have a key's name and
// need its form, default or variable. A row that is found may still have no variable:
// "directToMission" is such a case if that is how its key constant is spelled, so a result other
// than null does not make its pointers usable.
const PatchKey* findPatchKey(std::string_view key) {
    // Walks the table in reading order and not in write order; for a lookup by name the two give
    // the same row, because they differ only in sequence.
    for (const auto& row : PATCH_KEYS) {
        // Ignores case, so a name that differs from the table only in its capitals, such as
        // "WARPVALUE", finds the row of "warpValue". The address refers to the constant table, so
        // the caller neither frees it nor changes the row through it.
        if (equalsNoCase(row.key, key)) return &row;
    }
    // A name outside the table is an ordinary result and is not logged here; the caller decides
    // what it means.
    return nullptr;
}

} // namespace qel
