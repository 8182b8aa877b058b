/*
 * Fills the skin lists of a quick flight's player and enemy, tracks the choice on each side, and
 * puts the chosen skin over the aircraft's texture until it is restored. Each side keeps its own
 * items, shown text, control and last aircraft. A fill or a pick sets the text that copy later
 * reads; copy backs up the texture, overwrites it and notes the paths and a swapped flag in
 * SharedState. RestoreSkins belongs after the flight, to take the skins off again.
 */
#include "quickcombat/quick_flight_skins.h"

#include "campaign/skin_lists.h"
#include "platform/same_bytes_copy.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "quickcombat/quick_flight_skin_names.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace qel {

namespace {

namespace fs = std::filesystem;

constexpr std::string_view BACKUP_NAME = "default_t.dds";
// The restore source as the copiers spell it; the folder is searched
// case-blind, so it names the "default_t.dds" a copier made.
constexpr std::string_view BACKUP_SOURCE = "Default_t.dds";

// The error_code form reports a missing or unreachable path as false instead of throwing.
bool isFile(const std::string& pathText) {
    std::error_code ec;
    return fs::is_regular_file(WinPath::native(pathText), ec);
}

bool copyFile(const std::string& from, const std::string& to) {
    return copyOverIfChanged(WinPath::native(from), WinPath::native(to));
}

// The result is the key by which fill looks up its row, so these strings must agree with the
// spelling in that table.
std::string_view memberName(QuickFlightScreen screen, SkinSide side) {
    const bool missions = screen == QuickFlightScreen::Missions;
    if (side == SkinSide::Player) return missions ? "QELMissions.FillPlayerSkinList" : "QELQuickCombat.FillPlayerSkinList";
    return missions ? "QELMissions.FillEnemySkinList" : "QELQuickCombat.FillEnemySkinList";
}

} // namespace

// Both lists begin at SKIN_LIST_NONE, for which copy returns without touching a file.
QuickFlightSkins::QuickFlightSkins(AppContext& ctx, QuickFlightScreen screen) : m_ctx(ctx), m_screen(screen) {
    m_player.list.text = SKIN_LIST_NONE;
    m_enemy.list.text = SKIN_LIST_NONE;
}

// The control is not owned and may be null. Contents already held are not sent to it; it receives
// those of later fills and text changes.
void QuickFlightSkins::attach(SkinSide side, ListSink* list) { sideOf(side).sink = list; }

const QuickSkinList& QuickFlightSkins::list(SkinSide side) const {
    return side == SkinSide::Player ? m_player.list : m_enemy.list;
}

void QuickFlightSkins::FillPlayerSkinList(std::string_view aircraftListText) { fill(SkinSide::Player, aircraftListText); }
void QuickFlightSkins::FillEnemySkinList(std::string_view aircraftListText) { fill(SkinSide::Enemy, aircraftListText); }

void QuickFlightSkins::fill(SkinSide which, std::string_view aircraftListText) {
    // The row decides whether a fill for an unchanged aircraft is skipped and which message an
    // unreadable folder gives.
    const SkinListMember& row = skinListMember(memberName(m_screen, which));
    Side& side = sideOf(which);
    if (row.refillOnlyOnChange) {
        if (aircraftListText == side.filledFor) return;
        // Kept before the folder is read: a failed fill is not repeated for
        // the same aircraft.
        side.filledFor = std::string(aircraftListText);
    }
    SkinListContents contents =
        fillSkinList(row, m_ctx.state, WinPath::native(m_ctx.state.GCampaignDataDir + "Skins"));
    side.list.items = std::move(contents.items);
    side.list.text = std::move(contents.text);
    // Without a control the list still fills, as pick and copy read the kept items and text, not
    // the control.
    if (side.sink) {
        side.sink->clear();
        for (const std::string& item : side.list.items) side.sink->addItem(item);
        side.sink->setText(side.list.text);
    }
    if (contents.folderUnreadable) m_ctx.ui.messageBox(row.folderError);
}

// Records a choice without writing it to the control. An item that is not in the list returns
// false and keeps the former text.
bool QuickFlightSkins::pick(SkinSide which, std::string_view item) {
    Side& side = sideOf(which);
    const auto& items = side.list.items;
    if (std::find(items.begin(), items.end(), item) == items.end()) return false;
    side.list.text = std::string(item);
    return true;
}

