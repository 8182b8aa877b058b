/*
 * Builds the optional-skin list of a combo box from one row of a table. The row says which
 * aircraft and start key to read from the shared state; the name rules turn them into a search
 * key, and the files of the skins folder that fit it become the items. The campaign office looks
 * its row up by member name and may then replace the text with the saved choice.
 */
#include "campaign/skin_lists.h"

#include "campaign/skin_name_tables.h"

#include "platform/win_path.h"
#include "state/shared_state.h"

#include <array>
#include <stdexcept>
#include <system_error>

namespace qel {

namespace {

using Ac = SkinListAircraft;
using Key = SkinListStartKey;
using After = SkinListAfterFill;

constexpr std::string_view CAMPAIGN_ERROR =
    "Warning (Non Fatal): Player Optional Campaign Skins could not be found - make sure you have skins in "
    "\\Campaigns\\CampaignData\\skins and or that you have installed any skins packs";
constexpr std::string_view QC_PLAYER_ERROR =
    "Player Optional Skins Error - make sure you have skins in \\Campaigns\\CampaignData\\skins and or that you "
    "have installed any skins packs";
constexpr std::string_view QC_ENEMY_ERROR =
    "Enemy Optional Skins Error - make sure you have skins in \\Campaigns\\CampaignData\\skins and or that you "
    "have installed any skins packs";

constexpr std::array<SkinListMember, 5> SKIN_LIST_MEMBERS{{
    {1, "QELCampaignManager.FillPlayerSkinList", "PlayerSkinList", Ac::PlayerAircraft,   Key::SquadronModel, "Squad Default", After::ShowSavedChoice, CAMPAIGN_ERROR,  false},
    {2, "QELQuickCombat.FillPlayerSkinList",     "PlayerSkinList", Ac::QCPlayerAircraft, Key::AircraftName,  "Default Skin",  After::Nothing,         QC_PLAYER_ERROR, false},
    {3, "QELQuickCombat.FillEnemySkinList",      "EnemySkinList",  Ac::QCEnemyAircraft,  Key::AircraftName,  "Default Skin",  After::Nothing,         QC_ENEMY_ERROR,  false},
    {4, "QELMissions.FillPlayerSkinList",        "PlayerSkinList", Ac::QCPlayerAircraft, Key::AircraftName,  "Default Skin",  After::Nothing,         QC_PLAYER_ERROR, true },
    {5, "QELMissions.FillEnemySkinList",         "EnemySkinList",  Ac::QCEnemyAircraft,  Key::AircraftName,  "Default Skin",  After::Nothing,         QC_ENEMY_ERROR,  true },
}};

} // namespace

std::span<const SkinListMember> skinListMembers() { return SKIN_LIST_MEMBERS; }

// The match is exact, case included, and an unknown name throws instead of returning a default
// row. The reference points into the static table, so it stays valid for the whole run.
const SkinListMember& skinListMember(std::string_view member) {
    for (const SkinListMember& row : SKIN_LIST_MEMBERS) {
        if (row.member == member) return row;
    }
    throw std::out_of_range("no skin list member " + std::string(member));
}

std::string skinListAircraft(const SkinListMember& row, const SharedState& s) {
    switch (row.aircraft) {
    case Ac::PlayerAircraft: return s.GPlayerAircraft;
    case Ac::QCPlayerAircraft: return s.GQCPlayerAircraft;
    case Ac::QCEnemyAircraft: return s.GQCEnemyAircraft;
    }
    return {};
}

// The start key stays the search key only when no name rule matches. The "_" keeps a model name
// from also matching files of a longer name that begins with it.
std::string skinListStartKey(const SkinListMember& row, const SharedState& s) {
    if (row.startKey == Key::SquadronModel) return s.GSquadronAircraftModel + "_";
    return skinListAircraft(row, s);
}

SkinListContents fillSkinList(const SkinListMember& row, const SharedState& s, const std::filesystem::path& skinsFolder) {
    SkinListContents list;
    list.text = SKIN_LIST_NONE;
    std::error_code ec;
    // The error_code overload does not throw, so a missing folder and a failed check both end
    // here, before even the default item is added.
    if (!std::filesystem::is_directory(skinsFolder, ec)) {
        list.folderUnreadable = true;
        return list;
    }
    const std::string key = skinKey(skinListAircraft(row, s), skinListStartKey(row, s));
    for (const std::string& name : WinPath::listFiles(skinsFolder)) {
        if (!skinFitsKey(name, key)) continue;
        list.items.push_back(name);
        list.text = SKIN_LIST_MORE;
    }
    // Added even when no file fits, so a readable folder yields at least this one item.
    list.items.emplace_back(row.lastItem);
    return list;
}

} // namespace qel
