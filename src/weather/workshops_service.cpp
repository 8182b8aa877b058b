#include "workshops_service.h"

#include "data/key_base.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "platform/registry.h"
#include "platform/settings_store.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/ini_tuning.h"
#include "shell/patch_settings.h"
#include "shell/settings_section.h"
#include "shell/realism_rating.h"
#include "shell/registry_paths.h"
#include "platform/runtime_log.h"
#include "staging/installation.h"
#include "state/app_context.h"
#include "state/shared_state.h"
#include "state/vb.h"
#include "weather/workshops_controls.h"

#include <sstream>
#include <stdexcept>
#include <type_traits>

namespace qel {

namespace {

constexpr const char* CRLF = "\r\n";

// The set-up's stages fail to three different messages: reading the
// settings, finding the folders and the option variables (with the log at the
// end), and reading the start-up file.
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
    StartupSummary.clear();
    // The set-up's many writes (the Patch section rebuilt, the option and
    // start-up file values, the save) reach the settings file together.
    m_context.settings.beginBatch();
    try {
        // The settings.
        try {
            s.GInitialising = true;
            SettingsReading reading = Get_Settings();
            StartupSummary += std::string("Startup begins: Settings Read... ") + CRLF;
            if (const std::string problem = m_context.settings.loadProblem(); !problem.empty())
                m_context.log.warning("Settings: " + problem);
            if (!reading.patchWritten) {
                StartupSummary += "Settings: the settings store could not keep the Patch values read" + std::string(CRLF);
                throw InitialisingError("Patch values");
            }
        } catch (const std::exception& e) {
            throw InitialisingError(e.what());
        }

        // The folders and the first option variables.
        try {
            CFS3Path = Read_Install_Path(m_context.registry);
            s.GInstallDir = CFS3Path + "\\";
            StartupSummary += "CFS3 Path read... " + WinPath::uniform(s.GInstallDir) + CRLF;
            s.GFileToPatch = s.GInstallDir + "CFS3.exe";
            s.GMPExePath = s.GInstallDir + "CFS3MP.exe";
            storeOrFail<SystemPathsError>(m_context, StartupSummary, PATCH_FILE_TO_PATCH,
                                          WinPath::uniform(s.GFileToPatch));
            StartupSummary += "File to patch set... " + WinPath::uniform(s.GFileToPatch) + CRLF;
            MakeCFS3MPexe(m_context, StartupSummary);
            AssetsPath = CFS3Path + "\\assets";
            StartupSummary += "Assets Path set... " + WinPath::uniform(AssetsPath) + CRLF;
            s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
            StartupSummary += "Campaign Path set... " + WinPath::uniform(s.GCampaignDataDir) + CRLF;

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
            StartupSummary += "Application Data Path set... " + WinPath::uniform(ApplicationDataPath) + CRLF;
            s.GUserDataDir = ApplicationDataPath;

            auto source = scenerySourceFolder(s.GInstallDir);
            if (!source) throw SystemPathsError("no Ostrevel Qelvane folder in the install root");
            ScenerySourcePath = *source;
            s.GScenerySourceDir = *source;
            StartupSummary += "WW1Source Path set... " + WinPath::uniform(s.GScenerySourceDir) + CRLF;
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

        // The start-up file.
        readStartupFile();
        StartupSummary += std::string("INI File read... ") + CRLF;

        // The options that need the start-up file, then the log.
        try {
            applySecondLayer();
            StartupSummary += "Second Layer Variables all set... ";
            openLog();
        } catch (const SystemPathsError&) {
            throw;
        } catch (const std::exception& e) {
            throw SystemPathsError(e.what());
        }
    } catch (const InitialisingError&) {
        failStartup("QELMan: Fatal Error Initialising QEL! QEL will now exit! " + StartupSummary, BoxIcon::Critical);
        if (exitsClick) exitsClick();
        return;
    } catch (const StartupFileError& e) {
        failStartup(std::string("QELMan: Fatal Error Reading INI File! QEL will now exit!") + CRLF + e.what() + CRLF +
                        StartupSummary,
                    BoxIcon::Critical);
        if (exitsClick) exitsClick();
        return;
    } catch (const std::exception&) {
        failStartup("QELMan: Fatal Error setting up system paths...QEL will now exit... CFS3Path: " + CFS3Path + CRLF +
                        "Global CFS3 Path: " + s.GInstallDir + CRLF + " Assets Path: " + AssetsPath + CRLF +
                        " Campaign Path: " + s.GCampaignDataDir + CRLF + "ApplicationData Path: " + ApplicationDataPath,
                    BoxIcon::None);
        ui.messageBox(StartupSummary, BoxButtons::Ok);
        if (exitsClick) exitsClick();
        return;
    }

    Rate_Settings(s);
    s.GInitialising = false;
    // The save joins the set-up's held writes: the file is written once, at the end.
    const bool saved = options.Save_Settings();
    endSettingsBatch(m_context, !saved);
    m_context.log.write("Startup Complete!!!");
}

void WorkshopsService::failStartup(const std::string& message, BoxIcon icon) {
    SharedState& s = m_context.state;
    s.GStartupFailed = true;
    // What the set-up changed before it failed is stored, as each write once was.
    if (!m_context.settings.endBatch()) m_context.log.error("Settings: the settings file could not be written");
    // Kept for the log, which a start-up that fails this early may not have opened yet.
    m_context.log.error(message);
    if (message.find(StartupSummary) == std::string::npos) m_context.log.write(StartupSummary);
    m_context.ui.messageBox(message, BoxButtons::Ok, icon);
}

void WorkshopsService::applySelections(StartupPass pass) {
    if (const PatchIntKey* refused = options.applySelections(pass)) {
        StartupSummary += patchWriteFailure(refused->key) + CRLF;
        throw SystemPathsError(patchWriteFailure(refused->key));
    }
}

void WorkshopsService::applyFirstLayer() {
    SharedState& s = m_context.state;
    applySelections(StartupPass::BeforeStartupFile);

    showLevelTexts(s);
    s.GShowNonCriticalErrors = false;

    auto fovH = vb::CDbl(s.FOVHoriz);
    auto fovV = vb::CDbl(s.FOVVert);
    if (!fovH || !fovV) {
        StartupSummary += "Field of view is not a number: \"" + (fovH ? s.FOVVert : s.FOVHoriz) + "\"" + CRLF;
        throw SystemPathsError("field of view");
    }
    s.GFovHoriz = *fovH;
    s.GFovVert = *fovV;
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
    applySelections(StartupPass::AfterStartupFile);
    m_context.state.GMissionEnemyGroundSkill = 100;
    m_context.state.GMissionEnemySkill = 100;
}

void WorkshopsService::openLog() {
    SharedState& s = m_context.state;
    RuntimeLog& log = m_context.log;
    if (!log.open(WinPath::native(s.GCampaignDataDir + "QELLog.txt"))) {
        StartupSummary += std::string(CRLF) + "The runtime log cannot be created: " + WinPath::uniform(s.GCampaignDataDir + "QELLog.txt");
        throw SystemPathsError("log");
    }
    log.write("--QEL Runtime Log Started " + formatDateTime(m_context.clock.now()));
    log.write(StartupSummary);
    log.write("Main Summary...... Critical Paths:");
    log.write("--File To Patch: " + WinPath::uniform(s.GFileToPatch));
    log.write("--Assets Path: " + WinPath::uniform(AssetsPath));
    log.write("--Campaign Path: " + WinPath::uniform(s.GCampaignDataDir));
    log.write("--App Data Path: " + WinPath::uniform(ApplicationDataPath));
    // What the start-up met before the log existed: settings that did not convert, a damaged settings file.
    log.writeHeld();
}

} // namespace qel
