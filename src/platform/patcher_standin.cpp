#include "patcher_standin.h"

#include "platform/process.h"
#include "platform/text_file.h"
#include "platform/win_path.h"

#include <chrono>
#include <system_error>

namespace qel {

namespace {

// A reply file of this call alone: flights never overlap, and the clock's
// nanoseconds differ between two calls.
std::filesystem::path replyFilePath() {
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    std::error_code error;
    std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error) folder = ".";
    return folder / ("qelflight-reply-" + std::to_string(stamp) + ".txt");
}

PatcherReply bufferReply(std::string text, int bufferSize) {
    PatcherReply reply;
    reply.loaded = true;
    text.resize(static_cast<size_t>(bufferSize), '\0');
    reply.buffer = std::move(text);
    return reply;
}

} // namespace

PatcherStandIn::PatcherStandIn(ProcessRunner& runner, std::filesystem::path program,
                               std::function<FlightStandInPlaces()> places)
    : m_runner(runner), m_program(std::move(program)), m_places(std::move(places)) {}

PatcherReply PatcherStandIn::callPatcher(int bufferSize) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(m_program, error)) {
        PatcherReply reply;
        reply.loadProblem = "the flight stand-in " + m_program.string() + " was not found";
        return reply;
    }
    const FlightStandInPlaces places = m_places();
    const std::filesystem::path replyFile = replyFilePath();
    std::filesystem::remove(replyFile, error);
    // The user folder is the program's own path text, "\"-parts appended to
    // the folder the start-up found: the stand-in is given it as one path.
    const int wait = m_runner.runAndWait(m_program.string(),
                                         {"--settings", places.settingsFile.string(), "--user-folder",
                                          WinPath::uniform(places.userFolder), "--reply-file", replyFile.string()},
                                         WindowShow::Normal, -1);
    if (wait != ProcessRunner::WAIT_ENDED) {
        std::filesystem::remove(replyFile, error);
        return bufferReply("The flight stand-in could not be started: " + m_program.string(), bufferSize);
    }
    std::optional<std::string> text = readFileBytes(replyFile);
    std::filesystem::remove(replyFile, error);
    if (!text) return bufferReply("The flight stand-in ended without a reply", bufferSize);
    // The reply file holds the library's reply as it would stand in the buffer: empty for success.
    return bufferReply(std::move(*text), bufferSize);
}

} // namespace qel
