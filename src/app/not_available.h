#pragma once
// What a part that is not in this build tells the player, in one wording.

#include <string>
#include <string_view>

namespace qel {

struct AppContext;

// "<what> not available yet in this version of Qelvane."
std::string notAvailableText(std::string_view what);

// Tells the player and answers false, so a caller that needs the part stops.
bool tellNotAvailable(AppContext& context, std::string_view what);

} // namespace qel
