/*
 * Copies aircraft configuration files between the installation and three stores, and runs the
 * buttons that start this. Each button asks first, shows a notice, copies and then either holds a
 * closing notice or reports the error. Backup and restore are the same copy with its ends swapped,
 * differing in whether missing aircraft folders are created. A copy stops at its first failure and
 * leaves what it has already written.
 */
#include "staging/aircraft_stores.h"

#include "platform/clock.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "shell/sounds.h"
#include "staging/install_root.h"
#include "staging/staging_files.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace qel {

namespace fs = std::filesystem;

namespace {

constexpr int NOTICE_HOLD_MS = 2000;

// The notice shows before the copying blocks the screen.
void showNotice(AppContext& context, std::string_view text) {
    context.ui.notice(text);
    context.clock.processEvents();
}

void holdNotice(AppContext& context, std::string_view text) {
    showNotice(context, text);
    context.clock.sleepMs(NOTICE_HOLD_MS);
}

// The common opening of the three buttons: the click, then the question.
bool ask(AppContext& context, std::string_view question) {
    Sounds(context).click("button1.wav");
    return context.ui.confirm(question);
}

// The notice is closed after the message, so a button that fails leaves none on the screen.
void fail(AppContext& context, std::string_view message) {
    context.ui.messageBox(message, BoxButtons::Ok);
    context.ui.closeNotice();
}

// A backup button: the question, the copy into `store`, the closing notice.
void backupButton(AppContext& context, CraftStore store, std::string_view question, std::string_view progress,
                  std::string_view error) {
    if (!ask(context, question)) return;
    showNotice(context, progress);
    if (!backupCraftConfigs(context.state, store)) return fail(context, error);
    holdNotice(context, "Backup completed");
    context.ui.closeNotice();
}

} // namespace

std::string craftStoreFolder(const SharedState& s, CraftStore store) {
    const char* name = store == CraftStore::OffLine ? "OffLineCraft" : store == CraftStore::OnLine ? "OnLineCraft" : "QELDefault";
    // GScenerySourceDir is used without a trailing separator, unlike GInstallDir, to which
    // "aircraft" is added directly.
    return s.GScenerySourceDir + "\\SPMP\\" + name;
}

bool isCraftConfigFile(std::string_view name) {
    // The kind may stand anywhere in the name, so "Camel.xdp.old" is copied as well.
    for (std::string_view kind : {".xdp", ".bdp", ".txt"})
        if (containsNoCase(name, kind)) return true;
    return false;
}

bool copyCraftConfigs(std::string_view fromFolder, std::string_view toFolder, bool createFolders) {
    int folderCount = 0;
    return copyCraftConfigs(fromFolder, toFolder, createFolders, folderCount);
}

// `folderCount` is the number of folders listed in the source, "shared" included, and is set
// before copying starts. With 40 folders, one of them "shared", it is 40 although 39 are copied,
// and it stays 40 if the copy fails halfway. It is 0 when either top folder is not there.
bool copyCraftConfigs(std::string_view fromFolder, std::string_view toFolder, bool createFolders, int& folderCount) {
    folderCount = 0;
    auto from = stagingPath(fromFolder);
    auto to = stagingPath(toFolder);
    std::error_code ec;
    // Both top folders must exist already; `createFolders` covers just the aircraft folders below
    // the target.
    if (!from || !to || !fs::is_directory(*from, ec) || !fs::is_directory(*to, ec)) return false;
    const std::vector<std::string> crafts = WinPath::listFolders(*from);
    folderCount = static_cast<int>(crafts.size());
    for (const std::string& craft : crafts) {
        if (craft == "shared") continue;
        auto target = WinPath::resolve(*to, craft);
        if (!target) return false;
        if (!fs::is_directory(*target, ec)) {
            // The folder is known not to exist here, so a false from create_directory means it
            // could not be made, for instance because a file has that name.
            if (!createFolders || !fs::create_directory(*target, ec) || ec) return false;
        }
        // Files are laid over the target one by one and nothing is deleted, so a file found only
        // in the target stays.
        for (const std::string& file : WinPath::listFiles(*from / craft)) {
            if (!isCraftConfigFile(file)) continue;
            auto copy = WinPath::resolve(*target, file);
            if (!copy || !WinPath::copyOver(*from / craft / file, *copy)) return false;
        }
    }
    return true;
}

bool backupCraftConfigs(const SharedState& s, CraftStore store) {
    if (!hasInstallRoot(s)) return false;
    // Folders may be created, so an aircraft installed since the last backup gets its place in the
    // store.
    return copyCraftConfigs(s.GInstallDir + "aircraft", craftStoreFolder(s, store), true);
}

bool restoreCraftConfigs(const SharedState& s, CraftStore store) {
    if (!hasInstallRoot(s)) return false;
    // No folders are created in the installation: a stored aircraft without a folder there ends
    // the restore with false.
    return copyCraftConfigs(craftStoreFolder(s, store), s.GInstallDir + "aircraft", false);
}

void BackupOffline_Click(AppContext& context) {
    backupButton(context, CraftStore::OffLine, "Backup Current Aircraft Configs to Offline Storage Swap Area?",
                 "Backing up Aircraft Configs as Offline files for Swap....",
                 "Error Backing up Craft Configs to OffLine swap store!");
}

void BackupOnline_Click(AppContext& context) {
    backupButton(context, CraftStore::OnLine, "Backup Current Aircraft Configs to Online Storage Swap Area?",
                 "Backing up Aircraft Configs as Online files for Swap....",
                 "Error Backing up Craft Configs to OnLine swap store!");
}

void RestoreQELDefaultCraftConfigs_Click(AppContext& context) {
    constexpr std::string_view ERROR_TEXT = "Error Restoring or Backing up Craft Configs to OffLine swap store!";
    if (!ask(context, "Restore All Aircraft Configs to the QEL Default settings?")) return;
    showNotice(context, "Restoring All Aircraft Configs to QEL Default....");
    // A failed restore returns before the questions, so a half-restored set is not offered for
    // backup.
    if (!restoreCraftConfigs(context.state, CraftStore::QELDefault)) return fail(context, ERROR_TEXT);
    // The notice stays up under the two questions that follow.
    holdNotice(context, "Current Aircraft Configs Restored to QEL default");

    // The two questions stand apart: a "no" here still leads to the second, but a failed backup
    // ends the button before it.
    if (context.ui.confirm("Would you like to now back these up as Offline Swap Files?")) {
        showNotice(context, "Backing up Aircraft Configs as Offline files for Swap ....");
        // Copies from the installation, which now holds the restored files, not from the default
        // store; aircraft the default store lacks go along as they are.
        if (!backupCraftConfigs(context.state, CraftStore::OffLine)) return fail(context, ERROR_TEXT);
        holdNotice(context, "Backup to QELline completed");
    }
    if (context.ui.confirm("Would you like to now back these up as Online Files?")) {
        showNotice(context, "Backing up Aircraft Configs as Online files for Swap....");
        if (!backupCraftConfigs(context.state, CraftStore::OnLine)) return fail(context, ERROR_TEXT);
        holdNotice(context, "Backup to Online completed");
    }
    context.ui.closeNotice();
}

} // namespace qel
