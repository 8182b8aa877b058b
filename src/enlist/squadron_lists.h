#pragma once
// The roles and squadrons a nation can enlist in, from its squadron list
// files "<nation><role>Squadrons.txt".

#include <array>
#include <string_view>

namespace qel {

struct AppContext;
class ListSink;
class TextSink;

// The roles in the order the role list shows them.
inline constexpr std::array<std::string_view, 3> ENLIST_ROLES{"Fighter", "Bomber", "HomeDefence"};

// Empties `ServiceList` and lists each role of GPlayerNation whose list
// counts more than 0 squadrons. A list that cannot be read shows two boxes
// and ends the listing there; no flag is set.
void LoadRoles(AppContext& ctx, ListSink& ServiceList);

// The first squadron of GPlayerNation's GSquadronRole list becomes
// GPlayerSquadron and the caption of `CurrentSquadron`; an empty list shows
// "None In This Phase" and leaves GPlayerSquadron empty. A list that cannot
// be read shows two boxes; what was taken before the failure stays.
void LoadSquadronList(AppContext& ctx, TextSink& CurrentSquadron);

} // namespace qel
