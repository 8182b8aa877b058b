#pragma once
// Where the maker's patcher library cannot run (every system but Windows),
// this does the library's part of a flight: it starts our flight stand-in
// program in the simulator's place, as the library starts the simulator, and
// waits for it. The stand-in reads the "Patch" section and the simulator's
// files itself, so it gets only where they are; its reply file becomes the
// reply buffer.

#include "platform/patcher_library.h"

#include <filesystem>
#include <functional>
#include <string>

namespace qel {

class ProcessRunner;

// What the stand-in must be told that the real library finds by itself.
struct FlightStandInPlaces {
    std::filesystem::path settingsFile;  // the settings store holding the "Patch" section
    std::string userFolder;              // the simulator's per-user folder of the add-on
};

class PatcherStandIn : public PatcherLibrary {
public:
    // `places` is asked at every call: the user folder is known only after the start-up.
    PatcherStandIn(ProcessRunner& runner, std::filesystem::path program,
                   std::function<FlightStandInPlaces()> places);

    // Not loaded when the program is not there; a failure reply when it could
    // not be started or ended without a reply file.
    PatcherReply callPatcher(int bufferSize) override;

    const std::filesystem::path& program() const { return m_program; }

private:
    ProcessRunner& m_runner;
    std::filesystem::path m_program;
    std::function<FlightStandInPlaces()> m_places;
};

// The name the flight stand-in program has beside the program.
#ifdef _WIN32
inline constexpr const char* FLIGHT_STANDIN_NAME = "qelflight.exe";
#else
inline constexpr const char* FLIGHT_STANDIN_NAME = "qelflight";
#endif

} // namespace qel
