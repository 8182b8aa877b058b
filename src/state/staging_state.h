#pragma once
// Shared variables written by the simulator file staging.

#include <string>
#include <vector>

namespace qel {

struct StagingState {
    // The mission CFS3 is told to load: its path below the install root,
    // beginning with "\", and the name it is entered under. Kept until the
    // next flight's selection.
    std::string GMissionFilePath;
    std::string GMissionName;

    // The spawnable aircraft list being built (0..100): element 0 the count
    // text once the list is written, 1..N the variant names. After a whole
    // run it holds the last nation's list; elements past it keep older names.
    std::vector<std::string> GSpawnableCraft = std::vector<std::string>(101);
};

} // namespace qel
