#pragma once
// The simulator's screens around a flight differ with the kind of flight:
// before a launch the dialog set of the flight mode is copied into CFS3's
// folders, and a dialogue file the add-on keeps enciphered is staged in clear
// for the flight. After the flight, at the program's exit and at its start
// the clear copy is removed again, so it exists only while a flight is on.

#include <string_view>

namespace qel {

struct AppContext;
struct SharedState;

// Copies the dialog set of `mode` ("QC", "Campaign" or "Multiplayer", exact
// case; any other mode copies none) and stages the deciphered dialogue file.
// A missing set or dialogue file is told and stages nothing further, without
// a flag. A dialogue file that cannot be read or deciphered whole, or whose
// staged copy cannot be written, is not staged at all: a "!!" line, the
// message and GDataFileError.
void FileSetup(AppContext& ctx, std::string_view mode);

// Deletes the staged dialogue file below the install root; a missing file or
// any error is ignored.
void FileClean(const SharedState& state);

} // namespace qel
