#pragma once
// Shared variables written by the staging of CFS3's files for a flight.

#include <string>

namespace qel {

struct StagingState {
    // The mission CFS3 is told to load: its path below the install root,
    // beginning with "\", and the name it is entered under. Kept until the
    // next flight's selection.
    std::string GMissionFilePath;
    std::string GMissionName;
};

} // namespace qel
