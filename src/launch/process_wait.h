#pragma once
// Starting an outside program and waiting for its end, as four screens carry
// it (the quick-combat screens twice). Nothing calls these today: the
// simulator starts through the patcher library. They stay for the screens'
// interfaces, on the shell's ShellAndWait and the process service, so a
// command line is never read by a shell.

#include <cstdint>
#include <string_view>

namespace qel {

class Clock;
class ProcessRunner;
class Ui;

// The screens' ShellAndWait: the shell's, with a missing TimeOut waiting
// without a limit, so it returns 0 only once the program has ended.
std::int32_t ScreenShellAndWait(ProcessRunner& runner, std::string_view JobToDo, std::int32_t ExecMode = 0,
                                std::int32_t TimeOut = -1);

// Starts `commandLine` with the window style `windowStyle` and waits for its
// end without a limit. A start that fails shows "Error starting task " with
// the command line and the error's description, and returns.
void RunAndWait(ProcessRunner& runner, Ui& ui, Clock& clock, std::string_view commandLine, std::int32_t windowStyle);

} // namespace qel
