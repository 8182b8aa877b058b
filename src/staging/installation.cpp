/*
 * Sets the add-on up on first start or on a reset, and offers the smaller steps it is made of:
 * batch files, configurator start, cache and pilot file deletion, and the multiplayer executable.
 * Install_QEL first fills the folder fields in SharedState, since the later steps build their
 * paths on them. Steps that must succeed throw and end in one handler, while cache deletion, the
 * pilot reset and the configurator's start may fail without stopping the installation. What is
 * written, deleted or started directly below the install root is guarded by hasInstallRoot.
 */
#include "staging/installation.h"

#include "platform/process.h"
#include "platform/runtime_log.h"
#include "platform/text_file.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/registry_paths.h"
#include "shell/settings_reader.h"
#include "shell/settings_table.h"
#include "staging/install_root.h"
#include "staging/season_staging.h"
#include "staging/staging_files.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace qel {

namespace fs = std::filesystem;

namespace {

constexpr const char* LINE_END = "\r\n";

constexpr const char* INSTALL_FATAL =
    "QELMan: Fatal Error Installing QEL - QEL will now exit! Try un-installing and re-installing QEL or follow any "
    "additional advice that may be given after this message!";

// The entries that lead into the add-on's files, hidden while they are put in
// place; "Leave" and "Multi Player" stay as they are.
constexpr MenuLabel HIDDEN_WHILE_INSTALLING[] = {MenuLabel::Pilots,        MenuLabel::Campaigns, MenuLabel::Credits,
                                                 MenuLabel::CustomMission, MenuLabel::QCMission, MenuLabel::Workshops};
// Holds all six entries hidden at the start, plus Exits. An entry added to the hidden list must be
// added here too, or it stays hidden after a successful installation.
constexpr MenuLabel SHOWN_WHEN_INSTALLED[] = {MenuLabel::Pilots,    MenuLabel::Exits,     MenuLabel::Campaigns,
                                              MenuLabel::Credits,   MenuLabel::Workshops, MenuLabel::QCMission,
                                              MenuLabel::CustomMission};

// A step whose failure ends the installation.
struct InstallError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct BatchFile {
    const char* name;
    const char* failure;
};
// The order matters: writeBatchFile takes index 0 for the normal run and index 1 for the silent
// one.
constexpr BatchFile BATCH_FILES[] = {
    {"Config.bat", "Error Creating Config Bat file: "},
    {"SilentConfig.bat", "Error Creating Silent Config Bat file: "},
};

// Rewrites one of the two batch files. A missing root, a missing file and a failed write all end
// in the same message box, with GInstallFailed set and false returned; only a failed write also
// has a reason to log.
bool writeBatchFile(AppContext& context, ConfiguratorRun run) {
    SharedState& s = context.state;
    const BatchFile& file = BATCH_FILES[run == ConfiguratorRun::Silent ? 1 : 0];
    const std::string path = s.GInstallDir + file.name;
    const auto lines = configuratorBatchLines(s.GInstallDir, run);
    // The file comes with the add-on's files: a missing one is a broken install.
    bool written = hasInstallRoot(s) && fileExists(path);
    if (written) {
        const WriteResult result = writeTextLines(WinPath::native(path), {lines.begin(), lines.end()});
        written = result.ok();
        if (!written) context.log.error(std::string(file.failure) + WinPath::uniform(path) + ": " + result.reason());
    }
    if (written) return true;
    context.ui.messageBox(std::string(file.failure) + WinPath::uniform(path), BoxButtons::Ok, BoxIcon::Critical);
    s.GInstallFailed = true;
    return false;
}

// Creates the folder `text` when missing; `withParents` also creates the
// folders above it.
bool ensureFolder(std::string_view text, bool withParents) {
    auto folder = stagingPath(text);
    if (!folder) return false;
    // Only a placeholder for the non-throwing overloads: the creating call below sets or clears it
    // again, so a "not found" from the first test does no harm.
    std::error_code ec;
    if (fs::is_directory(*folder, ec)) return true;
    if (withParents)
        fs::create_directories(*folder, ec);
    else
        fs::create_directory(*folder, ec);
    // Looks at the disk again instead of using the creating call's return value, which is also
    // false when the folder already exists.
    return !ec && fs::is_directory(*folder, ec);
}

void deleteMatchingIn(const std::string& folderText, const char* pattern) {
    if (auto folder = stagingPath(folderText)) WinPath::deleteMatching(*folder, pattern);
}

// The pilot state of a fresh install: CFS3's default per-user files, no
// pilot files, no active pilot. Every failure is passed over.
void resetPilots(SharedState& s) {
    // GCampaignDataDir ends in a backslash and GUserDataDir does not, hence the different joins in
    // this function.
    const std::string defaults = s.GCampaignDataDir + "Default";
    copyFiles(defaults, "*.xml", s.GUserDataDir);
    replaceFile(defaults + "\\UnlimitedPilots.xml", s.GUserDataDir + "\\UnlimitedPilots.xml");
    deletePilotFiles(s);
    // Changes the state only; Install_QEL writes the number to the settings store afterwards.
    s.GCampaignPilotID = 0;
}

} // namespace

