#include "campaign/player_skin.h"

#include "campaign/skin_name_tables.h"

#include "platform/runtime_log.h"
#include "platform/same_bytes_copy.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <filesystem>
#include <system_error>

namespace qel {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view SPARE = "Spare";
constexpr std::string_view SQUAD_DEFAULT = "Squad Default";
constexpr std::string_view STOCK_TEXTURE = "default_t.dds";

bool isFile(const std::string& pathText) {
    return WinPath::isFile(WinPath::native(pathText));
}

bool copyOver(const std::string& from, const std::string& to) {
    return copyOverIfChanged(WinPath::native(from), WinPath::native(to));
}

// Where a skin was sought and where it went, as the messages and log name them.
struct SkinCopy {
    std::string source;
    bool sourceUsable = true;  // false when a name part would have left the skins folder
    std::string folder;  // the variant's textures folder, ending with "\"
    std::string target;  // empty until the stem is known
    std::string sought;  // what was missing or failed, for the failure report
};

// The player's own choice, when it names a file of the skins folder.
std::string chosenSkin(AppContext& ctx, const std::string& skins) {
    const std::string& choice = ctx.state.GPlayerSkinChoice;
    if (choice == SPARE) return {};
    // The choice comes from the dossier, so it must stay a plain name of
    // the skins folder; anything else would copy a file from elsewhere.
    if (WinPath::isBareName(choice) && isFile(skins + choice)) return skins + choice;
    ctx.log.warning("Player skin choice is not a file of the skins folder: " + choice +
                    " - the squadron skin is used instead");
    return {};
}

// The first squadron skin form that exists, else the default skin. A name
// part holding a separator or ".." is never joined into a path.
std::string squadronSkin(const SharedState& s, const std::string& skins, bool& usable) {
    const std::string& type = s.GSquadronSkinType;
    const std::string year = std::to_string(s.GSkinYear);
    for (const std::string* name : {&s.GSquadronUnitName, &s.GPlayerSquadron}) {
        for (const std::string& file : {"QEL_" + type + "_" + *name + " " + year + ".dds",
                                        "QEL_" + type + "_" + *name + ".dds"}) {
            if (WinPath::isBareName(file) && isFile(skins + file)) return skins + file;
        }
    }
    const std::string fallback = "QEL_" + s.GSquadronDefaultSkin + ".dds";
    usable = WinPath::isBareName(fallback);
    return skins + fallback;
}

// Copies the skin; false with `sought` set at the first step that fails.
bool copySkin(AppContext& ctx, SkinCopy& copy) {
    const SharedState& s = ctx.state;
    std::error_code ec;
    if (!WinPath::isBareName(s.GSquadronCraftVariant) || !fs::is_directory(WinPath::native(copy.folder), ec)) {
        copy.sought = copy.folder;
        return false;
    }
    const std::string stem = textureStem(s.GSquadronCraftVariant);
    copy.target = copy.folder + stem + "_t.dds";
    if (!copy.sourceUsable || !isFile(copy.source)) {
        copy.sought = copy.source;
        return false;
    }
    if (!isFile(copy.target)) {
        copy.target = copy.folder + "qel_" + stem + "_t.dds";
        if (!isFile(copy.target)) {
            ctx.ui.messageBox("No skin! in Player craft textures! called: " + copy.target);
            copy.sought = copy.target;
            return false;
        }
    }
    const std::string stock = copy.folder + std::string(STOCK_TEXTURE);
    if (!isFile(stock) && !copyOver(copy.target, stock)) {
        copy.sought = stock;
        return false;
    }
    if (!copyOver(copy.source, copy.target)) {
        copy.sought = copy.source;
        return false;
    }
    return true;
}

void reportSkinFailure(AppContext& ctx, const SkinCopy& copy) {
    const std::string tail = copy.sought + ", the default aircraft skin will be used instead!";
    if (ctx.state.GShowNonCriticalErrors)
        ctx.ui.messageBox("Non critical Player Specific Squadron Skin File Error, File could not be found: " + tail);
    ctx.log.error("Non critical Player Specific Squadron Skin File could not be found: " + tail);
    // The aircraft flies its stock texture rather than a stale skin.
    const std::string stock = copy.folder + std::string(STOCK_TEXTURE);
    if (!copy.target.empty() && isFile(copy.target) && isFile(stock)) (void)copyOver(stock, copy.target);
}

} // namespace

void SetupPlayerSkin(AppContext& ctx) {
    SharedState& s = ctx.state;
    s.GSkinYear = skinYear(s.GPlayerNation, s.GYear, s.GMonth, s.GDay);
    const std::string skins = s.GCampaignDataDir + "Skins\\";
    SkinCopy copy;
    copy.source = chosenSkin(ctx, skins);
    if (copy.source.empty()) copy.source = squadronSkin(s, skins, copy.sourceUsable);
    copy.folder = s.GInstallDir + "Aircraft\\" + s.GSquadronCraftVariant + "\\textures\\";
    if (copySkin(ctx, copy)) {
        ctx.log.success("Player Craft skin setup successfully: " + copy.source + " Copied To " + copy.target);
        return;
    }
    reportSkinFailure(ctx, copy);
}

SkinListContents FillPlayerSkinList(AppContext& ctx) {
    const SharedState& s = ctx.state;
    const SkinListMember& row = skinListMember("QELCampaignManager.FillPlayerSkinList");
    SkinListContents list = fillSkinList(row, s, WinPath::native(s.GCampaignDataDir + "Skins"));
    if (list.folderUnreadable) ctx.ui.messageBox(row.folderError);
    if (s.GPlayerSkinChoice == SPARE)
        list.text = SKIN_LIST_MORE;
    else if (s.GAssignedAircraft == s.GPlayerAircraft)
        list.text = s.GPlayerSkinChoice;
    return list;
}

std::string choosePlayerSkin(AppContext& ctx, std::string_view listText) {
    if (!ctx.ui.confirm("Make this skin default?")) return std::string(SKIN_LIST_MORE);
    ctx.state.GPlayerSkinChoice = listText == SQUAD_DEFAULT ? std::string(SPARE) : std::string(listText);
    return std::string(listText);
}

} // namespace qel
