#pragma once
// The parts of CFS3's tree that the installation and the Workshops repair
// commands work on, written by the project: the terrain caches the
// installation deletes, the pristine user selections a CFS3 reset copies, and
// the aircraft-configuration stores of the source folder, the standard one
// filled with the demo aircraft's configurations. The configurator's batch
// files, its placeholder program and the other "Default" files are plain
// sources in demo/install.

#include <filesystem>
#include <string>

namespace qel::demo {

// Run after the aircraft folders are written. Returns the number of files
// written, or -1 with `error` set.
int writeSimulatorStandIns(const std::filesystem::path& sourceRoot, const std::filesystem::path& installRoot,
                           std::string& error);

} // namespace qel::demo
