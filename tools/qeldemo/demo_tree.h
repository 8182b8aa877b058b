#pragma once
// Copies the plain demo sources into an install tree the way Windows would
// hold them: text files in Windows-1252 with CRLF line ends.

#include <filesystem>
#include <functional>
#include <string>

namespace qel::demo {

// True for the file kinds the program reads as text.
bool isTextFile(const std::filesystem::path& file);

// Whether a file, by its path below the tree's root, is left as a user's
// play left it: `targetExists` whether the build already holds it,
// `userHasPilots` whether its pilots folder holds a dossier. The careers
// (dossiers, logs, claims, CFS3's pilot list and selections) come from the
// demo only while no pilot exists, all together, so a kept career is never
// mixed with a demo one; CFS3's overrides are written only when absent.
bool leftAsTheUserHasIt(const std::filesystem::path& relative, bool targetExists, bool userHasPilots);

// True when `pilotsFolder` holds a pilot's dossier ("Pilot<N>Dossier.txt").
bool hasPilotDossier(const std::filesystem::path& pilotsFolder);

// Copies every file below `from` into `to`, converting text files from UTF-8
// and LF to Windows-1252 and CRLF; a file that `leave` accepts (its path
// below `from`, whether `to` already has it) is not copied. Returns the
// number of files written, or -1 with `error` set.
using LeaveFile = std::function<bool(const std::filesystem::path& relative, bool targetExists)>;
int copyTree(const std::filesystem::path& from, const std::filesystem::path& to, std::string& error,
             const LeaveFile& leave = nullptr);

} // namespace qel::demo
