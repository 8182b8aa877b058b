#pragma once
// The two small staging services the start-up and "Leave" need: the copy of
// CFS3.exe that multiplayer flights start, and the removal of the file a
// flight's staging leaves in CFS3's folders.

#include <string>

namespace qel {

struct AppContext;
struct SharedState;

// Makes GMPExePath from GFileToPatch unless it exists, appending one line to
// `summary`. A failed copy is told to the player, sets GMPExeError and is not
// fatal: multiplayer then starts CFS3.exe itself.
void MakeCFS3MPexe(AppContext& context, std::string& summary);

// Deletes "help\helpers\types\StableMedia.xml" below the install root; a
// missing file or any error is ignored.
void FileClean(const SharedState& state);

} // namespace qel
