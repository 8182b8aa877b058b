#pragma once
// The three stores of aircraft configurations in the source folder's "SPMP":
// the player's own offline set, the set for online play and the add-on's
// standard set. Online play needs the same configurations on every computer,
// so the player's own are swapped out for a flight and back afterwards; the
// Workshops buttons fill and use the stores by hand.
//
// A store holds one folder per aircraft, named like the aircraft's folder
// under "aircraft", with copies of that folder's files whose names contain
// ".xdp", ".bdp" or ".txt". The folder "shared" (exactly so spelled) holds
// parts, not an aircraft, and is never stored or restored. Nothing is ever
// deleted: a store keeps files that have since left an aircraft folder.

#include <string>
#include <string_view>

namespace qel {

struct AppContext;
struct SharedState;

enum class CraftStore { OffLine, OnLine, QELDefault };

// "SPMP\OffLineCraft", "SPMP\OnLineCraft", "SPMP\QELDefault" below the source folder.
std::string craftStoreFolder(const SharedState& s, CraftStore store);

// True for a file of an aircraft's configuration (".xdp", ".bdp" or ".txt"
// anywhere in its name, in any case: "notes.txt.old" is one).
bool isCraftConfigFile(std::string_view name);

// The one copy between aircraft folders and a store: every configuration file
// of every aircraft folder of `fromFolder` but "shared" into the folder of the
// same name in `toFolder`, replacing files. With `createFolders` a missing
// aircraft folder is created there; without, it is an error. Stops at the
// first error with false; what was copied stays.
bool copyCraftConfigs(std::string_view fromFolder, std::string_view toFolder, bool createFolders);
// The same, telling how many folders `fromFolder` holds ("shared" among them):
// a store is known complete by that count. It is set once the folders are
// listed, so a copy that stops later still has it.
bool copyCraftConfigs(std::string_view fromFolder, std::string_view toFolder, bool createFolders, int& folderCount);

// The install's aircraft into a store; a store's aircraft into the install,
// whose aircraft folders must exist.
bool backupCraftConfigs(const SharedState& s, CraftStore store);
bool restoreCraftConfigs(const SharedState& s, CraftStore store);

// The buttons of "MP Aircraft Config": each asks first, shows its progress on
// the notice and ends with a notice held for two seconds; an error ends it
// with its message.
void BackupOffline_Click(AppContext& context);
void BackupOnline_Click(AppContext& context);
void RestoreQELDefaultCraftConfigs_Click(AppContext& context);

} // namespace qel
