#pragma once
// A British squadron posted to England rests there from the front: the
// office's status page and the day's intelligence tell of the rest instead
// of the battle and the air war, and the office plays no ambience.

#include <string_view>

namespace qel {

struct SharedState;

bool isRestingInEngland(const SharedState& s);

inline constexpr std::string_view ENGLAND_REST_TEXT =
    " We are currently enjoying a well deserved break back in ol' blighty."
    " We now have a chance to freshen up our tactics, fly routine patrols and repair our battered craft.";

} // namespace qel