// Each entry begins with a backslash because it is appended directly to the assets path.
// Install_QEL creates them without parents, so "assets" and its "WW1Texture" folder must already
// exist; otherwise the installation stops.
const std::array<std::string_view, 19> ASSET_FOLDERS{
    "\\WW1Autumn",
    "\\WW1AutumnLight",
    "\\WW1Winter",
    "\\WW1WinterLight",
    "\\WW1WinterMed",
    "\\WW1WinterFull",
    "\\WW1Summer",
    "\\WW1Spring",
    "\\ZU1Rezirav Sum Spring Aut",
    "\\ZU1Rezirav Sum Spring Win",
    "\\ZU1Rezirav Sum Spring Win Light",
    "\\ZU1Rezirav Sum Spring Win Med",
    "\\ZU1Rezirav Sum Spring Win Full",
    "\\WW1Texture\\Autumn Tex",
    "\\WW1Texture\\Autumn Tex Light",
    "\\WW1Texture\\Sum Spring Tex",
    "\\WW1Texture\\Win Tex",
    "\\WW1Texture\\Win Full Tex",
    "\\WW1Texture\\Win Light Tex",
};

std::array<std::string, 3> configuratorBatchLines(std::string_view installDir, ConfiguratorRun run) {
    // For "C:\QEL\" the lines are `C:`, `cd "C:\QEL\"` and the program. The drive line is needed
    // because cd alone does not switch drives. An empty folder is harmless to substr at position
    // 0, which matters as writeBatchFile builds the lines before it checks the root.
    return {std::string(installDir.substr(0, 2)), "cd \"" + std::string(installDir) + "\"",
            run == ConfiguratorRun::Silent ? "CFS3Config.exe -setupmode " : "CFS3Config.exe"};
}

bool Write_Config_Bat(AppContext& context) { return writeBatchFile(context, ConfiguratorRun::Normal); }

bool Write_Silent_Config_Bat(AppContext& context) { return writeBatchFile(context, ConfiguratorRun::Silent); }

// Starts the program directly, not through the batch files. A start that is merely recorded counts
// as success, so false means no install root or a failed start.
bool startConfigurator(AppContext& context, ConfiguratorRun run) {
    const SharedState& s = context.state;
    if (!hasInstallRoot(s)) return false;
    const std::string program = WinPath::native(s.GInstallDir + "CFS3Config.exe").string();
    const std::string folder = WinPath::native(s.GInstallDir).string();
    const bool silent = run == ConfiguratorRun::Silent;
    const std::vector<std::string> args = silent ? std::vector<std::string>{"-setupmode"} : std::vector<std::string>{};
    switch (context.process.startSimulatorProgram(program, args, folder,
                                                  silent ? WindowShow::Hidden : WindowShow::Minimised)) {
    case SimulatorStart::Started: return true;
    case SimulatorStart::Recorded:
        context.log.info("CFS3's configurator cannot run on this system; its start is recorded: " +
                         WinPath::uniform(program) + (silent ? " -setupmode" : ""));
        return true;
    case SimulatorStart::Failed: break;
    }
    context.log.warning("CFS3's configurator could not be started: " + WinPath::uniform(program));
    return false;
}

void deleteTerrainCaches(const SharedState& s) {
    if (!hasInstallRoot(s)) return;
    for (const char* folder : {"terrains", "terrains2", "vector"}) deleteMatchingIn(s.GInstallDir + folder, "*.zx");
}

// The guard tests GInstallDir although the path is built on GCampaignDataDir; Install_QEL derives
// the second from the first, so the two must be kept in step.
void deletePilotFiles(const SharedState& s) {
    if (!hasInstallRoot(s)) return;
    for (const char* pattern : {"Pilot*Log.txt", "Pilot*Dossier.txt", "Pilot*Claims.txt"})
        deleteMatchingIn(s.GCampaignDataDir + "Pilots", pattern);
}

