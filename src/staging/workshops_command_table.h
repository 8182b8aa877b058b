#pragma once
// The Workshops screen's repair commands and aircraft-store buttons as the
// screen shows them: control name, caption and tool tip, blanks and all.

#include <array>
#include <string_view>

namespace qel {

enum class WorkshopsCommand {
    ConfigCFS3, Label23, Defaults, ManInstall, ResetUisel, PilotClear,
    BackupOffline, BackupOnline, RestoreQELDefaultCraftConfigs,
};

struct WorkshopsCommandRow {
    int row;                    // 1-based, in the order of WorkshopsCommand
    WorkshopsCommand command;
    std::string_view name;      // the control's name
    std::string_view caption;
    std::string_view toolTip;   // empty: none
};

extern const std::array<WorkshopsCommandRow, 9> WORKSHOPS_COMMANDS;
const WorkshopsCommandRow& commandRow(WorkshopsCommand command);

} // namespace qel
