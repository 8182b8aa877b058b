#pragma once
// The aircraft configurations of a multiplayer flight. Every player of an
// online session must fly the same configurations, so with "Auto MP Control"
// the launch swaps the online set from its store into the aircraft folders
// before the flight and puts the player's own (offline) set back afterwards.
// The four procedures are one walk over the stores (staging's store copy)
// with the texts of the table below.

#include <array>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;

enum class SwapProcedure { BackupOffline, LoadOnline, RestoreOffline, BackupOnline };

// A store holding more folders than this ("shared" counted) is complete.
inline constexpr int COMPLETE_STORE_ABOVE = 390;
// Backups of the online store the player may ask for in one load.
inline constexpr int ONLINE_BACKUP_ATTEMPTS = 4;

struct SwapTextRow {
    int row;                      // 1..4, for reports
    SwapProcedure procedure;
    std::string_view name;        // the procedure, for reports
    std::string_view notice;      // shown before the walk
    std::string_view logBefore;   // empty: none
    // "{N}" stands for the number of folders of the store; empty: none.
    std::string_view logSuccess;
    std::string_view failureBox;  // the message box when the walk fails
    std::string_view failureLog;  // empty: none
    bool noticeDownBeforeBox;     // false: the notice goes after the box
};
extern const std::array<SwapTextRow, 4> SWAP_TEXT_ROWS;
const SwapTextRow& swapTextRow(SwapProcedure procedure);

// The loading of the online set's own texts.
inline constexpr std::string_view ONLINE_STORE_QUESTION =
    "No Online Craft Config Store Found!: Do you Want to Backup Current Aircraft Configs to Online Storage Area? If "
    "No - QEL default will be used online!";
inline constexpr std::string_view DEFAULT_STORE_NOTICE = "Loading Online Aircraft Configs from QEL Default Store...";
inline constexpr std::string_view DEFAULT_STORE_LOG =
    "--Auto MP Swap is selected, MP Starting: Attempting to Load from QELDefault store";
inline constexpr std::string_view DEFAULT_STORE_SUCCESS =
    "**Auto MP Swap is selected, MP Starting: {N} Aircraft Loaded successfully from QELDefault store";

// Copies every aircraft's configuration files into the offline store. False
// when the copy stopped (the player has been told); on success the notice
// stays up for the load that follows.
bool BackupCraftConfigsOffline(AppContext& context);
// Copies the online store over the aircraft folders; while the store is not
// complete the player may have the current configurations backed up as the
// online set (and loaded again, four times at most) or take the add-on's
// default set. A failure is told and the flight goes on with what the
// aircraft folders hold.
void LoadOnlineCraftConfigs(AppContext& context);
// Copies the offline store back over the aircraft folders; on success the
// notice stays up for the period set-up that follows.
void RestoreOfflineCraftConfigs(AppContext& context);
// Copies every aircraft's configuration files into the online store.
void BackupCraftConfigsOnline(AppContext& context);

// The multiplayer launch's two ends of the swap, by the options "Auto MP
// Control" (GMPSwap) and "Always Backup Offline" (GBackupOfflineOnSwap).
// SwapInOnlineCraftConfigs answers whether the aircraft folders were touched;
// only then does SwapOutOnlineCraftConfigs put the offline set back. A
// failed offline backup loads nothing: the player's own set is kept, not
// overwritten by an online set that no backup could undo.
bool SwapInOnlineCraftConfigs(AppContext& context);
void SwapOutOnlineCraftConfigs(AppContext& context, bool swappedIn);

// The texts of a row with its folder count put in.
std::string withFolderCount(std::string_view text, int folders);

} // namespace qel
