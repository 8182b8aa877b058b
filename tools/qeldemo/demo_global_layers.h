#pragma once
// The global layer of every war period of the demo's source folder
// ("Period\<period>\global_layer\"): the object, library and table files the
// program copies into CFS3's "global_layer" folder, and a note of another
// kind that it must leave behind.

#include <filesystem>
#include <string>

namespace qel::demo {

// Writes the layers below `sourceRoot` and creates the install's empty
// "global_layer" folder below `installRoot`. Returns the number of files
// written, or -1 with `error` set.
int writeGlobalLayers(const std::filesystem::path& sourceRoot, const std::filesystem::path& installRoot,
                      std::string& error);

} // namespace qel::demo
