/*
 * Holds the fixed texts of the Workshops commands and looks a row up by its command. The lookup
 * uses the enumerator's value as the index and does not search, so table and enumeration have to
 * keep the same order.
 */
#include "staging/workshops_command_table.h"

#include <cstddef>

namespace qel {

namespace {
using W = WorkshopsCommand;
} // namespace

// A new command needs its row at the same position as its enumerator, and the array size in both
// files raised. A surplus row does not compile, but a missing one would silently leave an empty
// row at the end.
const std::array<WorkshopsCommandRow, 9> WORKSHOPS_COMMANDS{{
    // row command                          name                             caption                 tool tip
    {1, W::ConfigCFS3,                      "ConfigCFS3",                    "Graphics Config",
        "QEL Simulation Configuration Application - Set Screen Res and Detail Sliders"},
    {2, W::Label23,                         "Label23",
        "Setup the Sim Display Resolution, AA and graphical Detail Sliders: Press Button", ""},
    {3, W::Defaults,                        "Defaults",                      "Set  to Defaults",     "Set all QEL Workshop settings to Default values"},
    {4, W::ManInstall,                      "ManInstall",                    "Reset/Install QEL",
        "Manually resets QEL - use this if QEL fails to initialise after first install"},
    {5, W::ResetUisel,                      "ResetUisel",                    "Reset 'CFS3' Files",
        "Resets some critical CFS3/QEL interface files that sometimes get corrupted (CFS3 Issue)"},
    {6, W::PilotClear,                      "PilotClear",                    "Delete All Pilots",    "Deletes all your pilots ever created"},
    {7, W::BackupOffline,                   "BackupOffline",                 "Backup As Offline",    "Backup all current craft configs to Offline store"},
    {8, W::BackupOnline,                    "BackupOnline",                  "Backup As Online",     "Backup all current craft configs to Online store"},
    {9, W::RestoreQELDefaultCraftConfigs,   "RestoreQELDefaultCraftConfigs", "Restore QEL  Default", "Restores Current Craft Configs to QEL latest standard"},
}};

const WorkshopsCommandRow& commandRow(WorkshopsCommand command) {
    // Enumerators count from 0 and `row` from 1: W::Defaults has the value 2 and finds the row
    // numbered 3. The index is not checked, so `command` must be one of the enumerators.
    return WORKSHOPS_COMMANDS[static_cast<std::size_t>(command)];
}

} // namespace qel
