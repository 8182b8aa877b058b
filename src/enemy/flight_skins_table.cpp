/*
 * Keeps the fixed data of the flight skin installers and the functions that lead to it. One table
 * turns a variant name into a texture stem, the other gives each installer its shared state
 * members and log texts as plain columns. A named entry point picks one installer row and passes
 * it with the context to installFlightSkin, which does the work. Both tables are constant, so the
 * spans and references handed out stay valid for the whole run.
 */
#include "enemy/flight_skins.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace qel {

namespace {

using A = SkinRuleAlso;
using S = SharedState;

// "Nieuport 17" holds a blank, as the variant names do. Row 19 alone compares
// case: "re" in small letters is part of many other names.
constexpr std::array<SkinNameRule, 19> FLIGHT_STEM_RULES{{
    { 1, "Camel",             A::None,      "",            "camel",             false},
    { 2, "Tripe",             A::NameLacks, "2G",          "qel_tripe",         false},
    { 3, "Tripe",             A::NameHas,   "2G",          "Sopwith_Tripe_2G",  false},
    { 4, "Pup",               A::None,      "",            "qel_Pup",           false},
    { 5, "Strutter_b1",       A::None,      "",            "Strutter_b1",       false},
    { 6, "Strutter",          A::NameLacks, "Strutter_b1", "Strutter",          false},
    { 7, "Nieuport_N11",      A::None,      "",            "NieuportN11",       false},
    { 8, "Nieuport_N16",      A::None,      "",            "NieuportN16",       false},
    { 9, "Nieuport 17",       A::None,      "",            "Nieuport17",        false},
    {10, "Nieuport 17_lewis", A::None,      "",            "Nieuport17_Lewis",  false},
    {11, "DH2",               A::NameLacks, "mid",         "DH2",               false},
    {12, "DH2_m16",           A::None,      "",            "DH2_mid16",         false},
    {13, "Bris_Scout_A",      A::None,      "",            "brist_scout_A",     false},
    {14, "Fokker_EIII",       A::None,      "",            "FokkerEIII",        false},
    {15, "Spad13",            A::None,      "",            "qel_Spad13",        false},
    {16, "SpadVII",           A::None,      "",            "qel_SpadVII",       false},
    {17, "Se5a-viper",        A::None,      "",            "Se5v",              false},
    {18, "Se5a",              A::NameLacks, "Se5a-viper",  "Se5a",              false},
    {19, "Re",                A::None,      "",            "Re",                true },
}};

// Ends on an open bracket because the routine adds the variant and ")" itself. For the friendly
// squadron row a failure reads "Friendly Squad Skin File could not be found: " + skin + ", to be
// copied to " + target + this text + variant + ")".
constexpr std::string_view INSTEAD = ", the default aircraft skin will be used instead! (";
// Differs from INSTEAD only in the blank before the comma. The friendly ace row uses it, while the
// enemy squadron row spells out a third form without a comma, so the texts cannot be merged
// without changing log lines.
constexpr std::string_view SPACED_INSTEAD = " , the default aircraft skin will be used instead! (";

// The enemy aces' names are held as the aces reader fills them: the first
// name in GEnemyAceLastNames, the last in GEnemyAceSkills.
const std::array<SkinInstallerColumns, 4> SKIN_INSTALLERS{{
    {"InstallFriendlySquadronSkin", SkinFlight::Squadron, &S::GPlayerNation, &S::GFlightCraftVariant, nullptr,
     &S::GFlightSkinType, &S::GFriendlySquadron, &S::GFlightUnitName, &S::GFlightDefaultSkin,
     nullptr, nullptr, nullptr, nullptr, false, {4, "Qel_Pup"},
     "Friendly Squad Skin Copied: ", " To ", "", "", "",
     "Friendly Squad Skin File could not be found: ", ", to be copied to ", INSTEAD,
     "Non critical Friendly Flight Skin File Error, ", false},
    {"InstallEnemySquadronSkin", SkinFlight::Squadron, &S::GEnemyCountry, &S::GEnemyCraftVariant, nullptr,
     &S::GEnemySquadronSkinType, &S::GEnemySquadron, &S::GEnemySquadronUnitName, &S::GEnemySquadronDefaultSkin,
     nullptr, nullptr, nullptr, nullptr, false, {},
     "Enemy Squad Skin Copied: ", " To ", "", "", "",
     "File Error: Enemy Squad Skin File could not be found: ", ", to be copied to ",
     " the default aircraft skin will be used instead! (",
     "Non critical Enemy Flight Skin File Error, ", false},
    {"InstallFriendlyAceSkin", SkinFlight::Aces, &S::GPlayerNation, nullptr, &S::GSquadAceCraft,
     &S::GSquadAceSkin, &S::GPlayerSquadron, &S::GSquadronUnitName, nullptr,
     &S::GNumAcesOnDuty, &S::GDutyAceFirstNames, &S::GDutyAceLastNames, &S::AceCraftFallback, false, {},
     "Friendly Ace Skin Copied:", " to craft: ",
     "Friendly Ace Skin File could not be found: ",
     "Friendly Ace matching Squadron Skin File has been found: ",
     "Friendly Ace matching Squadron Skin File could not be found: ",
     "File Error: Friendly Ace Skin File could not be found: ", "", SPACED_INSTEAD,
     "Non critical Friendly Ace Pilot Skin File Error, ", true},
    {"InstallEnemyAceSkin", SkinFlight::Aces, &S::GEnemyCountry, nullptr, &S::GEnemyAceCraft,
     &S::GEnemyAceSkin, &S::GEnemySquadron, &S::GEnemySquadronUnitName, nullptr,
     &S::GEnemyFlightAceCount, &S::GEnemyAceLastNames, &S::GEnemyAceSkills, nullptr, true, {},
     "Enemy Ace Skin Copied: ", " to craft: ",
     "Enemy Ace Skin File could not be found: ",
     "Enemy Ace matching Squadron Skin File has been found: ",
     "Enemy Ace matching Squadron Skin File could not be found: ",
     " Enemy Ace Skin File could not be found: ", "", INSTEAD,
     "Non critical Enemy Ace Pilot Skin File Error, ", true},
}};

} // namespace

