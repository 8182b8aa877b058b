#pragma once

#include "process.h"

namespace qel {

// QProcess with an argument list; nothing goes through a shell.
// On Windows runAndWait hands the window style to the started program; on
// Linux the style has no meaning and is ignored.
class QtProcessRunner : public ProcessRunner {
public:
    bool startDetached(const std::string& program, const std::vector<std::string>& args, WindowShow show) override;
    SimulatorStart startSimulatorProgram(const std::string& program, const std::vector<std::string>& args,
                                         const std::string& folder, WindowShow show) override;
    int runAndWait(const std::string& program, const std::vector<std::string>& args, WindowShow show,
                   int timeoutMs) override;
};

} // namespace qel
