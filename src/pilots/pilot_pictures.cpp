/*
 * Finds the roundel, photo, medal and emblem pictures under the campaign data folder and shows two
 * of them through a loader the caller supplies. The name builders return relative names,
 * campaignDataFile turns such a name into the path of an existing file, and the PictureLoader then
 * reports whether the picture could be loaded. The Display and Show functions tell the player when
 * that fails; loadNationRoundel stays silent.
 */
#include "pilots/pilot_pictures.h"

#include "platform/ui.h"
#include "platform/win_path.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <system_error>

namespace qel {

std::optional<std::filesystem::path> campaignDataFile(const SharedState& s, std::string_view relative) {
    auto file = WinPath::resolve(WinPath::native(s.GCampaignDataDir), relative);
    if (!file || !WinPath::isFile(*file)) return std::nullopt;
    return file;
}

std::string roundelName(std::string_view nation) { return "Nations\\" + std::string(nation) + ".bmp"; }

std::string pilotPhotoName(std::string_view nation, int pilotNumber) {
    // Pilot numbers count from 1 but the picture files from 0, so number 1 uses "Pilot0.bmp".
    return "PilotPhotos\\" + std::string(nation) + "\\Pilot" + std::to_string(pilotNumber - 1) + ".bmp";
}

std::string medalPictureName(std::string_view medal) { return "Medals\\" + std::string(medal) + ".bmp"; }

std::string_view defaultMedal(std::string_view nation) {
    struct Award {
        std::string_view nation, medal;
    };
    static constexpr Award AWARDS[] = {
        {"Germany", "Iron Cross"},
        {"Britain", "Distinguished Flying Cross"},
        {"France", "Croix de Guerre"},
        {"USA", "Congressional Medal of Honor"},
    };
    for (const Award& a : AWARDS)
        if (a.nation == nation) return a.medal;
    // A nation not in the table, or spelled in another case, gets an empty name.
    return {};
}

namespace {
constexpr std::string_view SCRATCHPAD = "ScratchPad\\";
}

std::array<std::string, 3> emblemCandidates(const EmblemNames& names) {
    const std::string folder(SCRATCHPAD);
    // The order is the preference: the unit's own emblem, then the squadron's, then the nation's
    // blank one.
    return {folder + names.unitEmblemFile, folder + names.squadron + ".bmp", folder + names.nation + "blank.bmp"};
}

EmblemNames dossierEmblemNames(const std::string& unitName, const std::string& squadron, const std::string& nation) {
    return {unitName + ".bmp", squadron, nation};
}

bool DisplaySquadEmblem(AppContext& ctx, const EmblemNames& names, const PictureLoader& load) {
    for (const std::string& candidate : emblemCandidates(names)) {
        // The check must skip the folder prefix, since a bare name holds no folder; every
        // candidate therefore has to begin with SCRATCHPAD.
        if (!WinPath::isBareName(std::string_view(candidate).substr(SCRATCHPAD.size()))) continue;
        auto file = campaignDataFile(ctx.state, candidate);
        if (!file) continue;
        if (load(*file)) return true;
        // Only a missing file leads on to the next candidate. One that exists but does not load
        // ends the search, and the player gets the warning.
        break;
    }
    ctx.ui.messageBox(EMBLEM_WARNING, BoxButtons::Ok);
    return false;
}

bool loadNationRoundel(const SharedState& s, std::string_view nation, const PictureLoader& load) {
    if (!WinPath::isBareName(std::string(nation) + ".bmp")) return false;
    const auto file = campaignDataFile(s, roundelName(nation));
    return file && load(*file);
}

bool ShowNationRoundel(AppContext& ctx, std::string_view nation, const PictureLoader& load) {
    if (loadNationRoundel(ctx.state, nation, load)) return true;
    ctx.ui.messageBox("Display Nation File Warning: File Missing: " + ctx.state.GCampaignDataDir + roundelName(nation),
                      BoxButtons::Ok, BoxIcon::Exclamation);
    return false;
}

} // namespace qel
