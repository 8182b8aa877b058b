/*
 * Prepares CFS3's folders for one flight by emptying the seasonal texture folders and copying in
 * the sets that the state's flags choose. Stage_Flight_Files is the outer step: it runs
 * Stage_Season_Files, then the airfields. The season step first checks that the folders exist,
 * then deletes, then copies group by group with a notice for each. The tables say which folders
 * belong to which flag, chosenSet picks the row and Folders builds the paths. Trouble is passed to
 * the caller through GDataFileError.
 */
#include "staging/season_staging.h"

#include "platform/clock.h"
#include "platform/runtime_log.h"
#include "platform/text_match.h"
#include "platform/ui.h"
#include "platform/win_path.h"
#include "staging/difficulty_staging.h"
#include "staging/season_staging_tables.h"
#include "staging/staging_files.h"
#include "staging/staging_neighbours.h"
#include "state/app_context.h"
#include "state/shared_state.h"

#include <algorithm>
#include <string>

namespace qel {

namespace {

// The three base folders, worked out once per staging run and handed to each helper.
struct Folders {
    std::string source;  // SRC, no trailing separator
    std::string assets;  // ROOT followed by "assets"
    std::string root;    // ROOT, without its trailing separator

    // GInstallDir must end in a separator, because "assets" is joined to it directly: "C:\CFS3\"
    // gives assets "C:\CFS3\assets" and root "C:\CFS3". The root loses its separator since of()
    // adds one.
    explicit Folders(const SharedState& s)
        : source(s.GScenerySourceDir), assets(s.GInstallDir + "assets"), root(s.GInstallDir) {
        // The empty test comes first, because back() on an empty string is undefined.
        if (!root.empty() && (root.back() == '\\' || root.back() == '/')) root.pop_back();
    }