void QuickFlightSkins::setText(Side& side, std::string_view text) {
    side.list.text = std::string(text);
    if (side.sink) side.sink->setText(text);
}

void QuickFlightSkins::CopyPlayerSkin() { copy(SkinSide::Player); }

void QuickFlightSkins::CopyEnemySkin(std::string_view nationsListText) {
    // With "None" as the nation on the main menu's screen the enemy's texture is left alone, even
    // when a skin is picked.
    if (m_screen == QuickFlightScreen::Missions && nationsListText == "None") return;
    copy(SkinSide::Enemy);
}

void QuickFlightSkins::copy(SkinSide which) {
    SharedState& s = m_ctx.state;
    Side& side = sideOf(which);
    const bool player = which == SkinSide::Player;
    const std::string& variant = player ? s.GQCPlayerModel : s.GQCEnemyModel;
    const std::string folder = s.GInstallDir + "Aircraft\\" + variant + "\\textures\\";
    const std::string backup = folder + std::string(BACKUP_SOURCE);

    // Taken as a copy, because setText below may replace the side's text while the later checks
    // still need the one that was chosen.
    const std::string text = side.list.text;
    std::string source = s.GCampaignDataDir + "Skins\\" + text;
    if (text == SKIN_LIST_MORE) {
        source = backup;
    } else if (text == SKIN_ITEM_DEFAULT) {
        // The default item copies the backup over the texture. The list then shows SKIN_LIST_MORE,
        // which a later call also reads as the backup.
        source = backup;
        setText(side, SKIN_LIST_MORE);
    } else if (text == SKIN_LIST_NONE || text.empty()) {
        return;
    }
    const auto fail = [&] {
        m_ctx.ui.messageBox(std::string(player ? "Error Copying Selected QC Player skin: "
                                               : "Error Copying Selected QC Enemy skin: ") +
                            source + ", the default aircraft skin will be used instead!");
    };
    const auto& items = side.list.items;
    const bool listed = std::find(items.begin(), items.end(), text) != items.end();
    // Only a listed skin is taken: a name from elsewhere could lead the copy
    // out of the skins folder. The variant comes from the data files and
    // must name a folder of "Aircraft\".
    if (!listed && text != SKIN_LIST_MORE) return fail();
    if (!WinPath::isBareName(text) || !WinPath::isBareName(variant)) return fail();
    // A skin still waiting from a launch that could not take it off comes off
    // first, or its texture would be forgotten when the paths are replaced.
    if (!restoreSwappedSkin(s, m_ctx.log, which)) return fail();

    const QuickTextureColumn column = !player && m_screen == QuickFlightScreen::QuickCombat
                                          ? QuickTextureColumn::QuickCombatEnemy
                                          : QuickTextureColumn::Player;
    const std::string name = quickTextureName(variant, column);
    std::string texture = folder + name + "_t.dds";
    // The texture may carry a "qel_" prefix: for the stem "SpadVII" the first try is
    // "SpadVII_QC1_t.dds", the second "qel_SpadVII_QC1_t.dds".
    if (!isFile(texture)) texture = folder + "qel_" + name + "_t.dds";
    if (!isFile(texture)) return fail();
    // An existing backup is kept, because the texture may by now hold a skin. Backing up has to
    // come before the overwrite; if it fails, the texture stays as it is.
    if (!isFile(folder + std::string(BACKUP_NAME)) && !copyFile(texture, folder + std::string(BACKUP_NAME)))
        return fail();
    // The source is checked only now, since for the default item it is the backup that the step
    // above may just have made. The paths and the flag are set only after the copy has succeeded.
    if (!isFile(source) || !copyFile(source, texture)) return fail();

    (player ? s.GPlayerSkinTexturePath : s.GEnemySkinTexturePath) = texture;
    (player ? s.GPlayerSkinBackupPath : s.GEnemySkinBackupPath) = backup;
    (player ? s.GPlayerSkinSwapped : s.GEnemySkinSwapped) = true;
}

void QuickFlightSkins::RestoreSkins() { restoreSwappedSkins(m_ctx.state, m_ctx.log); }

// Marks both aircraft as already filled for, so where the row has refillOnlyOnChange the next fill
// with the same text returns at once. The lists themselves do not change.
void QuickFlightSkins::rememberAircraft(std::string_view playerListText, std::string_view enemyListText) {
    m_player.filledFor = std::string(playerListText);
    m_enemy.filledFor = std::string(enemyListText);
}

} // namespace qel
