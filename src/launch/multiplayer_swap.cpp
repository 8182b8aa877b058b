/*
 * Moves sets of aircraft configurations between the aircraft folders and the stores around a
 * multiplayer flight. SwapInOnlineCraftConfigs runs before the flight, and its answer has to be
 * handed to SwapOutOnlineCraftConfigs afterwards, which restores only on a true. Both backups and
 * the restore go through walk, which takes its texts from the procedure's table row; the online
 * load has its own loop because it must judge the folder count and may ask the player. A notice
 * stays open after a successful walk, while a failure closes it, shows a box and logs.
 */
#include "launch/multiplayer_swap.h"

#include "platform/clock.h"
#include "platform/runtime_log.h"
#include "platform/ui.h"
#include "shell/sounds.h"
#include "staging/aircraft_stores.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <optional>

namespace qel {

namespace {
using P = SwapProcedure;
} // namespace

// clang-format off
const std::array<SwapTextRow, 4> SWAP_TEXT_ROWS{{
    {1, P::BackupOffline, "BackupCraftConfigsOffline",
     "Backing Up Current Aircraft Configs to Offline Store...",
     "--Backup Aircraft Configs to Offline Every Run is selected: Attempting to Backup to Offline Swap store",
     "**Backup Aircraft Configs to Offline Every Run is selected: Backup Successful!",
     "Error Backing up Craft Configs to OffLine swap store!",
     "!!Backup Aircraft Configs to Offline Every Run is selected: Backup FAILED!",
     true},
    {2, P::LoadOnline, "LoadOnlineCraftConfigs",
     "Loading Online Aircraft Configs... Checking/Loading Online Store...",
     "--Auto MP Swap is selected, MP starting: Attempting to Load from Online Swap store",
     "**Auto MP Swap is selected, MP Starting: {N} Aircraft Loaded successfully from Online store",
     "MP starting: Error Loading Craft Configs from OnLine or QELDefault store! - Craft mismatches may occur!!",
     "!!MP Starting: Loading Aircraft Configs for Online Play: FAILED!",
     true},
    {3, P::RestoreOffline, "RestoreOfflineCraftConfigs",
     "Restoring Aircraft Configs from Offline Store...",
     "--Auto MP Swap is selected, Returning from MP: Attempting to Load from Offline Swap store",
     "**Auto MP Swap is selected, Returning from MP: Load from Offline Swap store successful!",
     "MP ending: Error Restoring QELline Craft Configs from OffLine swap store!",
     "!!MP Ending: Loading Aircraft Configs from Offline store: FAILED!",
     true},
    {4, P::BackupOnline, "BackupCraftConfigsOnline",
     "Backing up Aircraft Configs as Online files for Swap....",
     "",
     "",
     "Error Backing up Craft Configs to OnLine swap store!",
     "",
     false},
}};
// clang-format on

const SwapTextRow& swapTextRow(SwapProcedure procedure) {
    for (const SwapTextRow& row : SWAP_TEXT_ROWS)
        if (row.procedure == procedure) return row;
    return SWAP_TEXT_ROWS.front();  // unreachable: every procedure has its row
}

// Only the first "{N}" is replaced, and a text without one comes back unchanged, so walk can pass
// each row's success text through here. With 395 folders, "{N} Aircraft Loaded" becomes "395
// Aircraft Loaded".
std::string withFolderCount(std::string_view text, int folders) {
    std::string out(text);
    if (const size_t at = out.find("{N}"); at != std::string::npos) out.replace(at, 3, std::to_string(folders));
    return out;
}

namespace {

constexpr int BACKUP_DONE_HOLD_MS = 2000;
constexpr std::string_view NO_BACKUP_LOG =
    "??Auto MP Swap is selected, MP Starting: the offline backup failed - the online aircraft configs were not loaded";
constexpr std::string_view NO_BACKUP_MESSAGE =
    "Your current aircraft configurations could not be backed up, so the online configurations were not loaded: "
    "this multiplayer flight uses your current ones.";

// The notice shows before the copying holds the screen.
void showNotice(AppContext& context, std::string_view text) {
    context.ui.notice(text);
    context.clock.processEvents();
}

void logIfAny(AppContext& context, std::string_view line) {
    if (!line.empty()) context.log.write(line);
}

// The flag only decides whether the notice closes before or after the box; it is closed once on
// either path, so callers must not close it again after a failure.
void failed(AppContext& context, const SwapTextRow& row) {
    if (row.noticeDownBeforeBox) context.ui.closeNotice();
    context.ui.messageBox(row.failureBox, BoxButtons::Ok);
    if (!row.noticeDownBeforeBox) context.ui.closeNotice();
    logIfAny(context, row.failureLog);
}

std::string aircraftFolder(const SharedState& s) { return s.GInstallDir + "aircraft"; }

// One walk of a procedure whose notice and logs come straight from its row.
bool walk(AppContext& context, SwapProcedure procedure, std::string_view from, std::string_view to, bool backup) {
    // On true the notice is still open and belongs to the caller; on false it has been closed and
    // the player told, so callers simply return.
    const SwapTextRow& row = swapTextRow(procedure);
    logIfAny(context, row.logBefore);
    showNotice(context, row.notice);
    int folders = 0;
    if (!copyCraftConfigs(from, to, backup, folders)) {
        failed(context, row);
        return false;
    }
    logIfAny(context, withFolderCount(row.logSuccess, folders));
    return true;
}

// A store copied over the aircraft folders; its folder count, or nothing when the walk failed.
std::optional<int> loadStore(const SharedState& s, CraftStore store) {
    int folders = 0;
    // An empty result means the copy itself failed, which the caller must keep apart from a copy
    // that succeeded with few folders, even 0.
    if (!copyCraftConfigs(craftStoreFolder(s, store), aircraftFolder(s), false, folders)) return std::nullopt;
    return folders;
}

} // namespace

bool BackupCraftConfigsOffline(AppContext& context) {
    const SharedState& s = context.state;
    return walk(context, P::BackupOffline, aircraftFolder(s), craftStoreFolder(s, CraftStore::OffLine), true);
}

void RestoreOfflineCraftConfigs(AppContext& context) {
    const SharedState& s = context.state;
    walk(context, P::RestoreOffline, craftStoreFolder(s, CraftStore::OffLine), aircraftFolder(s), false);
}

void BackupCraftConfigsOnline(AppContext& context) {
    const SharedState& s = context.state;
    Sounds(context).click("button1.wav");
    // The failure has already been shown and its notice closed, so the "completed" notice must not
    // follow.
    if (!walk(context, P::BackupOnline, aircraftFolder(s), craftStoreFolder(s, CraftStore::OnLine), true)) return;
    showNotice(context, "Online Backup completed");
    // Nothing else replaces this notice, so it is held for 2000 ms to be readable and then closed
    // here, unlike the offline walks, which leave theirs up.
    context.clock.sleepMs(BACKUP_DONE_HOLD_MS);
    context.ui.closeNotice();
}

void LoadOnlineCraftConfigs(AppContext& context) {
    const SharedState& s = context.state;
    const SwapTextRow& row = swapTextRow(P::LoadOnline);
    context.log.write(row.logBefore);
    int backups = 0;
    // Each pass copies the online store and then looks at the count: 391 folders end the load as a
    // success, 390 lead to the question. A yes backs up the current set and starts another pass; a
    // no turns to the default store and ends the load either way.
    while (true) {
        showNotice(context, row.notice);
        // An incomplete store is copied all the same: the question comes after.
        const std::optional<int> online = loadStore(s, CraftStore::OnLine);
        if (!online) return failed(context, row);
        if (*online > COMPLETE_STORE_ABOVE) {
            context.log.write(withFolderCount(row.logSuccess, *online));
            return context.ui.closeNotice();
        }
        if (!context.ui.confirm(ONLINE_STORE_QUESTION)) {
            context.clock.processEvents();
            showNotice(context, DEFAULT_STORE_NOTICE);
            context.log.write(DEFAULT_STORE_LOG);
            const std::optional<int> standard = loadStore(s, CraftStore::QELDefault);
            // The default store is held to the same limit as the online one, but there is no
            // further question: a failed copy and a count of 390 or less both end as a failure.
            // The folders copied by then stay in place.
            if (!standard || *standard <= COMPLETE_STORE_ABOVE) return failed(context, row);
            context.log.write(withFolderCount(DEFAULT_STORE_SUCCESS, *standard));
            return context.ui.closeNotice();
        }
        context.clock.processEvents();
        BackupCraftConfigsOnline(context);
        // The backup reports no result, so a failed one counts as well. This bounds the loop: the
        // fourth backup ends the load as failed instead of starting another pass.
        if (++backups >= ONLINE_BACKUP_ATTEMPTS) return failed(context, row);
    }
}

bool SwapInOnlineCraftConfigs(AppContext& context) {
    const SharedState& s = context.state;
    // False here tells the later swap-out that nothing was replaced, so it leaves the aircraft
    // folders alone.
    if (!s.GMPSwap) return false;
    // The backup runs only when its option is on. With the option off, the load goes ahead and the
    // later restore uses whatever the offline store already holds.
    if (s.GBackupOfflineOnSwap && !BackupCraftConfigsOffline(context)) {
        context.log.write(NO_BACKUP_LOG);
        context.ui.message(NO_BACKUP_MESSAGE);
        return false;
    }
    // The load's outcome is not asked for: even a failed load may have overwritten some folders,
    // so the answer is true and the restore will run.
    LoadOnlineCraftConfigs(context);
    return true;
}

void SwapOutOnlineCraftConfigs(AppContext& context, bool swappedIn) {
    if (swappedIn && context.state.GMPSwap) RestoreOfflineCraftConfigs(context);
}

} // namespace qel