// Row order is part of the result, since a later match replaces an earlier one. A variant with
// "Nieuport 17_lewis" in it also holds row 9's "Nieuport 17", and row 10 wins only because it
// stands below. "DH2_m16" likewise passes row 11, as it lacks "mid", and is then put right by row
// 12. Row numbers matter too: the friendly squadron installer names row 4 to swap "qel_Pup" for
// "Qel_Pup".
std::span<const SkinNameRule> flightSkinStemRules() { return FLIGHT_STEM_RULES; }

// The rows come in table order, both squadron installers before both ace installers, which is not
// the order in which the header declares the entry points.
std::span<const SkinInstallerColumns> skinInstallers() { return SKIN_INSTALLERS; }

// Finds a row by its exact, case-sensitive name, for callers that hold the installer's name and
// not its position.
const SkinInstallerColumns& skinInstaller(std::string_view name) {
    const auto it = std::find_if(SKIN_INSTALLERS.begin(), SKIN_INSTALLERS.end(),
                                 [name](const SkinInstallerColumns& c) { return c.name == name; });
    // A name without a row is a programming error and throws, because the end iterator must not be
    // dereferenced below.
    if (it == SKIN_INSTALLERS.end()) throw std::logic_error("no skin installer " + std::string(name));
    return *it;
}

// These four calls address the table by position, so a row inserted or moved in SKIN_INSTALLERS
// must be followed here. A wrong index would still compile and run, but with another flight's
// columns and log texts.
void InstallFriendlySquadronSkin(AppContext& ctx) { installFlightSkin(ctx, SKIN_INSTALLERS[0]); }
void InstallEnemySquadronSkin(AppContext& ctx) { installFlightSkin(ctx, SKIN_INSTALLERS[1]); }
// Index 2, not 1: the enemy squadron row stands between the two friendly ones.
void InstallFriendlyAceSkin(AppContext& ctx) { installFlightSkin(ctx, SKIN_INSTALLERS[2]); }
void InstallEnemyAceSkin(AppContext& ctx) { installFlightSkin(ctx, SKIN_INSTALLERS[3]); }

} // namespace qel