    // An empty subfolder gives the base folder itself, without a separator at its end.
    std::string of(StagingBase base, std::string_view sub) const {
        const std::string& folder = base == StagingBase::Source ? source : base == StagingBase::Assets ? assets : root;
        return sub.empty() ? folder : folder + "\\" + std::string(sub);
    }
};

// Events are processed right after the text is set, to let the notice appear before the copying
// that follows.
void show(AppContext& context, std::string_view text) {
    context.ui.notice(text);
    context.clock.processEvents();
}

// Tests folders 2 to 35; at the first one missing tells the player which
// and answers false.
bool requiredFoldersPresent(AppContext& context, const Folders& folders) {
    // The last folder tested under each base, both shown in the message. If "Cubics" is missing,
    // Source names it, while Dest names "WW1Texture\Win Light Tex", the last assets folder that
    // was found.
    std::string lastAssets, lastSource;
    for (const RequiredFolderRow& required : REQUIRED_FOLDERS) {
        if (required.row == 1) continue;  // tested first, with its own message
        const std::string folder = folders.of(required.base, required.folder);
        (required.base == StagingBase::Assets ? lastAssets : lastSource) = folder;
        if (folderExists(folder)) continue;
        context.state.GDataFileError = true;
        context.ui.messageBox("QEL Source (\\ZU1Rezirav) or CFS3 Destination Folders and or critical Files Missing - "
                              "Uninstall and Reinstall QEL completely! Dest: " +
                                  WinPath::uniform(lastAssets) + ", Source: " + WinPath::uniform(lastSource),
                              BoxButtons::Ok, BoxIcon::Critical);
        return false;
    }
    return true;
}

// Copies one chosen set into a folder the staging emptied: one that does not
// arrive would leave CFS3 drawing the flight without those textures.
void stageClearedSet(AppContext& context, const Folders& folders, const CoverSetRow* set) {
    // No flag of the table was set, so there is nothing to copy and its folders stay as the
    // clearing left them.
    if (!set) return;
    const std::string from = folders.of(StagingBase::Source, set->source);
    const std::string to = folders.of(StagingBase::Assets, set->destination);
    if (copyFiles(from, "*.dds", to)) return;
    // The staging goes on with the other sets; the flag is what tells the caller.
    context.state.GDataFileError = true;
    context.log.warning("Season Staging: the set " + WinPath::uniform(from) + " could not be staged into " +
                        WinPath::uniform(to) + " - the flight would miss its textures!");
}

void stageLighting(const SharedState& s, const Folders& folders) {
    // The word becomes part of the source path, so only a listed one is used. With another word
    // the "suneffect.xml" already in the install root stays.
    const bool known = std::find(LIGHTING_WORDS.begin(), LIGHTING_WORDS.end(), s.GLighting) != LIGHTING_WORDS.end();
    if (known) copyFiles(folders.of(StagingBase::Source, "Weather\\Lighting\\" + s.GLighting), "suneffect.xml", folders.root);
}

void stageTerrainDetail(const SharedState& s, const Folders& folders) {
    copyFiles(folders.of(StagingBase::Source, "TerrainDetail\\Normal"), "*.M3d",
              folders.of(StagingBase::Root, "Buildings\\Summergrass"));
    // Both settings use the low trees and every other state the high ones. The two sets go into
    // the same folder.
    const bool lowTrees = s.GTerrainDetailNormal || s.GTerrainDetailNone;
    copyFiles(folders.of(StagingBase::Source, lowTrees ? "TerrainDetail\\LowTrees" : "TerrainDetail\\HighTrees"), "*.sm",
              folders.of(StagingBase::Root, "Assets\\WW1Models"));
}

void stageReflections(const SharedState& s, const Folders& folders) {
    // The path grows from the sky and then the time of day: heavy weather at dawn in summer reads
    // "Cubics\SummerSpring\Heavy\Dawn". Each time flag that is set adds a folder, so one at most
    // is expected.
    std::string sky = containsNoCase(s.GWeatherText, "heavy") || s.GHeavySky ? "\\Heavy" : "\\Good";
    for (const TimeOfDayRow& time : TIME_OF_DAY_FOLDERS)
        if (s.*time.flag) sky += "\\" + std::string(time.folder);
    const std::string cubics = folders.of(StagingBase::Assets, "WW1Cubics");
    // Warm first, then cold: where both sets hold a file the cold one stays.
    for (const CoverSetRow* set : {chosenSet(WARM_REFLECTIONS, s), chosenSet(COLD_REFLECTIONS, s)})
        if (set) copyFiles(folders.of(StagingBase::Source, set->source) + sky, "*.dds", cubics);
}

} // namespace

void Stage_Season_Files(AppContext& context) {
    SharedState& s = context.state;
    if (!s.GQEL3Loaded) return;
    const Folders folders(s);
    if (!folderExists(folders.source)) {
        context.ui.messageBox("Your \\ZU1Rezirav Folder is missing : Reinstall QEL!!", BoxButtons::Ok, BoxIcon::Critical);
        return;
    }
    // Both folder checks stand before the first deletion, so a failed check leaves the earlier
    // flight's textures in place.
    if (!requiredFoldersPresent(context, folders)) return;

    for (std::string_view cleared : CLEARED_FOLDERS)
        deleteFilesUnforced(folders.of(StagingBase::Assets, cleared), "*.dds");

    show(context, "Setting Seasonal textures....");
    // Warm and cold sets are chosen independently, so a flight can get one of each, in separate
    // folders.
    stageClearedSet(context, folders, chosenSet(WARM_SEASON_SETS, s));
    stageClearedSet(context, folders, chosenSet(COLD_SEASON_SETS, s));
    show(context, "Setting Scenery Sheet....");
    stageClearedSet(context, folders, chosenSet(SCENERY_SETS, s));
    show(context, "Setting Active Season....");
    stageClearedSet(context, folders, chosenSet(GROUND_TEXTURE_SETS, s));
    show(context, "Setting Lighting....");
    stageLighting(s, folders);
    show(context, "Setting Terrain Detail....");
    stageTerrainDetail(s, folders);
    show(context, "Setting Guns....");
    StageGunSets(context);
    show(context, "Staging Battles....");
    StageBattleFacilities(context);
    show(context, "Setting Reflections....");
    stageReflections(s, folders);
    // The early returns above come before the first notice, so this is the only place that has to
    // close it.
    context.ui.closeNotice();
}

void Stage_Flight_Files(AppContext& context, StagingNeighbours& neighbours) {
    if (!context.state.GQEL3Loaded) {
        context.ui.message("QEL Not Installed Properly - Uninstall and Reinstall QEL completely!");
        context.clock.processEvents();
        return;
    }
    // Every return inside the season staging comes back here, so the pointer is reset below even
    // when it stops early.
    neighbours.SetWorkshopsPointerBusy(true);
    Stage_Season_Files(context);
    // The airfields are staged whatever the seasons reported; the caller reads GDataFileError.
    neighbours.Stage_Airfields();
    neighbours.SetWorkshopsPointerBusy(false);
}

} // namespace qel
