#pragma once
// Shared variables written by the application shell: folders, start-up and
// answer flags. Later work adds its own variables here, never a second copy.

#include <string>

namespace qel {

struct ShellState {
    // Folders, set once at start-up. Texts as the program builds them: a folder
    // from the registry with "\"-parts appended (WinPath resolves them).
    std::string GInstallDir;        // install root, ends with "\"
    std::string GCampaignDataDir;   // GInstallDir + "Campaigns\CampaignData\"
    std::string GUserDataDir;       // CFS3's per-user folder of the add-on, no trailing "\"
    std::string GScenerySourceDir;  // the "ZU1Rezirav" folder beside the install folder
    std::string GFileToPatch;       // GInstallDir + "CFS3.exe"
    std::string GMPExePath;         // GInstallDir + "CFS3MP.exe"

    // Base text of the data-file keys; never logged, shown or written.
    std::string GKeyBase;

    // Flow and error flags, set where the failure or mode arises, tested by the caller.
    bool GInitialising = false;
    bool GStartupFailed = false;
    bool GFlightBusy = false;
    bool GSingleMissionMode = false;
    bool GCFS3QCMode = false;

    // Answer flags of the dialog pages: the caller clears them, shows the page and polls.
    bool GResponseYes = false;
    bool GResponseNo = false;
    bool GPageClosed = false;
    bool GPageAccepted = false;
    std::string GPageTitle;  // the information page's heading, prepared by its caller

    // The campaign date has reached the armistice: campaign steps refuse to run.
    bool GWarOver = false;
    // Default aircraft of quick combat, by the side of the active pilot.
    std::string GEnemyCraft;           // display name of the enemy aircraft offered
    std::string GQCEnemyBomberModel;   // CFS3 aircraft name of the enemy bomber
    std::string GQCBomberEscortModel;  // CFS3 aircraft name of the own side's escort fighter
    // Appended to the aircraft type of every AI unit of a mission; empty from start-up.
    std::string GAISuffix;
};

} // namespace qel
