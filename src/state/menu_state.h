#pragma once
// Shared variables that the main menu's entries and the first-time
// installation read and set on their way into the other parts.

#include <string>

namespace qel {

struct MenuState {
    bool GInstallFailed = false;     // the first-time installation failed
    bool GMPExeError = false;        // CFS3MP.exe could not be made: multiplayer starts CFS3.exe
    bool GCampaignEntry = false;     // the campaign office plays its film and status page when next prepared
    bool GCampaignStarted = false;   // the active pilot's campaign has begun (settings key)
    bool GPilotUnavailable = false;  // the dossier is missing, or the pilot is dead or captured
    bool GCFS3PilotMissing = false;  // the active pilot has no entry in CFS3's pilot file
    std::string GPilotStatsMode;     // the Pilot Dossiers screen's mode word ("maintain" from the menu)

    // Copies of the player's aircraft (GPlayerAircraft, GPlayerAircraftName,
    // squadron_state.h) that the quick-combat screens restore when they close.
    std::string GSavedAircraft;
    std::string GSavedAircraftName;
    bool GPlayerSkinSwapped = false;  // a chosen skin replaces a CFS3 texture
    bool GEnemySkinSwapped = false;
    int GQCNumWingmen = 0;            // wingmen of a quick-combat flight, 16-bit
};

} // namespace qel
