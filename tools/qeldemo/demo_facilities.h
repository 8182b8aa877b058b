#pragma once
// The airfield facility templates of the demo's source folder, one set per
// war period, terrain detail and time of day, and the facility files in the
// install that the staging replaces before a flight. They are written here
// rather than kept twelve times over: each set differs only in its detail.

#include <filesystem>
#include <string>
#include <vector>

namespace qel::demo {

// The template sets below "Facilities\", e.g. "1917+Low\Night".
std::vector<std::string> facilitySetNames();

// Writes every set's fields below `sourceRoot` and the fields CFS3 already
// has below `installRoot`. Returns the number of files written, or -1 with
// `error` set.
int writeDemoFacilities(const std::filesystem::path& sourceRoot, const std::filesystem::path& installRoot,
                        std::string& error);

} // namespace qel::demo
