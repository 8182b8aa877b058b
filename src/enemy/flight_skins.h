#pragma once
// The markings of the computer-flown flights. Right after a flight builder
// has closed a flight, the skin of its squadron (or of each of its aces) is
// copied from the campaign data's "Skins\" folder over the texture of the
// CFS3 variant that flight flies, the texture as installed kept once as
// "default_t.dds" beside it. The four installers differ only in what they
// read and write into the log, so they are one routine over a table of
// those columns (flight_skins_table.cpp). Nothing here changes the mission
// or stops it: a skin that cannot be put on leaves the aircraft in what it
// wore, and the log says so.

#include "campaign/skin_name_tables.h"
#include "state/shared_state.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace qel {

struct AppContext;

// One stem-table row given another stem by one installer: the friendly
// squadrons' Pup texture is spelt "Qel_Pup".
struct StemOverride {
    int row = 0;  // 0: none
    std::string_view stem;
};

// The 19 rows of the flights' texture stems, in SkinNameRule form: every row
// that matches the variant replaces the stem, so a later match wins; only
// row 19 ("Re") compares case.
std::span<const SkinNameRule> flightSkinStemRules();

// The texture stem of a flight's variant: its own name unless a row matches.
std::string flightTextureStem(std::string_view variant, StemOverride override = {});
// A squadron flight's texture without "_t.dds": the stem followed by the
// variant's last four characters ("_SQ2"), unless the stem holds them already.
std::string flightTextureName(std::string_view variant, StemOverride override = {});

// The aces' variant folder without the ace's number: the aces' aircraft with
// its first "_AC1" (any case) made "_AC"; ace i flies this followed by i.
std::string aceVariantBase(std::string_view aceCraft);
// The skin type of an ace's squadron skins: the aces' skin id with its first
// "_Ace" (any case) taken out.
std::string aceSquadronSkinType(std::string_view aceSkin);
// An ace's texture stem: the flights' stem, with "_AC" and his number added
// when the stem does not carry "_AC" (any case).
std::string aceTextureStem(std::string_view variant, int ace, StemOverride override = {});

using AceNames = std::array<std::string, 11>;

enum class SkinFlight { Squadron, Aces };

// One installer: where it reads its flight, and what it writes. Texts are
// written as the log lines quote them, after their "**" or "!!".
struct SkinInstallerColumns {
    std::string_view name;                      // the installer's own name
    SkinFlight flight;
    std::string SharedState::*nation;           // the side of the skin-year rule
    std::string SharedState::*variant;          // Squadron: the flight's variant
    AceNames SharedState::*aceCraft;            // Aces: element 1 is the aces' aircraft
    std::string SharedState::*skinType;         // T: the skin type, for aces their skin id
    std::string SharedState::*squadron;         // Q: the squadron's file stem
    std::string SharedState::*unitName;         // U: the unit's name for the period
    std::string SharedState::*defaultSkin;      // D: Squadron only
    int SharedState::*aceCount;                 // Aces: how many, at most 10
    AceNames SharedState::*firstNames;          // Aces: 1..count
    AceNames SharedState::*lastNames;
    bool SharedState::*skippedWhen;             // nullptr, or a flag that makes it do nothing at all
    bool unitBeforeSquadron;                    // Aces: order of the squadron skins tried for an ace
    StemOverride stem;
    std::string_view copied;                    // "Friendly Squad Skin Copied: "
    std::string_view copiedTo;                  // " To "
    std::string_view aceSkinMissing;            // Aces: "... could not be found: " + name 1
    std::string_view squadronSkinUsed;          // Aces: "... has been found: " + skin
    std::string_view noSquadronSkin;            // Aces: "... could not be found: " + last name tried
    std::string_view failure;                   // "... could not be found: " + skin
    std::string_view failureTarget;             // ", to be copied to " + target, or empty: no target named
    std::string_view failureTail;               // then V and ")"
    std::string_view boxPrefix;                 // "Non critical ... Error, "
    bool boxNamesVariant;                       // the box ends as the log line does, with V
};

std::span<const SkinInstallerColumns> skinInstallers();
const SkinInstallerColumns& skinInstaller(std::string_view name);

// The installer of `columns` on the flight the shared state describes. Sets
// GSkinYear (after the gate); logs what it copied or why it could not; shows
// a failure only with GShowNonCriticalErrors.
void installFlightSkin(AppContext& ctx, const SkinInstallerColumns& columns);

// A friendly flight of another squadron; the ace flight of the player's
// squadron; an enemy flight; the enemy ace flight.
void InstallFriendlySquadronSkin(AppContext& ctx);
void InstallFriendlyAceSkin(AppContext& ctx);
void InstallEnemySquadronSkin(AppContext& ctx);
void InstallEnemyAceSkin(AppContext& ctx);

} // namespace qel
