#pragma once
// The copy of CFS3.exe that multiplayer flights start, made at start-up.

#include <string>

namespace qel {

struct AppContext;
struct SharedState;

// Makes GMPExePath from GFileToPatch unless it exists, appending one line to
// `summary`. A failed copy is told to the player, sets GMPExeError and is not
// fatal: multiplayer then starts CFS3.exe itself.
void MakeCFS3MPexe(AppContext& context, std::string& summary);

} // namespace qel
