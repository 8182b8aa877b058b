#pragma once
// The markings of the computer-flown flights: right after a flight builder
// has closed a flight of another friendly squadron, the squadron's skin file
// is copied from the campaign data's "Skins\" folder over the texture of the
// CFS3 variant that flight flies. The texture as installed is kept once, as
// "default_t.dds" beside it. Nothing here changes the mission or stops it:
// a skin that cannot be put on leaves the aircraft in what it wore.

#include <span>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;

// One row of the texture stem table: a variant that contains `contains`
// (and `alsoContains`, and not `lacks`, when given) has its texture named
// after `stem`. The extra tests always ignore case. Every
// row that matches replaces the stem, so a later match wins.
struct FlightTextureStemRule {
    int row;
    std::string_view contains;
    std::string_view alsoContains;
    std::string_view lacks;
    std::string_view stem;
    bool caseSensitive;
};
std::span<const FlightTextureStemRule> flightTextureStemRules();

// The texture stem of a squadron variant: its own name unless a row matches.
std::string flightTextureStem(std::string_view variant);

// The texture's name without "_t.dds": the stem followed by the variant's
// last four characters ("_SQ2"), unless the stem already holds them.
std::string flightTextureName(std::string_view variant);

// The skin of the friendly squadron whose flight was just written
// (GFlightCraftVariant, GFlightSkinType, GFlightUnitName, GFriendlySquadron,
// GFlightDefaultSkin). Sets GSkinYear; logs what it copied or why it could
// not; shows the failure only with GShowNonCriticalErrors.
void InstallFriendlySquadronSkin(AppContext& ctx);

} // namespace qel
