#include "workshops_service.h"

#include "data/key_base.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/ini_tuning.h"
#include "shell/patch_settings.h"
#include "shell/realism_rating.h"
#include "shell/registry_paths.h"
#include "platform/runtime_log.h"
#include "shell/staged_files.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"

#include <sstream>
#include <stdexcept>
#include <type_traits>

namespace qel {

namespace {

using C = OptionControl;
constexpr const char* CRLF = "\r\n";

// The three stretches of the set-up fail to three different messages.
struct InitialisingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct SystemPathsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct StartupFileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A Patch value the start-up stores. A refused write fails the stage it is in,
// as any other fault of that stage does; the start-up file's message shows the
// fault itself, the others show the summary, which then says it.
template <class StageError, class Key, class Value>
void storeOrFail(AppContext& context, std::string& summary, const Key& key, const Value& value) {
    if (setPatch(context, key, value)) return;
    if constexpr (!std::is_same_v<StageError, StartupFileError>) summary += patchWriteFailure(key.key) + CRLF;
    throw StageError(patchWriteFailure(key.key));
}

// A pair of buttons sets its flag by which one is chosen; with neither chosen it stays.
void pair(const SharedState& s, C on, C off, bool& flag) {
    if (s.isSelected(on))
        flag = true;
    else if (s.isSelected(off))
        flag = false;
}

// A group of three whose third member was set true beforehand: a chosen
// button makes its own member the only true one; with neither chosen the
// default stays.
void groupOfThree(const SharedState& s, C first, bool& firstFlag, C second, bool& secondFlag, bool& defaultFlag) {
    if (s.isSelected(first)) {
        firstFlag = true;
        secondFlag = defaultFlag = false;
    } else if (s.isSelected(second)) {
        secondFlag = true;
        firstFlag = defaultFlag = false;
    }
}

std::string levelText(int& level, const char* names[3]) {
    if (level < 0 || level > 2) level = 2;
    return names[level];
}

} // namespace

SettingsReading WorkshopsService::Get_Settings() {
    m_settingsRead = true;
    return options.Get_Settings();
}

void WorkshopsService::Form_Unload() {
    if (!m_settingsRead) return;
    m_settingsRead = false;
    options.Save_Settings();
}

void WorkshopsService::Initialize_Manager(const std::function<void()>& exitsClick) {
    SharedState& s = m_context.state;
    Ui& ui = m_context.ui;
    std::vector<std::string> warnings;
    StartupSummary.clear();
    try {
        // Stretch A: the settings.
        try {
            s.GInitialising = true;
            SettingsReading reading = Get_Settings();
            warnings = std::move(reading.warnings);
            StartupSummary += std::string("Startup begins: Settings Read... ") + CRLF;
            if (!reading.patchWritten) {
                StartupSummary += "Settings: the settings store could not keep the Patch values read" + std::string(CRLF);
                throw InitialisingError("Patch values");
            }
        } catch (const std::exception& e) {
            throw InitialisingError(e.what());
        }

        // Stretch B: the folders.
        try {
            CFS3Path = Read_Install_Path(m_context.registry);
            s.GInstallDir = CFS3Path + "\\";
            StartupSummary += "CFS3 Path read... " + s.GInstallDir + CRLF;
            s.GFileToPatch = s.GInstallDir + "CFS3.exe";
            s.GMPExePath = s.GInstallDir + "CFS3MP.exe";
            storeOrFail<SystemPathsError>(m_context, StartupSummary, PATCH_FILE_TO_PATCH, s.GFileToPatch);
            StartupSummary += "File to patch set... " + s.GFileToPatch + CRLF;
            MakeCFS3MPexe(m_context, StartupSummary);
            AssetsPath = CFS3Path + "\\assets";
            StartupSummary += "Assets Path set... " + AssetsPath + CRLF;
            s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
            StartupSummary += "Campaign Path set... " + s.GCampaignDataDir + CRLF;

            // A missing "AppData" value would put CFS3's per-user folder at the
            // root of the drive; it is a fault of the system's paths instead.
            std::string appData = Read_AppData_Folder(m_context.registry);
            if (appData.empty()) {
                StartupSummary += std::string("Application Data Path missing: the registry holds no \"AppData\" "
                                              "folder for this user") +
                                  CRLF;
                throw SystemPathsError("no AppData folder");
            }
            ApplicationDataPath = appData + "\\Microsoft\\Ostrevel Qelvane";
            StartupSummary += "Application Data Path set... " + ApplicationDataPath + CRLF;
            s.GUserDataDir = ApplicationDataPath;

            auto source = scenerySourceFolder(s.GInstallDir);
            if (!source) throw SystemPathsError("no Ostrevel Qelvane folder in the install root");
            ScenerySourcePath = *source;
            s.GScenerySourceDir = *source;
            StartupSummary += "WW1Source Path set... " + s.GScenerySourceDir + CRLF;
            StartupSummary += std::string("Window adjusted... ") + CRLF;

            m_context.random.Randomize();
            auto keyBase = resolveKeyBase(&m_context.settings);
            if (!keyBase) {
                StartupSummary += "Data key base: " + keyBase.error().message + CRLF;
                throw SystemPathsError("key base");
            }
            s.GKeyBase = *keyBase;

            s.GQCNumWingmen = 0;
            s.GCampaignEntry = true;
            applyFirstLayer();
            StartupSummary += std::string("First Layer Variables all set... ") + CRLF;
        } catch (const SystemPathsError&) {
            throw;
        } catch (const std::exception& e) {
            throw SystemPathsError(e.what());
        }

        // Stretch C: the start-up file.
        readStartupFile();
        StartupSummary += std::string("INI File read... ") + CRLF;

        // Last stretch: the second layer of options and the log.
        try {
            applySecondLayer();
            StartupSummary += "Second Layer Variables all set... ";
            openLog(warnings);
        } catch (const SystemPathsError&) {
            throw;
        } catch (const std::exception& e) {
            throw SystemPathsError(e.what());
        }
    } catch (const InitialisingError&) {
        s.GStartupFailed = true;
        ui.messageBox("QELMan: Fatal Error Initialising QEL! QEL will now exit! " + StartupSummary, BoxButtons::Ok,
                      BoxIcon::Critical);
        if (exitsClick) exitsClick();
        return;
    } catch (const StartupFileError& e) {
        s.GStartupFailed = true;
        ui.messageBox(std::string("QELMan: Fatal Error Reading INI File! QEL will now exit!") + CRLF + e.what() +
                          CRLF + StartupSummary,
                      BoxButtons::Ok, BoxIcon::Critical);
        if (exitsClick) exitsClick();
        return;
    } catch (const std::exception&) {
        failSystemPaths();
        if (exitsClick) exitsClick();
        return;
    }

    Rate_Settings(s);
    s.GInitialising = false;
    options.Save_Settings();
    m_context.log.write("Startup Complete!!!");
}

void WorkshopsService::failSystemPaths() {
    SharedState& s = m_context.state;
    s.GStartupFailed = true;
    m_context.ui.messageBox("QELMan: Fatal Error setting up system paths...QEL will now exit... CFS3Path: " + CFS3Path +
                                CRLF + "Global CFS3 Path: " + s.GInstallDir + CRLF + " Assets Path: " + AssetsPath +
                                CRLF + " Campaign Path: " + s.GCampaignDataDir + CRLF +
                                "ApplicationData Path: " + ApplicationDataPath,
                            BoxButtons::Ok);
    m_context.ui.messageBox(StartupSummary, BoxButtons::Ok);
}

void WorkshopsService::applyFirstLayer() {
    SharedState& s = m_context.state;
    pair(s, C::SoundsOn, C::SoundsOff, s.GMenuMusic);
    if (s.isSelected(C::SkinsHi)) {
        s.GSkinsHi = true;
        s.GSkinsNormal = s.GSkinsLow = false;
    } else if (s.isSelected(C::SkinsNormal)) {
        s.GSkinsNormal = true;
        s.GSkinsHi = s.GSkinsLow = false;
    } else if (s.isSelected(C::SkinsLow)) {
        s.GSkinsLow = true;
        s.GSkinsHi = s.GSkinsNormal = false;
    }
    s.GBackupOfflineOnSwap = s.isSelected(C::AlwaysBackupOfflineOnSwap);
    s.GCloudFog = s.isSelected(C::CloudFogOn);
    if (s.isSelected(C::GunJamsOn)) {
        s.GGunJams = true;
        storeOrFail<SystemPathsError>(m_context, StartupSummary, PATCH_GUN_JAM_PLAYER, 1);
    } else {
        storeOrFail<SystemPathsError>(m_context, StartupSummary, PATCH_GUN_JAM_PLAYER, 0);
    }
    pair(s, C::AutoExitOn, C::AutoExitOff, s.GAutoExit);
    pair(s, C::WeatherHistorical, C::WeatherAI, s.GHistoricalWeather);
    pair(s, C::WeatherDynamic, C::WeatherStatic, s.GDynamicWeather);

    s.GAIGunRangeHard = s.GOutcomesHard = s.GPlayerGunsHard = s.GRearGunsHard = true;
    s.GRealismNormal = s.GGroundGunHard = true;

    s.EngineSL = std::to_string(s.GEngineSL);
    s.EffectsSL = std::to_string(s.GEffectsSL);
    s.CockpitSL = std::to_string(s.GCockpitSL);
    s.UserInterfaceSL = std::to_string(s.GUserInterfaceSL);
    const char* flightModels[3] = {"Easy", "Medium", "Realistic"};
    s.FMSetting = levelText(s.GFMLevel, flightModels);
    const char* weapons[3] = {"Normal", "Strong", "Strongest"};
    s.WeaponsSetting = levelText(s.GWeaponsLevel, weapons);

    groupOfThree(s, C::PlayerGunsEasy, s.GPlayerGunsEasy, C::PlayerGunsNormal, s.GPlayerGunsNormal, s.GPlayerGunsHard);
    groupOfThree(s, C::RearGunsEasy, s.GRearGunsEasy, C::RearGunsNormal, s.GRearGunsNormal, s.GRearGunsHard);
    groupOfThree(s, C::QELRealismEasy, s.GRealismEasy, C::QELRealismEasiest, s.GRealismEasiest, s.GRealismNormal);
    if (s.isSelected(C::SpawnsManual)) {
        s.GSpawnsManual = true;
        s.GSpawnsAuto = false;
    } else if (s.isSelected(C::SpawnsAuto)) {
        s.GSpawnsManual = false;
        s.GSpawnsAuto = true;
    }
    pair(s, C::WindOn, C::WindOff, s.GWind);
    s.GMPSwap = s.isSelected(C::MPSwapOn);
    groupOfThree(s, C::QELEasy, s.GAIGunRangeEasy, C::QELNormal, s.GAIGunRangeNormal, s.GAIGunRangeHard);
    groupOfThree(s, C::GroundGunEasy, s.GGroundGunEasy, C::GroundGunNormal, s.GGroundGunNormal, s.GGroundGunHard);
    s.GShowNonCriticalErrors = false;
    groupOfThree(s, C::QELOutcomesEasy, s.GOutcomesEasy, C::QELOutcomesNormal, s.GOutcomesNormal, s.GOutcomesHard);

    auto fovH = vb::CDbl(s.FOVHoriz);
    auto fovV = vb::CDbl(s.FOVVert);
    if (!fovH || !fovV) {
        StartupSummary += "Field of view is not a number: \"" + (fovH ? s.FOVVert : s.FOVHoriz) + "\"" + CRLF;
        throw SystemPathsError("field of view");
    }
    s.GFovHoriz = *fovH;
    s.GFovVert = *fovV;

    pair(s, C::VideosOn, C::VideosOff, s.GVideosOn);
    pair(s, C::HistoricalVidsOn, C::HistoricalVidsOff, s.GHistoricalVidsOn);
    pair(s, C::Aspect1610, C::Aspect43, s.GAspect1610);
    if (s.isSelected(C::ExitOnDamage)) {
        s.GExitOnDamage = true;
        storeOrFail<SystemPathsError>(m_context, StartupSummary, PATCH_TOTAL_DAMAGE_ENDS_MISSION, 1);
    } else if (s.isSelected(C::NoExitOnDamage)) {
        s.GExitOnDamage = false;
        storeOrFail<SystemPathsError>(m_context, StartupSummary, PATCH_TOTAL_DAMAGE_ENDS_MISSION, 0);
    }
    s.GFirstWaypointType = "takeoff";
}

void WorkshopsService::readStartupFile() {
    SharedState& s = m_context.state;
    const std::string name = s.GCampaignDataDir + "QELINI.txt";
    auto bytes = readFileContents(WinPath::native(name));
    if (!bytes) throw StartupFileError("QELINI.txt cannot be read: " + name + ": " + bytes.error().message);
    std::istringstream in(*bytes);
    auto tuning = readIniTuning(in, "QELINI.txt");
    if (!tuning) {
        const ReadError& e = tuning.error();
        throw StartupFileError(e.file + " line " + std::to_string(e.line) + ": " + e.message);
    }
    applyIniTuning(*tuning, s);
    storeOrFail<StartupFileError>(m_context, StartupSummary, PATCH_GUN_RANGE_VALUE, tuning->gunRange);
    storeOrFail<StartupFileError>(m_context, StartupSummary, PATCH_GUN_RANGE_A2S_VALUE, tuning->gunRangeA2S);
}

void WorkshopsService::applySecondLayer() {
    SharedState& s = m_context.state;
    if (s.isSelected(C::CampaignAirLight)) {
        s.GFlightDensity = s.GAirActivityLight;
        s.GAirActivityOption = 5;
    } else if (s.isSelected(C::CampaignAirMedium)) {
        s.GFlightDensity = s.GAirActivityMedium;
        s.GAirActivityOption = 6;
    } else if (s.isSelected(C::CampaignAirHeavy)) {
        s.GFlightDensity = s.GAirActivityHeavy;
        s.GAirActivityOption = 7;
    }
    pair(s, C::CampAdvAuto, C::CampAdvManual, s.GCampAdvAuto);
    pair(s, C::WeatherStatOn, C::WeatherStatOff, s.GWeatherStats);
    pair(s, C::PlayerStatsOn, C::PlayerStatsOFF, s.GPlayerStatsOn);
    pair(s, C::LogAll, C::LogCampaign, s.GLogAll);
    pair(s, C::PlayerInRank, C::PlayerAlwaysLeads, s.GPlayerInRank);
    if (s.isSelected(C::TerrainDetailNone)) s.GTerrainDetailNone = true;
    if (s.isSelected(C::TerrainDetailNormal)) s.GTerrainDetailNormal = true;
    if (s.isSelected(C::TerrainDetailInsane)) s.GTerrainDetailInsane = true;
    if (s.isSelected(C::FlightAltHigh)) {
        s.GFlightAltMax = 6500;
        s.GFlightAltMin = 3500;
    } else if (s.isSelected(C::FlightAltMedium)) {
        s.GFlightAltMax = 4300;
        s.GFlightAltMin = 2500;
    } else if (s.isSelected(C::FlightAltLow)) {
        s.GFlightAltMax = 3000;
        s.GFlightAltMin = 2000;
    }
    s.GMissionEnemyGroundSkill = 100;
    s.GMissionEnemySkill = 100;
    if (s.isSelected(C::CampaignLight)) s.GMissionFrequencyLight = true;
    if (s.isSelected(C::CampaignMedium)) s.GMissionFrequencyMedium = true;
    if (s.isSelected(C::CampaignHeavy)) s.GMissionFrequencyHeavy = true;
    if (s.isSelected(C::CampaignHistorical)) s.GMissionFrequencyHistorical = true;
    if (s.isSelected(C::FormTightest)) s.GFormationSpacing = 3.0;
    else if (s.isSelected(C::FormTight)) s.GFormationSpacing = 4.0;
    else if (s.isSelected(C::FormLoose)) s.GFormationSpacing = 8.0;
}

void WorkshopsService::openLog(const std::vector<std::string>& settingsWarnings) {
    SharedState& s = m_context.state;
    RuntimeLog& log = m_context.log;
    if (!log.open(WinPath::native(s.GCampaignDataDir + "QELLog.txt"))) {
        StartupSummary += std::string(CRLF) + "The runtime log cannot be created: " + s.GCampaignDataDir + "QELLog.txt";
        throw SystemPathsError("log");
    }
    log.write("--QEL Runtime Log Started " + formatDateTime(m_context.clock.now()));
    log.write(StartupSummary);
    log.write("Main Summary...... Critical Paths:");
    log.write("--File To Patch: " + s.GFileToPatch);
    log.write("--Assets Path: " + AssetsPath);
    log.write("--Campaign Path: " + s.GCampaignDataDir);
    log.write("--App Data Path: " + ApplicationDataPath);
    // Settings that did not convert were read before the log existed.
    for (const std::string& line : settingsWarnings) log.write(line);
}

} // namespace qel
