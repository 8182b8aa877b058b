#pragma once
// The files a new pilot starts with: his 91-line dossier, with the squadron
// roster generated for him, an empty flight log and an empty claims register,
// under the number his CFS3 block was given.

#include <string_view>

namespace qel {

struct AppContext;

// Generates the roster and writes pilot `pilotId`'s dossier, log and claims
// from the enlistment's globals and `biography` (its line breaks become
// blanks: the dossier holds it on one line). Files of that number are
// replaced. False, after the player has been told, when the roster cannot
// be generated or a file cannot be written; none of the three files is then
// left behind.
bool CreateDossierFiles(AppContext& ctx, int pilotId, std::string_view biography);

} // namespace qel
