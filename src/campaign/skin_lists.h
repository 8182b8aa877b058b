#pragma once
// The optional-skin lists: the campaign office's and the four of the quick
// combat and mission screens differ only in the columns of one table; the
// filling itself is one function.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace qel {

struct SharedState;

enum class SkinListAircraft { PlayerAircraft, QCPlayerAircraft, QCEnemyAircraft };

enum class SkinListStartKey {
    SquadronModel,  // GSquadronAircraftModel + "_"
    AircraftName,   // the aircraft name itself
};

enum class SkinListAfterFill {
    Nothing,
    ShowSavedChoice,  // the campaign office shows the pilot's saved choice
};

struct SkinListMember {
    int row;
    std::string_view member;        // the screen and member that fill the list
    std::string_view list;          // the combo box filled
    SkinListAircraft aircraft;      // the aircraft whose skins are offered
    SkinListStartKey startKey;
    std::string_view lastItem;      // the item that stands for the default skin
    SkinListAfterFill afterFill;
    std::string_view folderError;   // shown once when the skins folder cannot be read
    bool refillOnlyOnChange;        // the member returns at once when the aircraft list's text is unchanged
};

inline constexpr std::string_view SKIN_LIST_NONE = "None Available - Only Default";
inline constexpr std::string_view SKIN_LIST_MORE = "Default....More to Select";

std::span<const SkinListMember> skinListMembers();
// The row of `member` and `list` ("QELCampaignManager.FillPlayerSkinList", "PlayerSkinList").
const SkinListMember& skinListMember(std::string_view member);

// What a list shows after a fill.
struct SkinListContents {
    std::vector<std::string> items;
    std::string text;
    bool folderUnreadable = false;  // the warning has to be shown
};

// The aircraft tested and the key it starts from, for `row`.
std::string skinListAircraft(const SkinListMember& row, const SharedState& s);
std::string skinListStartKey(const SkinListMember& row, const SharedState& s);

// Lists the files of `skinsFolder` (sorted case-blind, so the list never
// depends on the file system) that fit the row's key, then its last item.
// An unreadable folder leaves the list empty with the text "None Available".
SkinListContents fillSkinList(const SkinListMember& row, const SharedState& s, const std::filesystem::path& skinsFolder);

} // namespace qel