void Install_QEL(AppContext& context, InstallationNeighbours& neighbours) {
    SharedState& s = context.state;
    // Cleared first, because both writeBatchFile and the handler below set it again on failure.
    s.GInstallFailed = false;
    neighbours.setMenuEntriesVisible(HIDDEN_WHILE_INSTALLING, false);
    try {
        const std::string root = Read_Install_Path(context.registry);
        // A registry answer of "C:\QEL" becomes "C:\QEL\", so file names can be appended directly.
        // An empty answer leaves the bare "\", which hasInstallRoot refuses, and the batch file
        // step then ends the installation.
        s.GInstallDir = root + "\\";
        const std::string assets = root + "\\assets";
        s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";

        // A missing "AppData" value would put CFS3's per-user folder at the root of the drive.
        const std::string appData = Read_AppData_Folder(context.registry);
        const std::string userData = appData + "\\Microsoft\\Ostrevel Qelvane";
        if (appData.empty() || !ensureFolder(userData, true))
            throw InstallError("CFS3's per-user folder cannot be created: " + userData);
        // Assigned only once the folder is known to exist, and without a closing backslash: code
        // that appends a file name supplies its own.
        s.GUserDataDir = userData;

        if (!neighbours.Get_Settings()) throw InstallError("the settings cannot be read");
        s.GMissionSetInitialized = false;

        // The second file is not attempted when the first fails, so the player gets one batch file
        // message, followed by the fatal one.
        if (!Write_Config_Bat(context) || !Write_Silent_Config_Bat(context))
            throw InstallError("the configurator's batch files cannot be written");
        // The configurator sets CFS3 up beside the steps that follow; a reset
        // to the defaults leaves CFS3's own configuration alone.
        if (!s.DefaultsResetActive) startConfigurator(context, ConfiguratorRun::Silent);

        neighbours.setWorkshopsPointerBusy(true);
        if (!hasInstallRoot(s)) throw InstallError("no install root");
        for (std::string_view folder : ASSET_FOLDERS)
            if (!ensureFolder(assets + std::string(folder), false))
                throw InstallError("cannot create " + assets + std::string(folder));

        if (!neighbours.Save_Settings()) throw InstallError("the settings cannot be saved");
        neighbours.reloadCampaignOffice();
        // Stages nothing yet (the add-on is not loaded): the first flight does.
        Stage_Season_Files(context);
        // A failure before this point leaves the menu entries hidden, as the handler does not show
        // them again.
        neighbours.setMenuEntriesVisible(SHOWN_WHEN_INSTALLED, true);

        deleteTerrainCaches(s);
        resetPilots(s);

        neighbours.setWorkshopsPointerBusy(false);
        s.GQEL3Loaded = true;
        s.GQEL3Installed = false;
        // The pilot number is written separately, since resetPilots set it to 0 after the first
        // save.
        if (!neighbours.Save_Settings() || !writeSetting(context, CAMPAIGN_PILOT_ID, s.GCampaignPilotID))
            throw InstallError("the settings cannot be saved");
    } catch (const std::exception& e) {
        // Also reached by failures that come before the pointer was made busy, so this call must
        // be harmless when it is not.
        neighbours.setWorkshopsPointerBusy(false);
        s.GInstallFailed = true;
        context.log.error(std::string("Installation failed: ") + e.what());
        context.ui.messageBox(INSTALL_FATAL, BoxButtons::Ok, BoxIcon::Critical);
        return;
    }
    context.log.success("Qelvane installed in " + WinPath::uniform(s.GInstallDir));
    context.ui.message("Qelvane has now been initialised completely!");
    // Cleared on success alone; the handler returns before this and leaves the flag as it was.
    s.ManualInstallActive = false;
}

// Adds one line to the summary for each outcome. A CFS3MP.exe already present is kept without
// being compared with CFS3.exe, so a changed CFS3.exe does not refresh it. Without an install root
// neither test touches the disk and control falls through to the error message.
void MakeCFS3MPexe(AppContext& context, std::string& summary) {
    SharedState& s = context.state;
    const std::string exe = s.GInstallDir + "CFS3.exe";
    const std::string mp = s.GInstallDir + "CFS3MP.exe";
    if (hasInstallRoot(s) && fileExists(mp)) {
        s.GMPExeError = false;
        summary += "MP executable file exists! " + WinPath::uniform(mp) + LINE_END;
        return;
    }
    if (hasInstallRoot(s) && replaceFile(exe, mp)) {
        summary += "MP executable file Created! " + WinPath::uniform(mp) + LINE_END;
        return;
    }
    context.ui.messageBox("Error creating MP executable file for online play - online mismatches may occur! - make "
                          "sure you have a correct file called 'CFS3.exe' in your Qelvane root folder!",
                          BoxButtons::Ok);
    summary += "Error creating MP executable file for online play: From: " + WinPath::uniform(exe) +
               " To: " + WinPath::uniform(mp) + LINE_END;
    s.GMPExeError = true;
}

} // namespace qel
