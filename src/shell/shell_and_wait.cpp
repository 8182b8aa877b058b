#include "shell_and_wait.h"

#include "platform/process.h"
#include "platform/win_path.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace qel {

namespace {

WindowShow showFor(std::int32_t execMode) {
    switch (execMode) {
    case execmode::HIDE: return WindowShow::Hidden;
    case execmode::MINIMIZED_FOCUS:
    case execmode::MINIMIZED_NO_FOCUS: return WindowShow::Minimised;
    // The process layer has no maximised start; a normal window is the nearest.
    default: return WindowShow::Normal;
    }
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

} // namespace

std::vector<std::string> splitCommandLine(std::string_view line) {
    std::vector<std::string> words;
    size_t i = 0;
    while (true) {
        while (i < line.size() && isBlank(line[i])) ++i;
        if (i >= line.size()) break;
        std::string word;
        bool quoted = false;
        while (i < line.size() && (quoted || !isBlank(line[i]))) {
            if (line[i] == '\\') {
                size_t slashes = 0;
                while (i < line.size() && line[i] == '\\') ++slashes, ++i;
                if (i < line.size() && line[i] == '"') {
                    word.append(slashes / 2, '\\');
                    if (slashes % 2 == 1) {
                        word += '"';
                        ++i;
                    }
                } else {
                    word.append(slashes, '\\');
                }
                continue;
            }
            if (line[i] == '"') {
                // A doubled quote inside quotes stands for one quote.
                if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
                    word += '"';
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                ++i;
                continue;
            }
            word += line[i++];
        }
        words.push_back(std::move(word));
    }
    return words;
}

std::int32_t ShellAndWait(ProcessRunner& runner, std::string_view JobToDo, std::int32_t ExecMode,
                          std::int32_t TimeOut) {
    std::vector<std::string> words = splitCommandLine(JobToDo);
    if (words.empty() || words.front().empty()) return ProcessRunner::START_FAILED_BASE + ENOENT;
    // A bare name is looked up on the search path as it is; only a name with
    // a folder is matched against the real folders.
    auto resolve = [](const std::string& name) {
        return name.find_first_of("\\/") != std::string::npos ? WinPath::native(name).string() : name;
    };
    // An unquoted program path may hold blanks ("...\Ostrevel Qelvane\x.bat"):
    // as on Windows, the shortest run of leading words naming a file is the program.
    size_t programWords = 1;
    if (JobToDo.find_first_not_of(" \t") != std::string_view::npos &&
        JobToDo[JobToDo.find_first_not_of(" \t")] != '"') {
        std::string candidate;
        for (size_t k = 0; k < words.size(); ++k) {
            candidate += (k ? " " : "") + words[k];
            std::error_code error;
            if (std::filesystem::is_regular_file(resolve(candidate), error)) {
                programWords = k + 1;
                break;
            }
        }
    }
    std::string program;
    for (size_t k = 0; k < programWords; ++k) program += (k ? " " : "") + words[k];
    program = resolve(program);
    words.erase(words.begin(), words.begin() + static_cast<std::ptrdiff_t>(programWords));
    return runner.runAndWait(program, words, showFor(ExecMode), TimeOut < 0 ? -1 : TimeOut);
}

} // namespace qel
