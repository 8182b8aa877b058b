#pragma once
// The demo's settings store starts as the add-on's installer leaves it: the
// add-on marked installed, so that the first start runs the first-time
// installation. Later builds keep whatever the player has set since.

#include <filesystem>
#include <string>

namespace qel::demo {

// Writes "GQEL3Installed" = "True" into a new settings file at `settingsFile`.
// Returns 1 when written, 0 when the file already exists (left alone), -1
// with `error` set when it cannot be written.
int writeInstallerSettings(const std::filesystem::path& settingsFile, std::string& error);

} // namespace qel::demo
