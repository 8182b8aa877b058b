#pragma once
// Starting outside programs: always a program and an argument list, never a shell.

#include <string>
#include <vector>

namespace qel {

enum class WindowShow { Hidden, Normal, Minimised };

// How a start of one of the simulator's own programs went.
enum class SimulatorStart {
    Started,
    Recorded,  // the program is there but cannot run on this system: nothing was started
    Failed,
};

class ProcessRunner {
public:
    virtual ~ProcessRunner() = default;

    // Starts and does not wait. False when the program could not be started.
    virtual bool startDetached(const std::string& program, const std::vector<std::string>& args,
                               WindowShow show) = 0;

    // Starts one of the simulator's Windows programs (its configurator) in
    // `folder`, as its own batch files would, and does not wait. Outside
    // Windows such a program cannot run: when its file is there the start is
    // only recorded, and the caller notes it.
    virtual SimulatorStart startSimulatorProgram(const std::string& program, const std::vector<std::string>& args,
                                                 const std::string& folder, WindowShow show) = 0;

    static constexpr int WAIT_ENDED = 0;
    static constexpr int WAIT_TIMEOUT = 258;
    static constexpr int WAIT_FAILED = -1;
    // Returned, plus the start failure's error number, when nothing was started.
    static constexpr int START_FAILED_BASE = static_cast<int>(0x80040000u);

    // Starts and waits at most `timeoutMs` (-1: without a limit). Returns
    // WAIT_ENDED, WAIT_TIMEOUT (the program keeps running) or START_FAILED_BASE + error.
    virtual int runAndWait(const std::string& program, const std::vector<std::string>& args, WindowShow show,
                           int timeoutMs) = 0;
};

} // namespace qel
