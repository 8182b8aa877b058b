/*
 * Hands commands to the shell's ShellAndWait in two ways: one returns the result to the caller,
 * the other keeps it and shows a box when the start failed.
 */
#include "process_wait.h"

#include "platform/clock.h"
#include "platform/process.h"
#include "platform/ui.h"
#include "shell/shell_and_wait.h"

#include <string>
#include <system_error>

namespace qel {

std::int32_t ScreenShellAndWait(ProcessRunner& runner, std::string_view JobToDo, std::int32_t ExecMode,
                                std::int32_t TimeOut) {
    // Any negative limit becomes -1, so -5 also waits without end; 0 and above pass unchanged.
    return ShellAndWait(runner, JobToDo, ExecMode, TimeOut < 0 ? -1 : TimeOut);
}

void RunAndWait(ProcessRunner& runner, Ui& ui, Clock& clock, std::string_view commandLine, std::int32_t windowStyle) {
    // The window system is served once before the wait, which then blocks.
    clock.processEvents();
    const std::int32_t result = ShellAndWait(runner, commandLine, windowStyle, -1);
    // A failed start is the base plus the error number, so subtracting the base recovers it.
    const std::int32_t error = result - ProcessRunner::START_FAILED_BASE;
    if (result < 0 && error > 0) {
        ui.messageBox("Error starting task " + std::string(commandLine) + "\r\n" +
                          std::generic_category().message(error),
                      BoxButtons::Ok, BoxIcon::Exclamation, "Error");
    }
}

} // namespace qel
