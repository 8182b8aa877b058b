/*
 * Carries out the Workshops screen's set-up and repair buttons. Handlers that wipe pilots or
 * settings ask first and change nothing when the player declines. Defaults_Click and
 * ManInstall_Click run the whole installation again through installAgain, with a flag in the
 * shared state raised meanwhile. ResetUisel_Click and PilotClear_Click instead clear the active
 * pilot, put default files over the user's and only then delete the pilot files.
 */
#include "staging/workshops_commands.h"

#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/patch_settings.h"
#include "shell/registry_paths.h"
#include "shell/settings_reader.h"
#include "shell/settings_table.h"
#include "shell/sounds.h"
#include "staging/installation.h"
#include "staging/staging_files.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <filesystem>
#include <system_error>

namespace qel {

namespace fs = std::filesystem;

bool WorkshopsCommands::ask(const char* question) {
    // The click sounds before the question, whatever the player then answers.
    Sounds(m_context).click("button1.wav");
    return m_context.ui.confirm(question);
}

bool WorkshopsCommands::clearActivePilot() {
    SharedState& s = m_context.state;
    s.GCampaignStarted = false;
    s.GCampaignPilotID = 0;
    // Both writes are made before the results are joined; with && between the calls, a failure of
    // the first would skip the second.
    const bool started = writeSetting(m_context, CAMPAIGN_STARTED, false);
    const bool pilot = writeSetting(m_context, CAMPAIGN_PILOT_ID, 0);
    return started && pilot;
}

// The settings are reset before the installation runs. Nothing is returned: callers read
// GInstallFailed for the outcome.
void WorkshopsCommands::installAgain() {
    m_neighbours.Reset_Settings();
    Install_QEL(m_context, m_neighbours);
}

void WorkshopsCommands::ConfigCFS3_Click() {
    if (Run_Config_Bat(m_context)) return;
    m_context.ui.messageBox("Error starting the CFS3 Configurator: " + WinPath::uniform(m_context.state.GInstallDir + "CFS3Config.exe"),
                            BoxButtons::Ok, BoxIcon::Critical);
}

void WorkshopsCommands::Label23_Click() {
    SharedState& s = m_context.state;
    // The closing backslash is part of the value, because folder and file names are appended to
    // GInstallDir directly, as in the next statement. Both folders are refreshed even if the
    // AppData folder turns out to exist.
    s.GInstallDir = Read_Install_Path(m_context.registry) + "\\";
    s.GCampaignDataDir = s.GInstallDir + "Campaigns\\CampaignData\\";
    const std::string appData = Read_AppData_Folder(m_context.registry);
    const std::string path = appData + "\\Microsoft\\Ostrevel Qelvane";
    if (folderExists(path)) {
        m_context.ui.messageBox("Exists: " + WinPath::uniform(path), BoxButtons::Ok);
        return;
    }
    // Without an "AppData" folder the path would name the root of the drive.
    std::error_code ec;
    auto folder = stagingPath(path);
    // create_directories answers true only when it made a folder. One that was already there has
    // been dealt with above, so false counts as an error here.
    if (!appData.empty() && folder && fs::create_directories(*folder, ec) && !ec) {
        m_context.ui.messageBox("Created: " + WinPath::uniform(path), BoxButtons::Ok);
        return;
    }
    m_context.ui.messageBox("Error creating the folder: " + WinPath::uniform(path), BoxButtons::Ok, BoxIcon::Critical);
}

void WorkshopsCommands::Defaults_Click() {
    SharedState& s = m_context.state;
    if (!ask("Set Workshop and all QEL Settings to Default? - this will delete all Pilots?")) return;
    // Stays raised through the installation and the storing of the patch path, and is lowered
    // before the program may be left.
    s.DefaultsResetActive = true;
    installAgain();
    // The two program paths are built after the installation, from GInstallDir as it stands then.
    // A path that cannot be stored is only logged.
    s.GFileToPatch = s.GInstallDir + "CFS3.exe";
    if (!setPatch(m_context, PATCH_FILE_TO_PATCH, WinPath::uniform(s.GFileToPatch)))
        m_context.log.error("Settings: the file to patch could not be stored");
    s.GMPExePath = s.GInstallDir + "CFS3MP.exe";
    s.DefaultsResetActive = false;
    if (s.GInstallFailed) m_neighbours.leaveProgram();
}

void WorkshopsCommands::ManInstall_Click() {
    SharedState& s = m_context.state;
    if (!ask("Manually Set QEL to Initial New Loaded state? - this will delete all Pilots?")) return;
    // The same course as Defaults_Click under a different flag, but without setting the program
    // paths afterwards.
    s.ManualInstallActive = true;
    installAgain();
    s.ManualInstallActive = false;
    if (s.GInstallFailed) m_neighbours.leaveProgram();
}

void WorkshopsCommands::ResetUisel_Click() {
    SharedState& s = m_context.state;
    if (!ask("Reset CFS3 (will delete all pilots and set your CFS3 Configurations to default - wait for the CFS3 "
             "Configurator to open and setup your CFS3 settings again!)- Continue?"))
        return;
    // GCampaignDataDir ends with a backslash and GUserDataDir does not, hence the different joins
    // below.
    const std::string defaults = s.GCampaignDataDir + "Default\\";
    const std::string master = defaults + "Master Copy of uisel.xml";
    // The chain stops at the first failure and keeps what was already replaced. The master copy is
    // used twice: for the user's uisel.xml and for the one in the Default folder.
    const bool reset = clearActivePilot() && replaceFile(master, s.GUserDataDir + "\\uisel.xml") &&
                       replaceFile(defaults + "UnlimitedPilots.xml", s.GUserDataDir + "\\UnlimitedPilots.xml") &&
                       replaceFile(defaults + "ViewUI.xml", s.GUserDataDir + "\\ViewUI.xml") &&
                       replaceFile(master, defaults + "Uisel.xml");
    const std::string overrides = s.GUserDataDir + "\\ConfigOverrides.xml";
    // A missing ConfigOverrides.xml is no error. fileExists is true only when stagingPath accepted
    // the text, so the dereference after it has a value.
    if (!reset || (fileExists(overrides) && !WinPath::forceRemove(*stagingPath(overrides)))) {
        m_context.ui.messageBox(
            "Error deleting Pilots And Resetting CFS3 data files - try uninstalling and re-installing QEL",
            BoxButtons::Ok, BoxIcon::Critical);
        return;
    }
    // Pilot files and terrain caches go only after all replacements succeeded; a failure above
    // leaves them in place.
    deletePilotFiles(s);
    deleteTerrainCaches(s);
    m_context.ui.message("All pilots erased, CFS3 reset and all *.ZX files deleted!");
    // The player sets CFS3's graphics up again; a configurator that does not start is in the log.
    Run_Config_Bat(m_context);
}

void WorkshopsCommands::PilotClear_Click() {
    SharedState& s = m_context.state;
    if (!ask("Delete All Pilots?")) return;
    const std::string pilots = s.GUserDataDir + "\\UnlimitedPilots.xml";
    // The active pilot is cleared first, so if the replacement then fails, no pilot is active
    // although the pilot files are still there.
    if (!clearActivePilot() || !replaceFile(s.GCampaignDataDir + "Default\\UnlimitedPilots.xml", pilots)) {
        m_context.ui.messageBox("Error deleting Pilots!: " + WinPath::uniform(pilots), BoxButtons::Ok, BoxIcon::Critical);
        return;
    }
    deletePilotFiles(s);
    m_context.ui.message("All pilots erased");
}

} // namespace qel
