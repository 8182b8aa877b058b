#pragma once
// The dialog sets of the demo's source folder, one per flight mode, with
// their outcome and common-screen pictures drawn here, the install's folders
// they are staged into, and the dialogue file enciphered from its plain
// source in demo/source/UI.

#include <filesystem>
#include <string>
#include <string_view>

namespace qel::demo {

// Writes "Dialogs\<mode>\" below `sourceRoot` for "QC", "Campaign" and
// "Multiplayer" and creates the destinations below `installRoot`. Returns
// the number of files written, or -1 with `error` set.
int writeDialogSets(const std::filesystem::path& sourceRoot, const std::filesystem::path& installRoot,
                    std::string& error);

// Enciphers "UI\MediaDialogue.xml" below `sourceRoot` in place, line by line
// with the dialogue's key. Returns 1, or -1 with `error` set.
int encipherDialogue(const std::filesystem::path& sourceRoot, std::string_view keyBase, std::string& error);

} // namespace qel::demo
