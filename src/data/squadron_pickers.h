#pragma once
// Picks one squadron at random for a flight being generated, leaving its file
// name in GFriendlySquadron or GEnemySquadron. The list pickers draw from the
// sector lists; the file pickers from a nation's whole squadron list file.
// None of them reseeds the random generator.

#include <string>

namespace qel {

struct AppContext;

// role: "Fighter" or "Bomber"; anything else empties the result and reports.
void PickFriendlySquadron(AppContext& ctx, const std::string& role);
void PickEnemySquadron(AppContext& ctx, const std::string& role);

// role: the middle part of the list file's name. On a failure the result is
// left as it was.
void PickFriendlySquadronFromFile(AppContext& ctx, const std::string& role);
void PickEnemySquadronFromFile(AppContext& ctx, const std::string& role);

} // namespace qel
