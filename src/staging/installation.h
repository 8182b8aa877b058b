#pragma once
// The installation of the add-on into CFS3's folders: the paths, the two
// batch files of CFS3's configurator, CFS3's per-user folder with its default
// files, the season and texture set folders, an empty terrain cache and a
// clean pilot state. The first start runs it; the Workshops buttons
// "Reset/Install QEL" and "Set  to Defaults" run it again. Beside it the
// copy of CFS3.exe that multiplayer flights start.

#include "shell/menu_view.h"

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct AppContext;
struct SharedState;

// What the installation reaches outside the staging.
class InstallationNeighbours {
public:
    virtual ~InstallationNeighbours() = default;

    // The Workshops settings read into the state (each absent key its
    // default) and saved from it. False when the store did not keep what was
    // written; the save has then told the player.
    virtual bool Get_Settings() = 0;
    virtual bool Save_Settings() = 0;
    // Both sections emptied and the defaults stored; never fails.
    virtual void Reset_Settings() = 0;
    virtual void setMenuEntriesVisible(std::span<const MenuLabel> entries, bool visible) = 0;
    // The campaign office unloaded (it stores its two keys) and loaded again unseen.
    virtual void reloadCampaignOffice() = 0;
    virtual void setWorkshopsPointerBusy(bool busy) = 0;
    // The main menu's orderly exit: after a failed installation from the
    // Workshops, as its fatal message announces.
    virtual void leaveProgram() = 0;
};

// The configurator's two batch files, "Config.bat" and "SilentConfig.bat".
enum class ConfiguratorRun { Normal, Silent };

// The three lines of a batch file for the install root `installDir` (with
// its trailing "\"): the drive, the change into the folder (quoted, since
// install roots hold blanks) and the configurator's call.
std::array<std::string, 3> configuratorBatchLines(std::string_view installDir, ConfiguratorRun run);

// Rewrites the batch file whole; it must exist already, since it comes with
// the add-on's files. A failure shows "Error Creating Config Bat file: " (or
// "Error Creating Silent Config Bat file: ") with its path, sets
// GInstallFailed and answers false.
bool Write_Config_Bat(AppContext& context);
bool Write_Silent_Config_Bat(AppContext& context);

// Starts CFS3's configurator in the install root, as "Config.bat" does
// (minimised; "-setupmode", hidden, for the silent run), and does not wait.
// A start this system cannot make is noted in the runtime log. False when
// the configurator could not be started.
bool startConfigurator(AppContext& context, ConfiguratorRun run);
inline bool Run_Config_Bat(AppContext& context) { return startConfigurator(context, ConfiguratorRun::Normal); }

// The season and texture set folders below "assets", in creation order.
extern const std::array<std::string_view, 19> ASSET_FOLDERS;

// Deletes CFS3's terrain caches, every "*.zx" file of "terrains",
// "terrains2" and "vector" in the install root, read-only ones too. A folder
// without them, or a file that stays, is no error.
void deleteTerrainCaches(const SharedState& s);

// Deletes every pilot's dossier, flight log and claims file in the campaign
// data folder's "Pilots"; every error is passed over. A claims file is never
// kept without its pilot: a new pilot of the same number would inherit it.
void deletePilotFiles(const SharedState& s);

// The installation. Failure is reported in GInstallFailed, after the fatal
// message; what was done before it stays done.
void Install_QEL(AppContext& context, InstallationNeighbours& neighbours);

// Makes GMPExePath ("CFS3MP.exe") from "CFS3.exe" of the install root unless
// it exists, appending one line to `summary`. A failed copy is told to the
// player, sets GMPExeError and is not fatal: multiplayer then starts CFS3.exe.
void MakeCFS3MPexe(AppContext& context, std::string& summary);

} // namespace qel
